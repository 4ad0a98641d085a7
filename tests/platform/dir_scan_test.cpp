// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include "platform/dir_scan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>

#include "support/wine_prefix.h"

namespace {

namespace fs = std::filesystem;
using platform::DirEntry;
using platform::scanDirectory;
using platform::ScanFilter;
using testing_support::FakeWinePrefix;

// Keys the entries by name so that the order of a scan does not matter. A map would silently
// swallow a name given twice, so a failed emplace is reported as a test failure.
std::map<std::string, std::uint32_t> byName(const std::vector<DirEntry>& entries) {
  std::map<std::string, std::uint32_t> result;
  for (const auto& entry : entries) {
    EXPECT_TRUE(result.emplace(entry.name, entry.attributes).second) << "twice: " << entry.name;
  }
  return result;
}

// Every test scans the same folder, which holds eleven entries: nine whose names end in .fpl in
// either case, one .csv and one .txt. Adding an entry changes the sizes that the tests below
// expect.
class DirScan : public testing::Test {
 protected:
  DirScan() {
    races = prefix.makeFolder("C:\\Condor3\\RaceResults");
    prefix.writeFile("C:\\Condor3\\RaceResults\\Race 1 on 2026.06.10.fpl", "a");
    prefix.writeFile("C:\\Condor3\\RaceResults\\Race 1 on 2026.06.10.csv", "a");
    prefix.writeFile("C:\\Condor3\\RaceResults\\UPPER.FPL", "a");
    prefix.writeFile("C:\\Condor3\\RaceResults\\.hidden.fpl", "a");
    prefix.writeFile("C:\\Condor3\\RaceResults\\locked.fpl", "a");
    // Taking away the owner's write bit is what should add 1 to the attributes, here and for the
    // folder ro.fpl below.
    fs::permissions(races / "locked.fpl", fs::perms::owner_read | fs::perms::group_read);
    fs::create_directory(races / "x.fpl");
    fs::create_directory(races / ".x.fpl");
    fs::create_directory(races / "ro.fpl");
    fs::permissions(races / "ro.fpl", fs::perms::owner_read | fs::perms::owner_exec);
    // The target does not exist, so nothing can be learnt by following the link; the scan must
    // still list it, as a plain file with 32.
    fs::create_symlink(races / "gone", races / "dangling.fpl");
    // A link to a folder counts as a folder: it gets 16 and is left out by SkipFolders.
    fs::create_symlink(races / "x.fpl", races / "linked.fpl");
    // Has .fpl in the middle only, so it shows whether a pattern is matched to the end of the
    // name.
    prefix.writeFile("C:\\Condor3\\RaceResults\\notes.fpl.txt", "a");
  }
  FakeWinePrefix prefix;
  fs::path races;
};

TEST_F(DirScan, OpenFilterGivesEveryMatchWithItsAttributes) {
  const auto found = byName(scanDirectory("C:\\Condor3\\RaceResults\\*.fpl", ScanFilter::Open));
  // The values are sums: 32 for a file or 16 for a folder, plus 2 when the name starts with a dot,
  // plus 1 when the owner may not write. So .hidden.fpl gives 32 + 2 = 34 and ro.fpl gives 16 + 1
  // = 17.
  const std::map<std::string, std::uint32_t> expected = {
      {"Race 1 on 2026.06.10.fpl", 32},
      {"UPPER.FPL", 32},
      {".hidden.fpl", 32 + 2},
      {"locked.fpl", 32 + 1},
      {"x.fpl", 16},
      {".x.fpl", 16 + 2},
      {"ro.fpl", 16 + 1},
      {"dangling.fpl", 32},
      {"linked.fpl", 16},
  };
  EXPECT_EQ(found, expected);
}

TEST_F(DirScan, FolderFilterLeavesOutEveryFolder) {
  // The folder is spelled in lower case here, so the match of the path must ignore case as well as
  // the match of the names.
  const auto found =
      byName(scanDirectory("c:\\condor3\\raceresults\\*.fpl", ScanFilter::SkipFolders));
  const std::map<std::string, std::uint32_t> expected = {
      {"Race 1 on 2026.06.10.fpl", 32},
      {"UPPER.FPL", 32},
      {".hidden.fpl", 34},
      {"locked.fpl", 33},
      {"dangling.fpl", 32},
  };
  EXPECT_EQ(found, expected);
}

TEST_F(DirScan, StarGivesDotEntriesAsFolders) {
  const auto found = byName(scanDirectory("C:\\Condor3\\RaceResults\\*", ScanFilter::Open));
  // The two dot entries get a plain 16, although other names that start with a dot also get 2.
  EXPECT_EQ(found.at("."), 16u);
  EXPECT_EQ(found.at(".."), 16u);
  EXPECT_EQ(found.at("notes.fpl.txt"), 32u);
  // The eleven entries of the fixture plus the two dot entries.
  EXPECT_EQ(found.size(), 13u);
}

TEST_F(DirScan, WildcardShapes) {
  struct Case {
    const char* pattern;
    std::vector<std::string> names;
  };
  const Case cases[] = {
      {"C:\\Condor3\\RaceResults\\race ? on *.CSV", {"Race 1 on 2026.06.10.csv"}},
      {"C:\\Condor3\\RaceResults\\*.fpl.*", {"notes.fpl.txt"}},
      {"C:\\Condor3\\RaceResults\\upper.fpl", {"UPPER.FPL"}},
      {"C:\\Condor3\\RaceResults\\*e*.f?l",
       {".hidden.fpl", "Race 1 on 2026.06.10.fpl", "UPPER.FPL", "locked.fpl", "linked.fpl"}},
      {"C:\\Condor3\\RaceResults\\??.fpl", {".x.fpl", "ro.fpl"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pattern);
    std::vector<std::string> names;
    for (const auto& entry : scanDirectory(c.pattern, ScanFilter::Open)) {
      names.push_back(entry.name);
    }
    // Both lists are sorted because the order of a scan is not part of what is tested.
    std::sort(names.begin(), names.end());
    auto expected = c.names;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(names, expected);
  }
}

TEST_F(DirScan, MissingOrOddFoldersGiveNothing) {
  // A missing folder, a path that goes on below a missing one, a file used as a folder and a path
  // without a drive must all give an empty list, not an exception.
  for (const char* pattern :
       {"C:\\Condor3\\Missing\\*.fpl", "C:\\Condor3\\RaceResults\\x.fpl\\missing\\*",
        "Z:\\nowhere\\*.fpl", "C:\\Condor3\\RaceResults\\locked.fpl\\*", "\\RaceResults\\*.fpl"}) {
    SCOPED_TRACE(pattern);
    EXPECT_TRUE(scanDirectory(pattern, ScanFilter::Open).empty());
  }
}

TEST_F(DirScan, HostFolderWithForwardSlashesAndRelativeFolders) {
  // Nine names match, and four of them are folders or lead to one (x, .x, ro and linked), which
  // leaves 5.
  EXPECT_EQ(scanDirectory((races.string() + "/*.fpl").c_str(), ScanFilter::SkipFolders).size(), 5u);
  const auto old = fs::current_path();
  fs::current_path(races);
  EXPECT_EQ(scanDirectory("*.fpl", ScanFilter::SkipFolders).size(), 5u);
  fs::current_path(races.parent_path());
  EXPECT_EQ(scanDirectory("RaceResults\\*.FPL", ScanFilter::SkipFolders).size(), 5u);
  // The current folder belongs to the whole process, so it is put back for the tests that follow.
  // The checks above are EXPECTs, which do not return early and skip this.
  fs::current_path(old);
}

}  // namespace
