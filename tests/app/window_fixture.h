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
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "app/form_label.h"
#include "app/main_window.h"
#include "app/pictures.h"
#include "support/gui_helpers.h"
#include "support/temp_dir.h"
#include "support/window_test.h"

namespace app_test {

// The real window with the routines that others fill in counted, and loadreg able to fail.
class CountingForm : public TForm1 {
 public:
  explicit CountingForm(QStringList arguments) : TForm1(std::move(arguments)) {}

  void loadreg() override {
    ++loadregRuns;
    TForm1::loadreg();
    if (loadregThrows)
      throw std::runtime_error("registry value InstallDir is not text");
  }
  void CondorPathChange() override {
    ++condorPathChanges;
    fieldTexts << CondorPath->text();
    TForm1::CondorPathChange();
    if (condorPathChangeThrows)
      throw std::runtime_error("pilot.ini cannot be opened");
  }
  void RacesExistClick() override {
    ++runs["RacesExistClick"];
    if (onReload)
      std::exchange(onReload, nullptr)();
  }
  void ListFilesClick() override { ++runs["ListFilesClick"]; }
  void ListFilesDblClick() override { ++runs["ListFilesDblClick"]; }
  void RadioGroup1Click() override { ++runs["RadioGroup1Click"]; }
  void onCCClick() override { ++runs["onCCClick"]; }
  void Image1Click() override {
    ++runs["Image1Click"];
    TForm1::Image1Click();
  }

  int loadregRuns = 0;
  bool loadregThrows = false;
  int condorPathChanges = 0;
  bool condorPathChangeThrows = false;
  QStringList fieldTexts;          // the field's text as each change handler saw it
  std::function<void()> onReload;  // runs inside the next reload, once
  std::map<std::string, int> runs;
};

// The real window on an empty prefix and home of the test's own.
class WindowTest : public testing_support::WindowTestBase {
 protected:
  std::unique_ptr<CountingForm> makeForm(const QStringList& switches = {}) {
    return std::make_unique<CountingForm>(QStringList{QStringLiteral("thermalog")} + switches);
  }

  // Shows the window offscreen, as the event loop would, so that mouse clicks reach it.
  static void show(TForm1& form) {
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  }
};

}  // namespace app_test
