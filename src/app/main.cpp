// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include <QApplication>
#include <QIcon>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/list_races.h"
#include "app/main_window.h"
#include "app/pictures.h"
#include "app/prefix_choice.h"
#include "app/show_race.h"

namespace {

// Writes what an option printed and returns its status, or 1 when the output cannot be written
// (a full disk, a closed descriptor): a listing that silently went nowhere would pass for an
// empty one. A pipe closed by its reader ends the program by SIGPIPE, as for any other tool.
int printed(const std::string& text, int status) {
  errno = 0;
  const bool written =
      std::fwrite(text.data(), 1, text.size(), stdout) == text.size() && std::fflush(stdout) == 0;
  if (written)
    return status;
  const int error = errno != 0 ? errno : EIO;
  std::cerr << "thermalog: cannot write the output: " << std::strerror(error) << '\n';
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  const app::CommandLine commandLine =
      app::parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  // The options that only print need no Qt at all.
  std::ostringstream out;
  switch (commandLine.action) {
    case app::CommandLine::Action::UsageError:
      std::cerr << "thermalog: " << commandLine.error << '\n' << app::usageHint();
      return 2;
    case app::CommandLine::Action::Help:
      return printed(app::usageText(), 0);
    case app::CommandLine::Action::Version:
      return printed(app::versionText(), 0);
    case app::CommandLine::Action::ListPrefixes: {
      const int status = app::listPrefixes(platform::SearchHome::fromEnvironment(), out, std::cerr);
      return printed(out.str(), status);
    }
    case app::CommandLine::Action::ListRaces:
    case app::CommandLine::Action::Show:
    case app::CommandLine::Action::Copy:
    case app::CommandLine::Action::Window:
      break;
  }
  if (const auto status = app::applyPrefixChoice(commandLine.prefix, std::cerr))
    return *status;
  if (commandLine.action == app::CommandLine::Action::ListRaces) {
    const QCoreApplication application(argc, argv);
    const int status = app::listRaces(commandLine.format, out, std::cerr);
    return printed(out.str(), status);
  }
  if (commandLine.action == app::CommandLine::Action::Show) {
    const QCoreApplication application(argc, argv);
    const int status = app::showRace(commandLine.race, commandLine.format, out, std::cerr);
    return printed(out.str(), status);
  }
  if (commandLine.action == app::CommandLine::Action::Copy) {
    const QCoreApplication application(argc, argv);
    const int status = app::copyRace(commandLine.race, commandLine.copyTo, out, std::cerr);
    return printed(out.str(), status);
  }

  QApplication application(argc, argv);
  QApplication::setApplicationName(QString::fromLatin1(kApplicationTitle));
  QApplication::setWindowIcon(QIcon(pictures::logo()));
  // Lets Wayland desktops match the window with the installed desktop entry and its icon.
  QGuiApplication::setDesktopFileName(QStringLiteral("io.github.thermalog.Thermalog"));
  QStringList arguments{QCoreApplication::arguments().value(0)};
  for (const std::string& argument : commandLine.windowArguments)
    arguments.append(QString::fromLocal8Bit(argument));
  TForm1 form(arguments);
  form.show();
  return QApplication::exec();
}
