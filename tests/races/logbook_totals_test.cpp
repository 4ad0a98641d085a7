// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include "races/logbook_totals.h"

#include <gtest/gtest.h>

#include <numeric>
#include <optional>
#include <string>
#include <vector>

#include "races/logbook_groups.h"

namespace {

using races::LogbookGrouping;
using races::LogbookRow;

// Checks the figures drawn from logbook rows: totals, the best result, the filter and the groups.
// The rows stay in one vector, and a selection is a list of indexes into it; the filter, the
// groups and the best result answer with such indexes too, so the result of one can be handed to
// another. Some tests read the fixture folder as the pilot `kAnna`, others build just the rows
// they need.
const races::PilotNames kAnna{"Anna", "Kestrel", "AK"};

// Selects every row: 0 to size - 1, or an empty selection for no rows.
std::vector<std::size_t> all(const std::vector<LogbookRow>& rows) {
  std::vector<std::size_t> indexes(rows.size());
  std::iota(indexes.begin(), indexes.end(), 0);
  return indexes;
}

// A race the pilot flew, with only the fields that the totals and the best result need. Date, task
// key and score stay unset, so a test that depends on one must set it.
LogbookRow flown(int place, std::size_t field, const char* status = "Finished",
                 std::optional<double> speed = 100.0) {
  LogbookRow row;
  row.withYou = true;
  row.place = place;
  row.field = field;
  row.status = status;
  row.speedKmh = speed;
  return row;
}

TEST(LogbookTotals, OverTheFixtureFolder) {
  const races::Logbook logbook = races::readLogbook(THERMALOG_TEST_FIXTURES "/logbook", kAnna);
  const races::LogbookTotals totals = races::totalsOf(logbook.rows, all(logbook.rows));
  EXPECT_EQ(totals.races, 5u);
  EXPECT_EQ(totals.withYou, 3u);
  EXPECT_EQ(totals.finished, 2u);
  // 120 + 120 + 60 + 60: Race 4 counts although the pilot has no line in it. The distance flown
  // takes only their own lines, the landed one included: 120 + 120 + 45.5 = 285.5.
  EXPECT_DOUBLE_EQ(totals.taskKm, 360.0);  // the race without positions adds nothing
  EXPECT_DOUBLE_EQ(totals.flownKm, 285.5);
  EXPECT_DOUBLE_EQ(totals.hours, (4320.0 + 3600.0 + 2400.0) / 3600.0);
  EXPECT_EQ(totals.bestPlace, 1);
  // A share is (place - 1) / (field - 1): second of 3 gives 0.5, first of 4 gives 0, third of 3
  // gives 1. The median is the middle one once they are sorted.
  EXPECT_EQ(totals.medianShare, 0.5);     // 0.5, 0 and 1
  EXPECT_EQ(totals.bestSpeedKmh, 120.0);  // of the finished races
}

TEST(LogbookTotals, MedianShareAndBests) {
  struct Case {
    const char* name;
    std::vector<LogbookRow> rows;
    std::optional<double> medianShare;
    std::optional<int> bestPlace;
    std::optional<double> bestSpeed;
  };
  // A race with a field but no line of the pilot: it must add no share, place or speed.
  LogbookRow watched;
  watched.field = 10;
  LogbookRow unranked = flown(1, 5);
  unranked.place.reset();  // a Rank that is no number
  // Worked shares: the even case has 0, 0.25, 0.75 and 1, so the median is (0.25 + 0.75) / 2 =
  // 0.5; the odd one has 1, 0.25 and 0.5, out of order on purpose, so it must be sorted first. A
  // lone pilot would divide by 1 - 1 = 0 and is given 0 instead. The landed race still adds its
  // share, (1 + 0.5) / 2 = 0.75, but its 150 km/h is passed over for the 100 of the finished one.
  const Case cases[] = {
      {"nothing flown", {watched}, std::nullopt, std::nullopt, std::nullopt},
      {"the winner", {flown(1, 20)}, 0.0, 1, 100.0},
      {"the last", {flown(20, 20)}, 1.0, 20, 100.0},
      {"alone in the race", {flown(1, 1)}, 0.0, 1, 100.0},
      {"an even count takes the middle two",
       {flown(1, 5), flown(2, 5), flown(4, 5), flown(5, 5)},
       0.5,
       1,
       100.0},
      {"an odd count the middle one", {flown(5, 5), flown(2, 5), flown(3, 5)}, 0.5, 2, 100.0},
      {"a landed pilot's speed is no best",
       {flown(3, 3, "Landed", 150.0), flown(2, 3)},
       0.75,
       2,
       100.0},
      {"a place without a number counts for no place", {unranked, flown(3, 5)}, 0.5, 3, 100.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const races::LogbookTotals totals = races::totalsOf(c.rows, all(c.rows));
    // Exact comparison works here because the expected shares are quarters, which a double holds
    // without rounding.
    EXPECT_EQ(totals.medianShare, c.medianShare);
    EXPECT_EQ(totals.bestPlace, c.bestPlace);
    EXPECT_EQ(totals.bestSpeedKmh, c.bestSpeed);
  }
}

TEST(LogbookTotals, OnlyTheSelectedRowsCount) {
  const std::vector<LogbookRow> rows = {flown(1, 4), flown(4, 4), flown(2, 4)};
  // Leaves out row 0, the only win, so a total that looked beyond the selection would show place
  // 1.
  const races::LogbookTotals totals = races::totalsOf(rows, {1, 2});
  EXPECT_EQ(totals.races, 2u);
  EXPECT_EQ(totals.bestPlace, 2);
  // The answer is an index into `rows`, not a position in the selection, where the same race is
  // number 1.
  EXPECT_EQ(races::bestResult(rows, {1, 2}), 2u);
  EXPECT_EQ(races::totalsOf(rows, {}).races, 0u);
}

TEST(LogbookTotals, TheBestResultIsThePlaceThenTheScore) {
  // Rows 1 and 2 are both wins, so the score has to decide: 950 beats 900. The larger field of row
  // 2 plays no part, as the tie below shows.
  std::vector<LogbookRow> rows = {flown(2, 4), flown(1, 4), flown(1, 6), flown(3, 4)};
  rows[1].score = 900;
  rows[2].score = 950;
  EXPECT_EQ(races::bestResult(rows, all(rows)), 2u);
  rows[2].score = 900;  // a tie keeps the earlier race
  EXPECT_EQ(races::bestResult(rows, all(rows)), 1u);
  // A race without the pilot is no result at all, even when it is the only one selected.
  EXPECT_EQ(races::bestResult({LogbookRow{}}, {0}), std::nullopt);
}

TEST(LogbookFilter, KeepsTheRowsAsked) {
  const races::Logbook logbook = races::readLogbook(THERMALOG_TEST_FIXTURES "/logbook", kAnna);
  struct Case {
    const char* name;
    races::LogbookFilter filter;
    std::vector<std::size_t> kept;
  };
  // The filter's fields are, in order, first day, last day, landscape, class and search text; an
  // empty one sets no limit. In "all of them together" rows 0 and 1 both pass the first four, so
  // the search alone decides.
  const Case cases[] = {
      {"everything", {}, {0, 1, 2, 3, 4}},
      {"from a day on, that day included", {"2026-06-20", "", "", "", ""}, {1, 2, 3, 4}},
      {"up to a day, that day included", {"", "2026-07-02", "", "", ""}, {0, 1, 2}},
      {"a landscape in any case", {"", "", "slovenia3", "", ""}, {2, 3}},
      {"a class", {"", "", "", "CLUB", ""}, {2, 3, 4}},
      {"a search of the description", {"", "", "", "", "ridge RUN"}, {0, 1}},
      {"a search of the glider", {"", "", "", "", "asw"}, {2, 3}},
      {"a search of a decoded name", {"", "", "", "", "sch\u00e4f"}, {4}},
      {"all of them together", {"2026-06-01", "2026-12-31", "AA3", "Standard", "again"}, {1}},
      {"a search nothing holds", {"", "", "", "", "Alps"}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(races::filterLogbook(logbook.rows, c.filter), c.kept);
  }
}

TEST(LogbookFilter, ADateRangeLeavesOutRacesWithoutADate) {
  LogbookRow undated;
  undated.date = "ace 7.fpl";
  const std::vector<LogbookRow> rows = {undated};
  EXPECT_EQ(races::filterLogbook(rows, {}).size(), 1u);
  // The range has only an upper end on purpose: an empty day sorts before any date as text, so a
  // plain comparison would let this race through.
  EXPECT_TRUE(races::filterLogbook(rows, {"", "2099-01-01", "", "", ""}).empty());
}

TEST(LogbookGroups, ByEachKey) {
  const races::Logbook logbook = races::readLogbook(THERMALOG_TEST_FIXTURES "/logbook", kAnna);
  struct Expected {
    std::string name;
    std::vector<std::size_t> rows;
  };
  struct Case {
    const char* name;
    LogbookGrouping grouping;
    std::vector<Expected> groups;
  };
  // Groups come in the order in which their first race appears, not by name: Standard stands
  // before Club, and LS8 before ASW 28.
  const Case cases[] = {
      {"year", LogbookGrouping::Year, {{"2026", {0, 1, 2, 3}}, {"2027", {4}}}},
      {"month",
       LogbookGrouping::Month,
       {{"2026-06", {0, 1}}, {"2026-07", {2, 3}}, {"2027-01", {4}}}},
      {"landscape", LogbookGrouping::Landscape, {{"AA3", {0, 1, 4}}, {"Slovenia3", {2, 3}}}},
      {"class", LogbookGrouping::Class, {{"Standard", {0, 1}}, {"Club", {2, 3, 4}}}},
      {"glider",
       LogbookGrouping::Glider,
       {{"LS8", {0, 1}}, {"ASW 28", {2, 3}}, {"Sch\u00e4fer 1", {4}}}},
      // Named by their first race; the race whose points have no position is one of its own.
      {"task",
       LogbookGrouping::Task,
       {{"Race 1 on 2026.06.10.fpl", {0, 1}},
        {"Race 3 on 2026.07.02.fpl", {2, 3}},
        {"Race 5 on 2027.01.05.fpl", {4}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<races::LogbookGroup> groups =
        races::groupLogbook(logbook.rows, all(logbook.rows), c.grouping);
    ASSERT_EQ(groups.size(), c.groups.size());
    for (std::size_t i = 0; i < groups.size(); ++i) {
      EXPECT_EQ(groups[i].name, c.groups[i].name);
      EXPECT_EQ(groups[i].rows, c.groups[i].rows);
      EXPECT_EQ(groups[i].totals.races, c.groups[i].rows.size());
    }
  }
}

TEST(LogbookGroups, ATaskFlownAgainCarriesThePilotsBest) {
  const races::Logbook logbook = races::readLogbook(THERMALOG_TEST_FIXTURES "/logbook", kAnna);
  const std::vector<races::LogbookGroup> groups =
      races::groupLogbook(logbook.rows, all(logbook.rows), LogbookGrouping::Task);
  ASSERT_EQ(groups.size(), 3u);
  // `best` is an index into all the rows, not into the group. Second of 3 and first of 4 give the
  // shares 0.5 and 0, hence the median of 0.25 below.
  EXPECT_EQ(groups[0].best, 1u);  // won the second time
  EXPECT_EQ(groups[0].totals.withYou, 2u);
  EXPECT_EQ(groups[0].totals.medianShare, 0.25);
  EXPECT_EQ(groups[1].best, 2u);  // the one of the two flown
  EXPECT_EQ(groups[2].best, std::nullopt);
  // Only what is selected is grouped: the first race alone is its task's best then.
  const std::vector<races::LogbookGroup> first =
      races::groupLogbook(logbook.rows, {0}, LogbookGrouping::Task);
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(first[0].best, 0u);
}

TEST(LogbookGroups, LoneTasksStayApartEvenWhenNamedAlike) {
  // Both rows start with an empty task key, which must never join them, not even under one file
  // name. Given the same key, they become one group.
  std::vector<LogbookRow> rows(2);
  rows[0].file = rows[1].file = "same.fpl";
  EXPECT_EQ(races::groupLogbook(rows, all(rows), LogbookGrouping::Task).size(), 2u);
  rows[0].taskKey = rows[1].taskKey = "AA3 0 0 1000 0";
  EXPECT_EQ(races::groupLogbook(rows, all(rows), LogbookGrouping::Task).size(), 1u);
}

}  // namespace
