#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>

namespace hardening_test {

// While it lives, answers every error report with "Continue" and keeps the texts shown, so that
// a report nobody expected is counted instead of blocking the test in its modal loop.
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

}  // namespace hardening_test
