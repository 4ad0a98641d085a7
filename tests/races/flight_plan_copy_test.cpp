// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include "races/flight_plan_copy.h"

#include <gtest/gtest.h>

namespace {

// Checks the path races::copyDestination builds for each copy target from the user's folder, a
// flag and the pilot's two names. The folder is given without a closing separator, so the function
// has to add the one that follows it.
constexpr const char* kUser = "C:\\users\\pilot\\Documents\\Condor3";

TEST(CopyDestination, DefaultFlightNamesSecondNameFirst) {
  EXPECT_EQ(
      races::copyDestination(races::CopyTarget::DefaultFlight, kUser, true, "Kestrel", "Anna"),
      "C:\\users\\pilot\\Documents\\Condor3\\Pilots\\Kestrel_Anna\\Flightplan.fpl");
  // Empty names are not refused: the underscore between them remains and becomes the folder name.
  EXPECT_EQ(races::copyDestination(races::CopyTarget::DefaultFlight, kUser, true, "", ""),
            "C:\\users\\pilot\\Documents\\Condor3\\Pilots\\_\\Flightplan.fpl");
}

TEST(CopyDestination, UserFlightPlansIsAFolderWithItsSeparator) {
  EXPECT_EQ(
      races::copyDestination(races::CopyTarget::UserFlightPlans, kUser, true, "Kestrel", "Anna"),
      "C:\\users\\pilot\\Documents\\Condor3\\FlightPlans\\");
}

// With the flag false the result is empty for both targets, even though a folder and names are
// passed.
TEST(CopyDestination, EmptyWithoutTheUsersFolder) {
  EXPECT_EQ(
      races::copyDestination(races::CopyTarget::DefaultFlight, kUser, false, "Kestrel", "Anna"),
      "");
  EXPECT_EQ(
      races::copyDestination(races::CopyTarget::UserFlightPlans, kUser, false, "Kestrel", "Anna"),
      "");
}

}  // namespace
