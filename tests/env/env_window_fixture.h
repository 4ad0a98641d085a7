// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#pragma once

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "app/form_label.h"
#include "app/main_window.h"
#include "installation.h"
#include "support/gui_helpers.h"
#include "support/temp_dir.h"
#include "support/window_test.h"
#include "support/wine_prefix.h"

namespace env_test {

// The stamp every trace line and status message carries once the clock is fixed.
inline const QString kStamp = QStringLiteral("14/12/2025 13:45:07");
inline const QDateTime kNow(QDate(2025, 12, 14), QTime(13, 45, 7));

// The real window; the race list's loader, which is not part of these tests, only records the
// folder it was asked to load, and each folder change leaves a mark when it starts and ends.
class EnvForm : public TForm1 {
 public:
  explicit EnvForm(QStringList arguments) : TForm1(std::move(arguments)) {}

  void CondorPathChange() override {
    changes << QStringLiteral("start ") + CondorPath->text();
    isDirOkAtChange << IsDirOK->property("indicatorState").toInt();
    racesExistAtChange << RacesExist->property("indicatorState").toInt();
    TForm1::CondorPathChange();
    changes << QStringLiteral("end");
  }
  void Loadraces() override { loadedFolders << QString::fromStdString(state().Dirraces); }

  QStringList changes;
  // The indicators as each folder change found them: what discovery had set.
  QList<int> isDirOkAtChange;
  QList<int> racesExistAtChange;
  QStringList loadedFolders;  // Dirraces at each call of Loadraces
};

class EnvWindowTest : public testing_support::WindowTestBase {
 protected:
  EnvWindowTest() : cwd_(temp_.makeDir("cwd")), homeDrive_("HOMEDRIVE", std::nullopt) {}

  // The window with a fixed clock and a trace panel emptied of the switches' own line.
  static std::unique_ptr<EnvForm> makeForm(const QStringList& switches = {"/d"}) {
    auto form = std::make_unique<EnvForm>(QStringList{QStringLiteral("thermalog")} + switches);
    fixClock(*form, kNow);
    form->Memo1->clear();
    return form;
  }

  // The deferred start now, through the window's own wiring, instead of waiting for the timer.
  static void discover(EnvForm& form) {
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
