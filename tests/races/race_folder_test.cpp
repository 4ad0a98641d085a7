// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include "races/race_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// Tries the folder scan, the search for a plan's results and the comparison of a shown list with a
// new scan. A scan yields names with stamps and a folder flag. Joined to the folder, a name leads
// back to its file, and its stamp tells a later comparison whether the file is still the same one.
// Tests that need files write them into a temporary folder of their own, while the comparison
// tests use made-up stamps and touch no disk. Where the order of a result is not part of the rule,
// it is sorted before it is checked.
std::vector<std::string> sortedNames(const std::vector<races::RaceFile>& files) {
  std::vector<std::string> names;
  for (const races::RaceFile& file : files)
    names.push_back(file.name);
  std::sort(names.begin(), names.end());
  return names;
}

TEST(RaceFolder, ListsFlightPlansAndTheOddFoldersButCountsOnlyFiles) {
  testing_support::TempDir dir;
  const fs::path folder = dir.makeDir("RaceResults");
  dir.write("RaceResults/a.fpl", "[Task]\n");
  dir.write("RaceResults/b.FPL", "[Task]\n");
  dir.write("RaceResults/a.csv", "x\n");
#ifndef _WIN32
  dir.write("RaceResults/back\\slash.fpl", "[Task]\n");  // one name on Linux
#else
  dir.write("RaceResults/back slash.fpl", "[Task]\n");
#endif
  // With exactly the folder attribute this one is left out, although its name ends in .fpl. The
  // .csv is left out too, so four of the six entries remain.
  dir.makeDir("RaceResults/plain folder.fpl");
  dir.makeDir("RaceResults/.hidden folder.fpl");  // attributes 16 + 2: listed, as ever

  const auto files = races::listRaceFiles(folder);
  EXPECT_EQ(races::countRaceFiles(files), 3);
  ASSERT_EQ(files.size(), 4u);
  // The dot sorts before the letters, so the hidden folder comes first.
  EXPECT_EQ(sortedNames(files)[0], ".hidden folder.fpl");
  for (const races::RaceFile& file : files) {
    SCOPED_TRACE(file.name);
    // The scan's own bytes joined to the folder: the listed file, never one the name points at.
    EXPECT_EQ(file.folder, file.name == ".hidden folder.fpl");  // listed, not counted
    const fs::path plan = races::flightPlanPath(folder, file.name);
    // For back\slash.fpl this holds on Linux while the backslash stays a character of the name.
    // Taken as a separator, it would make the parent RaceResults/back.
    EXPECT_EQ(plan.parent_path(), folder);
    EXPECT_EQ(plan.filename().string(), file.name);
  }

  // A folder that does not exist gives an empty list and no exception.
  EXPECT_TRUE(races::listRaceFiles(dir.path() / "missing").empty());
}

// The flight plan is not written to the folder, so the search has to work from its path alone.
struct ResultsCase {
  const char* name;
  std::vector<const char*> files;  // beside "Race.fpl"
  const char* flightPlan;
  const char* expected;  // "" for none
};

TEST(ResultsFileOf, FindsTheResultsBesideTheFlightPlanAsWineWould) {
  const ResultsCase cases[] = {
#ifndef _WIN32  // two names that differ only in case are one file on Windows
      {"exact name", {"Race.csv", "race.CSV"}, "Race.fpl", "Race.csv"},
#endif
      {"other letter case only", {"RACE.Csv"}, "Race.fpl", "RACE.Csv"},
      {"extension of any case", {"Race.csv"}, "Race.FPL", "Race.csv"},
      {"no results file", {"Other.csv"}, "Race.fpl", ""},
      {"not a flight plan's name", {"Race.csv"}, "Race.txt", ""},
#ifndef _WIN32
      {"a backslash is part of the name", {"a\\b.csv", "b.csv"}, "a\\b.fpl", "a\\b.csv"},
#endif
  };
  for (const ResultsCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new folder for each case, so that one case's files cannot answer the next.
    testing_support::TempDir dir;
    for (const char* file : c.files)
      dir.write(file, "Rank\n");
    const auto found = races::resultsFileOf(dir.path() / c.flightPlan);
    // The same answers from a finder that reads the folder's names once for many plans: asked
    // first for a plan without results, so that the second answer comes from its names.
    races::ResultsFinder finder(dir.path());
    EXPECT_FALSE(finder.of(dir.path() / "Missing.fpl").has_value());
    EXPECT_EQ(finder.of(dir.path() / c.flightPlan), found);
    if (*c.expected == '\0') {
      // The text after << is evaluated when the check fails, so an empty result is not read here.
      EXPECT_FALSE(found.has_value()) << *found;
    } else {
      ASSERT_TRUE(found.has_value());
      std::error_code error;
      // Compares the files and not the spelling of their paths. With the error argument a missing
      // file gives false instead of an exception.
      EXPECT_TRUE(fs::equivalent(*found, dir.path() / c.expected, error)) << *found;
    }
  }
}

#ifndef _WIN32  // one name on Windows
TEST(ResultsFileOf, AFolderOfThatNameIsNoResultsFile) {
  testing_support::TempDir dir;
  dir.makeDir("Race.csv");
  dir.write("RACE.csv", "Rank\n");  // the exact name wins, and it is no file
  EXPECT_FALSE(races::resultsFileOf(dir.path() / "Race.fpl").has_value());
  // Nor is a folder whose name differs only in case.
  dir.makeDir("Other.CSV");
  EXPECT_FALSE(races::resultsFileOf(dir.path() / "Other.fpl").has_value());
  // The small o makes the finder match the folder's name without regard to case, and a folder must
  // still not count as results.
  EXPECT_FALSE(races::ResultsFinder(dir.path()).of(dir.path() / "other.fpl").has_value());
}
#endif

// The identity is 7 in every stamp made here, so two of them differ by size or time unless a test
// changes the identity itself.
platform::FileStamp stamp(std::uint64_t size, std::int64_t modified) {
  return {size, modified, 7};
}

races::RaceFile file(const char* name, platform::FileStamp fileStamp) {
  return {name, fileStamp};
}

TEST(CompareRaceFolder, TellsNewChangedAndVanishedRacesApart) {
  // The results below are indexes into this list, 0 for same.fpl to 5 for replaced.fpl. The false
  // of unread.fpl makes it count as changed although its stamp is equal.
  const std::vector<races::ListedRace> listed = {
      {"same.fpl", stamp(10, 1), true},    {"longer.fpl", stamp(10, 1), true},
      {"newer.fpl", stamp(10, 1), true},   {"gone.fpl", stamp(10, 1), true},
      {"unread.fpl", stamp(10, 1), false}, {"replaced.fpl", stamp(10, 1), true},
  };
  platform::FileStamp replaced = stamp(10, 1);
  replaced.identity = 8;  // written elsewhere and renamed into place
  // The scan has another order than the list, so races must be matched by name and not by place.
  const auto changes = races::compareRaceFolder(
      listed, {file("new 2.fpl", stamp(1, 1)), file("newer.fpl", stamp(10, 2)),
               file("same.fpl", stamp(10, 1)), file("unread.fpl", stamp(10, 1)),
               file("longer.fpl", stamp(11, 1)), file("new 1.fpl", stamp(1, 1)),
               file("replaced.fpl", replaced)});

  std::vector<std::string> added;
  for (const auto& race : changes.added)
    added.push_back(race.name);
  EXPECT_EQ(added, (std::vector<std::string>{"new 2.fpl", "new 1.fpl"}));  // the scan's order
  std::vector<std::size_t> changed;
  for (const auto& [index, race] : changes.changed) {
    changed.push_back(index);
    EXPECT_EQ(race.name, listed[index].name);
  }
  std::sort(changed.begin(), changed.end());
  // 1 grew from 10 to 11 bytes, 2 has a later time, 4 was not read before and 5 has another
  // identity.
  EXPECT_EQ(changed, (std::vector<std::size_t>{1, 2, 4, 5}));
  EXPECT_EQ(changes.removed, std::vector<std::size_t>{3});
}

TEST(CompareRaceFolder, NothingChangedIsEmpty) {
  const std::vector<races::ListedRace> listed = {{"a.fpl", stamp(1, 1), true}};
  EXPECT_TRUE(races::compareRaceFolder(listed, {file("a.fpl", stamp(1, 1))}).empty());
  EXPECT_TRUE(races::compareRaceFolder({}, {}).empty());
  EXPECT_FALSE(races::compareRaceFolder({}, {file("a.fpl", stamp(1, 1))}).empty());
}

TEST(RaceFolder, TheScanStampsChangeWhenAFileIsRewritten) {
  testing_support::TempDir dir;
  const fs::path folder = dir.makeDir("RaceResults");
  const fs::path plan = dir.write("RaceResults/a.fpl", "[Task]\n");
  const auto first = races::listRaceFiles(folder);
  ASSERT_EQ(first.size(), 1u);
  // The stamp of a single path equals the one the scan took, so the two may be compared with each
  // other.
  EXPECT_EQ(platform::stampOf(plan), first[0].stamp);
  // The new text is longer, 21 bytes instead of 7, so the stamp differs even if both files were
  // written within one tick of the file clock.
  dir.write("RaceResults/b.tmp", "[Task]\nLandscape=AA3\n");
  fs::rename(dir.path() / "RaceResults/b.tmp", plan);
  const auto second = races::listRaceFiles(folder);
  ASSERT_EQ(second.size(), 1u);
  EXPECT_NE(second[0].stamp, first[0].stamp);
  EXPECT_FALSE(platform::stampOf(dir.path() / "missing.fpl").has_value());
}

}  // namespace
