// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include "shell/copy_texts.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

using races::CopyProblem;
using races::CopyTarget;

// Fixes the wording around copying a race: the question, the status after a cancelled or finished
// copy, and the reason for a failure. The texts are compared whole, so spaces and quotation marks
// count. The status depends on the mode and on whether the copy was made, the reason on the
// outcome's problem and target.
TEST(CopyTexts, QuestionAndStatusReadAsThePilotSeesThem) {
  EXPECT_EQ(shell::copyQuestion("Race.fpl", "C:\\d\\"),
            "Do you confirm to copy Race.fpl to C:\\d\\ ?");
  // An empty destination is left out without closing the gap, so two spaces remain.
  EXPECT_EQ(shell::copyQuestion("Race.fpl", ""), "Do you confirm to copy Race.fpl to  ?");
  EXPECT_EQ(shell::copyCancelledStatus("Race.fpl", "C:\\d\\"),
            "Copy of \"Race.fpl\" to C:\\d\\ cancelled ");

  // Success is worded by mode, "succeeded" for DefaultFlight and "done" for UserFlightPlans;
  // failure reads "failed" for both.
  const struct {
    CopyTarget mode;
    bool copied;
    const char* destination;
    const char* expected;
  } cases[] = {
      {CopyTarget::DefaultFlight, true, "C:\\p.fpl",
       "Copy of \"Race.fpl\" to C:\\p.fpl : succeeded"},
      {CopyTarget::UserFlightPlans, true, "C:\\d\\", "Copy of \"Race.fpl\" to C:\\d\\ : done"},
      {CopyTarget::DefaultFlight, false, "C:\\p.fpl", "Copy of \"Race.fpl\" to C:\\p.fpl : failed"},
      {CopyTarget::UserFlightPlans, false, "", "Copy of \"Race.fpl\" to  : failed"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expected);
    EXPECT_EQ(shell::copyStatus("Race.fpl", c.destination, c.mode, c.copied), c.expected);
  }
}

TEST(CopyTexts, SayWhyACopyFailed) {
  // Only the NoFolder text uses this path, and it names the parent folder, not the file. Both
  // sides derive from the same path object, so the separators match on each platform.
  const std::filesystem::path target = std::filesystem::path("/user") / "FlightPlans" / "R.fpl";
  const struct {
    CopyProblem problem;
    std::string expected;
  } cases[] = {
      {CopyProblem::None, ""},
      {CopyProblem::NoUserFolder, "the user's Condor3 folder does not exist"},
      {CopyProblem::NamesLeavePilots,
       "the pilot's names hold a path separator, which would lead out of the Pilots folder"},
      {CopyProblem::SourceGone, "the race's flight plan is gone or is not a file"},
      {CopyProblem::NoFolder, "the folder " + target.parent_path().string() + " does not exist"},
      {CopyProblem::TargetNotFile, "the destination is not a file"},
      {CopyProblem::TargetReadOnly, "the destination is read-only"},
      {CopyProblem::Unreadable, "the file could not be read or written"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expected);
    // A fresh outcome for each case, with only the target and the reason set, so nothing carries
    // over from the case before.
    races::CopyOutcome outcome;
    outcome.target = target;
    outcome.reason = c.problem;
    EXPECT_EQ(shell::copyProblem(outcome), c.expected);
  }
}

}  // namespace
