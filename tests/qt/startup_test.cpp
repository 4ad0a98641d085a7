// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include "support/error_reports.h"
#include "window_fixture.h"

namespace app_test {
namespace {

using testing_support::ErrorReports;
using testing_support::kShortDelays;
using testing_support::requireChild;

// Starts the main window with various arguments and delays, and checks the state it begins in and
// that the search for the simulator runs once, after the timer. Runs are counted from the trace,
// so the tests that count them pass /d. Waiting is done by polling that count or the collected
// error reports while the event loop runs.
class StartupTest : public WindowTest {
 protected:
  // Runs of discovery so far, each told by its first line in the trace (whatever its stamp).
  static int discoveries(const TForm1& form) {
    int runs = 0;
    for (const QString& line : traceLines(form)) {
      if (line.endsWith(QStringLiteral(" : Looking for information in Registry")))
        ++runs;
    }
    return runs;
  }
};

// One row of the switch table: the arguments given to makeForm and what the new window must show
// for them.
struct SwitchCase {
  const char* name;
  QStringList arguments;
  bool debugMode;
  bool noLoad;
  int debugLines;  // "Mode debug activated" lines written
};

TEST_F(StartupTest, SwitchesAreExactWholeArguments) {
  const SwitchCase cases[] = {
      {"no arguments", {}, false, false, 0},
      {"debug", {"/d"}, true, false, 1},
      {"debug twice writes its line twice", {"/d", "/d"}, true, false, 2},
      {"no load", {"/nl"}, false, true, 0},
      {"both, any order", {"/nl", "/d"}, true, true, 1},
      {"upper-case debug", {"/D"}, false, false, 0},
      {"minus instead of slash", {"-d"}, false, false, 0},
      {"trailing blank", {"/d "}, false, false, 0},
      {"extra letters", {"/dd"}, false, false, 0},
      {"upper-case no load", {"/NL"}, false, false, 0},
      {"no load without slash", {"nl"}, false, false, 0},
      {"empty argument", {""}, false, false, 0},
      {"unknown among switches", {"/x", "/nl", "/d", "foo"}, true, true, 1},
  };
  for (const SwitchCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Each row gets a window of its own, so no switch carries over from the row before.
    auto form = makeForm(c.arguments);
    EXPECT_EQ(form->state().DebugMode, c.debugMode);
    EXPECT_EQ(form->state().NoLoad, c.noLoad);
    // isHidden tells whether the widget itself was hidden, so it answers even while the window
    // around it is not shown.
    EXPECT_EQ(!form->Memo1->isHidden(), c.debugMode);
    const QStringList lines = traceLines(*form);
    // The whole trace is counted, so a line of another kind would fail here too: two /d give
    // exactly 2 lines, no switch gives 0.
    EXPECT_EQ(lines.size(), c.debugLines);
    for (const QString& line : lines) {
      EXPECT_TRUE(line.endsWith(QStringLiteral(" : Mode debug activated"))) << line.toStdString();
    }
  }
}

TEST_F(StartupTest, TheProgramNameIsNoSwitch) {
  // The list holds only its first element, the program's name. The same text passed through
  // makeForm turns debug mode on, so here it is its place that makes it no switch.
  TForm1 form(QStringList{QStringLiteral("/d")});
  EXPECT_FALSE(form.state().DebugMode);
}

TEST_F(StartupTest, FormCreateSetsTheFixedTextsAndStates) {
  auto form = makeForm();
  EXPECT_EQ(form->windowTitle(), QStringLiteral("Thermalog3 EN (v 3.0.6)"));
  EXPECT_EQ(requireChild<QLabel>(form.get(), "StatusPanel1")->text(),
            QStringLiteral("Brisewind 2026"));
  EXPECT_EQ(requireChild<QLabel>(form.get(), "StatusPanel0")->text(), QString());
  EXPECT_EQ(form->state().CopyMode, races::CopyTarget::DefaultFlight);
  EXPECT_FALSE(requireChild<QTreeWidget>(form.get(), "ListFiles")->isEnabled());
  EXPECT_TRUE(requireChild<QTreeWidget>(form.get(), "ListClass")->isHidden());
  EXPECT_TRUE(form->Memo1->isHidden());
  // Still empty, as the installation folder is not looked for while the window is being created.
  EXPECT_TRUE(form->state().DirInstall.empty());
}

TEST_F(StartupTest, DeferredStartWaitsTwoSecondsThenRunsOnce) {
  auto form = makeForm({"/d"});  // the production delays
  auto* timer = requireChild<QTimer>(form.get(), "Timer1");
  EXPECT_TRUE(timer->isActive());
  EXPECT_EQ(timer->interval(), 2000);
  // Creating the window only starts the count: discovery waits for the timer.
  EXPECT_EQ(discoveries(*form), 0);
  // Latched by the polling below: it stays true once any poll has seen discovery in the trace with
  // the timer still active, even if the timer stops later.
  bool beforeTheTimer = false;
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        const int seen = discoveries(*form);
        beforeTheTimer = beforeTheTimer || (seen > 0 && timer->isActive());
        return seen > 0;
      },
      5000));
  EXPECT_FALSE(beforeTheTimer);
  // Stopped, the timer cannot start discovery again; let anything already queued run.
  EXPECT_FALSE(timer->isActive());
  QCoreApplication::processEvents();
  EXPECT_EQ(discoveries(*form), 1);
}

TEST_F(StartupTest, DeferredStartRunsOnceWhenTheTimerWouldFireAgain) {
  auto form = makeForm({"/d"}, kShortDelays);  // a period that would fire again and again
  ASSERT_TRUE(QTest::qWaitFor([&] { return discoveries(*form) > 0; }, 2000));
  EXPECT_FALSE(form->Timer1->isActive());
  // Three more periods pass: a timer still running would fire again in them and raise the count
  // above 1.
  QTest::qWait(3 * kShortDelays.startMs);
  EXPECT_EQ(discoveries(*form), 1);
}

TEST_F(StartupTest, DeferredStartRunsOnceWhenLoadregFails) {
  // The simulator's key with its installation folder as a number.
  temp_.write("prefix/user.reg",
              "WINE REGISTRY Version 2\n"
              ";; All keys relative to REGISTRY\\\\User\\\\S-1-5-21-0-0-0-1000\n\n"
              "[Software\\\\Condor3] 1700000000\n"
              "\"InstallDir\"=dword:00000001\n");
  // Declared before the form, so it is in place when the timer fires and outlives the window.
  ErrorReports reports;
  auto form = makeForm({"/d"}, kShortDelays);
  // Waits for the report, not for the trace line, since discovery writes its first line before it
  // fails.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !reports.texts.isEmpty(); }, 3000));
  EXPECT_FALSE(form->Timer1->isActive());
  QTest::qWait(3 * kShortDelays.startMs);
  // The whole list is compared, so a second failing run would show as a second report.
  EXPECT_EQ(reports.texts,
            QStringList{QStringLiteral("Registry value \"InstallDir\" is not text")});
  EXPECT_EQ(discoveries(*form), 1);
}

}  // namespace
}  // namespace app_test
