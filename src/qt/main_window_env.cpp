// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTimer>
#include <QTreeWidget>
#include <string>
#include <vector>

#include "env/discovery.h"
#include "qt/form_label.h"
#include "qt/main_window.h"
#include "qt/shown_text.h"

// The start chain is the shell's: the window binds it to its timer and its folder field, and shows
// what the shell asks for in the controls named by the layout.

void TForm1::FormCreate() {
  std::vector<std::string> arguments;
  arguments.reserve(static_cast<std::size_t>(arguments_.size()));
  for (const QString& argument : arguments_)
    arguments.push_back(argument.toStdString());
  shell_.FormCreate(arguments);
}

void TForm1::Timer1Timer() {
  shell_.Timer1Timer();
}

void TForm1::loadreg() {
  shell_.loadreg();
}

void TForm1::ReadPilot() {
  shell_.ReadPilot();
}

void TForm1::CondorPathChange() {
  shell_.CondorPathChange(CondorPath->text().toStdString());
}

void TForm1::setCaption(const std::string& text) {
  setWindowTitle(qt::shown(text));
}

void TForm1::setIndicator(QLabel* indicator, env::Light light) {
  setIndicator(indicator, static_cast<int>(light));
}

void TForm1::enableControl(shell::Control which, bool enabled) {
  control(which)->setEnabled(enabled);
}

void TForm1::enableStartTimer() {
  if (!Timer1->isActive())
    Timer1->start();
}

void TForm1::disableStartTimer() {
  Timer1->stop();
}
