// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include "races/logbook_rows.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "support/temp_dir.h"
#include "text/text_file.h"

namespace {

namespace fs = std::filesystem;

// Reads folders of flight plans and results files into logbook rows and checks what each row
// holds, among it the line of the results that belongs to the pilot. The first tests read one
// shared fixture folder as the pilot `kAnna`; the others write a temporary folder, or parse
// results text in memory. `Seen` narrows a row to the fields compared, so that a whole race is one
// expected value. The tests only read the shared constants, so they can run in any order.
const fs::path kFolder = THERMALOG_TEST_FIXTURES "/logbook";
const races::PilotNames kAnna{"Anna", "Kestrel", "AK"};

// The fields of a row a pilot reads, in one comparable value.
struct Seen {
  std::string date;
  std::string landscape;
  std::string planeClass;
  std::string glider;
  std::optional<double> taskKm;
  std::optional<int> turnpoints;
  // Empty when the race has no results file (Race 5), which is not the same as a field of zero. It
  // does not depend on the pilot: Race 4 has a field of 2 without a line of theirs.
  std::optional<std::size_t> field;
  bool withYou;
  std::optional<int> place;
  std::optional<std::string> status;
  std::optional<double> distanceKm;
  std::optional<std::string> time;
  // The same span as `time`, as a number: "01:12:00" is 1 * 3600 + 12 * 60 = 4320.
  std::optional<double> seconds;
  std::optional<double> speedKmh;
  std::optional<double> penalty;
  std::optional<double> score;

  // Compares the doubles exactly, with no tolerance, so an expected 68.3 must be the very double
  // the reader yields.
  bool operator==(const Seen&) const = default;
};

// The braces fill `Seen` by position, so this order must follow its members. Two neighbours of one
// type, such as `date` and `landscape`, could be swapped here and still compile.
Seen seen(const races::LogbookRow& row) {
  return {row.date,    row.landscape, row.planeClass, row.glider, row.taskKm,     row.turnpoints,
          row.field,   row.withYou,   row.place,      row.status, row.distanceKm, row.time,
          row.seconds, row.speedKmh,  row.penalty,    row.score};
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of `Seen`;
// without it a failed comparison would print raw bytes.
void PrintTo(const Seen& s, std::ostream* out) {
  // Serves the optionals of int, size_t and double alike. std::to_string gives a double six
  // decimals, so two values that differ further down print the same although they compare unequal.
  const auto number = [](const auto& value) {
    return value ? std::to_string(*value) : std::string("none");
  };
  *out << s.date << " | " << s.landscape << " | " << s.planeClass << " | " << s.glider << " | "
       << number(s.taskKm) << " | " << number(s.turnpoints) << " | " << number(s.field) << " | "
       << s.withYou << " | " << number(s.place) << " | " << s.status.value_or("none") << " | "
       << number(s.distanceKm) << " | " << s.time.value_or("none") << " | " << number(s.seconds)
       << " | " << number(s.speedKmh) << " | " << number(s.penalty) << " | " << number(s.score);
}

TEST(LogbookRows, ReadsEachRaceOfTheFolderWithThePilotsOwnLine) {
  struct Case {
    const char* name;
    Seen expected;
  };
  // The loop below pairs case and row by index, so the table stands in the order readLogbook
  // returns the races, and a fixture added to the folder needs its entry at the matching place.
  const Case cases[] = {
      {"Race 1 on 2026.06.10.fpl",  // found by name, the task and its start from the plan
       {"2026.06.10", "AA3", "Standard", "LS8", 120.0, 2, 3, true, 2, "Finished", 120.0, "01:12:00",
        4320.0, 100.0, 0.0, 950.0}},
      {"Race 2 on 2026.06.20.fpl",  // "Kestrel_A" is found by the CN alone
       {"2026.06.20", "AA3", "Standard", "LS8", 120.0, 2, 4, true, 1, "Finished", 120.0, "01:00:00",
        3600.0, 120.0, 0.0, 1000.0}},
      {"Race 3 on 2026.07.02.fpl",  // its results file is named ".CSV"
       {"2026.07.02", "Slovenia3", "Club", "ASW 28", 60.0, 1, 3, true, 3, "Landed", 45.5,
        "00:40:00", 2400.0, 68.3, 10.0, 200.5}},
      {"Race 4 on 2026.07.15.fpl",  // results without the pilot: the field, nothing of theirs
       {"2026.07.15", "Slovenia3", "Club", "ASW 28", 60.0, 1, 2, false, std::nullopt, std::nullopt,
        std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt}},
      {"Race 5 on 2027.01.05.fpl",  // no results, no positions; a Windows-1252 glider name
       {"2027.01.05", "AA3", "Club", "Sch\u00e4fer 1", std::nullopt, 1, std::nullopt, false,
        std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
        std::nullopt, std::nullopt}},
  };
  const races::Logbook logbook = races::readLogbook(kFolder, kAnna);
  EXPECT_TRUE(logbook.unreadable.empty());
  // Stops the test on a wrong count, since the loop would otherwise index past the end of the
  // shorter list.
  ASSERT_EQ(logbook.rows.size(), std::size(cases));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].name);
    EXPECT_EQ(logbook.rows[i].file, cases[i].name);
    EXPECT_EQ(seen(logbook.rows[i]), cases[i].expected);
  }
  EXPECT_EQ(logbook.rows[0].startType, 1);
  EXPECT_EQ(logbook.rows[0].startTime, 13.5);
  // A plan that gives no start type yields an empty optional, not a zero that would read as a
  // type.
  EXPECT_EQ(logbook.rows[1].startType, std::nullopt);
  EXPECT_EQ(logbook.rows[4].description, "F\u00f6hn, no results kept");
}

TEST(LogbookRows, APilotWhoFliesInNoneOfTheRacesHasNoLineInAny) {
  struct Case {
    const char* name;
    races::PilotNames pilot;
  };
  // Neither empty names nor the "---" placeholders may match a results line: each case must leave
  // all five races without a place.
  const Case cases[] = {
      {"no profile", {}},
      {"another pilot", {"Ida", "Lark", "IL"}},
      {"the placeholders of a profile without names", {"---", "---", "---"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const races::Logbook logbook = races::readLogbook(kFolder, c.pilot);
    ASSERT_EQ(logbook.rows.size(), 5u);
    for (const races::LogbookRow& row : logbook.rows) {
      EXPECT_FALSE(row.withYou) << row.file;
      EXPECT_EQ(row.place, std::nullopt) << row.file;
    }
    EXPECT_EQ(logbook.rows[0].field, 3u);  // the race's field is known all the same
  }
}

TEST(LogbookRows, ATaskFlownAgainHasTheSameKeyAnotherTaskAnotherOne) {
  const races::Logbook logbook = races::readLogbook(kFolder, kAnna);
  ASSERT_EQ(logbook.rows.size(), 5u);
  // Keeps the next check honest: two empty keys would be equal as well.
  EXPECT_FALSE(logbook.rows[0].taskKey.empty());
  EXPECT_EQ(logbook.rows[0].taskKey, logbook.rows[1].taskKey);  // saved a fraction apart
  EXPECT_EQ(logbook.rows[2].taskKey, logbook.rows[3].taskKey);
  EXPECT_NE(logbook.rows[0].taskKey, logbook.rows[2].taskKey);
  // An empty key means that the task cannot be compared, so it must not be taken as equal to
  // another empty one; the grouping by task keeps such races apart.
  EXPECT_EQ(logbook.rows[4].taskKey, "");  // its points have no positions
}

TEST(LogbookRows, ATaskMovedByAMetreOrInAnotherLandscapeIsAnotherTask) {
  const std::string plan =
      "[Task]\nLandscape=%L\nCount=3\nTPPosX1=0\nTPPosY1=0\nTPPosX2=%X\nTPPosY2=0\n";
  // Each call gets a folder of its own, so row 0 is the one plan just written. The key is returned
  // by value and outlives the folder, which goes when the call ends.
  const auto keyOf = [&plan](const std::string& landscape, const std::string& x) {
    testing_support::TempDir dir;
    std::string text = plan;
    text.replace(text.find("%L"), 2, landscape);
    text.replace(text.find("%X"), 2, x);
    dir.write("R/a.fpl", text);
    const races::Logbook logbook = races::readLogbook(dir.path() / "R", {});
    return logbook.rows.at(0).taskKey;
  };
  // 1000 and 1000.4 share a key while 1000 and 1001 do not: the key drops the fraction of a metre.
  // These numbers hold whether it is rounded or cut off.
  EXPECT_EQ(keyOf("AA3", "1000"), keyOf("AA3", "1000.4"));
  EXPECT_NE(keyOf("AA3", "1000"), keyOf("AA3", "1001"));
  EXPECT_NE(keyOf("AA3", "1000"), keyOf("Alps3", "1000"));
}

TEST(LogbookRows, AnUnreadablePlanStaysWithItsNameAndResults) {
  testing_support::TempDir dir;
  dir.makeDir("R");
  // A plan over the readers' size: refused, as a plan that cannot be opened.
  dir.write("R/Race 9 on 2026.01.02.fpl", std::string(33u << 20, 'x'));
  // Shares the plan's name up to the extension, which is how the results are found although the
  // plan itself gives nothing.
  dir.write("R/Race 9 on 2026.01.02.csv",
            "Rank,Status,Player,CN,RN,Plane,Dist,Time,Speed,Penalty,Score\n"
            "1,Finished,Anna.Kestrel,AK,D-1,LS8,10 km,0:10:00,60 km/h,0 p,1000 p\n");
  const races::Logbook logbook = races::readLogbook(dir.path() / "R", kAnna);
  // The race is counted in both lists: it keeps its row, and it is reported as unreadable too.
  ASSERT_EQ(logbook.rows.size(), 1u);
  ASSERT_EQ(logbook.unreadable.size(), 1u);
  const races::LogbookRow& row = logbook.rows[0];
  EXPECT_FALSE(row.planRead);
  // With the plan refused, the date can come only from the file name. The fields of the plan stay
  // empty, while place and time still come from the results: "0:10:00" is 600 seconds.
  EXPECT_EQ(row.date, "2026.01.02");
  EXPECT_EQ(row.landscape, "");
  EXPECT_EQ(row.taskKm, std::nullopt);
  EXPECT_EQ(row.place, 1);
  EXPECT_EQ(row.seconds, 600.0);
}

TEST(LogbookRows, TheDateOfANameAsADay) {
  struct Case {
    const char* date;
    const char* day;
  };
  // Dots and dashes are both accepted, but the day must exist: 2024 is a leap year and has a 29
  // February, 2026 has none. "2026.6.10x" has the ten characters of a full date, so the length
  // alone must not pass it. Whatever is no date gives an empty text.
  const Case cases[] = {
      {"2026.06.10", "2026-06-10"}, {"2026-06-10", "2026-06-10"},
      {"2024.02.29", "2024-02-29"}, {"2026.02.29", ""},
      {"2026.13.01", ""},           {"2026.06/10", ""},
      {"1 on 2026.0", ""},          {"", ""},
      {"2026.6.10x", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.date);
    EXPECT_EQ(races::isoDay(c.date), c.day);
  }
}

}  // namespace

namespace {

// The logbook cuts only the lines that can be the pilot's: it must find the line the window
// finds, in every way the window finds it or refuses to.
TEST(LogbookRows, FindsThePilotsLineAsTheResultsTableDoes) {
  const std::string header = "Rank,Status,Player,CN,RN,Plane,Dist,Time,Speed,Penalty,Score\n";
  struct Case {
    const char* name;
    std::string lines;
    races::PilotNames pilot;
  };
  // The table holds no expected line: the results table's reader is the reference, and a case name
  // tells only what is set up. In "by name before a CN" the first line carries the pilot's CN but
  // another name, and the second the name in other letters and spacing. In "the CN inside another
  // field" AK stands in the RN column, so finding its bytes somewhere in a line is not enough. The
  // doubled quote stands for one quote, giving An"na.K.
  const Case cases[] = {
      {"by name", "1,Finished,Eva.Novak,EN\n2,Finished,Anna.Kestrel,AK\n", kAnna},
      {"by name before a CN", "1,Finished,Eva.Novak,AK\n2,Finished, anna kestrel ,XX\n", kAnna},
      {"another Anna first", "1,Landed,Anna.Bell,AB\n2,Finished,Anna.Kestrel,AK\n", kAnna},
      {"by a CN alone", "1,Finished,Eva.Novak,EN\n2,Finished,A.K,ak\n", kAnna},
      {"a CN two lines share", "1,Finished,X.Y,AK\n2,Finished,Z.W,AK\n", kAnna},
      {"the CN inside another field", "1,Finished,Eva.Novak,EN,AK\n", kAnna},
      {"nobody", "1,Finished,Eva.Novak,EN\n", kAnna},
      {"a quote in the name", "1,Finished,\"An\"\"na.K\",Q\n",
       races::PilotNames{"An\"na", "K", ""}},
      {"bytes that are not UTF-8", "1,Fin\xff,Anna.Kestrel,AK,D,LS8,1,km\n", kAnna},
      {"no profile", "1,Finished,---.---,---\n", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // This reader returns every row and an index to the pilot's; the logbook's returns only the
    // pilot's row itself, hence the lookup in the last check.
    const races::PilotStandings window =
        races::readPilotStandings(text::TextLines(header + c.lines), c.pilot);
    const races::OwnResultsLine logbook =
        races::readOwnResultsLine(text::TextLines(header + c.lines), c.pilot);
    EXPECT_EQ(logbook.lines, window.standings.lines);
    // Must hold before the rows are compared: the check below dereferences `logbook.own` when only
    // `window.own` has been tested.
    ASSERT_EQ(logbook.own.has_value(), window.own.has_value());
    if (window.own) {
      EXPECT_EQ(*logbook.own, window.standings.rows[*window.own]);
    }
  }
}

}  // namespace
