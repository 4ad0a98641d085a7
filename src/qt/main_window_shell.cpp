// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
// What the shell asks of the window for the clicks: the selected race, texts, lights and
// visibility of named controls, the results table, the copy question, the browser.
#include <QButtonGroup>
#include <QDesktopServices>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QStatusBar>
#include <QTreeWidget>
#include <QUrl>

#include "qt/confirmation_box.h"
#include "qt/form_label.h"
#include "qt/main_window.h"
#include "qt/shown_text.h"

// Carries the shell's requests to the window's widgets and brings answers back. Controls are
// looked up by name through control() and cast to a kind that can take the request; a missing
// widget or one of another kind is passed over without an error. Displayed text goes through
// qt::shown first.
void TForm1::setText(shell::Control name, const std::string& text) {
  QWidget* widget = control(name);
  // FormLabel's own setText, which sizes the label to its text, hides QLabel's.
  if (auto* formLabel = qobject_cast<FormLabel*>(widget))
    formLabel->setText(qt::shown(text));
  else if (auto* label = qobject_cast<QLabel*>(widget))
    label->setText(qt::shown(text));
  else if (auto* edit = qobject_cast<QLineEdit*>(widget))
    edit->setText(qt::shown(text));
  else if (qobject_cast<QPlainTextEdit*>(widget) != nullptr)
    setLines(name, {text});
}

// Replaces the whole text of the panel. Lines are joined without a trailing break, so "a" and "b"
// become two lines, not three.
void TForm1::setLines(shell::Control name, const std::vector<std::string>& lines) {
  auto* panel = qobject_cast<QPlainTextEdit*>(control(name));
  if (panel == nullptr)
    return;
  if (lines.empty()) {
    panel->clear();
    return;
  }
  QStringList shownLines;
  for (const std::string& line : lines)
    shownLines << qt::shown(line);
  panel->setPlainText(shownLines.join(u'\n'));
}

void TForm1::setShown(shell::Control name, bool shown) {
  if (QWidget* widget = control(name))
    widget->setVisible(shown);
}

// False also when a parent is hidden, so it can differ from the last setShown().
bool TForm1::isShown(shell::Control name) const {
  const QWidget* widget = control(name);
  return widget != nullptr && widget->isVisible();
}

void TForm1::setLight(shell::Control name, env::Light light) {
  if (auto* label = qobject_cast<QLabel*>(control(name)))
    setIndicator(label, light);
}

void TForm1::showTaskLength(const std::string& text) {
  showTaskLength(qt::shown(text));
}

// The rows must be in place first: ownRow is an index into the table just filled.
void TForm1::showStandings(const std::optional<races::Standings>& standings,
                           std::optional<std::size_t> ownRow) {
  showStandings(standings);
  showOwnStanding(ownRow);
}

void TForm1::clearStandings() {
  ListClass->clear();
}

// Gives -1 when no button is checked.
int TForm1::copyTargetChoice() const {
  return RadioGroup1Items->checkedId();
}

shell::Window::CopyAnswer TForm1::askCopyQuestion(const std::string& question) {
  qt::ConfirmationBox box(qt::shown(question), this);
  switch (box.ask()) {
    case qt::ConfirmationBox::Answer::Yes:
      return CopyAnswer::Yes;
    case qt::ConfirmationBox::Answer::No:
      return CopyAnswer::No;
    // Leaves the switch for the return below, which makes Cancel the result of whatever is neither
    // Yes nor No.
    case qt::ConfirmationBox::Answer::Cancel:
      break;
  }
  return CopyAnswer::Cancel;
}

// StrictMode leaves a malformed address, such as one with a stray percent sign, invalid instead of
// repairing it. True means the address was handed to the desktop, not that the page loaded.
bool TForm1::openAddress(const std::string& url) {
  return QDesktopServices::openUrl(QUrl(QString::fromStdString(url), QUrl::StrictMode));
}
