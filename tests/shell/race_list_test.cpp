// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "fake_window.h"
#include "platform/folder_journal.h"
#include "shell/shell.h"
#include "support/journal_probe.h"
#include "support/temp_dir.h"
#include "support/unopenable_file.h"

namespace shell_test {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

// Runs the shell's race list against real temporary folders and a fake window that records each
// effect as a line of text. A test writes plan files with the helper here, loads the folder, and
// compares the list's rows, the names the window shows and the recorded effects. Later changes to
// the folder reach the list through an update, run directly or by the poll timer. The folder's
// scan order is not fixed, so rows are looked up by name and names are sorted before they are
// compared with a fixed list.
std::string plan(const std::string& landscape, const std::string& description) {
  return "[Task]\r\nLandscape=" + landscape +
         "\r\n[Plane]\r\nClass=Club\r\n[Description]\r\nText=" + description + "\r\n";
}

class RaceListTest : public ::testing::Test {
 protected:
  RaceListTest() {
    // A fixed clock makes the time stamp in the trace lines a constant that the expected effects
    // can spell out.
    shell_.setClock([] { return shell::LocalTime{2026, 3, 4, 5, 6, 7}; });
    shell::StampFormat format;
    format.datePattern = "dd/MM/yyyy";
    shell_.setStampFormat(format);
    shell_.state().DebugMode = true;
    // The first path is the one the trace shows, the second the folder on this system that is read
    // and followed.
    shell_.state().setDirraces("C:\\Races\\RaceResults", temp_.path());
    // The window reads the rows from the shell's own list, so what it shows can be compared with
    // what the list holds.
    window_.rows = &shell_.raceList();
  }

  // Run through the guard, so that a plan's error ends up in the window's reports instead of
  // leaving the test.
  void load() {
    shell_.runGuarded([this] { shell_.Loadraces(); });
  }
  std::vector<std::string> names() const {
    std::vector<std::string> listed;
    for (const shell::RaceRow& row : shell_.raceList().rows())
      listed.push_back(row.fileName);
    return listed;
  }
  // A name that is not listed gives the number of rows, one past the last, so it must not be used
  // as an index before the name is known to be there.
  std::size_t rowOf(const std::string& name) const {
    const std::vector<std::string> listed = names();
    return static_cast<std::size_t>(std::find(listed.begin(), listed.end(), name) - listed.begin());
  }
  // Picks the summaries of folder updates out of the trace; a load's own trace lines do not
  // contain these words.
  Lines updates() const {
    Lines found;
    std::copy_if(window_.traceLines.begin(), window_.traceLines.end(), std::back_inserter(found),
                 [](const std::string& line) { return line.find("Races updated") != line.npos; });
    return found;
  }

  testing_support::TempDir temp_;
  // Declared before the shell, which takes it in its constructor: members are built in this order
  // and destroyed in reverse, so the window outlives the shell.
  FakeWindow window_;
  shell::Shell shell_{window_, platform::Host()};
};

// Where the system keeps no journal of a folder's changes, the list checks its folder instead.
Lines followFolder() {
  testing_support::TempDir probe;
  // Starting a journal on a throwaway folder tells at run time which of the two outcomes to
  // expect, so the same tests hold on both kinds of system.
  if (platform::FolderJournal(probe.path()).started())
    return {"follow folder"};
  return {"follow folder", "start poll 3000",
          "trace 04/03/2026 05:06:07 : Races folder checked every 3 s: its changes are not "
          "reported"};
}

// What every load shows before its rows, and the end of one that listed every race.
Lines loadStart(int plans) {
  // The bar has its full length before any row is built: the plans are counted first and read
  // afterwards.
  const std::string bar = "bar 0/" + std::to_string(plans);
  return {"trace 04/03/2026 05:06:07 : Loading races from C:\\Races\\RaceResults",
          "stop quiet",
          "stop poll",
          "follow none",
          bar,
          "rows reset",
          "hint off",
          "text nomscene ---",
          "hide onCC",
          "light IsDirOK1 Blank",
          "events",
          "busy on"};
}

TEST_F(RaceListTest, ALoadListsTheFolderInScanOrderAndFollowsIt) {
  const struct {
    const char* name;
    std::vector<std::string> plans;
    Lines rowsShown;  // the effects between the start and the closing lines
  } cases[] = {
      {"an empty folder", {}, {"rows added"}},
      {"three races",
       {"a.fpl", "b.fpl", "c.fpl"},
       {"rows added 0,1,2", "bar 3/3", "text Nraces 3", "enable ListFiles"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new folder for each case, so that the plans of one case are not listed in the next.
    testing_support::TempDir folder;
    for (const std::string& name : c.plans)
      folder.write(name, plan("AA3", name));
    shell_.state().setDirraces("C:\\Races\\RaceResults", folder.path());
    window_.forgetEffects();
    load();
    const std::string count = std::to_string(c.plans.size());
    Lines expected = loadStart(static_cast<int>(c.plans.size()));
    expected.insert(expected.end(), c.rowsShown.begin(), c.rowsShown.end());
    // The count is shown again at the end, also for an empty folder, where the rows bring none.
    // The two blanks and the one at the end belong to the trace's text. The timers and the
    // following are stopped a second time, just before the following starts anew.
    for (const std::string& line :
         {"text Nraces " + count, std::string("hint on"),
          "trace 04/03/2026 05:06:07 : " + count + " races  found ", std::string("stop quiet"),
          std::string("stop poll"), std::string("follow none")})
      expected.push_back(line);
    for (const std::string& line : followFolder())
      expected.push_back(line);
    expected.push_back("busy off");
    EXPECT_EQ(window_.effects, expected);
    EXPECT_TRUE(window_.reports.empty());
    std::vector<std::string> sorted = names();
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, c.plans);
    // Compared unsorted: the window must show the rows in the very order of the list.
    EXPECT_EQ(window_.shownNames, names());
    EXPECT_EQ(window_.followedFolder, folder.path());
  }
}

TEST_F(RaceListTest, AReloadShowsEachRaceOnceAndTheRowsKeepTheirTexts) {
  // The text holds a single byte E9 that is not valid UTF-8 on its own; the list gives it back as
  // the two bytes C3 A9.
  temp_.write("Cup on 2025-03-14.fpl", plan("AA3", "Task #123 found \xE9"));
  temp_.write("Race.fpl", "[Task]\r\nLandscape=\r\n");
  load();
  // The second load must replace the rows of the first: two names are expected below, not four.
  load();
  ASSERT_EQ(window_.shownNames.size(), 2U);
  const shell::RaceList& list = shell_.raceList();
  const std::size_t cup = rowOf("Cup on 2025-03-14.fpl");
  const std::size_t race = rowOf("Race.fpl");
  EXPECT_EQ(list.cellText(cup, 0), "");
  EXPECT_EQ(list.cellText(cup, 2), "2025-03-14");
  EXPECT_EQ(list.cellText(cup, 3), "AA3");
  EXPECT_EQ(list.cellText(cup, 5), "Task #123 found \xC3\xA9");
  // The id keeps the blank that follows the digits in the description.
  EXPECT_EQ(list[cup].link.taskId, "123 ");
  EXPECT_EQ(list[cup].flightPlan(), temp_.path() / "Cup on 2025-03-14.fpl");
  EXPECT_EQ(list.cellText(race, 2), "ce.fpl");
  EXPECT_EQ(list.cellText(race, 3), "");  // present and empty: not "---"
  // This plan has no such entry at all, which shows as dashes, unlike the empty landscape above.
  EXPECT_EQ(list.cellText(race, 4), "---");
}

// The first plan that cannot be read ends the load: the rows before it stay, it stays with its
// name and date, the list still follows the folder, and the error goes to the report.
TEST_F(RaceListTest, AnUnreadablePlanStopsTheLoadAtItsRow) {
  temp_.write("a.fpl", plan("AA3", "first"));
  temp_.write("c.fpl", plan("AA3", "third"));
  const testing_support::UnopenableFile locked(temp_.path() / "b on 2026-01-02.fpl");
  load();
  ASSERT_EQ(window_.reports.size(), 1U);
  EXPECT_NE(window_.reports[0].find("b on 2026-01-02.fpl"), std::string::npos);
  // The scan may meet this plan first, second or last, so what is expected below is worked out
  // from its row.
  const std::size_t failed = rowOf("b on 2026-01-02.fpl");
  ASSERT_EQ(shell_.raceList().size(), failed + 1);  // nothing after it
  const shell::RaceRow& row = shell_.raceList()[failed];
  EXPECT_FALSE(row.described);
  // The empty stamp goes with a plan that was not read. The update further down takes the row up
  // again, and from then on an unchanged stamp keeps it from being read once more.
  EXPECT_EQ(row.stamp, platform::FileStamp{});
  EXPECT_EQ(shell_.raceList().cellText(failed, 2), "2026-01-02");
  EXPECT_EQ(shell_.raceList().cellText(failed, 3), "");

  Lines expected = loadStart(3);
  std::string added = "rows added";
  // The failed row is among those added, but the bar and the count leave it out: if it is row 1,
  // the window gets "rows added 0,1", then "bar 1/3" and "text Nraces 1".
  for (std::size_t i = 0; i <= failed; ++i)
    added += (i == 0 ? " " : ",") + std::to_string(i);
  expected.push_back(added);
  // When the first plan fails, no race was read, so neither the bar, the count nor the list's
  // enabling is expected.
  if (failed > 0) {
    for (const std::string& line :
         {"bar " + std::to_string(failed) + "/3", "text Nraces " + std::to_string(failed),
          std::string("enable ListFiles")})
      expected.push_back(line);
  }
  for (const char* line : {"stop quiet", "stop poll", "follow none"})
    expected.push_back(line);
  for (const std::string& line : followFolder())
    expected.push_back(line);
  expected.push_back("busy off");
  EXPECT_EQ(window_.effects, expected);  // no hint, no closing trace

  // The folder's next change lists the races the load did not reach, the plan that failed
  // among them as one that cannot be read yet.
  window_.forgetEffects();
  shell_.runGuarded([this] { shell_.RaceFolderUpdate(); });
  // Still the one report from the load: an update that meets the unreadable plan does not report
  // it again.
  EXPECT_EQ(window_.reports.size(), 1U);
  std::vector<std::string> sorted = names();
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, (std::vector<std::string>{"a.fpl", "b on 2026-01-02.fpl", "c.fpl"}));
  EXPECT_EQ(window_.shownNames, names());
  // The cell was empty after the failed load; after the update it has dashes, and the race is
  // counted among the three.
  EXPECT_EQ(shell_.raceList().cellText(rowOf("b on 2026-01-02.fpl"), 5), "---");
  EXPECT_EQ(window_.texts[shell::Control::Nraces], "3");
  EXPECT_EQ(window_.progress, (std::pair{3, 3}));

  // Unread at an unchanged stamp: not read again.
  shell_.runGuarded([this] { shell_.RaceFolderUpdate(); });
  EXPECT_EQ(updates().back(), "04/03/2026 05:06:07 : Races updated: 0 added, 0 changed, 0 removed");
}

TEST_F(RaceListTest, TheFollowUpdateAddsRemovesAndChangesRowsAndKeepsTheSelectedRace) {
  temp_.write("a.fpl", plan("AA3", "first"));
  temp_.write("b.fpl", plan("AA3", "second"));
  temp_.write("c.fpl", plan("AA3", "third"));
  load();
  window_.selectedRow = rowOf("c.fpl");
  // Shows the details of the selected race, so that the update has something it could disturb.
  shell_.runGuarded([this] { shell_.ListFilesClick(); });
  ASSERT_EQ(window_.texts[shell::Control::nomscene], "AA3");

  // The probe is opened before the files change so that it sees the changes. Waiting for all three
  // names keeps the update from running before the system has reported them.
  testing_support::JournalProbe saved(temp_.path());
  fs::remove(temp_.path() / "a.fpl");
  temp_.write("b.fpl", plan("Slovenia3", "second, saved again"));
  temp_.write("d.fpl", plan("AA3", "fourth"));
  ASSERT_TRUE(saved.awaitChanged({"a.fpl", "b.fpl", "d.fpl"}));
  // Also clears the recorded texts and trace lines; the single summary and the missing landscape
  // text below rely on that.
  window_.forgetEffects();
  shell_.runGuarded([this] { shell_.RaceFolderUpdate(); });

  EXPECT_EQ(updates(), Lines{"04/03/2026 05:06:07 : Races updated: 1 added, 1 changed, 1 removed"});
  std::vector<std::string> sorted = names();
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, (std::vector<std::string>{"b.fpl", "c.fpl", "d.fpl"}));
  EXPECT_EQ(window_.shownNames, names());
  EXPECT_EQ(shell_.raceList().cellText(rowOf("b.fpl"), 3), "Slovenia3");
  EXPECT_EQ(shell_.raceList().cellText(rowOf("b.fpl"), 5), "second, saved again");
  EXPECT_EQ(window_.texts[shell::Control::Nraces], "3");
  EXPECT_EQ(window_.progress, (std::pair{3, 3}));
  // The race shown is still selected and still shown: nothing of it changed.
  ASSERT_TRUE(shell_.selectedRace());
  EXPECT_EQ(shell_.selectedRace()->fileName, "c.fpl");
  EXPECT_EQ(window_.texts.count(shell::Control::nomscene), 0U);

  // The shown race gone: its details go with it.
  testing_support::JournalProbe removed(temp_.path());
  fs::remove(temp_.path() / "c.fpl");
  ASSERT_TRUE(removed.awaitChanged({"c.fpl"}));
  shell_.runGuarded([this] { shell_.RaceFolderUpdate(); });
  EXPECT_FALSE(shell_.selectedRace());
  EXPECT_EQ(window_.texts[shell::Control::nomscene], "---");
  // The details are emptied last, after the update has dealt with the rows.
  EXPECT_EQ(window_.effects.back(), "light IsDirOK1 Blank");
}

TEST_F(RaceListTest, TheFolderIsWaitedForAndCheckedWhereItsChangesAreNotReported) {
  // Set on the fake window, so the polling is tested on systems that do report changes too.
  window_.folderWatchable = false;
  // The first delay, 250 ms, is the quiet time after a notice; the second, 200 ms, is the poll's
  // interval and appears in the trace as 0.2 s.
  shell_.setFollowDelays({250, 200});
  load();
  EXPECT_EQ(window_.timers,
            (std::map<shell::Window::Timer, int>{{shell::Window::Timer::RaceFolderPoll, 200}}));
  EXPECT_EQ(window_.traceLines.back(),
            "04/03/2026 05:06:07 : Races folder checked every 0.2 s: its changes are not reported");
  // A notice does not read the folder at once; it starts the quiet timer.
  shell_.raceFolderNoticed();
  EXPECT_EQ(window_.effects.back(), "start quiet 250");

  // A check that finds nothing changed leaves the trace as it is; a change is listed.
  const std::size_t lines = window_.traceLines.size();
  // The timer is fired by hand, so the test does not wait for the interval to pass.
  shell_.timerFired(shell::Window::Timer::RaceFolderPoll);
  EXPECT_EQ(window_.traceLines.size(), lines);
  temp_.write("a.fpl", plan("AA3", "saved later"));
  shell_.timerFired(shell::Window::Timer::RaceFolderPoll);
  EXPECT_EQ(names(), std::vector<std::string>{"a.fpl"});
}

TEST_F(RaceListTest, AHeaderClickSortsTheRowsAndTheSelectionStaysWithItsRace) {
  temp_.write("b on 2026-02-01.fpl", plan("Zlin", "x"));
  temp_.write("a on 2026-03-01.fpl", plan("alps", "x"));
  temp_.write("c on 2026-01-01.fpl", plan("Bovec", "x"));
  load();
  // This race moves from the first row to the last and back over the three clicks, so a selection
  // kept by row number would end up on another race.
  window_.selectedRow = rowOf("a on 2026-03-01.fpl");
  const struct {
    int column;
    const char* sort;
    std::vector<std::string> order;
  } clicks[] = {
      // The state starts at the date ascending: its first click sorts descending.
      {2,
       "sort 2 descending",
       {"a on 2026-03-01.fpl", "b on 2026-02-01.fpl", "c on 2026-01-01.fpl"}},
      {2,
       "sort 2 ascending",
       {"c on 2026-01-01.fpl", "b on 2026-02-01.fpl", "a on 2026-03-01.fpl"}},
      // Letter case ignored.
      {3,
       "sort 3 ascending",
       {"a on 2026-03-01.fpl", "c on 2026-01-01.fpl", "b on 2026-02-01.fpl"}},
  };
  for (const auto& click : clicks) {
    SCOPED_TRACE(click.sort);
    window_.forgetEffects();
    shell_.ListFilesColumnClick(click.column);
    // One effect for the sort mark and one for the rows shown anew.
    ASSERT_EQ(window_.effects.size(), 2U);
    EXPECT_EQ(window_.effects[0], click.sort);
    EXPECT_EQ(names(), click.order);
    EXPECT_EQ(window_.shownNames, click.order);
    ASSERT_TRUE(shell_.selectedRace());
    EXPECT_EQ(shell_.selectedRace()->fileName, "a on 2026-03-01.fpl");
  }
  // A load keeps the sort state and lists in scan order.
  load();
  window_.forgetEffects();
  shell_.ListFilesColumnClick(3);
  // Column 3 was ascending before the load, so a click on it now turns it round; had the load
  // reset the state, this click would sort ascending.
  EXPECT_EQ(window_.effects[0], "sort 3 descending");
}

TEST_F(RaceListTest, WithFewerThanTwoRowsAClickOnlyChangesTheSortState) {
  temp_.write("a.fpl", plan("AA3", "x"));
  load();
  window_.forgetEffects();
  shell_.ListFilesColumnClick(4);
  // One row has no order to change, so the rows are not shown again, but the mark moves to the
  // clicked column.
  EXPECT_EQ(window_.effects, Lines{"sort 4 ascending"});
}

}  // namespace
}  // namespace shell_test
