// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

#include "support/temp_dir.h"
#include "support/unopenable_file.h"
#include "text/ini_lookup.h"
#include "text/text_file.h"

namespace {

// Checks text::IniLookup on real paths: what it reads from flight plan fixtures, and what it does
// when the path leads to no ordinary readable file. Two tables of expected answers drive the first
// tests, and the text table is run again over copies with other line ends and encodings. The later
// tests build their own entries in a temporary folder and fix the border between two outcomes. A
// path that is missing, dangling or no regular file reads as empty and gives the caller's default,
// while a file that exists but cannot be opened, or is too large, throws.
constexpr const char* kDefault = "---";
const std::string kFixtures = THERMALOG_TEST_FIXTURES "/fpl/";

struct PlanText {
  const char* file;
  const char* section;
  const char* key;
  const char* expected;
};

// kDefault as the expected text means the key must not be found, while "" means it is there with
// an empty value; the plan with five turn points has a row of each kind. The row with "task" and
// "taskname" in lower case checks that names match without regard to ASCII case.
const PlanText kPlanTexts[] = {
    {"race_Slovenia3_6tp.fpl", "Task", "Landscape", "Slovenia3"},
    {"race_Slovenia3_6tp.fpl", "Plane", "Class", "15-meter"},
    {"race_Slovenia3_6tp.fpl", "Description", "Text", "100 km of evening ridge riding"},
    {"race_Slovenia3_6tp.fpl", "Task", "TPName2", "Nanos Tv Stolp"},
    {"race_Slovenia3_6tp.fpl", "Task", "Class", kDefault},
    {"condorclub_race_AA3_pz1_6tp.fpl", "Task", "Landscape", "AA3"},
    {"condorclub_race_AA3_pz1_6tp.fpl", "Plane", "Class", "All"},
    {"condorclub_race_AA3_pz1_6tp.fpl", "Description", "Text",
     "--- Task #AXUBEC found on www.condor.club"},
    {"condorclub_race_AA3_pz1_6tp.fpl", "Task", "TPName3", "Schluderns Caste"},
    {"race_AA3_5tp_starttype1.fpl", "Description", "Text", ""},
    {"race_AA3_5tp_starttype1.fpl", "Task", "TPName4", "Wildberg"},
    {"race_AA3_5tp_starttype1.fpl", "Task", "TPName5", kDefault},
    {"downloads_LakeKeepitC3_213km_6tp.fpl", "Task", "Landscape", "LakeKeepitC3"},
    {"downloads_LakeKeepitC3_213km_6tp.fpl", "Plane", "Class", "15-meter"},
    {"downloads_LakeKeepitC3_213km_6tp.fpl", "Description", "Text",
     "Virtual Gliding #3052 --- Task #ENYBEC found on www.condor.club"},
    {"downloads_LakeKeepitC3_213km_6tp.fpl", "Task", "TPName5", "LK14"},
    {"downloads_LakeKeepitC3_213km_6tp.fpl", "task", "taskname", "VG3052_LakeKepitC3_213km_15m"},
    {"downloads_LakeKeepitC3_213km_6tp.fpl", "Version", "Condor version", "3100"},
};

struct PlanInteger {
  const char* file;
  const char* section;
  const char* key;
  std::int32_t expected;
};

// The test passes -1 as the default, so -1 here means the value was refused as a number. The other
// rows expect positive numbers and cannot pass by way of the default.
const PlanInteger kPlanIntegers[] = {
    {"race_Slovenia3_6tp.fpl", "Task", "Count", 6},
    {"race_AA3_5tp_starttype1.fpl", "Task", "Count", 5},
    {"downloads_LakeKeepitC3_213km_6tp.fpl", "Task", "TaskID", 28125},
    {"downloads_LakeKeepitC3_213km_6tp.fpl", "Version", "Condor version", 3100},
    // A decimal fraction is no integer.
    {"race_Slovenia3_6tp.fpl", "GameOptions", "RaceStartDelay", -1},
    {"race_Slovenia3_6tp.fpl", "Task", "Landscape", -1},
};

TEST(IniLookupFile, ReadsRealFlightPlans) {
  for (const auto& c : kPlanTexts) {
    SCOPED_TRACE(std::string(c.file) + " " + c.section + "/" + c.key);
    const text::IniLookup lookup(kFixtures + c.file);
    EXPECT_EQ(lookup.readText(c.section, c.key, kDefault), c.expected);
  }
  for (const auto& c : kPlanIntegers) {
    SCOPED_TRACE(std::string(c.file) + " " + c.section + "/" + c.key);
    const text::IniLookup lookup(kFixtures + c.file);
    EXPECT_EQ(lookup.readInteger(c.section, c.key, -1), c.expected);
  }
}

// The search goes on behind the inserted text. When "\n" becomes "\n\r", a search from the same
// place would find the new "\n" again and never end. from must not be empty, since an empty text
// is found at every position.
std::string replaceAll(std::string s, const std::string& from, const std::string& to) {
  for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size())) {
    s.replace(at, from.size(), to);
  }
  return s;
}

// Puts the little-endian byte-order mark first, then each byte as the low half of a unit with a
// zero high half. This holds for ASCII only: the bytes of a longer UTF-8 sequence would each
// become a character of their own.
std::string toUtf16Le(const std::string& ascii) {
  std::string out = "\xFF\xFE";
  for (const char c : ascii) {
    out += c;
    out += '\0';
  }
  return out;
}

TEST(IniLookupFile, OtherLineEndsAndEncodingsGiveTheSameAnswers) {
  testing_support::TempDir dir;
  for (const auto& c : kPlanTexts) {
    const std::string original = testing_support::readAll(kFixtures + c.file);
    // An empty fixture would let the rows that expect kDefault pass without testing anything.
    ASSERT_FALSE(original.empty()) << c.file;
    // "LF CR" is built from this text and not from the original, where replacing the "\n" of each
    // "\r\n" would leave "\r\n\r".
    const std::string lf = replaceAll(original, "\r\n", "\n");
    const struct {
      const char* name;
      std::string bytes;
    } variants[] = {
        {"CR only", replaceAll(original, "\r\n", "\r")},
        {"LF only", lf},
        {"LF CR", replaceAll(lf, "\n", "\n\r")},
        {"UTF-8 mark", "\xEF\xBB\xBF" + original},
        {"UTF-16 LE", toUtf16Le(original)},
    };
    for (const auto& variant : variants) {
      SCOPED_TRACE(std::string(variant.name) + " " + c.file + " " + c.section + "/" + c.key);
      const text::IniLookup lookup(dir.write("plan.fpl", variant.bytes));
      EXPECT_EQ(lookup.readText(c.section, c.key, kDefault), c.expected);
    }
  }
}

TEST(IniLookupFile, MissingPathGivesAnEmptyReader) {
  testing_support::TempDir dir;
  dir.write("plan.fpl", "[A]\nk=1\n");
  // The three paths fail in different ways: no such file, no such folder, and a path that goes on
  // below a regular file. plan.fpl does hold k=1 in [A], so a reader that fell back to the parent
  // path would give 1 instead of the defaults.
  const std::filesystem::path paths[] = {
      dir.path() / "missing.fpl",
      dir.path() / "missing" / "plan.fpl",
      dir.path() / "plan.fpl" / "below-a-file.fpl",
  };
  for (const auto& path : paths) {
    SCOPED_TRACE(path.string());
    const text::IniLookup lookup(path);
    EXPECT_EQ(lookup.readText("A", "k", kDefault), kDefault);
    EXPECT_EQ(lookup.readInteger("A", "k", -9), -9);
  }
}

#ifndef _WIN32
// A link that resolves to nothing names no file, whether it points nowhere or at itself.
TEST(IniLookupFile, LinkThatLeadsNowhereGivesAnEmptyReader) {
  testing_support::TempDir dir;
  std::filesystem::create_symlink("nowhere.fpl", dir.path() / "dangling.fpl");
  std::filesystem::create_symlink("loop.fpl", dir.path() / "loop.fpl");
  // These two name each other, so following either never arrives. The loop below needs to ask for
  // only one of them.
  std::filesystem::create_symlink("pong.fpl", dir.path() / "ping.fpl");
  std::filesystem::create_symlink("ping.fpl", dir.path() / "pong.fpl");
  for (const char* name : {"dangling.fpl", "loop.fpl", "ping.fpl"}) {
    SCOPED_TRACE(name);
    const text::IniLookup lookup(dir.path() / name);
    EXPECT_EQ(lookup.readText("A", "k", kDefault), kDefault);
  }
}

// Only regular files have content: a device that never ends or a FIFO without a writer would
// otherwise exhaust memory or hang the race list.
TEST(IniLookupFile, DevicesAndFifosReadAsEmpty) {
  testing_support::TempDir dir;
  std::filesystem::create_symlink("/dev/zero", dir.path() / "zero.fpl");
  std::filesystem::create_symlink("/dev/urandom", dir.path() / "random.fpl");
  // Must succeed for the check to mean anything: without the FIFO the name would be missing, and a
  // missing file reads as empty too.
  ASSERT_EQ(::mkfifo((dir.path() / "fifo.fpl").c_str(), 0600), 0);
  for (const char* name : {"zero.fpl", "random.fpl", "fifo.fpl"}) {
    SCOPED_TRACE(name);
    const text::IniLookup lookup(dir.path() / name);
    EXPECT_EQ(lookup.readText("A", "k", kDefault), kDefault);
    // The line reader is asked as well, since it has to refuse the same entries.
    EXPECT_TRUE(text::readTextLines(dir.path() / name).empty());
  }
}
#endif

TEST(IniLookupFile, FolderGivesAnEmptyReader) {
  testing_support::TempDir dir;
  const text::IniLookup lookup(dir.makeDir("folder.fpl"));
  EXPECT_EQ(lookup.readText("A", "k", kDefault), kDefault);
  EXPECT_EQ(lookup.readInteger("A", "k", -9), -9);
}

TEST(IniLookupFile, FileThatCannotBeOpenedThrowsNamingPathAndReason) {
  testing_support::TempDir dir;
  const auto file = dir.path() / "pilot.ini";
  // Declared after dir and so destroyed before it. On Windows the handle is then closed by the
  // time the folder is removed, which an open unshared file would prevent.
  const testing_support::UnopenableFile unopenable(file);
  if (!unopenable.made()) {
    GTEST_SKIP() << "cannot make a file that cannot be opened here";
  }
  try {
    const text::IniLookup lookup(file);
    ADD_FAILURE() << "no error for " << file;
  } catch (const std::runtime_error& error) {
    const std::string message = error.what();
    EXPECT_NE(message.find(file.string()), std::string::npos) << message;
    // The reason is compared with the text the standard library gives for the platform's own
    // errno, so the test holds no wording that differs between systems.
    EXPECT_NE(
        message.find(std::generic_category().message(testing_support::UnopenableFile::openError())),
        std::string::npos)
        << message;
  }
}

TEST(IniLookupFile, ReadsAFileOfExactlyTheCapAndRefusesOneByteMore) {
  // 32 << 20 is 33554432 bytes. The cap itself must still be read, and the refusal starts at
  // 33554433.
  constexpr std::uintmax_t kCap = std::uintmax_t{32} << 20;
  testing_support::TempDir dir;
  const auto file = dir.write("big.fpl", "[Task]\r\nLandscape=AA3\r\n");
  // Sparse: none of the 32 MiB is written.
  std::filesystem::resize_file(file, kCap);
  EXPECT_EQ(text::IniLookup(file).readText("Task", "Landscape", kDefault), "AA3");

  std::filesystem::resize_file(file, kCap + 1);
  // The message is expected to hold the path as UTF-8. u8string gives char8_t elements, which do
  // not convert to std::string as a whole, so they are copied one by one.
  const std::u8string name = file.u8string();
  const std::string expected = "Cannot open \"" + std::string(name.begin(), name.end()) +
                               "\": file too large (more than 32 MiB)";
  try {
    const text::IniLookup lookup(file);
    ADD_FAILURE() << "no error for " << file;
  } catch (const std::runtime_error& error) {
    EXPECT_EQ(error.what(), expected);
  }
}

// Unlike the missing paths above, the file is there and opens; it just holds no section.
TEST(IniLookupFile, EmptyFileGivesDefaults) {
  testing_support::TempDir dir;
  const text::IniLookup lookup(dir.write("empty.ini", ""));
  EXPECT_EQ(lookup.readText("pilot", "CN", kDefault), kDefault);
}

}  // namespace
