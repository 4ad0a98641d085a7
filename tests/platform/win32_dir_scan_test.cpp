// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
// The Win32 directory scan on entries whose Windows attributes were set with SetFileAttributesW.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/dir_scan.h"
#include "support/temp_dir.h"
#include "win32_test_util.h"

namespace {

namespace fs = std::filesystem;
using platform::DirEntry;
using platform::scanFolder;
using testing_support::win32::runningUnderWine;
using testing_support::win32::utf8;

std::map<std::string, std::uint32_t> byName(const std::vector<DirEntry>& entries) {
  std::map<std::string, std::uint32_t> result;
  for (const auto& entry : entries) {
    EXPECT_TRUE(result.emplace(entry.name, entry.attributes).second) << "twice: " << entry.name;
  }
  return result;
}

std::vector<std::string> sortedNames(const std::vector<DirEntry>& entries) {
  std::vector<std::string> names;
  for (const auto& entry : entries) {
    names.push_back(entry.name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

class Win32DirScan : public testing::Test {
 protected:
  Win32DirScan() {
    for (const char* name :
         {"Race 1 on 2026.06.10.fpl", "Race 1 on 2026.06.10.csv", "UPPER.FPL", "Mixed.FpL",
          "hidden.fpl", "locked.fpl", "system.fpl", "normal.fpl", ".dot.fpl", "notes.fpl.txt"}) {
      dir.write(fs::path("RaceResults") / name, "a");
    }
    for (const char* name : {"x.fpl", "archived.fpl", "hidden folder.fpl"}) {
      dir.makeDir(fs::path("RaceResults") / name);
    }
    setAttributes("hidden.fpl", FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE);
    setAttributes("locked.fpl", FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_ARCHIVE);
    setAttributes("system.fpl", FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE);
    setAttributes("normal.fpl", FILE_ATTRIBUTE_NORMAL);
    setAttributes("archived.fpl", FILE_ATTRIBUTE_ARCHIVE);
    setAttributes("hidden folder.fpl", FILE_ATTRIBUTE_HIDDEN);
  }
  ~Win32DirScan() override {
    // Read-only, hidden and system entries would keep the temporary folder from going.
    for (const auto& entry : fs::directory_iterator(races)) {
      SetFileAttributesW(entry.path().c_str(), FILE_ATTRIBUTE_NORMAL);
    }
  }

  void setAttributes(const char* name, DWORD attributes) {
    ASSERT_TRUE(SetFileAttributesW((races / name).c_str(), attributes)) << name;
  }

  testing_support::TempDir dir;
  const fs::path races = dir.path() / "RaceResults";
};

// What Wine reports differs from Windows in three places, chosen below by runningUnderWine(). Wine
// derives the set from the Unix file and keeps only hidden and system of what SetFileAttributesW
// gives it (in the user.DOSATTRIB extended attribute): every file carries the archive bit, a folder
// never does, and a name starting with "." is hidden.
struct Expected {
  std::uint32_t normalFile;
  std::uint32_t archivedFolder;
  std::uint32_t dotFile;
};
Expected expectedHere() {
  if (runningUnderWine()) {
    return {32, 16, 32 + 2};
  }
  return {128, 16 + 32, 32};  // FILE_ATTRIBUTE_NORMAL is reported alone on Windows
}

TEST_F(Win32DirScan, OpenFilterGivesEveryMatchWithItsAttributes) {
  const Expected here = expectedHere();
  const std::map<std::string, std::uint32_t> expected = {
      {"Race 1 on 2026.06.10.fpl", 32},
      {"UPPER.FPL", 32},
      {"Mixed.FpL", 32},
      {"hidden.fpl", 32 + 2},
      {"locked.fpl", 32 + 1},
      {"system.fpl", 32 + 4},
      {"normal.fpl", here.normalFile},
      {".dot.fpl", here.dotFile},
      {"x.fpl", 16},
      {"archived.fpl", here.archivedFolder},
      {"hidden folder.fpl", 16 + 2},
  };
  EXPECT_EQ(byName(scanFolder(races, "*.fpl")), expected);
}

// "*.fpl" is also matched against the 8.3 short names of longer names: x.fpl2 and x.fplx are
// found through theirs. Wine always makes short names (hashed, like X~~~~O0E.FPL) and matches
// them as Windows does; Windows makes them (X~1.FPL) only where 8.3 names are enabled on the
// volume, so there the expectation follows the short names the volume has. The list relies only
// on names ending in ".fpl"; the rest is the platform's.
TEST_F(Win32DirScan, WildcardAlsoMatchesShortNames) {
  dir.write("RaceResults\\x.fpl2", "a");
  dir.write("RaceResults\\x.fplx", "a");
  dir.write("RaceResults\\a long name of a race.fpl", "a");
  std::vector<std::string> expected = {".dot.fpl",
                                       "Mixed.FpL",
                                       "Race 1 on 2026.06.10.fpl",
                                       "UPPER.FPL",
                                       "a long name of a race.fpl",
                                       "archived.fpl",
                                       "hidden folder.fpl",
                                       "hidden.fpl",
                                       "locked.fpl",
                                       "normal.fpl",
                                       "system.fpl",
                                       "x.fpl"};
  for (const char* longer : {"x.fpl2", "x.fplx"}) {
    wchar_t shortName[MAX_PATH];
    const DWORD length = GetShortPathNameW((races / longer).c_str(), shortName, MAX_PATH);
    const std::wstring text(shortName, length < MAX_PATH ? length : 0);
    const bool shortNameMatches =
        text.size() > 4 && _wcsicmp(text.c_str() + text.size() - 4, L".fpl") == 0;
    if (runningUnderWine()) {
      EXPECT_TRUE(shortNameMatches) << longer;
    }
    if (shortNameMatches) {
      expected.push_back(longer);
    }
  }
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(sortedNames(scanFolder(races, "*.fpl")), expected);
}

TEST_F(Win32DirScan, TheEndingMatchesInAnyLetterCase) {
  const auto all = byName(scanFolder(races, "*.fpl"));
  EXPECT_EQ(byName(scanFolder(races, "*.FPL")), all);
  EXPECT_EQ(byName(scanFolder(races, "*.Fpl")), all);
  EXPECT_EQ(all.count("notes.fpl.txt"), 0u);
  EXPECT_EQ(all.count("Race 1 on 2026.06.10.csv"), 0u);
}

TEST_F(Win32DirScan, FolderWithTrailingSeparatorForwardSlashesAndRelativeFolders) {
  const auto all = byName(scanFolder(races, "*.fpl"));
  ASSERT_FALSE(all.empty());
  std::wstring slashed = races.wstring() + L"/";
  std::replace(slashed.begin(), slashed.end(), L'\\', L'/');
  EXPECT_EQ(byName(scanFolder(fs::path(slashed), "*.fpl")), all);
  EXPECT_EQ(byName(scanFolder(races.wstring() + L"\\", "*.fpl")), all);
  const auto old = fs::current_path();
  fs::current_path(dir.path());
  EXPECT_EQ(byName(scanFolder("RaceResults", "*.FPL")), all);
  fs::current_path(races);
  EXPECT_EQ(byName(scanFolder(".", "*.fpl")), all);
  fs::current_path(old);
}

TEST_F(Win32DirScan, MissingOrOddFoldersGiveNothing) {
  for (const fs::path& missing : {races / "Missing", races / "x.fpl" / "missing",
                                  races / "locked.fpl", fs::path("---") / "RaceResults"}) {
    SCOPED_TRACE(utf8(missing));
    EXPECT_TRUE(scanFolder(missing, "*.fpl").empty());
  }
}

}  // namespace
