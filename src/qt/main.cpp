// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include <QApplication>
#include <QIcon>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "cli/command_line.h"
#include "cli/output_buffer.h"
#include "cli/run.h"
#include "cli/terminal_text.h"
#include "qt/main_window.h"
#include "qt/pictures.h"

namespace {

// Standard output through the C stream, whose failure names errno's reason. A pipe closed by its
// reader ends the program by SIGPIPE, as for any other tool.
class StdoutBuffer : public cli::OutputBuffer {
 protected:
  std::string writeBytes(std::string_view bytes) override {
    errno = 0;
    if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size())
      return reason();
    return {};
  }
  std::string flushBytes() override {
    errno = 0;
    return std::fflush(stdout) == 0 ? std::string() : reason();
  }

 private:
  static std::string reason() { return std::strerror(errno != 0 ? errno : EIO); }
};

// Started with no session bus address (env -i, a bare X session, a cron job), the accessibility
// bridge would have the D-Bus library autolaunch a bus, which leaves ~/.dbus/ and a dbus-daemon
// behind. Unless the user's bus is where the library looks for it without the variable (the
// socket XDG_RUNTIME_DIR/bus of a systemd user session, the user's own), an address that
// connects nowhere stops that; a desktop that names its bus keeps it, accessibility and all.
void disableBusAutolaunch() {
#ifndef _WIN32
  const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  if (address != nullptr && *address != '\0')
    return;
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (runtime != nullptr && *runtime != '\0') {
    const std::string socket = std::string(runtime) + "/bus";
    struct stat status {};
    if (::stat(socket.c_str(), &status) == 0 && S_ISSOCK(status.st_mode) &&
        status.st_uid == ::getuid())
      return;
  }
  ::setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
#endif
}

int run(int argc, char** argv) {
  const cli::CommandLine commandLine =
      cli::parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  // The options need no Qt at all.
  StdoutBuffer buffer;
  std::ostream out(&buffer);
  const cli::Outcome outcome = cli::run(commandLine, out, std::cerr, cli::standardOutput());
  if (outcome.exitStatus)
    return buffer.finish(*outcome.exitStatus, std::cerr);

  disableBusAutolaunch();
  QApplication application(argc, argv);
  QApplication::setApplicationName(QString::fromLatin1(kApplicationTitle));
  QApplication::setWindowIcon(QIcon(pictures::logo()));
  // Lets Wayland desktops match the window with the installed desktop entry and its icon.
  QGuiApplication::setDesktopFileName(QStringLiteral("io.github.thermalog.Thermalog"));
  QStringList arguments{QCoreApplication::arguments().value(0)};
  for (const std::string& argument : commandLine.windowArguments)
    arguments.append(QString::fromLocal8Bit(argument));
  TForm1 form(outcome.host, arguments);
  form.show();
  return QApplication::exec();
}

}  // namespace

// The process's edge: what no routine of the command line could name ends the program with a
// message instead of an abort. The window's routines never get here: its own guard reports them.
int main(int argc, char** argv) {
  try {
    return run(argc, argv);
  } catch (const std::exception& e) {
    std::cerr << "thermalog: " << e.what() << '\n';
  } catch (...) {
    std::cerr << "thermalog: unknown error\n";
  }
  return 1;
}
