// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
// Race files reached through a Wine prefix's drives (Linux).

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "env/simulator_places.h"
#include "races/flight_plan_copy.h"
#include "races/race_folder.h"
#include "support/wine_prefix.h"

namespace {

namespace fs = std::filesystem;

// Where a Windows path lands in the prefix, through its drive links.
fs::path onHost(const testing_support::FakeWinePrefix& prefix, const char* windowsPath) {
  return fs::weakly_canonical(prefix.hostPath(windowsPath));
}

std::optional<fs::path> resolved(std::optional<fs::path> path) {
  if (path)
    path = fs::weakly_canonical(*path);
  return path;
}

constexpr const char* kUser = "C:\\users\\pilot\\Documents\\Condor3";

TEST(RaceFolder, MapsTheWindowsFormOfTheFolderOntoThePrefix) {
  testing_support::FakeWinePrefix prefix;
  const fs::path folder = prefix.makeFolder("C:\\users\\pilot\\Documents\\Condor3\\RaceResults");
  // Letter case is matched as Wine matches it.
  const fs::path found = env::raceFolderPath("c:\\USERS\\pilot\\documents\\condor3\\raceresults");
  std::error_code error;
  EXPECT_TRUE(fs::equivalent(found, folder, error)) << found;
  EXPECT_EQ(env::raceFolderPath(folder.string()), folder);
}

TEST(Landscape, IsInstalledWhenItsFolderIsUnderTheInstallation) {
  testing_support::FakeWinePrefix prefix;
  prefix.makeFolder("C:\\Condor3\\Landscapes\\Slovenia3");
  prefix.writeFile("C:\\Condor3\\Landscapes\\AA3", "not a folder");
  EXPECT_EQ(races::landscapeFolder("C:\\Condor3", "Slovenia3"),
            "C:\\Condor3\\Landscapes\\Slovenia3");
  EXPECT_TRUE(races::landscapeInstalled("C:\\Condor3", "Slovenia3"));
  EXPECT_TRUE(races::landscapeInstalled("C:\\Condor3", "slovenia3"));  // as Wine finds it
  EXPECT_FALSE(races::landscapeInstalled("C:\\Condor3", "AA3"));
  EXPECT_FALSE(races::landscapeInstalled("C:\\Condor3", "Alps"));
  EXPECT_FALSE(races::landscapeInstalled("---", "Slovenia3"));
}

TEST(CopyTargetPath, DependsOnTheModeAndRefusesPilotNamesThatLeaveThePilotsFolder) {
  testing_support::FakeWinePrefix prefix;
  const char* const expected =
      "C:\\users\\pilot\\Documents\\Condor3\\Pilots\\Kestrel_Anna\\Flightplan.fpl";
  const std::string defaultFlight =
      races::copyDestination(races::CopyTarget::DefaultFlight, kUser, true, "Kestrel", "Anna");
  EXPECT_EQ(defaultFlight, expected);
  EXPECT_EQ(resolved(races::copyTargetPath(races::CopyTarget::DefaultFlight, defaultFlight,
                                           "Race.fpl", "Kestrel", "Anna")),
            onHost(prefix, expected));
  EXPECT_EQ(resolved(races::copyTargetPath(races::CopyTarget::UserFlightPlans,
                                           "C:\\u\\FlightPlans\\", "Race.fpl", "K", "A")),
            onHost(prefix, "C:\\u\\FlightPlans\\Race.fpl"));
  EXPECT_EQ(
      races::copyTargetPath(races::CopyTarget::DefaultFlight, "", "Race.fpl", "Kestrel", "Anna"),
      std::nullopt);
  EXPECT_EQ(
      races::copyTargetPath(races::CopyTarget::UserFlightPlans, "", "Race.fpl", "Kestrel", "Anna"),
      std::nullopt);

  const struct {
    const char* secondName;
    const char* firstName;
  } unsafe[] = {{"..\\..", "x"}, {"Kestrel", "..\\..\\FlightPlans"}, {"a/b", "c"}, {"a", "/b"}};
  for (const auto& names : unsafe) {
    SCOPED_TRACE(std::string(names.secondName) + "_" + names.firstName);
    const auto destination = races::copyDestination(races::CopyTarget::DefaultFlight, kUser, true,
                                                    names.secondName, names.firstName);
    EXPECT_EQ(races::copyTargetPath(races::CopyTarget::DefaultFlight, destination, "Race.fpl",
                                    names.secondName, names.firstName),
              std::nullopt);
  }
}

TEST(CopyTargetPath, KeepsARaceFileNameAsOneNameInTheFlightPlansFolder) {
  testing_support::FakeWinePrefix prefix;
  const auto folder = onHost(prefix, "C:\\u\\FlightPlans");
  // A Linux name may hold backslashes; joined as bytes it still names one file in the folder.
  for (const char* name : {"..\\..\\x.fpl", "a\\b.fpl", "Race on 2026.06.10.fpl"}) {
    SCOPED_TRACE(name);
    const auto target = races::copyTargetPath(races::CopyTarget::UserFlightPlans,
                                              "C:\\u\\FlightPlans\\", name, "K", "A");
    ASSERT_TRUE(target.has_value());
    EXPECT_EQ(fs::weakly_canonical(target->parent_path()), folder);
    EXPECT_EQ(target->filename(), name);
  }
  // The default flight takes its own name, whatever the race's file is called.
  EXPECT_EQ(resolved(races::copyTargetPath(races::CopyTarget::DefaultFlight,
                                           "C:\\u\\Flightplan.fpl", "a\\b.fpl", "K", "A")),
            onHost(prefix, "C:\\u\\Flightplan.fpl"));
}

}  // namespace
