// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include "races/race_list.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "races/text_positions.h"
#include "support/temp_dir.h"
#include "support/unopenable_file.h"
#include "text/ini_lookup.h"

namespace {

// Pins down how a race's row is read from its flight plan: the date cut out of the file name, the
// one-based search and copy of text, the three summary texts and their encodings, and the row read
// from disk. The summary tests hand bytes in memory to the ini lookup and pass the result to
// readRaceSummary, while the row tests go through real files, where a plan can also fail to open
// or be too large. Tests with several cases walk a table and name the running case with
// SCOPED_TRACE.
struct DateCase {
  const char* name;
  const char* fileName;
  const char* expected;
};

TEST(RaceDateText, CutsTheTenBytesAfterTheFirstOn) {
  // With p as the one-based place of the first "on ", the date starts at byte p + 3. In "Race
  // 157438007 on 2026.06.10.fpl" p is 16, so bytes 19 to 28 are taken. Without a marker p is 0,
  // which gives byte 3.
  const DateCase cases[] = {
      {"simulator's own name", "Race 157438007 on 2026.06.10.fpl", "2026.06.10"},
      {"another date form", "Alpine cup on 2025-03-14.fpl", "2025-03-14"},
      {"first 'on ' ends a word", "Tron on 1.fpl", "on 1.fpl"},
      {"no 'on ': bytes 3 to 12", "Race.fpl", "ce.fpl"},
      {"upper-case ON is not the marker", "Cup ON 2025.fpl", "p ON 2025."},
      {"name ends right after the marker", "x on ", ""},
      {"name shorter than three bytes", "ab", ""},
      {"empty name", "", ""},
      {"'on' without its blank", "Moonrace.fpl", "onrace.fpl"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(races::raceDateText(c.fileName), c.expected);
  }
}

TEST(TextPositions, CountFromOneAndAnswerZeroWhenAbsent) {
  EXPECT_EQ(races::findFrom("abcabc", "bc"), 2);
  // The search starts at byte 3, past the match at 2, and the answer still counts from the start
  // of the text.
  EXPECT_EQ(races::findFrom("abcabc", "bc", 3), 5);
  EXPECT_EQ(races::findFrom("abcabc", "bc", 0), 0);  // a search from position 0 finds nothing
  EXPECT_EQ(races::findFrom("abc", "x"), 0);
  EXPECT_EQ(races::findFrom("abc", "c", 4), 0);
  EXPECT_EQ(races::copyBytes("abcdef", 2, 3), "bcd");
  // A count that runs past the end is cut to what is there.
  EXPECT_EQ(races::copyBytes("abcdef", 5, 10), "ef");
  EXPECT_EQ(races::copyBytes("abcdef", 7, 1), "");
  EXPECT_EQ(races::copyBytes("abcdef", 2, -1), "");
}

TEST(RaceSummary, ReadsTheThreeKeysWithPlaceholdersForMissingOnes) {
  const auto plan = text::IniLookup::fromBytes(
      "[Task]\r\nLandscape=\r\nCount=3\r\n[Plane]\r\nClass=Club\r\n"
      "[Description]\r\nText=Caf\xE9 \x80 race\r\n");
  const auto summary = races::readRaceSummary(plan);
  EXPECT_EQ(summary.landscape, "");  // present but empty stays empty
  EXPECT_EQ(summary.planeClass, "Club");
  EXPECT_EQ(summary.description, "Caf\u00e9 \u20ac race");

  const auto empty = races::readRaceSummary(text::IniLookup::fromBytes("not an ini file"));
  EXPECT_EQ(empty.landscape, "---");
  EXPECT_EQ(empty.planeClass, "---");
  EXPECT_EQ(empty.description, "---");
}

TEST(RaceSummary, ConvertsAnAlreadyUtf8DescriptionAgain) {
  const auto plan = text::IniLookup::fromBytes("[Description]\nText=\xC3\xA9t\xC3\xA9\n");
  EXPECT_EQ(races::readRaceSummary(plan).description, "\u00c3\u00a9t\u00c3\u00a9");
}

// Every view shows a plan's names as UTF-8: a name stored in UTF-8 as it is, any other as the
// Windows-1252 the simulator writes; the landscape's folder keeps the name's own bytes.
TEST(RaceSummary, NamesComeAsUtf8AndTheLandscapeFolderAsStored) {
  // In the mixed case the last byte, E9, opens a sequence that never ends, so even the valid pair
  // C3 A3 before it is read as two Windows-1252 characters. Some literals are split because a hex
  // escape would otherwise take the following "ba" as more digits.
  const struct {
    const char* name;
    std::string landscape;
    std::string planeClass;
    std::string shownLandscape;
    std::string shownClass;
    std::string folder;
  } cases[] = {
      {"windows-1252",
       "Para\xED"
       "ba",
       "Cl\xE1sica", "Para\u00edba", "Cl\u00e1sica",
       "Para\xED"
       "ba"},
      {"utf-8", "S\xC3\xA3o Paulo", "Cl\xC3\xA1sica", "S\u00e3o Paulo", "Cl\u00e1sica",
       "S\xC3\xA3o Paulo"},
      {"mixed: a byte that is not UTF-8 makes the whole name Windows-1252", "S\xC3\xA3o Jos\xE9",
       "\x80 \xE2\x82\xAC", "S\u00c3\u00a3o Jos\u00e9", "\u20ac \u00e2\u201a\u00ac",
       "S\xC3\xA3o Jos\xE9"},
      {"ascii", "AA3", "Club", "AA3", "Club", "AA3"},
      {"windows-1252 undefined byte", "\x81", "\x9D", "\u0081", "\u009d", "\x81"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto summary = races::readRaceSummary(text::IniLookup::fromBytes(
        "[Task]\r\nLandscape=" + c.landscape + "\r\n[Plane]\r\nClass=" + c.planeClass + "\r\n"));
    EXPECT_EQ(summary.landscape, c.shownLandscape);
    EXPECT_EQ(summary.planeClass, c.shownClass);
    EXPECT_EQ(summary.landscapeFolder(), c.folder);
    EXPECT_EQ(summary.description, "---");
  }
}

// The one reading of a row, for the load, the list's update and the command line alike: the texts,
// or, for a plan that exists but cannot be read, the reader's failure (which names the file).
TEST(RaceRow, ReadsTheTextsOrSaysWhyThePlanCannotBeRead) {
  namespace fs = std::filesystem;
  testing_support::TempDir folder;
  const fs::path plan = folder.path() / "Cup.fpl";
  std::ofstream(plan, std::ios::binary) << "[Task]\r\nLandscape=AA3\r\n[Plane]\r\nClass=Club\r\n";
  const fs::path missing = folder.path() / "Gone.fpl";
  const fs::path lockedPlan = folder.path() / "Locked.fpl";
  const testing_support::UnopenableFile locked(lockedPlan);
  ASSERT_TRUE(locked.made());
  const fs::path large = folder.path() / "Large.fpl";
  std::ofstream(large, std::ios::binary).close();
  // 32 << 20 is 33554432 bytes, and the extra one makes 33554433. Resizing sets the length without
  // the test having to write that much.
  fs::resize_file(large, (std::uintmax_t{32} << 20) + 1);  // one byte over the readers' cap

  const struct {
    const char* name;
    fs::path file;
    bool read;
    const char* landscape;
    const char* reason;  // a part of it
  } cases[] = {
      {"a plan", plan, true, "AA3", ""},
      {"a plan that is gone reads as empty", missing, true, "---", ""},
      {"a plan no one can open", lockedPlan, false, "", "Locked.fpl"},
      {"a plan over the cap", large, false, "", "file too large"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const races::RaceRowRead row = races::readRaceRow(c.file);
    // An assertion that stops the test, since the lines below dereference the summary or the
    // failure that this result promises.
    ASSERT_EQ(row.summary.has_value(), c.read);
    if (c.read) {
      EXPECT_EQ(row.summary->landscape, c.landscape);
      EXPECT_FALSE(row.failure);
    } else {
      ASSERT_TRUE(row.failure);
      EXPECT_EQ(row.failure->operation, text::Operation::OpenFile);
      EXPECT_EQ(row.failure->hostPath, c.file);
      EXPECT_NE(row.failure->text().find(c.reason), std::string::npos) << row.failure->text();
    }
    EXPECT_FALSE(row.length);  // asked for the summary only
  }
}

TEST(RaceRow, WithItsLengthWhenAsked) {
  const races::RaceRowRead row =
      races::readRaceRow(THERMALOG_TEST_FIXTURES "/fpl/downloads_LakeKeepitC3_213km_6tp.fpl",
                         races::RowDetail::WithLength);
  ASSERT_TRUE(row.summary);
  EXPECT_EQ(row.summary->landscape, "LakeKeepitC3");
  ASSERT_TRUE(row.length);
  // The legs add up to 213.6. The text and the number are both checked, and the number is compared
  // exactly, so it must already be rounded to one decimal.
  EXPECT_EQ(races::kilometresText(row.length->metres()), "213.6");  // 51.8 + 52.9 + 81.4 + 27.5
  EXPECT_EQ(races::kilometresShown(row.length->metres()), 213.6);
}

}  // namespace
