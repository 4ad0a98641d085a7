// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include "platform/dir_scan.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "platform/paths.h"
#include "support/wine_prefix.h"

namespace {

namespace fs = std::filesystem;
using platform::DirEntry;
using platform::scanFolder;
using testing_support::FakeWinePrefix;

// Keyed by name, so the tests do not depend on the order in which a scan returns entries. A map
// would silently drop a repeated name; checking the result of emplace turns such a repeat into a
// failure.
std::map<std::string, std::uint32_t> byName(const std::vector<DirEntry>& entries) {
  std::map<std::string, std::uint32_t> result;
  for (const auto& entry : entries) {
    EXPECT_TRUE(result.emplace(entry.name, entry.attributes).second) << "twice: " << entry.name;
  }
  return result;
}

class DirScan : public testing::Test {
 protected:
  DirScan() {
    races = prefix.makeFolder("C:\\Condor3\\RaceResults");
    prefix.writeFile("C:\\Condor3\\RaceResults\\Race 1 on 2026.06.10.fpl", "a");
    prefix.writeFile("C:\\Condor3\\RaceResults\\Race 1 on 2026.06.10.csv", "a");
    prefix.writeFile("C:\\Condor3\\RaceResults\\UPPER.FPL", "a");
    prefix.writeFile("C:\\Condor3\\RaceResults\\.hidden.fpl", "a");
    prefix.writeFile("C:\\Condor3\\RaceResults\\locked.fpl", "a");
    // Without the owner's write bit the file is expected to carry the read-only attribute, 32 + 1
    // = 33; the folder ro.fpl gets 16 + 1 = 17 the same way.
    fs::permissions(races / "locked.fpl", fs::perms::owner_read | fs::perms::group_read);
    fs::create_directory(races / "x.fpl");
    fs::create_directory(races / ".x.fpl");
    fs::create_directory(races / "ro.fpl");
    fs::permissions(races / "ro.fpl", fs::perms::owner_read | fs::perms::owner_exec);
    // The target is never created. The scan must still list this link, as a plain file (32), while
    // linked.fpl takes the folder attribute (16) of what it points to.
    fs::create_symlink(races / "gone", races / "dangling.fpl");
    fs::create_symlink(races / "x.fpl", races / "linked.fpl");
    // Holds ".fpl" in the middle of its name only, so a match that looked anywhere in the name
    // would wrongly include it.
    prefix.writeFile("C:\\Condor3\\RaceResults\\notes.fpl.txt", "a");
  }
  FakeWinePrefix prefix;
  fs::path races;
};

TEST_F(DirScan, OpenFilterGivesEveryMatchWithItsAttributes) {
  const auto found = byName(scanFolder(races, "*.fpl"));
  // The numbers are Windows attribute bits: 1 read-only, 2 hidden, 16 folder, 32 archive. A
  // leading dot counts as hidden, so .x.fpl gives 16 + 2 = 18. Whole maps are compared, so an
  // extra entry fails as well as a missing one.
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

// The ending is compared without regard to letter case, and only at the end of a name.
TEST_F(DirScan, TheEndingMatchesInAnyLetterCase) {
  const auto all = byName(scanFolder(races, "*.fpl"));
  for (const char* wildcard : {"*.FPL", "*.Fpl", "*.fPl"}) {
    SCOPED_TRACE(wildcard);
    EXPECT_EQ(byName(scanFolder(races, wildcard)), all);
  }
  EXPECT_EQ(all.count("notes.fpl.txt"), 0u);
  EXPECT_EQ(all.count("Race 1 on 2026.06.10.csv"), 0u);
}

TEST_F(DirScan, MissingOrOddFoldersGiveNothing) {
  // In turn: a folder that is not there, one missing below a real folder, a path on another drive,
  // a regular file in place of a folder, and an empty path.
  for (const fs::path& folder :
       {prefix.hostPath("C:\\Condor3\\Missing"), races / "x.fpl" / "missing",
        platform::toHostPath(prefix.host(), "Z:\\nowhere"), races / "locked.fpl", fs::path()}) {
    SCOPED_TRACE(folder.string());
    EXPECT_TRUE(scanFolder(folder, "*.fpl").empty());
  }
}

TEST_F(DirScan, FolderWithTrailingSeparatorAndRelativeFolders) {
  const auto all = byName(scanFolder(races, "*.fpl"));
  // If the plain scan found nothing, the comparisons below would hold for empty results and prove
  // nothing.
  ASSERT_FALSE(all.empty());
  // The race folder comes mapped from "<folder>\", which ends in a separator.
  EXPECT_EQ(byName(scanFolder(platform::toHostPath(prefix.host(), "C:\\Condor3\\RaceResults\\"),
                              "*.fpl")),
            all);
  const auto old = fs::current_path();
  // The current folder belongs to the whole process, so it is put back at the end. The checks in
  // between are EXPECTs, which let a failing test run on to that line; an ASSERT would return
  // before it.
  fs::current_path(races);
  EXPECT_EQ(byName(scanFolder(".", "*.fpl")), all);
  fs::current_path(races.parent_path());
  EXPECT_EQ(byName(scanFolder("RaceResults", "*.FPL")), all);
  fs::current_path(old);
}

}  // namespace
