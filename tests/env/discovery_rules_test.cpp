// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "discovery_cases.h"
#include "env/discovery.h"
#include "platform/registry.h"
#include "shell/start_texts.h"
#include "support/temp_dir.h"
#include "support/unopenable_file.h"
#include "support/wine_prefix.h"

namespace env_test {
namespace {

namespace fs = std::filesystem;
using env::Light;
using testing_support::FakeWinePrefix;
using testing_support::Hive;
using Lines = std::vector<std::string>;

// Relative paths ("---\RaceResults") are looked for in a folder of the test's own, and the
// machine's HOMEDRIVE is not seen.
class DiscoveryRules : public ::testing::Test {
 protected:
  // work_ is declared before cwd_, so the folder exists before it becomes the current one, and the
  // old current folder is restored before work_ goes. HOMEDRIVE is removed from the environment,
  // as a value there would win over the prefix's.
  DiscoveryRules() : cwd_(work_.makeDir("cwd")), homeDrive_("HOMEDRIVE", std::nullopt) {}

  // The first stage. A new snapshot is taken on each call, so whatever a test sets in the prefix
  // has to be set before it.
  static env::Installation find(const FakeWinePrefix& prefix) {
    const platform::RegistrySnapshot registry(prefix.host());
    return env::findInstallation(registry);
  }
  // The second stage, fed with the two folders the first one found. An empty dirSelect stands for
  // a folder field nobody has typed in.
  static env::StartFolder start(const FakeWinePrefix& prefix, const env::Installation& found,
                                const std::string& dirSelect = "") {
    const platform::RegistrySnapshot registry(prefix.host());
    return env::chooseStartFolder(registry, found.PersoCondorDir, found.DirInstall, dirSelect);
  }

  testing_support::TempDir work_;

 private:
  testing_support::ScopedCurrentPath cwd_;
  testing_support::ScopedVariable homeDrive_;
};

// Each case from the registry to the working folder the window starts on, as the window chains
// them; the window's own tests run a few of these cases.
TEST_F(DiscoveryRules, ComparesTheInstallationPathsOfBothKeys) {
  for (const InstallCase& c : installCases()) {
    SCOPED_TRACE(c.name);
    FakeWinePrefix prefix;
    install(prefix, c.setup);
    const env::Installation found = find(prefix);

    EXPECT_FALSE(found.error);
    EXPECT_EQ(found.DirInstall, c.dirInstall);
    EXPECT_EQ(found.Dir64, c.dir64);
    EXPECT_EQ(found.DirCndr, kInstallDir + "\\Condor.exe,0");
    EXPECT_EQ(found.LastPlayer, "Jan");
    // The two paths are compared as text: another letter case or a trailing backslash lights
    // Missing, although Windows would find the same folder.
    EXPECT_EQ(found.isDirOk, c.agree ? Light::Ok : Light::Missing);
    // A case lists only the lines of the comparison; the line before them and the pilot's line
    // after them are the same for all.
    Lines expected{"Looking for information in Registry"};
    expected.insert(expected.end(), c.comparisonLines.begin(), c.comparisonLines.end());
    expected.push_back("Pilot Jan found");
    EXPECT_EQ(shell::traceLines(found.findings), expected);
    EXPECT_TRUE(found.pilotFound());
    EXPECT_EQ(found.pilotIniOk, Light::Ok);
    EXPECT_FALSE(found.registryMissing);

    const std::string user = userFolder(prefix);
    const env::StartFolder folder = start(prefix, found);
    EXPECT_EQ(folder.CurrentDir, user);
    // Choosing the start folder leaves no trace line when nothing is wrong with HOMEDRIVE.
    EXPECT_EQ(shell::traceLines(folder.findings), Lines{});
    const env::WorkingFolder working = env::checkWorkingFolder(prefix.host(), folder.CurrentDir);
    EXPECT_EQ(working.Dirraces, user + "\\RaceResults");
    EXPECT_EQ(working.isDirOk, Light::Ok);
    EXPECT_EQ(working.racesExist, Light::Ok);
    // The second line has no blank before "exists"; the text is compared as it is.
    EXPECT_EQ(shell::traceLines(working.findings),
              (Lines{user + "\\FlightPlans exists", user + "\\RaceResultsexists"}));
  }
}

// A value that names a folder, or the pilot, and is longer than any Windows path (32,767
// UTF-16 units) reads as missing, with a trace line; one at the limit is kept. Characters count
// as Windows counts them: one unit for "\u00e9", two for one beyond the basic plane.
TEST_F(DiscoveryRules, APathValueLongerThanWindowsAllowsReadsAsMissing) {
  const std::string atLimit = "C:\\" + std::string(32767 - 3, 'a');
  const std::string overLimit = atLimit + "a";
  // 3 + 32764 = 32767 units, but 3 + 2 * 32764 = 65531 bytes of UTF-8. A limit applied to bytes
  // would wrongly drop this value.
  std::string accentsAtLimit = "C:\\";
  for (int i = 0; i < 32767 - 3; ++i)
    accentsAtLimit += "\xc3\xa9";
  // 3 + 32763 units and a surrogate pair make 32768, one too many. Counted as code points it would
  // be 32767 and would pass, so this case tells the two ways of counting apart.
  std::string astralOverLimit = "C:\\" + std::string(32767 - 4, 'a') + "\xf0\x9f\x9b\xa9";
  const struct {
    const char* name;
    const char* valueName;
    std::string value;
    bool kept;
  } cases[] = {
      {"InstallDir at the limit", "InstallDir", atLimit, true},
      {"InstallDir one over", "InstallDir", overLimit, false},
      {"two-byte characters at the limit", "InstallDir", accentsAtLimit, true},
      {"a surrogate pair over the limit", "InstallDir", astralOverLimit, false},
      {"LastPlayer one over", "LastPlayer", std::string(32768, 'p'), false},
      {"far over, more bytes than any path", "InstallDir", std::string(200000, 'a'), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FakeWinePrefix prefix;
    install(prefix);
    // Replaces the one value that install wrote; the rest of the installation stays ordinary.
    prefix.set(Hive::User, "Software\\Condor3", c.valueName, c.value);
    const env::Installation found = find(prefix);
    EXPECT_FALSE(found.error);
    const std::string& read =
        std::string_view(c.valueName) == "InstallDir" ? found.DirInstall : found.LastPlayer;
    // An overlong value reads as empty text, not as the "---" that stands for a value never read.
    EXPECT_EQ(read, c.kept ? c.value : std::string());
    const std::string line =
        std::string(c.valueName) + " is longer than 32767 characters: read as missing";
    const Lines lines = shell::traceLines(found.findings);
    const bool traced = std::find(lines.begin(), lines.end(), line) != lines.end();
    // Checked both ways: a dropped value must be traced, and a kept one must not be.
    EXPECT_EQ(traced, !c.kept);
  }

  // The machine's key, the icon key, Shell Folders and HOMEDRIVE alike.
  FakeWinePrefix prefix;
  // One prefix with four overlong values at once, to show that one does not stop the reading of
  // the next, unlike a value that is no text.
  install(prefix);
  prefix.set(Hive::Machine, "Software\\Wow6432Node\\Condor3", "InstallDir", overLimit);
  prefix.set(Hive::Machine, "Software\\Classes\\Cndr3\\DefaultIcon", "", overLimit);
  prefix.set(Hive::User, "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders",
             "Personal", overLimit);
  prefix.set(Hive::User, "Volatile Environment", "HOMEDRIVE", overLimit);
  const env::Installation found = find(prefix);
  EXPECT_EQ(found.Dir64, "");
  EXPECT_EQ(found.DirCndr, "");
  // The sub-folder is still joined to the emptied Personal value. Where Shell Folders is absent
  // altogether, the result is empty instead.
  EXPECT_EQ(found.PersoCondorDir, "\\Condor3");
  const env::StartFolder folder = start(prefix, found);
  EXPECT_EQ(folder.HomeDrive, "");
  // HOMEDRIVE is read by the second stage, so its line is among the start folder's findings and
  // not the installation's.
  EXPECT_EQ(shell::traceLines(folder.findings),
            Lines{"HOMEDRIVE is longer than 32767 characters: read as missing"});
  const Lines lines = shell::traceLines(found.findings);
  // The icon key's value has no name of its own and is traced as (Default).
  for (const char* line : {"InstallDir is longer than 32767 characters: read as missing",
                           "(Default) is longer than 32767 characters: read as missing",
                           "Personal is longer than 32767 characters: read as missing"}) {
    EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
  }
}

// The ordinary path through both stages: the user folder exists, so it wins over the installation
// folder and the races are looked for below it.
TEST_F(DiscoveryRules, AnInstalledSimulatorLeadsToTheUserFolder) {
  FakeWinePrefix prefix;
  install(prefix);
  const env::Installation found = find(prefix);
  const env::StartFolder folder = start(prefix, found);

  const std::string user = userFolder(prefix);
  EXPECT_EQ(found.PersoCondorDir, user);
  EXPECT_EQ(folder.CurrentDir, user);
  EXPECT_EQ(folder.HomeDrive, "C:");  // from the prefix's Volatile Environment
  // The drive, a backslash, the folder field's text and \Documents\Condor3 are joined as they are.
  // With an empty field the two backslashes meet.
  EXPECT_EQ(folder.DirVS, "C:\\\\Documents\\Condor3");
  EXPECT_EQ(folder.Dirraces, user + "\\RaceResults");
  EXPECT_EQ(folder.racesExist, Light::Ok);
}

// The icon key is written in the 32-bit part of the classes, and the result has to be the same as
// for the usual place.
TEST_F(DiscoveryRules, TheIconKeyOfA32BitInstallerIsReadThroughTheSharedClassesView) {
  FakeWinePrefix prefix;
  install(prefix, {.iconIn32BitClasses = true});
  EXPECT_EQ(find(prefix).DirCndr, kInstallDir + "\\Condor.exe,0");
}

// The missing key is an ordinary outcome, reported by registryMissing and a trace line and not as
// an error. Both rounds differ only in whether a folder really named --- lies in the current one.
TEST_F(DiscoveryRules, WithoutTheUserKeyNothingElseIsReadAndThePlaceholderIsTheStartFolder) {
  for (const bool racesBesideTheProgram : {false, true}) {
    SCOPED_TRACE(racesBesideTheProgram ? "a relative ---\\RaceResults in the current folder"
                                       : "nothing beside the program");
    FakeWinePrefix prefix;
    installWithoutUserKey(prefix, racesBesideTheProgram);
    const env::Installation found = find(prefix);

    EXPECT_FALSE(found.error);
    EXPECT_TRUE(found.registryMissing);
    EXPECT_EQ(shell::traceLines(found.findings),
              (Lines{"Looking for information in Registry",
                     "Loading information from  Registry Condor3 impossible"}));
    EXPECT_EQ(found.DirInstall, "---");
    EXPECT_EQ(found.DirCndr, "---");  // no machine-wide key is read
    EXPECT_EQ(found.Dir64, "---");
    EXPECT_EQ(found.PersoCondorDir, "");
    EXPECT_EQ(found.LastPlayer, "");
    EXPECT_EQ(found.isDirOk, Light::Missing);
    // Blank means that no pilot was looked for; Missing would mean one was looked for and not
    // found.
    EXPECT_EQ(found.pilotIniOk, Light::Blank);
    EXPECT_FALSE(found.pilotFound());

    const env::StartFolder folder = start(prefix, found);
    // The placeholder left in DirInstall is taken as a folder name like any other, which makes the
    // race folder a relative path.
    EXPECT_EQ(folder.CurrentDir, "---");
    EXPECT_EQ(folder.Dirraces, "---\\RaceResults");
    // Still found, because it comes from the user's Volatile Environment and not from the
    // simulator's key.
    EXPECT_EQ(folder.HomeDrive, "C:");
    EXPECT_EQ(folder.racesExist, racesBesideTheProgram ? Light::Ok : Light::Missing);

    const env::WorkingFolder working = env::checkWorkingFolder(prefix.host(), folder.CurrentDir);
    EXPECT_EQ(working.Dirraces, "---\\RaceResults");
    EXPECT_EQ(working.isDirOk, Light::Missing);
    // The light set while choosing the folder and the one set by checking it must agree on the
    // same path.
    EXPECT_EQ(working.racesExist, folder.racesExist);
    EXPECT_EQ(shell::traceLines(working.findings),
              (Lines{"---\\FlightPlans absent",
                     racesBesideTheProgram ? "---\\RaceResultsexists" : "---\\RaceResultsabsent"}));
  }
}

// Shell Folders names the user folder but nothing exists there. Its path is still recorded, while
// the start falls back to the installation folder.
TEST_F(DiscoveryRules, WithoutTheUserFolderTheInstallationFolderIsTheStartFolder) {
  FakeWinePrefix prefix;
  install(prefix, {.userFolder = false});
  // Races are put below the fallback folder, so that an Ok light can come only from there.
  prefix.makeFolder(kInstallDir + "\\RaceResults");
  const env::Installation found = find(prefix);
  EXPECT_EQ(found.PersoCondorDir, userFolder(prefix));
  EXPECT_EQ(found.pilotIniOk, Light::Missing);
  EXPECT_EQ(shell::traceLines(found.findings).back(), "Pilot Jan not found");

  const env::StartFolder folder = start(prefix, found);
  EXPECT_EQ(folder.CurrentDir, kInstallDir);
  EXPECT_EQ(folder.Dirraces, kInstallDir + "\\RaceResults");
  EXPECT_EQ(folder.racesExist, Light::Ok);
}

// Without a profile neither Shell Folders nor Volatile Environment is there, so both the user
// folder and the drive come out empty.
TEST_F(DiscoveryRules, WithoutShellFoldersThePilotIsLookedForBelowTheRoot) {
  FakeWinePrefix prefix;
  install(prefix, {.userProfile = false});
  const env::Installation found = find(prefix);
  EXPECT_EQ(found.PersoCondorDir, "");
  EXPECT_EQ(found.pilotIniOk, Light::Missing);
  EXPECT_EQ(shell::traceLines(found.findings),
            (Lines{"Looking for information in Registry", "DirInstall " + kInstallDir,
                   "Dir64 " + kInstallDir, "Personal directory for Condor3  not found",
                   "Pilot Jan not found"}));

  const env::StartFolder folder = start(prefix, found);
  EXPECT_EQ(folder.CurrentDir, kInstallDir);  // the empty user folder is no folder
  EXPECT_EQ(folder.HomeDrive, "");            // nor any Volatile Environment
  // The same joining with an empty drive and an empty field: only the separators and the fixed end
  // remain.
  EXPECT_EQ(folder.DirVS, "\\\\Documents\\Condor3");
}

// The table orders its cases by the step at which reading stops. A user InstallDir that is no text
// leaves both paths at "---"; a bad Personal comes after both have been read, so both are kept.
TEST_F(DiscoveryRules, AValueThatIsNoTextEndsTheReadingAndKeepsWhatWasReadBefore) {
  for (const NonTextCase& c : nonTextCases()) {
    SCOPED_TRACE(c.name);
    FakeWinePrefix prefix;
    installWithNonText(prefix, c);
    const env::Installation found = find(prefix);

    // Fatal, because the lines below read through the error.
    ASSERT_TRUE(found.error);
    EXPECT_EQ(found.error->operation, text::Operation::ReadRegistryText);
    EXPECT_EQ(found.error->name, c.value);
    EXPECT_NE(found.error->text().find('"' + std::string(c.value) + '"'), std::string::npos)
        << found.error->text();
    EXPECT_EQ(found.DirInstall, c.dirInstall);
    EXPECT_EQ(found.Dir64, c.dir64);
    EXPECT_EQ(found.PersoCondorDir, c.persoCondorDir);
    EXPECT_FALSE(found.pilotFound());
    // The pilot is looked for after all the values met here, so the light is never set, not even
    // to Missing.
    EXPECT_EQ(found.pilotIniOk, Light::Blank);
    EXPECT_EQ(shell::traceLines(found.findings).front(), "Looking for information in Registry");
  }
}

// A key that is absent gives "---", while one that is present without text gives an empty name.
// Files with either kind of line end are read.
TEST_F(DiscoveryRules, ThePilotProfileGivesThreeNamesWithPlaceholdersForMissingKeys) {
  struct Case {
    const char* name;
    std::string ini;
    env::PilotProfile expected;
  } const cases[] = {
      {"all three",
       "[pilot]\r\nFirstName=Jan\r\nSecondName=Flyer\r\nCN=JF\r\n",
       {"Jan", "Flyer", "JF"}},
      {"no CN", "[pilot]\nFirstName=Jan\nSecondName=Flyer\n", {"Jan", "Flyer", "---"}},
      {"an empty CN stays empty",
       "[pilot]\nFirstName=Jan\nSecondName=Flyer\nCN=\n",
       {"Jan", "Flyer", ""}},
      {"no pilot section", "[other]\nFirstName=Jan\n", {"---", "---", "---"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakeWinePrefix prefix;
    install(prefix, {.pilotIni = c.ini});
    const env::PilotProfile pilot = env::readPilotProfile(prefix.host(), userFolder(prefix), "Jan");
    EXPECT_EQ(pilot.FirstName, c.expected.FirstName);
    EXPECT_EQ(pilot.SecondName, c.expected.SecondName);
    EXPECT_EQ(pilot.CN, c.expected.CN);
  }
}

// Finding the pilot needs only the file to be there, so discovery still reports one; the failure
// comes later, when the profile is read, and its text has to name the file.
TEST_F(DiscoveryRules, APilotProfileThatCannotBeOpenedThrowsNamingIt) {
  FakeWinePrefix prefix;
  // install writes no pilot.ini here, which leaves the path free for the unopenable one; its
  // folder is therefore made by hand.
  install(prefix, {.pilotIni = std::nullopt});
  const fs::path file = prefix.hostPath(userFolder(prefix) + "\\Pilots\\Jan\\pilot.ini");
  fs::create_directories(file.parent_path());
  const testing_support::UnopenableFile unopenable(file);
  if (!unopenable.made())
    GTEST_SKIP() << "no unopenable file can be made here";
  EXPECT_TRUE(find(prefix).pilotFound());
  try {
    env::readPilotProfile(prefix.host(), userFolder(prefix), "Jan");
    // Reached only if the call above returns, which would mean that the failure went unnoticed.
    ADD_FAILURE() << "no error";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("pilot.ini"), std::string::npos) << e.what();
  }
}

// The process's HOMEDRIVE wins over the one in the prefix, and with neither the drive is empty.
// Text already in the folder field goes between the drive and \Documents.
TEST_F(DiscoveryRules, TheDocumentsFolderIsBuiltFromHomeDriveAndTheFieldsText) {
  struct Case {
    const char* name;
    std::optional<std::string> processValue;
    bool volatileEnvironment;
    std::string dirSelect;  // the folder field's text when discovery starts
    std::string homeDrive;
    std::string dirVS;
  } const cases[] = {
      {"from the prefix, untouched field", std::nullopt, true, "",
       "C:", "C:\\\\Documents\\Condor3"},
      {"the process's own value wins", "D:", true, "", "D:", "D:\\\\Documents\\Condor3"},
      {"nowhere", std::nullopt, false, "", "", "\\\\Documents\\Condor3"},
      {"a field already typed in", std::nullopt, true, "users\\pilot",
       "C:", "C:\\users\\pilot\\Documents\\Condor3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakeWinePrefix prefix;
    install(prefix, {.userProfile = c.volatileEnvironment});
    // Overrides the fixture's removal for this round only; a case without a value removes the
    // variable again.
    const testing_support::ScopedVariable homeDrive("HOMEDRIVE", c.processValue);
    const env::StartFolder folder = start(prefix, find(prefix), c.dirSelect);
    EXPECT_EQ(folder.HomeDrive, c.homeDrive);
    EXPECT_EQ(folder.DirVS, c.dirVS);
  }
}

// The sub-folder names are appended to the text untouched: no trimming, no merging of separators,
// no change of case. Only the lookup on disk is lenient about case and doubled separators.
TEST_F(DiscoveryRules, AWorkingFolderIsCheckedForItsTwoSubFoldersAsItsTextIsJoined) {
  FakeWinePrefix prefix;
  prefix.makeFolder("C:\\Races\\FlightPlans");
  prefix.makeFolder("C:\\Races\\RaceResults");
  prefix.makeFolder("C:\\Plans\\FlightPlans");
  prefix.makeFolder("C:\\Results\\RaceResults");
  prefix.writeFile("C:\\Races\\RaceResults\\x.fpl", "[Task]\n");
  // A path of the host system, with no drive letter. The Windows-style ending is appended to it
  // all the same, and the folders must still be found.
  const std::string host = prefix.hostPath("C:\\Races").string();
  struct Case {
    const char* name;
    std::string text;
    std::string dirraces;
    Light flightPlans;
    Light raceResults;
  } const cases[] = {
      {"both", "C:\\Races", "C:\\Races\\RaceResults", Light::Ok, Light::Ok},
      {"FlightPlans only", "C:\\Plans", "C:\\Plans\\RaceResults", Light::Ok, Light::Missing},
      {"RaceResults only", "C:\\Results", "C:\\Results\\RaceResults", Light::Missing, Light::Ok},
      {"neither", "C:\\None", "C:\\None\\RaceResults", Light::Missing, Light::Missing},
      {"ending in a separator", "C:\\Races\\", "C:\\Races\\\\RaceResults", Light::Ok, Light::Ok},
      {"other letter case, as Wine finds it", "c:\\RACES", "c:\\RACES\\RaceResults", Light::Ok,
       Light::Ok},
      {"a host path from the folder chooser", host, host + "\\RaceResults", Light::Ok, Light::Ok},
      {"blanks around it are part of the name", " C:\\Races", " C:\\Races\\RaceResults",
       Light::Missing, Light::Missing},
      {"a file is no folder", "C:\\Races\\RaceResults\\x.fpl",
       "C:\\Races\\RaceResults\\x.fpl\\RaceResults", Light::Missing, Light::Missing},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const env::WorkingFolder folder = env::checkWorkingFolder(prefix.host(), c.text);
    EXPECT_EQ(folder.Dirraces, c.dirraces);
    EXPECT_EQ(folder.isDirOk, c.flightPlans);
    EXPECT_EQ(folder.racesExist, c.raceResults);
    // The two lines are worded differently: FlightPlans is followed by a blank and its verdict,
    // RaceResults by the verdict directly.
    EXPECT_EQ(
        shell::traceLines(folder.findings),
        (Lines{c.text + "\\FlightPlans" + (c.flightPlans == Light::Ok ? " exists" : " absent"),
               c.dirraces + (c.raceResults == Light::Ok ? "exists" : "absent")}));
  }
}

}  // namespace
// The chooser works on host paths, so a Windows folder is turned into one. An empty or unknown
// folder falls back to drive_c of the prefix.
TEST(FolderChooserStart, FollowsThePrefixInUse) {
  FakeWinePrefix prefix;
  prefix.makeFolder("C:\\Condor3");
  EXPECT_EQ(env::folderChooserStart(prefix.host(), ""), prefix.prefix() / "drive_c");
  EXPECT_EQ(env::folderChooserStart(prefix.host(), "C:\\nowhere"), prefix.prefix() / "drive_c");
  // Asked for in small letters, the folder comes back as it is spelled on disk, reached through
  // the prefix's link for the drive.
  EXPECT_EQ(env::folderChooserStart(prefix.host(), "C:\\condor3"),
            prefix.prefix() / "dosdevices/c:/Condor3");
  testing_support::TempDir other;
  other.makeDir("drive_c");
  // A host on another folder gets that folder's drive_c, so the answer depends on the prefix
  // passed in and not on the one made first.
  EXPECT_EQ(env::folderChooserStart(platform::Host(other.path()), ""), other.path() / "drive_c");
  // With drive_c gone the prefix itself is the last resort, so the chooser still opens on a folder
  // that exists.
  fs::remove_all(prefix.prefix() / "drive_c");
  EXPECT_EQ(env::folderChooserStart(prefix.host(), ""), prefix.prefix());
}

}  // namespace env_test
