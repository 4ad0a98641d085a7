// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include "races/race_list.h"

#include <gtest/gtest.h>

#include "races/text_positions.h"
#include "text/ini_lookup.h"

namespace {

// Checks the text rules behind a race's row: the date cut out of the file name, the search and
// copy by positions that count from 1, and the three texts read from a flight plan. All of it
// works on bytes in memory, without files or a window.
struct DateCase {
  const char* name;
  const char* fileName;
  const char* expected;
};

TEST(RaceDateText, CutsTheTenBytesAfterTheFirstOn) {
  // In the first name the marker is at byte 16, so the date is bytes 19 to 28. Without a marker
  // the position is 0, and 0 + 3 gives the start at byte 3.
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
  EXPECT_EQ(races::findFrom("abcabc", "bc", 3), 5);
  EXPECT_EQ(races::findFrom("abcabc", "bc", 0), 0);  // a search from position 0 finds nothing
  EXPECT_EQ(races::findFrom("abc", "x"), 0);
  EXPECT_EQ(races::findFrom("abc", "c", 4), 0);
  EXPECT_EQ(races::copyBytes("abcdef", 2, 3), "bcd");
  // A count beyond the end is cut to what is left, here 2 bytes instead of 10.
  EXPECT_EQ(races::copyBytes("abcdef", 5, 10), "ef");
  EXPECT_EQ(races::copyBytes("abcdef", 7, 1), "");
  EXPECT_EQ(races::copyBytes("abcdef", 2, -1), "");
}

TEST(RaceSummary, ReadsTheThreeKeysWithPlaceholdersForMissingOnes) {
  // The bytes E9 and 80 are é and the euro sign in Windows-1252, and the summary holds them as
  // UTF-8.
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
  // Each byte is converted by itself, so the two bytes of one é become two characters.
  const auto plan = text::IniLookup::fromBytes("[Description]\nText=\xC3\xA9t\xC3\xA9\n");
  EXPECT_EQ(races::readRaceSummary(plan).description, "\u00c3\u00a9t\u00c3\u00a9");
}

}  // namespace
