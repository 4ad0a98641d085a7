// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include <QApplication>
#include <QIcon>
#include <iostream>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/list_races.h"
#include "app/main_window.h"
#include "app/pictures.h"
#include "app/prefix_choice.h"

int main(int argc, char** argv) {
  const app::CommandLine commandLine =
      app::parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  // The options that only print need no Qt at all.
  switch (commandLine.action) {
    case app::CommandLine::Action::UsageError:
      std::cerr << "thermalog: " << commandLine.error << '\n' << app::usageHint();
      return 2;
    case app::CommandLine::Action::Help:
      std::cout << app::usageText();
      return 0;
    case app::CommandLine::Action::Version:
      std::cout << app::versionText();
      return 0;
    case app::CommandLine::Action::ListPrefixes:
      return app::listPrefixes(platform::SearchHome::fromEnvironment(), std::cout);
    case app::CommandLine::Action::ListRaces:
    case app::CommandLine::Action::Window:
      break;
  }
  if (const auto status = app::applyPrefixChoice(commandLine.prefix, std::cerr))
    return *status;
  if (commandLine.action == app::CommandLine::Action::ListRaces) {
    const QCoreApplication application(argc, argv);
    return app::listRaces(commandLine.format, std::cout, std::cerr);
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
