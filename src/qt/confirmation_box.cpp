// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include "qt/confirmation_box.h"

#include <QKeyEvent>
#include <QPushButton>
#include <string_view>

#include "shell/texts.h"

namespace qt {

namespace {

QString textOf(shell::Text key) {
  const std::string_view text = shell::text(key);
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

ConfirmationBox::ConfirmationBox(const QString& text, QWidget* parent)
    : QMessageBox(QMessageBox::Question, textOf(shell::Text::CopyQuestionTitle), QString(),
                  QMessageBox::NoButton, parent) {
  // The question names a race file and a destination: neither is ever read as markup. The
  // format goes first: the box chooses its wrapping as the text is set.
  setTextFormat(Qt::PlainText);
  setText(text);
  yes_ = addButton(textOf(shell::Text::CopyQuestionYes), QMessageBox::AcceptRole);
  no_ = addButton(textOf(shell::Text::CopyQuestionNo), QMessageBox::AcceptRole);
  setDefaultButton(no_);
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
  setOption(QMessageBox::Option::DontUseNativeDialog);  // the key handling below is ours
#endif
}

ConfirmationBox::Answer ConfirmationBox::ask() {
  exec();
  if (clickedButton() == yes_)
    return Answer::Yes;
  return clickedButton() == no_ ? Answer::No : Answer::Cancel;
}

void ConfirmationBox::keyPressEvent(QKeyEvent* event) {
  // Without a button of a rejecting role the message box would ignore Escape.
  if (event->matches(QKeySequence::Cancel)) {
    reject();
    return;
  }
  QMessageBox::keyPressEvent(event);
}

void ConfirmationBox::closeEvent(QCloseEvent* event) {
  // The message box's own handler ignores the close button when no button escapes; the dialog's
  // closes it as an answer of none.
  QDialog::closeEvent(event);  // NOLINT(bugprone-parent-virtual-call)
}

}  // namespace qt
