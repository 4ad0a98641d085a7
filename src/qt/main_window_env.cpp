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

QWidget* TForm1::control(shell::Control control) const {
  switch (control) {
    case shell::Control::Memo1:
      return Memo1;
    case shell::Control::ListClass:
      return ListClass;
    case shell::Control::ListFiles:
      return ListFiles;
    case shell::Control::StatusPanel0:
      return StatusPanel0;
    case shell::Control::StatusPanel1:
      return StatusPanel1;
    case shell::Control::Prenom:
      return Prenom;
    case shell::Control::nom:
      return nom;
    case shell::Control::CNname:
      return CNname;
    case shell::Control::Nraces:
      return Nraces;
    case shell::Control::CondorPath:
      return CondorPath;
    case shell::Control::IsDirOK:
      return IsDirOK;
    case shell::Control::pilotiniok:
      return pilotiniok;
    case shell::Control::RacesExist:
      return RacesExist;
  }
  return nullptr;
}

void TForm1::setCaption(const std::string& text) {
  setWindowTitle(qt::shown(text));
}

void TForm1::setText(shell::Control which, const std::string& text) {
  QWidget* widget = control(which);
  if (auto* edit = qobject_cast<QLineEdit*>(widget))
    edit->setText(qt::shown(text));
  else if (auto* label = qobject_cast<QLabel*>(widget))
    label->setText(qt::shown(text));
}

void TForm1::setIndicator(QLabel* indicator, env::Light light) {
  setIndicator(indicator, static_cast<int>(light));
}

void TForm1::setLight(shell::Control which, env::Light light) {
  if (auto* indicator = qobject_cast<QLabel*>(control(which)))
    setIndicator(indicator, light);
}

void TForm1::showControl(shell::Control which, bool shown) {
  control(which)->setVisible(shown);
}

void TForm1::enableControl(shell::Control which, bool enabled) {
  control(which)->setEnabled(enabled);
}

void TForm1::clearRows(shell::Control which) {
  if (auto* list = qobject_cast<QTreeWidget*>(control(which)))
    list->clear();
}

void TForm1::enableStartTimer() {
  if (!Timer1->isActive())
    Timer1->start();
}

void TForm1::disableStartTimer() {
  Timer1->stop();
}

void TForm1::leaveRaceFolder() {
  // A load follows the folder it lists; a change that loads nothing leaves the list unfollowed.
  stopFollowingRaceFolder();
  // The race shown so far belongs to the folder being left.
  clearRaceDetails();
}

void TForm1::loadRaceFolder() {
  Loadraces();
}
