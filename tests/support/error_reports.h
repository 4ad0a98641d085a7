// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>

namespace testing_support {

// While it lives, answers every error report with "Continue" and keeps the texts shown, so that
// a report nobody expected is counted instead of blocking the test in its modal loop. The window's
// routines show their reports before they return: once the action that might raise one has
// returned (and, for a timer's routine, once it has run), `texts` is complete and a test needs no
// further wait to say that none appeared.
class ErrorReports {
 public:
  ErrorReports() {
    poll_.setInterval(10);
    QObject::connect(&poll_, &QTimer::timeout, [this] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr)
        return;
      texts << box->text();
      for (QAbstractButton* button : box->buttons()) {
        if (button->text() == QStringLiteral("Continue")) {
          button->click();
          return;
        }
      }
      box->done(0);  // not the error report: close it so the test goes on and fails
    });
    poll_.start();
  }

  QStringList texts;

 private:
  QTimer poll_;
};

}  // namespace testing_support
