// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include "races/results_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One flight plan path and the results path expected for it. An empty expected text means that the
// plan has no results path.
struct PathCase {
  const char* name;
  const char* flightPlan;
  const char* expected;
};

// The extension is recognised in any letter case and always replaced by a lower-case .csv, so
// CUP.FPL gives CUP.csv. Only the end of the path counts: a.fpl.fpl keeps its first .fpl, and
// a.fpl.bak gives an empty path.
TEST(ResultsPath, ReplacesOnlyTheFileNamesExtension) {
  const PathCase cases[] = {
      {"simulator's name", "C:\\x\\RaceResults\\Race 1 on 2026.06.10.fpl",
       "C:\\x\\RaceResults\\Race 1 on 2026.06.10.csv"},
      {"upper-case extension", "C:\\x\\RaceResults\\CUP.FPL", "C:\\x\\RaceResults\\CUP.csv"},
      {"mixed case", "R\\a.Fpl", "R\\a.csv"},
      {"folder names are left alone", "C:\\old.fpl\\RaceResults\\a.fpl",
       "C:\\old.fpl\\RaceResults\\a.csv"},
      {"only the last .fpl of the name", "R\\a.fpl.fpl", "R\\a.fpl.csv"},
      {"no extension: no results file", "R\\a.fpl.bak", ""},
      {"bare extension", "R\\.fpl", "R\\.csv"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(races::resultsPathFor(c.flightPlan), c.expected);
  }
}

// Four pairs of a value and its unit are joined, at fields 6 and 7, 9 and 10, 11 and 12, and 13
// and 14, so fifteen fields become eleven columns. The sixteenth, "extra", is dropped.
TEST(ResultsRow, MapsFifteenFieldsOntoElevenColumns) {
  const std::vector<std::string> fields = {
      "1",       "Finished", "Anna Kestrel", "AK", "12",  "LS8",  "301.2", "km",
      "2:41:07", "112.3",    "km/h",         "0",  "pts", "1000", "pts",   "extra"};
  const races::ResultsRowTexts expected = {"1",          "Finished", "Anna Kestrel", "AK",
                                           "12",         "LS8",      "301.2 km",     "2:41:07",
                                           "112.3 km/h", "0 pts",    "1000 pts"};
  EXPECT_EQ(races::ResultsRow(fields), expected);
}

// A missing field counts as empty, but the blank between a pair is still added: columns 6, 8, 9
// and 10 hold " " even when the line has no fields.
TEST(ResultsRow, JoinsWithOneBlankEvenWhenFieldsAreEmptyOrMissing) {
  const races::ResultsRowTexts fromShortLine = {"1", "DNF", "", "", "", "", " ", "", " ", " ", " "};
  EXPECT_EQ(races::ResultsRow({"1", "DNF"}), fromShortLine);
  const races::ResultsRowTexts fromNothing = {"", "", "", "", "", "", " ", "", " ", " ", " "};
  EXPECT_EQ(races::ResultsRow({}), fromNothing);
}

}  // namespace

namespace {

TEST(ReadStandings, EveryLineAfterTheHeaderUpToTheShownBound) {
  struct Case {
    const char* name;
    std::string file;
    std::size_t lines;
    std::size_t rows;
    bool cut;
  };
  std::string many = "Rank\r\n";
  // The <= writes one standing more than the bound, which is just enough to make cut() true.
  for (std::size_t i = 0; i <= races::kShownStandings; ++i)
    many += "1,Finished\r\n";
  const Case cases[] = {
      {"empty file", "", 0, 0, false},
      {"header alone", "Rank,Status\r\n", 1, 0, false},
      {"two standings", "Rank,Status\r\n1,Finished\r\n2,Landed", 3, 2, false},
      {"one more than shown", many, races::kShownStandings + 2, races::kShownStandings, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const races::Standings read = races::readStandings(text::TextLines(c.file));
    // The header is counted here but not among the rows. A last line without a line end counts
    // too, so "two standings" gives 3 lines and 2 rows.
    EXPECT_EQ(read.lines, c.lines);
    EXPECT_EQ(read.rows.size(), c.rows);
    EXPECT_EQ(read.cut(), c.cut);
  }
  const races::Standings two =
      races::readStandings(text::TextLines("h\r\n1,Finished,Anna\r\n2,Landed,Jo\r\n"));
  ASSERT_EQ(two.rows.size(), 2u);
  // Row 1 is the second standing, as the header takes no row.
  EXPECT_EQ(two.rows[1][0], "2");
  EXPECT_EQ(two.rows[1][2], "Jo");
}

}  // namespace
