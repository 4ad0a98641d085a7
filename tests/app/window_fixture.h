// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "app/form_label.h"
#include "app/main_window.h"
#include "app/pictures.h"
#include "support/gui_helpers.h"
#include "support/temp_dir.h"
#include "support/window_test.h"

namespace app_test {

// Watches the routines that the window's wiring runs: counts each by name, keeps the folder
// field's text as each folder change began, and can make the folder change fail or leave some
// routines out, for tests of the wiring and the error guard.
class RoutineLog {
 public:
  explicit RoutineLog(TForm1& form, std::vector<std::string> leftOut = {})
      : form_(form), leftOut_(std::move(leftOut)) {
    form_.setRoutineWatch([this](TForm1::Routine routine) { return begins(routine); });
  }
  ~RoutineLog() { form_.setRoutineWatch(nullptr); }
  RoutineLog(const RoutineLog&) = delete;
  RoutineLog& operator=(const RoutineLog&) = delete;

  std::map<std::string, int> runs;
  QStringList fieldTexts;  // the field's text as each folder change began
  bool condorPathChangeThrows = false;
  std::function<void()> onReload;  // runs inside the next reload, once

 private:
  static std::string nameOf(TForm1::Routine routine) {
    static const std::pair<TForm1::Routine, const char*> kNames[] = {
        {&TForm1::Timer1Timer, "Timer1Timer"},
        {&TForm1::CondorPathChange, "CondorPathChange"},
        {&TForm1::RacesExistClick, "RacesExistClick"},
        {&TForm1::ListFilesClick, "ListFilesClick"},
        {&TForm1::ListFilesDblClick, "ListFilesDblClick"},
        {&TForm1::RadioGroup1Click, "RadioGroup1Click"},
        {&TForm1::onCCClick, "onCCClick"},
        {&TForm1::Image1Click, "Image1Click"},
        {&TForm1::RaceFolderUpdate, "RaceFolderUpdate"},
    };
    for (const auto& [known, name] : kNames) {
      if (known == routine)
        return name;
    }
    return "unknown routine";
  }

  bool begins(TForm1::Routine routine) {
    const std::string name = nameOf(routine);
    ++runs[name];
    if (name == "CondorPathChange") {
      fieldTexts << form_.CondorPath->text();
      if (condorPathChangeThrows)
        throw std::runtime_error("pilot.ini cannot be opened");
    }
    if (name == "RacesExistClick" && onReload)
      std::exchange(onReload, nullptr)();
    return std::find(leftOut_.begin(), leftOut_.end(), name) == leftOut_.end();
  }

  TForm1& form_;
  std::vector<std::string> leftOut_;
};

// The real window on an empty prefix and home of the test's own.
class WindowTest : public testing_support::WindowTestBase {
 protected:
  // The window as it stands before its start, which waits for the production delay unless the
  // test gives delays of its own.
  static std::unique_ptr<TForm1> makeForm(const QStringList& switches = {},
                                          const WindowDelays& delays = {}) {
    return std::make_unique<TForm1>(QStringList{QStringLiteral("thermalog")} + switches, delays);
  }

  // Shows the window offscreen, as the event loop would, so that mouse clicks reach it.
  static void show(TForm1& form) {
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  }
};

}  // namespace app_test
