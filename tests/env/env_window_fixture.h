// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#pragma once

#include <gtest/gtest.h>

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "installation.h"
#include "qt/form_label.h"
#include "qt/main_window.h"
#include "support/gui_helpers.h"
#include "support/temp_dir.h"
#include "support/window_test.h"
#include "support/wine_prefix.h"

namespace env_test {

// The stamp every trace line and status message carries once the clock is fixed.
inline const QString kStamp = QStringLiteral("14/12/2025 13:45:07");
inline const QDateTime kNow(QDate(2025, 12, 14), QTime(13, 45, 7));

// Each state an indicator takes, in order, as the window sets its "indicatorState". Qt tells of
// a dynamic property's change only when the value differs: a state set again is not repeated.
class IndicatorHistory : public QObject {
 public:
  explicit IndicatorHistory(QLabel* indicator) : indicator_(indicator) {
    indicator->installEventFilter(this);
  }
  ~IndicatorHistory() override {
    if (indicator_ != nullptr)
      indicator_->removeEventFilter(this);
  }
  IndicatorHistory(const IndicatorHistory&) = delete;
  IndicatorHistory& operator=(const IndicatorHistory&) = delete;

  QList<int> states;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::DynamicPropertyChange &&
        static_cast<QDynamicPropertyChangeEvent*>(event)->propertyName() == "indicatorState") {
      states << watched->property("indicatorState").toInt();
    }
    return false;
  }

 private:
  QPointer<QLabel> indicator_;
};

class EnvWindowTest : public testing_support::WindowTestBase {
 protected:
  EnvWindowTest() : cwd_(temp_.makeDir("cwd")), homeDrive_("HOMEDRIVE", std::nullopt) {}

  // The window with a fixed clock and a trace panel emptied of the switches' own line.
  static std::unique_ptr<TForm1> makeForm(const QStringList& switches = {"/d"}) {
    auto form = std::make_unique<TForm1>(QStringList{QStringLiteral("thermalog")} + switches);
    fixClock(*form, kNow);
    form->Memo1->clear();
    return form;
  }

  // The deferred start now, through the window's own wiring, instead of waiting for the timer.
  static void discover(TForm1& form) {
    ASSERT_TRUE(QMetaObject::invokeMethod(form.Timer1, "timeout", Qt::DirectConnection));
  }

  static std::string userFolder(const testing_support::FakeWinePrefix& prefix) {
    return env_test::userFolder(prefix);
  }
  static void install(testing_support::FakeWinePrefix& prefix, const Installation& setup = {}) {
    env_test::install(prefix, setup);
  }

  static QString q(const std::string& text) { return QString::fromStdString(text); }

 private:
  testing_support::ScopedCurrentPath cwd_;
  testing_support::ScopedEnvironment homeDrive_;
};

}  // namespace env_test
