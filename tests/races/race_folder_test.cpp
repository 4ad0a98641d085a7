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

// Sorting by bytes frees the check from the order of the scan. A dot comes before letters, which
// is why the hidden folder is expected at index 0.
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
  dir.makeDir("RaceResults/plain folder.fpl");
  dir.makeDir("RaceResults/.hidden folder.fpl");  // attributes 16 + 2: listed, as ever

  // Four entries are listed: three plan files, one of them with its extension in capitals, and the
  // folder with the leading dot. That folder is not counted, which leaves 3. The results file and
  // the plain folder are not listed at all.
  const auto files = races::listRaceFiles(folder);
  EXPECT_EQ(races::countRaceFiles(files), 3);
  ASSERT_EQ(files.size(), 4u);
  EXPECT_EQ(sortedNames(files)[0], ".hidden folder.fpl");
  for (const races::RaceFile& file : files) {
    SCOPED_TRACE(file.name);
    // The scan's own bytes joined to the folder: the listed file, never one the name points at.
    EXPECT_EQ(file.folder, file.name == ".hidden folder.fpl");  // listed, not counted
    const fs::path plan = races::flightPlanPath(folder, file.name);
    EXPECT_EQ(plan.parent_path(), folder);
    // On Linux this holds for the name with a backslash only if it is taken whole; treated as a
    // separator, it would leave "slash.fpl".
    EXPECT_EQ(plan.filename().string(), file.name);
  }

  // A folder that does not exist gives an empty list and no exception.
  EXPECT_TRUE(races::listRaceFiles(dir.path() / "missing").empty());
}

struct ResultsCase {
  const char* name;
  std::vector<const char*> files;  // beside "Race.fpl"
  const char* flightPlan;
  const char* expected;  // "" for none
};

TEST(ResultsFileOf, FindsTheResultsBesideTheFlightPlanAsWineWould) {
  // The plans themselves are not created, so the results must be found from the plan's name alone.
  // An exact match of the name comes before one that differs in case, and the extension of the
  // plan may have any case but must be that of a flight plan.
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
    testing_support::TempDir dir;
    for (const char* file : c.files)
      dir.write(file, "Rank\n");
    const auto found = races::resultsFileOf(dir.path() / c.flightPlan);
    // The same answers from a finder that reads the folder's names once for many plans: asked
    // first for a plan without results, so that the second answer comes from its names.
    races::ResultsFinder finder(dir.path());
    EXPECT_FALSE(finder.of(dir.path() / "Missing.fpl").has_value());
    // Whatever the single lookup answers, the finder must answer too, including when there is no
    // results file.
    EXPECT_EQ(finder.of(dir.path() / c.flightPlan), found);
    if (*c.expected == '\0') {
      EXPECT_FALSE(found.has_value()) << *found;
    } else {
      ASSERT_TRUE(found.has_value());
      std::error_code error;
      // Compares the files on disk and not the spelling of the paths. The overload with an error
      // code returns false for a path that does not exist, where the other one would throw.
      EXPECT_TRUE(fs::equivalent(*found, dir.path() / c.expected, error)) << *found;
    }
  }
}

#ifndef _WIN32  // one name on Windows
TEST(ResultsFileOf, AFolderOfThatNameIsNoResultsFile) {
  testing_support::TempDir dir;
  // The folder takes the exact name while a usable file differs in case. The search must stop at
  // the exact name and not fall back to RACE.csv.
  dir.makeDir("Race.csv");
  dir.write("RACE.csv", "Rank\n");  // the exact name wins, and it is no file
  EXPECT_FALSE(races::resultsFileOf(dir.path() / "Race.fpl").has_value());
  // Nor is a folder whose name differs only in case.
  dir.makeDir("Other.CSV");
  EXPECT_FALSE(races::resultsFileOf(dir.path() / "Other.fpl").has_value());
  EXPECT_FALSE(races::ResultsFinder(dir.path()).of(dir.path() / "other.fpl").has_value());
}
#endif

// The identity is the same for all stamps made here, so size and time can be varied one at a time.
// A case that needs another identity sets it afterwards.
platform::FileStamp stamp(std::uint64_t size, std::int64_t modified) {
  return {size, modified, 7};
}

races::RaceFile file(const char* name, platform::FileStamp fileStamp) {
  return {name, fileStamp};
}

TEST(CompareRaceFolder, TellsNewChangedAndVanishedRacesApart) {
  // The expected indices below count in this list, from 0 for same.fpl to 8 for the last. The flag
  // says whether the plan could be read when it was listed.
  const std::vector<races::ListedRace> listed = {
      {"same.fpl", stamp(10, 1), true},
      {"longer.fpl", stamp(10, 1), true},
      {"newer.fpl", stamp(10, 1), true},
      {"gone.fpl", stamp(10, 1), true},
      {"unread.fpl", stamp(10, 1), false},
      {"replaced.fpl", stamp(10, 1), true},
      {"unread then saved.fpl", stamp(10, 1), false},
      {"unread without a stamp.fpl", {}, false},
      {"read without a stamp.fpl", {}, true},
  };
  // Size and time stay equal to the listed stamp, so the identity alone can give this change away.
  platform::FileStamp replaced = stamp(10, 1);
  replaced.identity = 8;  // written elsewhere and renamed into place
  // The scan comes in another order than the list, so races have to be matched by name and not by
  // position.
  const auto changes = races::compareRaceFolder(
      listed, {file("new 2.fpl", stamp(1, 1)), file("newer.fpl", stamp(10, 2)),
               file("same.fpl", stamp(10, 1)), file("unread.fpl", stamp(10, 1)),
               file("longer.fpl", stamp(11, 1)), file("new 1.fpl", stamp(1, 1)),
               file("replaced.fpl", replaced), file("unread then saved.fpl", stamp(12, 3)),
               file("unread without a stamp.fpl", {}), file("read without a stamp.fpl", {})});

  std::vector<std::string> added;
  for (const auto& race : changes.added)
    added.push_back(race.name);
  EXPECT_EQ(added, (std::vector<std::string>{"new 2.fpl", "new 1.fpl"}));  // the scan's order
  std::vector<std::size_t> changed;
  // Each change pairs the index of the listed row with the file as the scan found it, and the two
  // must carry the same name.
  for (const auto& [index, race] : changes.changed) {
    changed.push_back(index);
    EXPECT_EQ(race.name, listed[index].name);
  }
  // Sorted so that the check does not depend on the order in which changes are reported.
  std::sort(changed.begin(), changed.end());
  // A race that could not be read is read again only once its file changed, or when no stamp
  // tells whether it did.
  EXPECT_EQ(changed, (std::vector<std::size_t>{1, 2, 5, 6, 7}));
  // Row 3 is gone.fpl, the one listed name the scan above lacks.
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
  // The stamp of a single file must equal the one the scan gives it, or comparing the two would
  // report a change where there is none.
  EXPECT_EQ(platform::stampOf(plan), first[0].stamp);
  // The new text has 21 bytes against 7 before, so the stamp differs by size even if the clock has
  // not moved on. The rename puts it over a.fpl, which leaves one plan in the folder.
  dir.write("RaceResults/b.tmp", "[Task]\nLandscape=AA3\n");
  fs::rename(dir.path() / "RaceResults/b.tmp", plan);
  const auto second = races::listRaceFiles(folder);
  ASSERT_EQ(second.size(), 1u);
  EXPECT_NE(second[0].stamp, first[0].stamp);
  // A file that does not exist gives no stamp at all, which is not the same as an empty stamp.
  EXPECT_FALSE(platform::stampOf(dir.path() / "missing.fpl").has_value());
}

// The order of the two members matters: they are initialised from top to bottom, and the path is
// made by the directory above it. The methods are const because they change the disk and not the
// object, which lets the cases work on a const reference.
struct Folder {
  testing_support::TempDir dir;
  fs::path path = dir.makeDir("RaceResults");

  void write(const std::string& name, const std::string& bytes = "[Task]\n") const {
    dir.write(fs::path("RaceResults") / name, bytes);
  }
  // Written elsewhere and renamed into place, as the simulator saves a plan again.
  void replace(const std::string& name) const {
    // The temporary file lies beside the race folder, not in it, so it is no entry of the folder
    // itself. The plan grows from the default 7 bytes to 21, which is the size the cases expect.
    dir.write("elsewhere.tmp", "[Task]\nLandscape=AA3\n");
    fs::rename(dir.path() / "elsewhere.tmp", path / name);
  }
  // remove_all takes files and folders alike, and some cases remove a folder.
  void remove(const std::string& name) const { fs::remove_all(path / name); }
  void makeDir(const std::string& name) const { fs::create_directory(path / name); }
};

// The changes as a text per line, to set both compares side by side, to set them side by side.
std::vector<std::string> describe(const races::RaceFolderChanges& changes) {
  // The lines look like "added b.fpl 7/123", "changed 1 b.fpl 21/456", "removed 1" and "count 3",
  // with size and identity around the slash. Nothing is sorted, so two results are equal only if
  // their order is too. The count is written even when nothing changed.
  std::vector<std::string> texts;
  const auto fileText = [](const races::RaceFile& file) {
    return file.name + (file.folder ? " (folder) " : " ") + std::to_string(file.stamp.size) + "/" +
           std::to_string(file.stamp.identity);
  };
  for (const races::RaceFile& file : changes.added)
    texts.push_back("added " + fileText(file));
  for (const auto& [index, file] : changes.changed)
    texts.push_back("changed " + std::to_string(index) + " " + fileText(file));
  for (const std::size_t index : changes.removed)
    texts.push_back("removed " + std::to_string(index));
  texts.push_back("count " + std::to_string(changes.planCount));
  return texts;
}

// The change is a plain function pointer, so the lambdas may capture nothing and reach the files
// through the folder they are given. The names may repeat, belong to no plan or belong to no file;
// none of these may alter the result.
struct NamedCase {
  const char* name;
  std::vector<std::string> before;  // files at the load; a name ending in "/" is a folder
  std::vector<std::string> unread;  // listed races whose plan could not be read
  void (*change)(const Folder&);
  std::vector<std::string> names;  // what the journal names
  std::vector<std::string> expected;
};

// Given the names of every entry that changed, the names alone give what the whole folder gives.
TEST(CompareNamedRaces, GivesWhatTheWholeFolderGivesForTheNamesThatChanged) {
  const NamedCase cases[] = {
      {"one race saved with its results",
       {"a.fpl", "c.fpl"},
       {},
       [](const Folder& f) {
         f.write("b.fpl");
         // The results file is named along with the plan but must add no line and no count: a.fpl,
         // b.fpl and c.fpl make 3.
         f.write("b.csv", "Rank\r\n");
       },
       {"b.csv", "b.fpl"},
       {"added b.fpl 7/*", "count 3"}},
      {"races saved come in the folder's order",
       {"m.fpl"},
       {},
       [](const Folder& f) {
         // The expected order is a, Z, _b, which is neither the order of writing nor that of the
         // names passed in. Case is ignored as if letters were capitals: the underscore comes
         // after Z, though it would come before a small a.
         f.write("Z.fpl");
         f.write("a.fpl");
         f.write("_b.fpl");
       },
       {"Z.fpl", "_b.fpl", "a.fpl"},
       {"added a.fpl 7/*", "added Z.fpl 7/*", "added _b.fpl 7/*", "count 4"}},
      {"a race removed",
       {"a.fpl", "b.fpl", "c.fpl"},
       {},
       [](const Folder& f) { f.remove("b.fpl"); },
       {"b.fpl"},
       {"removed 1", "count 2"}},
      {"a race saved again, and names that did not change",
       {"a.fpl", "b.fpl"},
       {},
       [](const Folder& f) { f.replace("b.fpl"); },
       {"a.fpl", "b.fpl", "b.fpl", "nothing.fpl", "notes.txt"},
       {"changed 1 b.fpl 21/*", "count 2"}},
      {"renamed",
       {"a.fpl", "b.fpl"},
       {},
       [](const Folder& f) { fs::rename(f.path / "a.fpl", f.path / "c.fpl"); },
       {"a.fpl", "c.fpl"},
       {"added c.fpl 7/*", "removed 0", "count 2"}},
#ifndef _WIN32  // a folder's write bit is no attribute there
      {"a race turned into a read-only folder is listed but not counted",
       {"a.fpl", "b.fpl"},
       {},
       [](const Folder& f) {
         // The file has to go first, as creating a directory does not replace it. Taking away the
         // write bit is what gets the folder listed, since a plain folder is no race. Its row is
         // therefore reported as changed, not as removed, while the count falls to 1.
         f.remove("b.fpl");
         f.makeDir("b.fpl");
         fs::permissions(f.path / "b.fpl", fs::perms::owner_write, fs::perm_options::remove);
       },
       {"b.fpl"},
       {"changed 1 b.fpl (folder) *", "count 1"}},
      {"a listed folder removed",
       {"a.fpl", "ro.fpl/"},
       {},
       [](const Folder& f) { f.remove("ro.fpl"); },
       {"ro.fpl"},
       {"removed 1", "count 1"}},
#endif
      {"a plain folder is no race",
       {"a.fpl"},
       {},
       [](const Folder& f) { f.makeDir("x.fpl"); },
       {"x.fpl"},
       {"count 1"}},
      {"an unread race that did not change is not read again, and vanishes when gone",
       {"a.fpl", "b.fpl", "c.fpl"},
       {"a.fpl", "c.fpl"},
       [](const Folder& f) { f.remove("c.fpl"); },
       {"c.fpl"},
       {"removed 2", "count 2"}},
      {"an unread race saved again is read again",
       {"a.fpl", "b.fpl"},
       {"a.fpl"},
       [](const Folder& f) { f.replace("a.fpl"); },
       {"a.fpl"},
       {"changed 0 a.fpl 21/*", "count 2"}},
  };
  for (const NamedCase& c : cases) {
    SCOPED_TRACE(c.name);
    Folder folder;
    for (const std::string& name : c.before) {
      // The slash is a mark of the test and is cut off before use. The folder is made read-only
      // for the same reason as in the case above: otherwise it would not be listed, and the size
      // check below would fail.
      if (name.back() == '/') {
        folder.makeDir(name.substr(0, name.size() - 1));
        fs::permissions(folder.path / name.substr(0, name.size() - 1), fs::perms::owner_write,
                        fs::perm_options::remove);
      } else {
        folder.write(name);
      }
    }
    std::vector<races::ListedRace> listed;
    // The list is taken from a real scan before the change, so its stamps are the ones on disk and
    // its rows stand in the scan's order. The expected indices refer to these rows.
    for (const races::RaceFile& file : races::listRaceFiles(folder.path)) {
      const bool unread = std::find(c.unread.begin(), c.unread.end(), file.name) != c.unread.end();
      listed.push_back({file.name, file.stamp, !unread, file.folder});
    }
    // An entry that was not listed would shift the indices after it, so the case ends here.
    ASSERT_EQ(listed.size(), c.before.size());
    c.change(folder);

    // Both compares run on the same changed folder and the same old list; they differ only in
    // whether the scan covers everything or just the names.
    const races::RaceFolderChanges whole =
        races::compareRaceFolder(listed, races::listRaceFiles(folder.path));
    const std::vector<std::string>& names = c.names;
    const races::RaceFolderChanges named =
        races::compareNamedRaces(listed, names, races::listNamedRaceFiles(folder.path, names));
    // Compared before the masking below, so sizes and identities have to agree as well.
    EXPECT_EQ(describe(named), describe(whole));
    // And what both give is what the case expects ("*": an identity the test cannot know).
    std::vector<std::string> shown = describe(named);
    for (std::string& text : shown) {
      if (const auto slash = text.rfind('/'); slash != std::string::npos)
        text = text.substr(0, slash + 1) + "*";
      if (const auto folderMark = text.find("(folder) "); folderMark != std::string::npos)
        text = text.substr(0, folderMark + 9) + "*";
    }
    EXPECT_EQ(shown, c.expected);
  }
}

TEST(CompareNamedRaces, ARaceNotNamedStaysAsItIsAndATwiceListedNameFollowsItsFirstRow) {
  Folder folder;
  folder.write("a.fpl");
  folder.write("b.fpl");
  std::vector<races::ListedRace> listed;
  for (const races::RaceFile& file : races::listRaceFiles(folder.path))
    listed.push_back({file.name, file.stamp, true, file.folder});
  // The rows are now a.fpl, b.fpl and b.fpl again, at 0, 1 and 2.
  listed.push_back(listed[1]);  // b.fpl twice
  // This plan does change on disk, but its name is not passed to the compares by name below, so
  // they must not report it.
  folder.replace("a.fpl");
  folder.remove("b.fpl");

  // Without names nothing is reported, and the count is 2 although there are three rows: the
  // double row counts once.
  const races::RaceFolderChanges none = races::compareNamedRaces(listed, {}, {});
  EXPECT_EQ(describe(none), std::vector<std::string>{"count 2"});
  const std::vector<std::string> names = {"b.fpl"};
  const races::RaceFolderChanges gone =
      races::compareNamedRaces(listed, names, races::listNamedRaceFiles(folder.path, names));
  // Row 1 goes and row 2 stays, yet the count is 1, since a.fpl is the only plan left. The compare
  // of the whole folder is checked for removals alone, as it also sees the new a.fpl.
  EXPECT_EQ(describe(gone), (std::vector<std::string>{"removed 1", "count 1"}));
  // The whole folder says the same of b.fpl: its first row goes, the other stays.
  EXPECT_EQ(races::compareRaceFolder(listed, races::listRaceFiles(folder.path)).removed,
            std::vector<std::size_t>{1});
}

}  // namespace
