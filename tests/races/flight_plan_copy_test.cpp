// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include "races/flight_plan_copy.h"

#include <gtest/gtest.h>

namespace {

constexpr const char* kUser = "C:\\users\\pilot\\Documents\\Condor3";

TEST(CopyDestination, DefaultFlightNamesSecondNameFirst) {
  EXPECT_EQ(
      races::copyDestination(races::CopyTarget::DefaultFlight, kUser, true, "Kestrel", "Anna"),
      "C:\\users\\pilot\\Documents\\Condor3\\Pilots\\Kestrel_Anna\\Flightplan.fpl");
  EXPECT_EQ(races::copyDestination(races::CopyTarget::DefaultFlight, kUser, true, "", ""),
            "C:\\users\\pilot\\Documents\\Condor3\\Pilots\\_\\Flightplan.fpl");
}

TEST(CopyDestination, UserFlightPlansIsAFolderWithItsSeparator) {
  EXPECT_EQ(
      races::copyDestination(races::CopyTarget::UserFlightPlans, kUser, true, "Kestrel", "Anna"),
      "C:\\users\\pilot\\Documents\\Condor3\\FlightPlans\\");
}

TEST(CopyDestination, EmptyWithoutTheUsersFolder) {
  EXPECT_EQ(
      races::copyDestination(races::CopyTarget::DefaultFlight, kUser, false, "Kestrel", "Anna"),
      "");
  EXPECT_EQ(
      races::copyDestination(races::CopyTarget::UserFlightPlans, kUser, false, "Kestrel", "Anna"),
      "");
}

TEST(CopyTexts, ReadAsThePilotSeesThem) {
  EXPECT_EQ(races::copyOutcomeWord(races::CopyTarget::DefaultFlight, true), "succeeded");
  EXPECT_EQ(races::copyOutcomeWord(races::CopyTarget::UserFlightPlans, true), "done");
  EXPECT_EQ(races::copyOutcomeWord(races::CopyTarget::DefaultFlight, false), "failed");
  EXPECT_EQ(races::copyOutcomeWord(races::CopyTarget::UserFlightPlans, false), "failed");

  EXPECT_EQ(races::copyQuestion("Race.fpl", "C:\\d\\"),
            "Do you confirm to copy Race.fpl to C:\\d\\ ?");
  EXPECT_EQ(races::copyQuestion("Race.fpl", ""), "Do you confirm to copy Race.fpl to  ?");
  EXPECT_EQ(races::copyStatus("Race.fpl", "C:\\d\\", "done"),
            "Copy of \"Race.fpl\" to C:\\d\\ : done");
  EXPECT_EQ(races::copyStatus("Race.fpl", "", "failed"), "Copy of \"Race.fpl\" to  : failed");
  EXPECT_EQ(races::copyCancelledStatus("Race.fpl", "C:\\d\\"),
            "Copy of \"Race.fpl\" to C:\\d\\ cancelled ");
}

}  // namespace
