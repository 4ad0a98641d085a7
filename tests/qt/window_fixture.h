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

#include "qt/form_label.h"
#include "qt/main_window.h"
#include "qt/pictures.h"
#include "support/gui_helpers.h"
#include "support/temp_dir.h"
#include "support/window_test.h"

namespace app_test {

// The real window on an empty prefix and home of the test's own.
class WindowTest : public testing_support::WindowTestBase {
 protected:
  // The window as it stands before its start, which waits for the production delay unless the
  // test gives delays of its own.
  static std::unique_ptr<TForm1> makeForm(const QStringList& switches = {},
                                          const WindowDelays& delays = {}) {
    return std::make_unique<TForm1>(QStringList{QStringLiteral("thermalog")} + switches, delays);
  }

  // The window under /d, where every routine leaves its lines in the trace: its start held back
  // (it would read the empty prefix and set the folder field), its clock fixed, its trace empty.
  static std::unique_ptr<TForm1> makeTracedForm(const QStringList& switches = {}) {
    auto form = makeForm(QStringList{QStringLiteral("/d")} + switches);
    form->Timer1->stop();
    fixClock(*form, QDateTime(QDate(2026, 3, 14), QTime(9, 26, 53)));
    form->Memo1->clear();
    return form;
  }

  // Shows the window offscreen, as the event loop would, so that mouse clicks reach it.
  static void show(TForm1& form) {
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  }
};

}  // namespace app_test
