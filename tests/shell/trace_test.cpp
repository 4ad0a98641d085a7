// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fake_window.h"
#include "shell/shell.h"

namespace shell_test {
namespace {

using Lines = std::vector<std::string>;

// Checks the shell's trace lines against a fake window. The clock reads now_ at each call, so a
// test moves time by assigning to it, and the fixture sets a day-first date pattern. Debug mode is
// off until a test turns it on.
class ShellTraceTest : public ::testing::Test {
 protected:
  ShellTraceTest() {
    shell_.setClock([this] { return now_; });
    shell::StampFormat format;
    format.datePattern = "dd/MM/yyyy";
    shell_.setStampFormat(format);
  }

  FakeWindow window_;
  shell::Shell shell_{window_, platform::Host()};
  shell::LocalTime now_{2025, 12, 14, 13, 45, 7};
};

// Trace puts the stamp and " : " before the text, while TracePlain passes the text alone. At exact
// midnight the stamp is only the date.
TEST_F(ShellTraceTest, StampedAndPlainLinesInDebugMode) {
  shell_.state().DebugMode = true;
  shell_.Trace("Loading races from C:\\x");
  now_ = {2025, 12, 14, 0, 0, 0};
  shell_.Trace("Mode debug activated");
  shell_.TracePlain("Results file for a.fpl not found");
  EXPECT_EQ(window_.traceLines,
            (Lines{"14/12/2025 13:45:07 : Loading races from C:\\x",
                   "14/12/2025 : Mode debug activated", "Results file for a.fpl not found"}));
}

// Lines traced while debug mode is off are dropped, not held back: turning it on later shows only
// "three".
TEST_F(ShellTraceTest, NothingIsTracedWithoutDebugMode) {
  shell_.Trace("one");
  shell_.TracePlain("two");
  EXPECT_EQ(window_.traceLines, Lines{});
  shell_.state().DebugMode = true;
  shell_.TracePlain("three");
  EXPECT_EQ(window_.traceLines, Lines{"three"});
}

TEST_F(ShellTraceTest, TheStampReadsTheClockEachTime) {
  EXPECT_EQ(shell_.timeStamp(), "14/12/2025 13:45:07");
  now_ = {2026, 1, 2, 8, 0, 9};
  EXPECT_EQ(shell_.timeStamp(), "02/01/2026 08:00:09");
  // A new format takes effect at the next stamp, with the clock unchanged: 02/01/2026 08:00:09
  // becomes 2.1.2026 8.00.09.
  shell::StampFormat dotted;
  dotted.datePattern = "d.M.yyyy";
  dotted.timeSeparator = ".";
  dotted.twoDigitHours = false;
  shell_.setStampFormat(dotted);
  EXPECT_EQ(shell_.timeStamp(), "2.1.2026 8.00.09");
}

}  // namespace
}  // namespace shell_test
