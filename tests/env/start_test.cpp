// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

#include "discovery_cases.h"
#include "env/discovery.h"
#include "platform/registry.h"
#include "support/temp_dir.h"
#include "support/unopenable_file.h"
#include "support/wine_prefix.h"

namespace env_test {
namespace {

namespace fs = std::filesystem;
using env::Light;
using testing_support::FakeWinePrefix;

// The start as the command line runs it, on the same prefixes as the window's start.
class StartTest : public ::testing::Test {
 protected:
  StartTest() : cwd_(work_.makeDir("cwd")), homeDrive_("HOMEDRIVE", std::nullopt) {}

  static env::Start discover(const FakeWinePrefix& prefix) {
    return env::discoverStart(platform::RegistrySnapshot(prefix.host()));
  }

  testing_support::TempDir work_;

 private:
  testing_support::ScopedCurrentPath cwd_;
  testing_support::ScopedVariable homeDrive_;
};

TEST_F(StartTest, FindsThePilotAndTheRaceFolderWithItsHostPath) {
  FakeWinePrefix prefix;
  install(prefix);
  const env::Start start = discover(prefix);

  EXPECT_EQ(start.installation.DirInstall, kInstallDir);
  ASSERT_TRUE(start.pilot);
  EXPECT_EQ(start.pilot->FirstName, "Jan");
  EXPECT_EQ(start.pilot->SecondName, "Flyer");
  EXPECT_EQ(start.pilot->CN, "JF");
  EXPECT_EQ(start.folder.CurrentDir, userFolder(prefix));
  EXPECT_EQ(start.working.Dirraces, userFolder(prefix) + "\\RaceResults");
  EXPECT_EQ(start.working.isDirOk, Light::Ok);
  EXPECT_TRUE(start.hasRaceFolder());
  // The host path is mapped where the folder is chosen and names the folder the prefix holds.
  const fs::path races = prefix.hostPath(start.working.Dirraces);
  EXPECT_TRUE(fs::equivalent(start.working.raceFolder, races));
  EXPECT_TRUE(fs::equivalent(start.folder.raceFolder, races));
}

TEST_F(StartTest, WhatIsMissingLeavesItsPartEmpty) {
  const struct {
    const char* name;
    Installation setup;
    bool pilot;
    bool raceFolder;
    std::string currentDir;  // empty: the user folder
  } cases[] = {
      {"no pilot profile", {.pilotIni = std::nullopt}, false, true, ""},
      {"no user folder: the installation folder, which holds no races",
       {.userFolder = false},
       false,
       false,
       kInstallDir},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FakeWinePrefix prefix;
    install(prefix, c.setup);
    const env::Start start = discover(prefix);
    EXPECT_EQ(start.pilot.has_value(), c.pilot);
    EXPECT_EQ(start.hasRaceFolder(), c.raceFolder);
    EXPECT_EQ(start.folder.CurrentDir, c.currentDir.empty() ? userFolder(prefix) : c.currentDir);
    EXPECT_EQ(start.working.Dirraces, start.folder.CurrentDir + "\\RaceResults");
  }
}

// Where the window's start ends in its error report, this start throws: a registry value that is
// not text, or a pilot's profile that cannot be read.
TEST_F(StartTest, StopsWhereTheWindowWouldReportAnError) {
  for (const NonTextCase& c : nonTextCases()) {
    SCOPED_TRACE(c.name);
    FakeWinePrefix prefix;
    installWithNonText(prefix, c);
    EXPECT_THROW(discover(prefix), std::runtime_error);
  }
  FakeWinePrefix prefix;
  install(prefix, {.pilotIni = std::nullopt});
  const fs::path profile = prefix.hostPath(userFolder(prefix) + "\\Pilots\\Jan");
  fs::create_directories(profile);
  const testing_support::UnopenableFile locked(profile / "pilot.ini");
  ASSERT_TRUE(locked.made());
  EXPECT_THROW(discover(prefix), std::runtime_error);
}

// Two installations read side by side in one process: each start finds its own pilot and maps
// its race folder into its own prefix, whichever the environment names.
TEST_F(StartTest, TwoPrefixesEachGiveTheirOwnStart) {
  FakeWinePrefix environment;
  testing_support::TempDir dir;
  const auto first = FakeWinePrefix::at(dir.path() / "first", "anna");
  const auto second = FakeWinePrefix::at(dir.path() / "second", "bert");
  install(*first, {.lastPlayer = "Anna"});
  install(*second, {.lastPlayer = "Bert",
                    .pilotIni = std::string("[pilot]\r\nFirstName=Bert\r\nSecondName=B\r\n")});
  const env::Start one = discover(*first);
  const env::Start two = discover(*second);
  ASSERT_TRUE(one.pilot && two.pilot);
  EXPECT_EQ(one.pilot->FirstName, "Jan");
  EXPECT_EQ(two.pilot->FirstName, "Bert");
  EXPECT_EQ(one.working.Dirraces, userFolder(*first) + "\\RaceResults");
  EXPECT_EQ(two.working.Dirraces, userFolder(*second) + "\\RaceResults");
  EXPECT_TRUE(fs::equivalent(one.working.raceFolder, first->hostPath(one.working.Dirraces)));
  EXPECT_TRUE(fs::equivalent(two.working.raceFolder, second->hostPath(two.working.Dirraces)));
  EXPECT_FALSE(discover(environment).hasRaceFolder());
}

}  // namespace
}  // namespace env_test
