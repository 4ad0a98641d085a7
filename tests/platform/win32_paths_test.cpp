// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
// The Win32 folder and file tests, the environment, and names beyond ASCII through every
// operation that takes a path (the wide-character API under UTF-8 texts).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/dir_scan.h"
#include "platform/environment.h"
#include "platform/file_copy.h"
#include "platform/paths.h"
#include "platform/registry.h"
#include "support/temp_dir.h"
#include "win32_test_util.h"

namespace {

namespace fs = std::filesystem;
using platform::environmentVariable;
using platform::isFile;
using platform::isFolder;
using testing_support::readAll;
using testing_support::win32::fromUtf8;
using testing_support::win32::utf8;

class Win32Paths : public testing::Test {
 protected:
  // Only the race folder and one pilot's file are made; the cases for missing names count on
  // FlightPlans and on a pilot.ini directly in Pilots being absent.
  Win32Paths() {
    dir.makeDir("Condor3\\RaceResults");
    dir.write("Condor3\\Pilots\\Kestrel_Anna\\pilot.ini", "x");
  }
  testing_support::TempDir dir;
  const std::string base = utf8(dir.path());
};

// Asks both questions of each text, so a test that merely checks for existence would fail on the
// folder or the file, and the missing names must be refused by both.
TEST_F(Win32Paths, FolderAndFileTestsTellThemApart) {
  struct Case {
    const char* name;
    std::string text;
    bool folder;
    bool file;
  };
  // Base keeps its backslashes, so the forward slash case is a mixed path. In the case with empty
  // pilot names the doubled separator counts as one, giving Condor3\Pilots\pilot.ini, while the
  // real file lies one folder deeper. Empty text must not be taken for the current folder.
  const Case cases[] = {
      {"folder", base + "\\Condor3\\RaceResults", true, false},
      {"folder in other letter case", base + "\\condor3\\RACERESULTS", true, false},
      {"folder with a trailing separator", base + "\\Condor3\\RaceResults\\", true, false},
      {"folder with forward slashes", base + "/Condor3/RaceResults", true, false},
      {"file", base + "\\Condor3\\Pilots\\Kestrel_Anna\\pilot.ini", false, true},
      {"missing", base + "\\Condor3\\FlightPlans", false, false},
      {"below a file", base + "\\Condor3\\Pilots\\Kestrel_Anna\\pilot.ini\\x", false, false},
      {"empty pilot names", base + "\\Condor3\\Pilots\\\\pilot.ini", false, false},
      {"empty text", "", false, false},
      {"relative missing", "---\\RaceResults", false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(isFolder(platform::Host(), c.text), c.folder);
    EXPECT_EQ(isFile(platform::Host(), c.text), c.file);
  }
}

TEST_F(Win32Paths, RelativeTextsUseTheCurrentFolder) {
  const auto old = fs::current_path();
  fs::current_path(dir.path());
  // The answers are kept and checked after the current folder is restored, so no assertion can
  // leave the process in a folder about to be removed.
  const bool folder = isFolder(platform::Host(), "Condor3\\RaceResults");
  const bool file = isFile(platform::Host(), "Condor3\\Pilots\\Kestrel_Anna\\pilot.ini");
  fs::current_path(old);
  EXPECT_TRUE(folder);
  EXPECT_TRUE(file);
}

class Win32Environment : public testing::Test {
 protected:
  // Passing nullptr deletes the variable. Doing it in the destructor covers tests that an ASSERT
  // ends early, so no value reaches the next test in this process.
  ~Win32Environment() override { SetEnvironmentVariableW(L"THERMALOG_TEST_VAR", nullptr); }
};

TEST_F(Win32Environment, NamesIgnoreCaseAndValuesOfAnyLength) {
  struct Case {
    const char* name;
    std::wstring value;
    std::string expected;
  };
  // GetEnvironmentVariableW needs room for the terminating NUL: 255 characters fill a buffer of
  // 256 exactly, while 256 characters need 257 and a second, larger read. The three long values
  // use different letters, so one left over from the case before cannot pass.
  const Case cases[] = {
      {"plain", L"C:", "C:"},
      {"with equals signs", L"value=with=equals", "value=with=equals"},
      {"beyond ASCII", L"D:\\Caf\u00e9 \u4e2d \U0001F600",
       "D:\\Caf\xc3\xa9 \xe4\xb8\xad \xf0\x9f\x98\x80"},
      // Around the 256 characters the first buffer holds.
      {"255 characters", std::wstring(255, L'a'), std::string(255, 'a')},
      {"256 characters", std::wstring(256, L'b'), std::string(256, 'b')},
      {"5000 characters", std::wstring(5000, L'c'), std::string(5000, 'c')},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Sets the variable in the process environment that Win32 reads; the copy getenv uses in the C
    // runtime is not updated by this call.
    ASSERT_TRUE(SetEnvironmentVariableW(L"THERMALOG_TEST_VAR", c.value.c_str()));
    EXPECT_EQ(
        environmentVariable("THERMALOG_TEST_VAR", platform::RegistrySnapshot(platform::Host())),
        c.expected);
    EXPECT_EQ(
        environmentVariable("thermalog_Test_var", platform::RegistrySnapshot(platform::Host())),
        c.expected);
  }
}

TEST_F(Win32Environment, UnsetOrEmptyGivesEmptyText) {
  // Unset and empty are separate states in Windows, yet GetEnvironmentVariableW returns length 0
  // for both. Each state is set up here, and both must come back as empty text.
  SetEnvironmentVariableW(L"THERMALOG_TEST_VAR", nullptr);
  EXPECT_EQ(environmentVariable("THERMALOG_TEST_VAR", platform::RegistrySnapshot(platform::Host())),
            "");
  ASSERT_TRUE(SetEnvironmentVariableW(L"THERMALOG_TEST_VAR", L""));
  EXPECT_EQ(environmentVariable("THERMALOG_TEST_VAR", platform::RegistrySnapshot(platform::Host())),
            "");
  EXPECT_EQ(environmentVariable("", platform::RegistrySnapshot(platform::Host())), "");
}

// Folder and file names with an accented letter, a CJK character and one outside the Basic
// Multilingual Plane (a UTF-16 surrogate pair), given as UTF-8 texts.
TEST(Win32NonAscii, NamesGoThroughEveryOperation) {
  const char* folderName = "Caf\xc3\xa9 \xe4\xb8\xad \xf0\x9f\x98\x80";
  // A hex escape takes in as many hex digits as follow it. The g after \xa9 ends it, but a letter
  // from a to f there would need the literal split in two.
  const char* raceName = "R\xc3\xa9gate \xe4\xb8\xad on 2026-06-10 \xf0\x9f\x98\x80.fpl";
  const char* copyName = "Copie \xf0\x9f\x98\x80.fpl";
  testing_support::TempDir dir;
  // Converted explicitly, so the name does not depend on how the library reads narrow text on
  // Windows.
  const fs::path folder = dir.path() / fromUtf8(folderName);
  ASSERT_TRUE(fs::create_directory(folder));
  const std::string folderText = utf8(dir.path()) + "\\" + folderName;
  // Checks the conversion both ways first; if it lost a character, the later checks would be about
  // another folder.
  EXPECT_EQ(utf8(folder), folderText);
  dir.write(folder / fromUtf8(raceName), "race");

  const std::string raceText = folderText + "\\" + raceName;
  EXPECT_TRUE(isFolder(platform::Host(), folderText));
  EXPECT_FALSE(isFile(platform::Host(), folderText));
  EXPECT_TRUE(isFile(platform::Host(), raceText));
  EXPECT_FALSE(isFolder(platform::Host(), raceText));

  const auto entries =
      platform::scanFolder(platform::toHostPath(platform::Host(), folderText), "*.fpl");
  // Has to be an ASSERT, because the next line reads the first entry.
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].name, raceName);

  ASSERT_TRUE(
      platform::copyHostFile(platform::toHostPath(platform::Host(), raceText),
                             platform::toHostPath(platform::Host(), folderText + "\\" + copyName)));
  EXPECT_EQ(readAll(folder / fromUtf8(copyName)), "race");
  // The race and its copy, which shows that the copy landed in the same folder under a name the
  // scan can find.
  EXPECT_EQ(
      platform::scanFolder(platform::toHostPath(platform::Host(), folderText), "*.fpl").size(), 2u);
}

}  // namespace
