// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/fake_window.h"
#include "shell/shell.h"
#include "version/version.h"

namespace shell_test {
namespace {

// The window's creation, before anything is read: the switches, the fixed texts and the timer.
class StartTest : public ::testing::Test {
 protected:
  // The clock is fixed, so a stamped trace line reads the same on each run. No stamp format is
  // set: the expected 04/03/2026 05:06:07 is the shell's format before setStampFormat is called.
  StartTest() {
    shell_.setClock([] { return shell::LocalTime{2026, 3, 4, 5, 6, 7}; });
  }

  // Members are built in the order they are declared, so the window must stay above the shell that
  // is constructed with it.
  FakeWindow window_;
  shell::Shell shell_{window_, platform::Host()};
};

TEST_F(StartTest, FormCreateTakesTheSwitchesFromTheArguments) {
  struct Case {
    std::vector<std::string> arguments;
    bool debug;
    bool noLoad;
  };
  // The two switches are independent and their order does not matter: /nl before /d sets both. In
  // the last case "/d" stands first, in the place of the program's name, and "/d " fails to match
  // because of its trailing blank.
  const Case cases[] = {
      {{"thermalog"}, false, false},
      {{"thermalog", "/d"}, true, false},
      {{"thermalog", "/nl"}, false, true},
      {{"thermalog", "/nl", "/d"}, true, true},
      // The switches are taken as written, and the program's name is no switch.
      {{"/d", "/D", "/NL", "d", "/d "}, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.arguments));
    // Each case gets its own window and shell, so a flag or trace line left by one case cannot
    // satisfy the next.
    FakeWindow window;
    shell::Shell shell(window, platform::Host());
    shell.setClock([] { return shell::LocalTime{2026, 3, 4, 5, 6, 7}; });
    shell.runGuarded([&] { shell.FormCreate(c.arguments); });
    EXPECT_EQ(shell.state().DebugMode, c.debug);
    EXPECT_EQ(shell.state().NoLoad, c.noLoad);
    EXPECT_EQ(window.shownControls[shell::Control::Memo1], c.debug);
    EXPECT_EQ(window.traceLines,
              c.debug ? std::vector<std::string>{"04/03/2026 05:06:07 : Mode debug activated"}
                      : std::vector<std::string>{});
    // Neither switch touches the copy mode, so the same value is expected in all five cases.
    EXPECT_EQ(shell.state().CopyMode, races::CopyTarget::DefaultFlight);
  }
}

TEST_F(StartTest, FormCreateHidesThePanelsLetsEventsRunAndSetsTheFixedTextsInThatOrder) {
  const std::string caption = std::string("Thermalog3 EN (v ") + version::kVersion + ")";
  shell_.runGuarded([this] { shell_.FormCreate({"thermalog", "/d"}); });
  // Comparing the whole list checks the order and also fails on an effect that is added or lost.
  // The panels must be hidden before "events", and the timer comes last, after the trace line.
  EXPECT_EQ(window_.effects,
            (std::vector<std::string>{
                "hide Memo1", "hide ListClass", "events", "disable ListFiles", "caption " + caption,
                "text StatusPanel1 Brisewind 2026", "show Memo1",
                "trace 04/03/2026 05:06:07 : Mode debug activated", "timer on"}));
}

TEST_F(StartTest, FormCreateLeavesTheDeferredStartToTheTimerAndStartsItOnce) {
  shell_.runGuarded([this] { shell_.FormCreate({"thermalog"}); });
  shell_.runGuarded([this] { shell_.FormCreate({"thermalog"}); });
  EXPECT_TRUE(window_.timerRunning);
  // FormCreate has run twice, yet the window saw a single timer start.
  EXPECT_EQ(window_.timerStarts, 1);
  // The timer never fires in this test, so FormCreate itself must not have filled in the path.
  EXPECT_TRUE(window_.texts.find(shell::Control::CondorPath) == window_.texts.end());
}

}  // namespace
}  // namespace shell_test
