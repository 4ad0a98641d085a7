// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "fake_window.h"
#include "shell/shell.h"

namespace shell_test {
namespace {

using Lines = std::vector<std::string>;
using DeferWhile = shell::Shell::DeferWhile;

// Checks how the shell runs its routines: an exception thrown inside runGuarded becomes one line
// in window_.reports, and runOrDefer either runs a named routine at once or keeps it until the
// running one has ended. The routines write to log_, so the order of its lines is the order in
// which things ran. Guards nest, and only the outermost one reports.
class GuardTest : public ::testing::Test {
 protected:
  // The returned function writes through this, so it must not be called once the fixture is gone.
  std::function<void()> note(std::string what) {
    return [this, what] { log_.push_back(what); };
  }

  FakeWindow window_;
  // Built from window_, which therefore has to be declared before it.
  shell::Shell shell_{window_, platform::Host()};
  Lines log_;
};

TEST_F(GuardTest, AnErrorIsReportedWithItsTextAndGoesNoFurther) {
  struct Case {
    const char* name;
    std::function<void()> routine;
    const char* report;
  };
  const Case cases[] = {
      {"a standard exception", [] { throw std::runtime_error("C:\\x: Access denied"); },
       "C:\\x: Access denied"},
      {"anything else", [] { throw 42; }, "Unknown error"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one window: without this the second would find the first one's line as well.
    window_.reports.clear();
    EXPECT_NO_THROW(shell_.runGuarded(c.routine));
    EXPECT_EQ(window_.reports, Lines{c.report});
  }
  shell_.runGuarded(note("fine"));
  // Still the last case's line: a routine that ends normally adds none and clears none.
  EXPECT_EQ(window_.reports, Lines{"Unknown error"});
  EXPECT_EQ(log_, Lines{"fine"});
}

TEST_F(GuardTest, ANestedErrorIsReportedOnceByTheOutermostGuard) {
  shell_.runGuarded([&] {
    // The inner guard keeps the error instead of letting it out, so the outer routine runs on to
    // its next line.
    shell_.runGuarded([] { throw std::runtime_error("inner"); });
    // Reported only once the outer routine has ended.
    EXPECT_EQ(window_.reports, Lines{});
    // An error is already kept, and the first one wins: "second" appears in no report.
    shell_.runGuarded([] { throw std::runtime_error("second"); });
    log_.push_back("outer goes on");
  });
  EXPECT_EQ(log_, Lines{"outer goes on"});
  EXPECT_EQ(window_.reports, Lines{"inner"});
  // Nothing is kept for the next routine.
  shell_.runGuarded(note("next"));
  EXPECT_EQ(window_.reports, Lines{"inner"});
}

TEST_F(GuardTest, ANestedErrorEndsTheOuterRoutineWhereItAsks) {
  shell_.runGuarded([&] {
    shell_.rethrowNestedError();  // nothing kept: goes on
    log_.push_back("before");
    shell_.runGuarded([] { throw std::runtime_error("folder change failed"); });
    // Now an error is kept, so this call throws it out of the outer routine: "after" is never
    // logged, and the outer guard reports the text once.
    shell_.rethrowNestedError();
    log_.push_back("after");
  });
  EXPECT_EQ(log_, Lines{"before"});
  EXPECT_EQ(window_.reports, Lines{"folder change failed"});
}

TEST_F(GuardTest, TheOuterRoutinesOwnErrorIsTheOneReported) {
  shell_.runGuarded([&] {
    shell_.runGuarded([] { throw std::runtime_error("inner"); });
    // This takes the place of the kept "inner", so there is one report and not two.
    throw std::runtime_error("outer");
  });
  EXPECT_EQ(window_.reports, Lines{"outer"});
}

TEST_F(GuardTest, ARoutineAskedForWhileAnotherYieldsRunsOnceAfterIt) {
  shell_.runGuarded([&] {
    log_.push_back("load starts");
    // The window runs these while the shell yields. The first and the third carry the same name,
    // so the third is not queued again: "reload" keeps its place and "reload again" never runs.
    window_.pendingEvents = {
        [&] { shell_.runOrDefer("RacesExistClick", note("reload")); },
        [&] { shell_.runOrDefer("CondorPathChange", note("folder change")); },
        [&] { shell_.runOrDefer("RacesExistClick", note("reload again")); },
    };
    shell_.yieldToEventLoop();
    log_.push_back("load ends");
  });
  EXPECT_EQ(window_.eventRuns, 1);
  EXPECT_EQ(log_, (Lines{"load starts", "load ends", "reload", "folder change"}));
  // Once it ran, it may be asked for again.
  shell_.runOrDefer("RacesExistClick", note("reload later"));
  EXPECT_EQ(log_.back(), "reload later");
}

TEST_F(GuardTest, APilotsRoutineRunsAtOnceInsideOneThatDoesNotYield) {
  // A change the routine makes itself (the folder field's text) runs its handler there.
  shell_.runGuarded([&] {
    // The outer routine is running but has not yielded, so by default this does not wait.
    shell_.runOrDefer("CondorPathChange", note("folder change"));
    log_.push_back("after the change");
  });
  EXPECT_EQ(log_, (Lines{"folder change", "after the change"}));
}

TEST_F(GuardTest, TheProgramsOwnRoutineNeverRunsInsideAnother) {
  shell_.runGuarded([&] {
    // With AnyRoutine a running routine is enough to make it wait, even one that never yields.
    shell_.runOrDefer("RaceFolderUpdate", note("update"), DeferWhile::AnyRoutine);
    log_.push_back("question answered");
  });
  EXPECT_EQ(log_, (Lines{"question answered", "update"}));
  // No routine is running now, so even AnyRoutine runs it at once.
  shell_.runOrDefer("RaceFolderUpdate", note("update alone"), DeferWhile::AnyRoutine);
  EXPECT_EQ(log_.back(), "update alone");
}

TEST_F(GuardTest, NoRoutineRunsInsideAWaitingOne) {
  // A routine that ran after the outer one yields in its turn: what arrives then waits too.
  shell_.runGuarded([&] {
    window_.pendingEvents = {[&] {
      shell_.runOrDefer("RacesExistClick", [&] {
        log_.push_back("reload starts");
        // Set only when the waiting reload runs, after the load has ended. The click thus arrives
        // during the reload's own yield and is logged after "reload ends", not between its two
        // lines.
        window_.pendingEvents = {[&] { shell_.runOrDefer("ListFilesClick", note("click")); }};
        shell_.yieldToEventLoop();
        log_.push_back("reload ends");
      });
    }};
    shell_.yieldToEventLoop();
    log_.push_back("load ends");
  });
  EXPECT_EQ(log_, (Lines{"load ends", "reload starts", "reload ends", "click"}));
}

TEST_F(GuardTest, AWaitingRoutineCanBeDroppedAndItsErrorIsReported) {
  shell_.runGuarded([&] {
    shell_.runOrDefer("RaceFolderUpdate", note("update"), DeferWhile::AnyRoutine);
    shell_.runOrDefer(
        "RaceFolderPoll", [] { throw std::runtime_error("poll failed"); }, DeferWhile::AnyRoutine);
    // Drops by name: the poll asked for after it still runs, and its error is reported although
    // the outer routine ended without one.
    shell_.dropDeferred("RaceFolderUpdate");
  });
  EXPECT_EQ(log_, Lines{});
  EXPECT_EQ(window_.reports, Lines{"poll failed"});
}

}  // namespace
}  // namespace shell_test
