// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include "shell/start_texts.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using env::Seen;

// Checks the wording of start-up findings: each case pairs a finding, made of its kind and an
// optional detail, with the exact line that traceLine must give for it. The comparison is of whole
// strings, so blanks, spelling and the detail's place in the line all count.
TEST(StartTexts, TraceEachFindingAsItAlwaysRead) {
  const struct {
    env::Finding finding;
    std::string expected;
  } cases[] = {
      {{Seen::LookingInRegistry, {}}, "Looking for information in Registry"},
      {{Seen::RegistryMissing, {}}, "Loading information from  Registry Condor3 impossible"},
      {{Seen::ValueTooLong, "(Default)"},
       "(Default) is longer than 32767 characters: read as missing"},
      {{Seen::PersonalFolderMissing, {}}, "Personal directory for Condor3  not found"},
      {{Seen::PilotFound, "Jan"}, "Pilot Jan found"},
      {{Seen::PilotMissing, ""}, "Pilot  not found"},
      {{Seen::InstallPath, "C:\\Condor3"}, "DirInstall C:\\Condor3"},
      {{Seen::MachinePath, "---"}, "Dir64 ---"},
      {{Seen::InstallPathsDiffer, {}}, "DirInstall et Dir64 diff\xC3\xA9rents"},
      {{Seen::FlightPlansExists, "C:\\u\\FlightPlans"}, "C:\\u\\FlightPlans exists"},
      {{Seen::FlightPlansAbsent, "C:\\u\\FlightPlans"}, "C:\\u\\FlightPlans absent"},
      // The race folder's line has no blank before its word.
      {{Seen::RaceFolderExists, "C:\\u\\RaceResults"}, "C:\\u\\RaceResultsexists"},
      {{Seen::RaceFolderAbsent, "C:\\u\\RaceResults"}, "C:\\u\\RaceResultsabsent"},
      // A pilot's name is never read as a pattern.
      {{Seen::PilotFound, "{1}"}, "Pilot {1} found"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expected);
    // An empty detail keeps the blanks on both sides of it: a missing pilot named "" gives "Pilot
    // not found" with two blanks. The accented letter is expected as its two UTF-8 bytes, C3 A9.
    EXPECT_EQ(shell::traceLine(c.finding), c.expected);
  }
}

}  // namespace
