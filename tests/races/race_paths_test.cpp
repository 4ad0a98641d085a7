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
  // weakly_canonical resolves links in the part of the path that exists and keeps the rest as
  // written, so a file not copied yet, such as Flightplan.fpl, still has a comparable path.
  return fs::weakly_canonical(prefix.hostPath(windowsPath));
}

// Gives a planned target the same canonical form as onHost, so drive links cannot make two equal
// places look different. An absent target stays absent and fails the comparison instead of being
// dereferenced.
std::optional<fs::path> resolved(std::optional<fs::path> path) {
  if (path)
    path = fs::weakly_canonical(*path);
  return path;
}

// The constant creates nothing; each test makes the subfolders it needs below this path in its own
// prefix.
constexpr const char* kUser = "C:\\users\\pilot\\Documents\\Condor3";

// Checks both accepted forms: a Windows path in the wrong letter case must reach the folder on
// disk, and a host path must come back as it went in.
TEST(RaceFolder, MapsTheWindowsFormOfTheFolderOntoThePrefix) {
  testing_support::FakeWinePrefix prefix;
  const fs::path folder = prefix.makeFolder("C:\\users\\pilot\\Documents\\Condor3\\RaceResults");
  // Letter case is matched as Wine matches it.
  const fs::path found =
      env::raceFolderPath(prefix.host(), "c:\\USERS\\pilot\\documents\\condor3\\raceresults");
  std::error_code error;
  // equivalent compares the folders themselves, not their spelling. With an error code it returns
  // false for a missing path rather than throwing, so a failed mapping is reported with the path
  // found.
  EXPECT_TRUE(fs::equivalent(found, folder, error)) << found;
  EXPECT_EQ(env::raceFolderPath(prefix.host(), folder.string()), folder);
}

// A landscape counts as installed when its text is one plain folder name and that folder exists.
// Existence alone is not enough, as several refused names below do lead to real folders.
TEST(Landscape, IsInstalledWhenItsNameNamesOneFolderOfTheLandscapes) {
  testing_support::FakeWinePrefix prefix;
  prefix.makeFolder("C:\\Condor3\\Landscapes\\Slovenia3");
  prefix.makeFolder("C:\\Condor3\\Landscapes\\AA3");
  prefix.writeFile("C:\\Condor3\\Landscapes\\Flat3", "not a folder");
  // Folders Linux allows that no Windows program could open by these names.
  fs::create_directories(prefix.hostPath("C:\\Condor3\\Landscapes") / "Blank ");
  fs::create_directories(prefix.hostPath("C:\\Condor3\\Landscapes") / "CON");
  // Without a prefix argument the result is the Windows text joined from its parts; nothing here
  // shows whether the folder exists.
  EXPECT_EQ(races::landscapeFolder("C:\\Condor3", "Slovenia3"),
            "C:\\Condor3\\Landscapes\\Slovenia3");
  // The names are taken relative to Landscapes. "AA3\..\Slovenia3" ends at an installed landscape
  // and "AA3\..\..\.." climbs through Landscapes and Condor3 to the drive root; both must be
  // refused for their form, whatever they reach.
  const struct {
    const char* name;
    const char* landscape;
    bool installed;
  } cases[] = {
      {"installed", "Slovenia3", true},
      {"another letter case, as Wine finds it", "slovenia3", true},
      {"missing", "Alps", false},
      {"a plain file", "Flat3", false},
      {"empty: the Landscapes folder itself", "", false},
      {"dot: the Landscapes folder itself", ".", false},
      {"the installation folder", "..", false},
      {"above the installation", "..\\..", false},
      {"down and out again", "AA3\\..\\..\\..", false},
      {"down and back to a real one", "AA3\\..\\Slovenia3", false},
      {"a slash", "AA3/.", false},
      {"trailing blank, which Windows drops", "AA3 ", false},
      {"trailing blank on a folder of that very name", "Blank ", false},
      {"trailing dot, which Windows drops", "AA3.", false},
      {"dots only", "...", false},
      {"a drive", "C:", false},
      {"a device", "CON", false},
      {"a wildcard", "AA*", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(races::landscapeInstalled(prefix.host(), "C:\\Condor3", c.landscape), c.installed);
  }
  // The landscape exists under C:\Condor3, so a true here would mean the installation folder given
  // was not the one searched.
  EXPECT_FALSE(races::landscapeInstalled(prefix.host(), "---", "Slovenia3"));
}

// The user's Condor3 folder is mapped once; what lies below it is found as Wine finds it.
TEST(CopyPlan, DependsOnTheModeAndRefusesPilotNamesThatLeaveThePilotsFolder) {
  // The folders are made in lower case on purpose. The destination keeps the spelling "Pilots" and
  // "FlightPlans", while the target must follow the names on disk, or the copy would miss them on
  // a case-sensitive file system.
  testing_support::FakeWinePrefix prefix;
  prefix.makeFolder(std::string(kUser) + "\\pilots\\Kestrel_Anna");
  prefix.makeFolder(std::string(kUser) + "\\flightplans");
  using races::CopyTarget;
  const races::CopyPlan defaultFlight = races::planCopy(prefix.host(), CopyTarget::DefaultFlight,
                                                        kUser, "Kestrel", "Anna", "Race.fpl");
  EXPECT_EQ(defaultFlight.destination,
            std::string(kUser) + "\\Pilots\\Kestrel_Anna\\Flightplan.fpl");
  EXPECT_EQ(
      resolved(defaultFlight.target),
      onHost(prefix, "C:\\users\\pilot\\Documents\\Condor3\\pilots\\Kestrel_Anna\\Flightplan.fpl"));
  // No pilot folder K_A exists, yet this plan has a target: the pilot's names play no part in this
  // mode.
  const races::CopyPlan flightPlans =
      races::planCopy(prefix.host(), CopyTarget::UserFlightPlans, kUser, "K", "A", "Race.fpl");
  // This destination stops at the folder, with its trailing backslash, and the race's file name
  // appears in the target alone.
  EXPECT_EQ(flightPlans.destination, std::string(kUser) + "\\FlightPlans\\");
  EXPECT_EQ(resolved(flightPlans.target),
            onHost(prefix, "C:\\users\\pilot\\Documents\\Condor3\\flightplans\\Race.fpl"));

  // No user folder: no destination and nothing to write; an empty text is no folder either,
  // though mapped it would name the current one.
  for (const char* user : {"C:\\users\\nobody\\Documents\\Condor3", ""}) {
    SCOPED_TRACE(user);
    for (const CopyTarget mode : {CopyTarget::DefaultFlight, CopyTarget::UserFlightPlans}) {
      const races::CopyPlan none =
          races::planCopy(prefix.host(), mode, user, "Kestrel", "Anna", "Race.fpl");
      EXPECT_EQ(none.destination, "");
      EXPECT_EQ(none.target, std::nullopt);
      EXPECT_EQ(none.refusal, races::CopyProblem::NoUserFolder);
    }
  }

  // The two names are joined with "_" and must form a single folder name. "a/b" with "c" gives
  // "a/b_c", which climbs nowhere but is two levels deep, so it is refused like the names with
  // "..".
  const struct {
    const char* secondName;
    const char* firstName;
  } unsafe[] = {{"..\\..", "x"}, {"Kestrel", "..\\..\\FlightPlans"}, {"a/b", "c"}, {"a", "/b"}};
  for (const auto& names : unsafe) {
    SCOPED_TRACE(std::string(names.secondName) + "_" + names.firstName);
    const races::CopyPlan plan = races::planCopy(prefix.host(), CopyTarget::DefaultFlight, kUser,
                                                 names.secondName, names.firstName, "Race.fpl");
    EXPECT_EQ(plan.target, std::nullopt);
    EXPECT_EQ(plan.refusal, races::CopyProblem::NamesLeavePilots);
  }
}

// On Linux a backslash is an ordinary character in a file name, so a race file may really be
// called "a\b.fpl". Treating it as a separator would send the copy to another folder.
TEST(CopyPlan, KeepsARaceFileNameAsOneNameInTheFlightPlansFolder) {
  testing_support::FakeWinePrefix prefix;
  const auto folder = fs::weakly_canonical(prefix.makeFolder(std::string(kUser) + "\\FlightPlans"));
  for (const char* name : {"..\\..\\x.fpl", "a\\b.fpl", "Race on 2026.06.10.fpl"}) {
    SCOPED_TRACE(name);
    const auto target =
        races::planCopy(prefix.host(), races::CopyTarget::UserFlightPlans, kUser, "K", "A", name)
            .target;
    ASSERT_TRUE(target.has_value());
    // The two checks belong together: the parent shows that no part of the name became a folder,
    // and the file name shows that nothing was cut from it or replaced.
    EXPECT_EQ(fs::weakly_canonical(target->parent_path()), folder);
    EXPECT_EQ(target->filename(), name);
  }
  // The default flight takes its own name, whatever the race's file is called.
  prefix.makeFolder(std::string(kUser) + "\\Pilots\\K_A");
  EXPECT_EQ(resolved(races::planCopy(prefix.host(), races::CopyTarget::DefaultFlight, kUser, "K",
                                     "A", "a\\b.fpl")
                         .target),
            onHost(prefix, "C:\\users\\pilot\\Documents\\Condor3\\Pilots\\K_A\\Flightplan.fpl"));
}

}  // namespace
