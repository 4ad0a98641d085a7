// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include "shell/logbook.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "fake_window.h"
#include "shell/shell.h"
#include "support/journal_probe.h"
#include "support/temp_dir.h"

namespace shell_test {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

// Drives the logbook through the shell, over a temporary copy of a small race folder. A test opens
// the logbook, passes clicks and filters to shell_, and reads the result back from logbook(),
// while the fake windows record what they were told to show or select. Rows are counted as shown,
// after filter, sorting and grouping, and differ from the rows of the main race list. Selecting a
// race or opening its map also needs that main list, so Loadraces has to run first. The fixtures
// macro must be a string literal, since it is joined to the folder's name here.
const fs::path kFixtures = THERMALOG_TEST_FIXTURES "/logbook";

// The logbook's window: what it was told to show, the race it selected in the main list, and the
// main list's selection each time it was asked for the map.
class FakeLogbookWindow : public shell::LogbookWindow {
 public:
  explicit FakeLogbookWindow(FakeWindow& main) : main_(main) {}
  void showLogbook() override { ++shown; }
  // Moves the main list's selection too, so that showTaskMap can record which race was selected at
  // the moment the map was asked for.
  void selectRaceRow(std::size_t row) override {
    main_.selectedRow = row;
    selected.push_back(row);
  }
  // Holds an empty value if the map is asked for before any row is selected, which a test can tell
  // from row 0.
  void showTaskMap() override { maps.push_back(main_.selectedRow); }

  int shown = 0;
  std::vector<std::size_t> selected;
  std::vector<std::optional<std::size_t>> maps;

 private:
  FakeWindow& main_;
};

class LogbookTest : public ::testing::Test {
 protected:
  LogbookTest() {
    // Works on copies, so a test may add and remove races without touching the fixtures. The
    // folder must hold plain files only: copy_file throws on a directory.
    for (const auto& entry : fs::directory_iterator(kFixtures))
      fs::copy_file(entry.path(), temp_.path() / entry.path().filename());
    AppState& state = shell_.state();
    state.setDirraces("C:\\Races\\RaceResults", temp_.path());
    // These fields tell which line of a race is the pilot's. The two names also form the folder
    // "Kestrel_Anna" that the copy test expects.
    state.FirstName = "Anna";
    state.SecondName = "Kestrel";
    state.CN = "AK";
    // Points into shell_, so the fake main window sees the race list as it is at each moment and
    // not a copy.
    window_.rows = &shell_.raceList();
  }

  const shell::Logbook& logbook() const { return shell_.logbook(); }
  // Reads the rows in the order shown, so it reflects the filter, the sorting and the grouping in
  // force.
  Lines column(int c) const {
    Lines cells;
    for (std::size_t r = 0; r < logbook().shownCount(); ++r)
      cells.push_back(logbook().cellText(r, c));
    return cells;
  }
  // Column 1 is the file name only while the rows are races; under a grouping it holds the number
  // of races.
  Lines files() const { return column(1); }
  void open() {
    // Under the guard an exception ends up in window_.reports and does not fail the test by
    // itself, which is why some tests check that the reports are empty.
    shell_.runGuarded([this] { shell_.openLogbook(logbookWindow_); });
  }

  // Declared first and so destroyed last: the folder outlives the shell that reads it.
  testing_support::TempDir temp_;
  FakeWindow window_;
  FakeLogbookWindow logbookWindow_{window_};
  shell::Shell shell_{window_, platform::Host()};
};

TEST_F(LogbookTest, OpensOnTheRaceFolderWithARowPerRaceAndTheirTotals) {
  open();
  EXPECT_EQ(logbookWindow_.shown, 1);
  ASSERT_EQ(logbook().shownCount(), 5U);
  Lines first;
  for (int c = 0; c < logbook().columnCount(); ++c)
    first.push_back(logbook().cellText(0, c));
  EXPECT_EQ(first,
            (Lines{"2026.06.10", "Race 1 on 2026.06.10.fpl", "AA3", "Standard", "LS8", "120.0", "2",
                   "2/3", "Finished", "120.0", "01:12:00", "100.0", "0.0", "950.0"}));
  // A race without the pilot's line shows only what its plan gives.
  EXPECT_EQ(logbook().cellText(3, 7), "");
  EXPECT_EQ(logbook().cellText(3, 2), "Slovenia3");
  // The median share is taken over the three races with the pilot, whose shares are 0.5, 0.0 and
  // 1.0: place 2 of 3 gives 0.5, the first place 0 and the last place 1.
  EXPECT_EQ(logbook().totalsText(),
            "5 races, 3 with you, 2 finished; task 360.0 km, flown 285.5 km in 2.87 h; best "
            "place 1, median share 0.50, best speed 120.0 km/h");
}

TEST_F(LogbookTest, TheSearchAndTheDatesChooseTheRowsAndTheirTotals) {
  open();
  const struct {
    const char* name;
    std::string search;
    std::string from;
    std::string to;
    Lines files;
    std::size_t withYou;
  } cases[] = {
      {"a landscape in any case",
       "slovenia",
       "",
       "",
       {"Race 3 on 2026.07.02.fpl", "Race 4 on 2026.07.15.fpl"},
       1},
      {"a class", "Standard", "", "", {"Race 1 on 2026.06.10.fpl", "Race 2 on 2026.06.20.fpl"}, 2},
      {"a description", "again", "", "", {"Race 2 on 2026.06.20.fpl"}, 1},
      {"from a day on",
       "",
       "2026-07-02",
       "",
       {"Race 3 on 2026.07.02.fpl", "Race 4 on 2026.07.15.fpl", "Race 5 on 2027.01.05.fpl"},
       1},
      {"a range and a search", "club", "2026-06-01", "2026-07-10", {"Race 3 on 2026.07.02.fpl"}, 1},
      {"nothing", "Ridge", "2027-01-01", "", {}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const int shownBefore = logbookWindow_.shown;
    // Each case sets both the search and the dates, so an empty text clears what the case before
    // it left. The rows are compared only after both calls, as between them the old dates still
    // apply.
    shell_.LogbookFilterChange(c.search);
    shell_.LogbookDatesChange(c.from, c.to);
    EXPECT_EQ(files(), c.files);
    EXPECT_EQ(logbook().totals().races, c.files.size());
    EXPECT_EQ(logbook().totals().withYou, c.withYou);
    // Each of the two calls shows the logbook again, even when it changes nothing: "a class"
    // passes the same empty dates as the case before it.
    EXPECT_EQ(logbookWindow_.shown, shownBefore + 2);
  }
}

TEST_F(LogbookTest, EveryColumnSortsByOneRuleWithEmptyCellsLast) {
  open();
  const struct {
    const char* name;
    int column;
    // The clicks build on each other: a new column starts ascending, and the same column again
    // turns the order round. By place the order 2, 1, 3 becomes 3, 1, 2, while races 4 and 5,
    // which have no place, stay last both ways.
    Lines races;  // the races by their number, in the order shown
  } clicks[] = {
      {"place", 7, {"2", "1", "3", "4", "5"}},
      {"place again, descending", 7, {"3", "1", "2", "4", "5"}},
      {"task length, ties in the logbook's order", 5, {"3", "4", "1", "2", "5"}},
      {"glider, letters folded", 4, {"3", "4", "1", "2", "5"}},
      {"time by its seconds", 10, {"3", "2", "1", "4", "5"}},
      {"time again", 10, {"1", "2", "3", "4", "5"}},
      {"date", 0, {"1", "2", "3", "4", "5"}},
      {"date again", 0, {"5", "4", "3", "2", "1"}},
  };
  for (const auto& click : clicks) {
    SCOPED_TRACE(click.name);
    shell_.LogbookColumnClick(click.column);
    Lines races;
    // Takes the one character after "Race ", so it works for race numbers of a single digit.
    for (const std::string& file : files())
      races.push_back(file.substr(5, 1));
    EXPECT_EQ(races, click.races);
    EXPECT_EQ(logbook().sortColumn(), click.column);
  }
}

TEST_F(LogbookTest, AGroupingShowsTheGroupsWithTheirTotalsAndSortsThem) {
  open();
  shell_.LogbookGroupChange(races::LogbookGrouping::Landscape);
  ASSERT_EQ(logbook().columnCount(), 10);
  EXPECT_EQ(logbook().header(0), "Group");
  EXPECT_EQ(column(0), (Lines{"AA3", "Slovenia3"}));
  // The groups share out the totals of the whole logbook: 3 and 2 races make its 5, and below,
  // 240.0 and 45.5 km make its 285.5.
  EXPECT_EQ(column(1), (Lines{"3", "2"}));
  EXPECT_EQ(column(2), (Lines{"2", "1"}));
  EXPECT_EQ(column(5), (Lines{"240.0", "45.5"}));
  EXPECT_EQ(column(7), (Lines{"1", "3"}));
  // The first click sorts the best places ascending, 1 before 3, which is the order already shown.
  // Only the second one changes it and puts Slovenia3 first.
  shell_.LogbookColumnClick(7);
  shell_.LogbookColumnClick(7);
  EXPECT_EQ(column(0), (Lines{"Slovenia3", "AA3"}));
  // A group's row stands for the pilot's best race of it.
  EXPECT_EQ(logbook().rows()[logbook().shownRace(1)].file, "Race 2 on 2026.06.20.fpl");
  // No grouping: the races again, by date.
  shell_.LogbookGroupChange(std::nullopt);
  EXPECT_EQ(logbook().columnCount(), 14);
  // The sorting of the groups is not carried over to the races: by descending place race 3 would
  // stand first.
  EXPECT_EQ(files().front(), "Race 1 on 2026.06.10.fpl");
}

TEST_F(LogbookTest, TheChartHasABarPerMonthAndThePlacesOnTheSameAxis) {
  open();
  const shell::LogbookChart chart = logbook().chart();
  // The months run without a gap from the first race to the last, so those without a race are
  // listed too and get a bar of 0.
  EXPECT_EQ(chart.months, (Lines{"2026-06", "2026-07", "2026-08", "2026-09", "2026-10", "2026-11",
                                 "2026-12", "2027-01"}));
  EXPECT_EQ(chart.flownKm, (std::vector<double>{240.0, 45.5, 0, 0, 0, 0, 0, 0}));
  // Month i covers i - 0.5 to i + 0.5 on the axis, and a race stands at the middle of its day.
  // June 10 is 9.5 days into a month of 30, so x = -0.5 + 9.5 / 30, about -0.18; July 2 is 1.5
  // days into the second month, of 31 days.
  const std::vector<shell::LogbookChart::Point> places = {
      {-0.5 + 9.5 / 30, 0.5, 0}, {-0.5 + 19.5 / 30, 0.0, 1}, {0.5 + 1.5 / 31, 1.0, 2}};
  ASSERT_EQ(chart.places.size(), places.size());
  for (std::size_t i = 0; i < places.size(); ++i) {
    EXPECT_DOUBLE_EQ(chart.places[i].x, places[i].x);
    EXPECT_DOUBLE_EQ(chart.places[i].share, places[i].share);
    EXPECT_EQ(chart.places[i].row, places[i].row);
  }
  // The chart draws what the filter keeps.
  shell_.LogbookFilterChange("Slovenia");
  const shell::LogbookChart kept = logbook().chart();
  EXPECT_EQ(kept.months, Lines{"2026-07"});
  EXPECT_EQ(kept.flownKm, std::vector<double>{45.5});
  // Two races are kept, but race 4 has no line of the pilot's and so gives no point.
  ASSERT_EQ(kept.places.size(), 1U);
  // The row counts through all the logbook's races, not those shown: race 3 is now the first row
  // shown and still has row 2.
  EXPECT_EQ(kept.places[0].row, 2U);
}

TEST_F(LogbookTest, FollowsTheRaceListAndStopsWhenClosed) {
  open();
  shell_.runGuarded([this] { shell_.Loadraces(); });
  // Loading the race list shows an open logbook again: once on opening, once now.
  EXPECT_EQ(logbookWindow_.shown, 2);
  testing_support::JournalProbe saved(temp_.path());
  fs::copy_file(temp_.path() / "Race 1 on 2026.06.10.fpl",
                temp_.path() / "Race 6 on 2027.02.01.fpl");
  // Waits until the change in the folder can be seen; an update asked for earlier could miss the
  // new file.
  ASSERT_TRUE(saved.awaitChanged({"Race 6 on 2027.02.01.fpl"}));
  shell_.runGuarded([this] { shell_.RaceFolderUpdate(); });
  EXPECT_EQ(logbookWindow_.shown, 3);
  EXPECT_EQ(logbook().rows().size(), 6U);
  // The rows are in date order and the new race has the latest date, so it comes last.
  EXPECT_EQ(files().back(), "Race 6 on 2027.02.01.fpl");

  // From here on the folder still changes and is still updated, but the count of shows must stay
  // at 3.
  shell_.closeLogbook();
  testing_support::JournalProbe removed(temp_.path());
  fs::remove(temp_.path() / "Race 6 on 2027.02.01.fpl");
  ASSERT_TRUE(removed.awaitChanged({"Race 6 on 2027.02.01.fpl"}));
  shell_.runGuarded([this] { shell_.RaceFolderUpdate(); });
  EXPECT_EQ(logbookWindow_.shown, 3);
  EXPECT_EQ(window_.reports, Lines{});
}

TEST_F(LogbookTest, ADoubleClickSelectsThatRaceInTheRaceListAndShowsIt) {
  // The double click looks its race up in the main list, which is empty until this has run.
  shell_.runGuarded([this] { shell_.Loadraces(); });
  open();
  shell_.LogbookColumnClick(7);  // by place: race 2 first
  // Row 0 as shown, which the sorting by place has made race 2; by date it would have been race 1.
  shell_.runGuarded([this] { shell_.LogbookDblClick(0); });
  ASSERT_EQ(logbookWindow_.selected.size(), 1U);
  // Compared by file name, since the selected row counts in the main list and not in the logbook.
  EXPECT_EQ(shell_.raceList()[logbookWindow_.selected[0]].fileName, "Race 2 on 2026.06.20.fpl");
  // As a click on the row shows a race.
  EXPECT_EQ(window_.texts[shell::Control::nomscene], "AA3");
  EXPECT_EQ(window_.reports, Lines{});
}

TEST_F(LogbookTest, AClickOnTheTaskLengthSelectsTheRaceAndOpensItsMap) {
  shell_.runGuarded([this] { shell_.Loadraces(); });
  open();
  const int taskKm = 5;
  // Ties the number 5 to its heading, so that a moved column fails here and not in the cases
  // below.
  ASSERT_EQ(logbook().header(taskKm), "Task km");
  const struct {
    const char* name;
    std::optional<races::LogbookGrouping> grouping;
    std::size_t row;
    // The task length is column 5 for races but column 4 for groups, so the same number can open
    // the map in one case and do nothing in another.
    int column;
    std::optional<std::string> race;  // the race selected and mapped; none: nothing happens
  } cases[] = {
      {"the task length of a race", std::nullopt, 2, taskKm, "Race 3 on 2026.07.02.fpl"},
      {"the last race", std::nullopt, 4, taskKm, "Race 5 on 2027.01.05.fpl"},
      {"the race's name", std::nullopt, 2, 1, std::nullopt},
      {"the flown km", std::nullopt, 2, 9, std::nullopt},
      {"a row beyond those shown", std::nullopt, 5, taskKm, std::nullopt},
      // Races 1 and 2 fly one task: its first race, though race 2 is the pilot's best.
      {"a task's group", races::LogbookGrouping::Task, 0, 4, "Race 1 on 2026.06.10.fpl"},
      {"a task's group, another column", races::LogbookGrouping::Task, 0, 5, std::nullopt},
      {"a task's group beyond those shown", races::LogbookGrouping::Task, 3, 4, std::nullopt},
      {"a landscape's group", races::LogbookGrouping::Landscape, 1, 4, std::nullopt},
      {"a year's group", races::LogbookGrouping::Year, 0, 4, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    shell_.LogbookGroupChange(c.grouping);
    // Clears what the case before left in both windows; otherwise an old selection, map or
    // landscape name could pass for the result of this click.
    window_.selectedRow.reset();
    logbookWindow_.selected.clear();
    logbookWindow_.maps.clear();
    window_.texts[shell::Control::nomscene].clear();
    shell_.runGuarded([this, &c] { shell_.LogbookCellClick(c.row, c.column); });
    if (!c.race) {
      EXPECT_EQ(logbookWindow_.selected, std::vector<std::size_t>{});
      EXPECT_EQ(logbookWindow_.maps.size(), 0U);
      // A click that opens nothing must not move the selection either, so both lists stay empty.
      continue;
    }
    ASSERT_EQ(logbookWindow_.selected.size(), 1U);
    EXPECT_EQ(shell_.raceList()[logbookWindow_.selected[0]].fileName, *c.race);
    // The map is asked for once the race is selected, and the race shown as a click shows it.
    EXPECT_EQ(logbookWindow_.maps,
              (std::vector<std::optional<std::size_t>>{logbookWindow_.selected[0]}));
    // The name was emptied above, so any text here was put there by this click.
    EXPECT_FALSE(window_.texts[shell::Control::nomscene].empty());
  }
  EXPECT_EQ(window_.reports, Lines{});
}

TEST_F(LogbookTest, TheTaskLengthIsTheColumnThatOpensTheMapWhereRowsAreTasks) {
  open();
  const struct {
    const char* name;
    std::optional<races::LogbookGrouping> grouping;
    // Empty where a row may stand for several tasks, as a month or a glider does: there is no
    // single map to open.
    std::optional<int> column;
  } cases[] = {
      {"races", std::nullopt, 5},
      {"tasks", races::LogbookGrouping::Task, 4},
      {"months", races::LogbookGrouping::Month, std::nullopt},
      {"gliders", races::LogbookGrouping::Glider, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    shell_.LogbookGroupChange(c.grouping);
    EXPECT_EQ(logbook().taskMapColumn(), c.column);
    if (c.column) {
      EXPECT_EQ(logbook().header(*c.column), "Task km");
    }
  }
}

TEST_F(LogbookTest, TheMapKeyOpensTheMapOfARaceTheRaceListHoldsOnly) {
  open();
  // Before the race list is loaded it holds none of the logbook's races: nothing to show.
  shell_.runGuarded([this] { shell_.LogbookTaskMap(0); });
  // The call is ignored as a whole: row 0 exists in the logbook, but the race list has no race to
  // match it.
  EXPECT_EQ(logbookWindow_.maps.size(), 0U);
  shell_.runGuarded([this] { shell_.Loadraces(); });
  // Takes a row and no column, unlike a click on a cell. Row 1 by date is race 2.
  shell_.runGuarded([this] { shell_.LogbookTaskMap(1); });
  ASSERT_EQ(logbookWindow_.selected.size(), 1U);
  EXPECT_EQ(shell_.raceList()[logbookWindow_.selected[0]].fileName, "Race 2 on 2026.06.20.fpl");
  EXPECT_EQ(logbookWindow_.maps.size(), 1U);
  // Closed, the logbook asks for nothing.
  shell_.closeLogbook();
  shell_.runGuarded([this] { shell_.LogbookTaskMap(1); });
  // Still the one map from before the logbook was closed.
  EXPECT_EQ(logbookWindow_.maps.size(), 1U);
}

TEST_F(LogbookTest, TheMenusCopyAsksForItsOwnDestinationAndKeepsTheChoice) {
  shell_.runGuarded([this] { shell_.Loadraces(); });
  const testing_support::TempDir user;
  AppState& state = shell_.state();
  state.PersoCondorDir = user.path().string();
  state.CopyMode = races::CopyTarget::DefaultFlight;
  // Stands for the user's choice in the race list; both copies below act on this row.
  window_.selectedRow = 0;
  const std::string race = shell_.raceList()[0].fileName;
  // With No the question is still asked and recorded, but the copy is cancelled, so the test can
  // compare destinations without any file being written.
  window_.answer = shell::Window::CopyAnswer::No;
  shell_.runGuarded([this] { shell_.copySelectedRace(races::CopyTarget::UserFlightPlans); });
  // Follows CopyMode, which the copy before it, made with a destination of its own, must have left
  // at DefaultFlight. The two questions therefore end in different paths for the same race.
  shell_.runGuarded([this] { shell_.ListFilesDblClick(); });
  const std::string question = "Do you confirm to copy " + race + " to " + state.PersoCondorDir;
  EXPECT_EQ(window_.questions, (Lines{question + "\\FlightPlans\\ ?",
                                      question + "\\Pilots\\Kestrel_Anna\\Flightplan.fpl ?"}));
  // The panel holds the later of the two messages, the one from the double click.
  EXPECT_EQ(window_.texts[shell::Control::StatusPanel0],
            "Copy of \"" + race + "\" to " + state.PersoCondorDir +
                "\\Pilots\\Kestrel_Anna\\Flightplan.fpl cancelled ");
  EXPECT_EQ(state.CopyMode, races::CopyTarget::DefaultFlight);
}

}  // namespace
}  // namespace shell_test
