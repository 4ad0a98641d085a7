// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include <QApplication>
#include <QIcon>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <iostream>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "cli/command_line.h"
#include "cli/list_prefixes.h"
#include "cli/list_races.h"
#include "cli/logbook.h"
#include "cli/show_race.h"
#include "env/prefix_choice.h"
#include "platform/host.h"
#include "qt/main_window.h"
#include "qt/pictures.h"

namespace {

// The status of an option whose output is written, or 1 when it could not be written (a full
// disk, a closed descriptor): a listing that silently went nowhere would pass for an empty one. A
// pipe closed by its reader ends the program by SIGPIPE, as for any other tool.
int outputStatus(bool written, int status) {
  if (written)
    return status;
  const int error = errno != 0 ? errno : EIO;
  std::cerr << "thermalog: cannot write the output: " << std::strerror(error) << '\n';
  return 1;
}

// Writes what an option printed and returns its status.
int printed(const std::string& text, int status) {
  errno = 0;
  return outputStatus(
      std::fwrite(text.data(), 1, text.size(), stdout) == text.size() && std::fflush(stdout) == 0,
      status);
}

// Standard output for an option that writes as it goes (a listing of thousands of races is
// written race by race rather than held whole first), keeping the reason of its first failure.
class StdoutBuffer : public std::streambuf {
 public:
  StdoutBuffer() { setp(buffer_.data(), buffer_.data() + buffer_.size()); }
  // Flushes, and gives the status, or 1 with the reason when anything could not be written.
  int finish(int status) {
    sync();
    if (error_ == 0 && std::fflush(stdout) != 0)
      error_ = errno != 0 ? errno : EIO;
    errno = error_;
    return outputStatus(error_ == 0, status);
  }

 protected:
  int_type overflow(int_type c) override {
    if (sync() != 0)
      return traits_type::eof();
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
      *pptr() = traits_type::to_char_type(c);
      pbump(1);
    }
    return traits_type::not_eof(c);
  }
  int sync() override {
    const auto size = static_cast<std::size_t>(pptr() - pbase());
    setp(buffer_.data(), buffer_.data() + buffer_.size());
    if (error_ != 0)
      return -1;
    errno = 0;
    if (std::fwrite(buffer_.data(), 1, size, stdout) != size) {
      error_ = errno != 0 ? errno : EIO;
      return -1;
    }
    return 0;
  }

 private:
  std::array<char, 1 << 16> buffer_{};
  int error_ = 0;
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
  // The options that only print need no Qt at all.
  std::ostringstream out;
  switch (commandLine.action) {
    case cli::CommandLine::Action::UsageError:
      std::cerr << "thermalog: " << commandLine.error << '\n' << cli::usageHint();
      return 2;
    case cli::CommandLine::Action::Help:
      return printed(cli::usageText(), 0);
    case cli::CommandLine::Action::Version:
      return printed(cli::versionText(), 0);
    case cli::CommandLine::Action::ListPrefixes: {
      const int status = cli::listPrefixes(platform::SearchHome::fromEnvironment(), out, std::cerr);
      return printed(out.str(), status);
    }
    case cli::CommandLine::Action::ListRaces:
    case cli::CommandLine::Action::Show:
    case cli::CommandLine::Action::Copy:
    case cli::CommandLine::Action::Logbook:
    case cli::CommandLine::Action::Window:
      break;
  }
  // Chosen once, before anything reads the registry or maps a path; everything after reads it.
  const env::ChosenPrefix chosen = env::chooseWinePrefix(commandLine.prefix);
  if (!chosen.line.empty())
    std::cerr << chosen.line << '\n';
  if (chosen.refused)
    return 2;
  const platform::Host host(chosen.prefix);
  if (commandLine.action == cli::CommandLine::Action::ListRaces) {
    const QCoreApplication application(argc, argv);
    StdoutBuffer buffer;
    std::ostream listing(&buffer);
    const int status = cli::listRaces(host, commandLine.format, listing, std::cerr);
    return buffer.finish(status);
  }
  if (commandLine.action == cli::CommandLine::Action::Logbook) {
    StdoutBuffer buffer;
    std::ostream logbook(&buffer);
    return buffer.finish(cli::printLogbook(host, commandLine, logbook, std::cerr));
  }
  if (commandLine.action == cli::CommandLine::Action::Show) {
    const QCoreApplication application(argc, argv);
    const int status = cli::showRace(host, commandLine.race, commandLine.format, out, std::cerr);
    return printed(out.str(), status);
  }
  if (commandLine.action == cli::CommandLine::Action::Copy) {
    const QCoreApplication application(argc, argv);
    const int status = cli::copyRace(host, commandLine.race, commandLine.copyTo, out, std::cerr);
    return printed(out.str(), status);
  }

  disableBusAutolaunch();
  QApplication application(argc, argv);
  QApplication::setApplicationName(QString::fromLatin1(kApplicationTitle));
  QApplication::setWindowIcon(QIcon(pictures::logo()));
  // Lets Wayland desktops match the window with the installed desktop entry and its icon.
  QGuiApplication::setDesktopFileName(QStringLiteral("io.github.thermalog.Thermalog"));
  QStringList arguments{QCoreApplication::arguments().value(0)};
  for (const std::string& argument : commandLine.windowArguments)
    arguments.append(QString::fromLocal8Bit(argument));
  TForm1 form(host, arguments);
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
