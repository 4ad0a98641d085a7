// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
// The Windows entry: with an option it is the command line, otherwise it opens the window.
#include <windows.h>
// after windows.h, which it needs
#include <shellapi.h>

#include <exception>
#include <ostream>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "cli/run.h"
#include "win32/standard_streams.h"
#include "win32/wide.h"
#include "win32/window_entry.h"

namespace {

// The arguments after the program's name, as UTF-8, each whole as the system splits them.
std::vector<std::string> programArguments() {
  int count = 0;
  wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
  std::vector<std::string> result;
  for (int i = 1; arguments != nullptr && i < count; ++i)
    result.push_back(win32::utf8(arguments[i]));
  LocalFree(arguments);
  return result;
}

// The command line, written to the handles the program was given or to the prompt's console.
int runCommandLine(const cli::CommandLine& line) {
  const win32::StandardStreams streams = win32::openStandardStreams();
  std::ostream out(streams.out.get());
  std::ostream err(streams.err.get());
  err << std::unitbuf;  // messages go out as they are made, before the output that follows them
  int status = 1;
  try {
    status = cli::run(line, out, err, streams.output).exitStatus.value_or(0);
  } catch (const std::exception& e) {
    err << "thermalog: " << e.what() << '\n';
  } catch (...) {
    err << "thermalog: unknown error\n";
  }
  status = streams.out->finish(status, err);
  streams.err->finish(0, err);
  return status;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE /*previous*/, PWSTR /*commandLine*/,
                    int showCommand) {
  const cli::CommandLine line = cli::parseCommandLine(programArguments());
  // Only the switches of the window (or none) open it; --prefix alone is the command line, which
  // says that it has no use here.
  if (line.action != cli::CommandLine::Action::Window || line.prefix)
    return runCommandLine(line);
  try {
    return win32::runWindow(instance, showCommand, line.windowArguments);
  } catch (const std::exception& e) {
    // The window's routines report their own errors; what escapes its construction ends here.
    MessageBoxW(nullptr, win32::wide(e.what()).c_str(), L"Thermalog", MB_ICONERROR | MB_OK);
  }
  return 1;
}
