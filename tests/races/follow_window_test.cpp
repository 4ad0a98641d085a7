// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include <QAbstractButton>
#include <QFileSystemWatcher>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "follow_window_fixture.h"
#include "hardening/tree_snapshot.h"
#include "support/error_reports.h"
#include "support/unopenable_file.h"

namespace races_test {
namespace {

using testing_support::cellText;

const std::string kTask = "Count=3\r\nTPName0=Bovec\r\nTPName1=Kobarid\r\nTPName2=Tolmin\r\n";

// The one test at the production quiet delay: the update waits for it and only for it.
class FollowAtTheRealDelayTest : public FollowTest {
 protected:
  FollowAtTheRealDelayTest() { delays_ = WindowDelays{}; }
};

TEST_F(FollowAtTheRealDelayTest, ANewRaceAppearsOnceWithItsTextsAndTheCountFollows) {
  writePlan("a.fpl", flightPlan("AA3", "Club", "first"));
  reload();
  clearTrace();
  const auto before = hardening_test::snapshotTree(temp_.path(), false);

  writePlan("Race 1 on 2026.06.11.fpl", flightPlan("Slovenia3", "Standard", "Caf\xE9 cup", kTask));
  // The simulator writes the results file a moment after the flight plan: once the window has
  // seen the plan and waits for the folder to be quiet.
  ASSERT_TRUE(QTest::qWaitFor([&] { return quietTimer()->isActive(); }, 5000));
  EXPECT_EQ(quietTimer()->interval(), 500);
  temp_.write(races_ / "Race 1 on 2026.06.11.csv", "Rank\r\n1,Finished,Anna\r\n");
  bool updatedBeforeQuiet = false;
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        const bool updated = !updates().isEmpty();
        updatedBeforeQuiet = updatedBeforeQuiet || (updated && quietTimer()->isActive());
        return updated;
      },
      5000));
  EXPECT_FALSE(updatedBeforeQuiet);
  ASSERT_TRUE(waitUntilSettled());

  EXPECT_EQ(names(), (QStringList{"a.fpl", "Race 1 on 2026.06.11.fpl"}));  // at the end
  EXPECT_EQ(rows().back(), (std::vector<QString>{"", "Race 1 on 2026.06.11.fpl", "2026.06.11",
                                                 "Slovenia3", "Standard", "Caf\u00e9 cup"}));
  EXPECT_EQ(form_->Nraces->text(), "2");
  EXPECT_EQ(form_->BarFiles->maximum(), 2);
  EXPECT_EQ(form_->BarFiles->value(), 2);
  EXPECT_EQ(updates(), QStringList{"Races updated: 1 added, 0 changed, 0 removed"});
  // Only the files the test wrote are new: the window wrote nothing and changed nothing.
  const auto after = hardening_test::snapshotTree(temp_.path(), false);
  EXPECT_EQ(after.size(), before.size() + 2);
  EXPECT_TRUE(std::includes(after.begin(), after.end(), before.begin(), before.end()));
}

TEST_F(FollowTest, WhatThePilotLooksAtStaysWhenAnotherRaceAppears) {
  writePlan("b.fpl", flightPlan("AA3", "Club", "x"));
  writePlan("a.fpl", flightPlan("AA3", "Club", "Task #AXUBEC found", kTask));
  temp_.write(races_ / "a.csv", "Rank\r\n1,Finished,Anna\r\n2,Finished,Ben\r\n");
  reload();
  clickHeader(1);  // sorted by name: a, b
  clickRace("a.fpl");
  const QString panel = form_->Memo2->toPlainText();
  const int standings = form_->ListClass->topLevelItemCount();
  ASSERT_EQ(standings, 2);
  ASSERT_TRUE(form_->onCC->isVisible());
  clearTrace();

  writePlan("c.fpl", flightPlan("AA3", "Club", "new"));
  ASSERT_TRUE(waitForUpdates());

  EXPECT_EQ(names(), (QStringList{"a.fpl", "b.fpl", "c.fpl"}));
  ASSERT_EQ(list()->selectedItems().size(), 1);
  EXPECT_EQ(list()->selectedItems().first()->text(1), "a.fpl");
  EXPECT_EQ(form_->Memo2->toPlainText(), panel);
  EXPECT_EQ(form_->ListClass->topLevelItemCount(), standings);
  EXPECT_TRUE(form_->onCC->isVisible());
  EXPECT_EQ(form_->state().CcTaskId, "AXUBEC ");
  // No click ran again: its trace line would be here.
  EXPECT_EQ(traceMessages().filter("information asked about"), QStringList());
}

TEST_F(FollowTest, AChangedSelectedRaceIsShownAgainAndAVanishedOneClearsTheDetails) {
  writePlan("a.fpl", flightPlan("AA3", "Club", "Task #AXUBEC found", kTask));
  writePlan("b.fpl", flightPlan("AA3", "Club", "other"));
  reload();
  clickRace("a.fpl");
  ASSERT_EQ(taskPanel().front(), "Takeoff from : Bovec");

  writePlan("a.fpl", flightPlan("Slovenia3", "Open", "no link", "Count=2\r\nTPName0=Lesce\r\n"));
  ASSERT_TRUE(waitForUpdates());
  EXPECT_EQ(updates().back(), "Races updated: 0 added, 1 changed, 0 removed");
  EXPECT_EQ(cellText(list(), rowOf("a.fpl"), 3), "Slovenia3");
  EXPECT_EQ(taskPanel().front(), "Takeoff from : Lesce");
  EXPECT_EQ(form_->nomscene->text(), "Slovenia3");
  EXPECT_FALSE(form_->onCC->isVisible());

  std::filesystem::remove(races_ / "a.fpl");
  ASSERT_TRUE(waitForUpdates(2));
  EXPECT_EQ(updates().back(), "Races updated: 0 added, 0 changed, 1 removed");
  EXPECT_EQ(names(), QStringList{"b.fpl"});
  EXPECT_EQ(form_->Nraces->text(), "1");
  expectNoRaceDetails();
}

TEST_F(FollowTest, ResultsSavedAfterTheRaceWasSelectedAreShown) {
  writePlan("a.fpl", flightPlan("AA3", "Club", "x", kTask));
  reload();
  clickRace("a.fpl");
  ASSERT_EQ(form_->ListClass->topLevelItemCount(), 0);

  temp_.write(races_ / "a.csv", "Rank\r\n1,Finished,Anna\r\n");
  ASSERT_TRUE(QTest::qWaitFor([&] { return form_->ListClass->topLevelItemCount() == 1; }, 5000));
  EXPECT_EQ(cellText(form_->ListClass, 0, 3), "Anna");
  EXPECT_EQ(updates().back(), "Races updated: 0 added, 0 changed, 0 removed");
}

TEST_F(FollowTest, ResultsRewrittenInPlaceAreShownAgain) {
  writePlan("a.fpl", flightPlan("AA3", "Club", "x", kTask));
  temp_.write(races_ / "a.csv", "Rank\r\n1,Flying,Anna\r\n");
  reload();
  clickRace("a.fpl");
  ASSERT_EQ(cellText(form_->ListClass, 0, 2), "Flying");
  // The same file written again in place (opened for update, not replaced), as the simulator
  // updates the standings: the folder sees nothing, only the file does.
  {
    std::ofstream out(races_ / "a.csv", std::ios::binary | std::ios::in | std::ios::out);
    out << "Rank\r\n1,Landed,Anna\r\n";
  }
  EXPECT_TRUE(QTest::qWaitFor([&] { return cellText(form_->ListClass, 0, 2) == "Landed"; }, 5000));
}

TEST_F(FollowTest, ARaceSavedWhileTheCopyQuestionIsOpenIsListedOnceItIsAnswered) {
  writePlan("a.fpl", flightPlan("AA3", "Club", "x", kTask));
  reload();
  clickRace("a.fpl");
  auto* quiet = form_->findChild<QTimer*>(QStringLiteral("RaceFolderQuiet"));
  ASSERT_NE(quiet, nullptr);

  int rowsWhileAsked = -1;
  bool fellQuiet = false;
  auto question = testing_support::detail::whenMessageBoxShows(
      [&](QMessageBox* box) {
        writePlan("b.fpl", flightPlan("AA3", "Club", "saved meanwhile"));
        // The folder changes and falls quiet while the question waits for its answer.
        fellQuiet = QTest::qWaitFor([&] { return quiet->isActive(); }, 5000) &&
                    QTest::qWaitFor([&] { return !quiet->isActive(); }, 5000);
        rowsWhileAsked = list()->topLevelItemCount();
        for (QAbstractButton* button : box->buttons())
          if (button->text() == QStringLiteral("No"))
            button->click();
      },
      15000);
  testing_support::doubleClickRow(list(), rowOf("a.fpl"));
  ASSERT_TRUE(question->seen);
  ASSERT_TRUE(fellQuiet);
  EXPECT_EQ(rowsWhileAsked, 1);  // nothing ran inside the question
  ASSERT_TRUE(waitForUpdates());
  EXPECT_EQ(names(), (QStringList{"a.fpl", "b.fpl"}));
}

TEST_F(FollowTest, ABurstOfHundredsOfFilesListsEachRaceOnce) {
  reload();
  for (int i = 0; i < 300; ++i) {
    const std::string name = "Race " + std::to_string(i) + " on 2026.06.10";
    writePlan(name + ".fpl", flightPlan("AA3", "Club", std::to_string(i)));
    temp_.write(races_ / (name + ".csv"), "Rank\r\n");
  }
  ASSERT_TRUE(QTest::qWaitFor([&] { return list()->topLevelItemCount() >= 300; }, 10000));
  QStringList listed = names();
  listed.removeDuplicates();
  EXPECT_EQ(listed.size(), 300);
  EXPECT_EQ(list()->topLevelItemCount(), 300);
  EXPECT_EQ(form_->Nraces->text(), "300");
}

TEST_F(FollowTest, APlanThatCannotBeReadYetShowsPlaceholdersUntilItCanWithoutAnErrorReport) {
  reload();
  testing_support::ErrorReports reports;
  std::optional<testing_support::UnopenableFile> locked;
  locked.emplace(races_ / "new.fpl");
  if (!locked->made())
    GTEST_SKIP() << "no unopenable file can be made here";
  ASSERT_TRUE(waitForUpdates());
  EXPECT_EQ(rows(),
            (std::vector<std::vector<QString>>{{"", "new.fpl", "w.fpl", "---", "---", "---"}}));
  EXPECT_EQ(reports.texts, QStringList());

  locked.reset();
  std::filesystem::remove(races_ / "new.fpl");
  writePlan("new.fpl", flightPlan("AA3", "Club", "ready"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return cellText(list(), 0, 5) == "ready"; }, 5000));
  EXPECT_EQ(list()->topLevelItemCount(), 1);
  EXPECT_EQ(reports.texts, QStringList());
}

TEST_F(FollowTest, ASelectedRaceThatCannotBeReadYetClearsTheDetailsWithoutAnErrorReport) {
  writePlan("a.fpl", flightPlan("AA3", "Club", "first", kTask));
  reload();
  clickRace("a.fpl");
  ASSERT_EQ(taskPanel().front(), QStringLiteral("Takeoff from : Bovec"));
  testing_support::ErrorReports reports;

  std::filesystem::remove(races_ / "a.fpl");
  std::optional<testing_support::UnopenableFile> locked;
  locked.emplace(races_ / "a.fpl");
  if (!locked->made())
    GTEST_SKIP() << "no unopenable file can be made here";
  ASSERT_TRUE(waitForUpdates());
  EXPECT_EQ(reports.texts, QStringList());
  EXPECT_EQ(taskPanel(), QStringList{""});  // not the task of a file that is gone
  EXPECT_EQ(form_->nomscene->text(), QStringLiteral("---"));

  // Once it can be read, it is shown as a click shows it.
  locked.reset();
  std::filesystem::remove(races_ / "a.fpl");
  writePlan("a.fpl", flightPlan("AA3", "Club", "second", "Count=2\r\nTPName0=Kobarid\r\n"));
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return taskPanel().front() == QStringLiteral("Takeoff from : Kobarid"); }, 5000));
  EXPECT_EQ(reports.texts, QStringList());
}

// A load that a plan it cannot open ends through the error report stops there; the folder is
// followed all the same, so the next change lists every race the folder holds, the unreadable
// plan with placeholders as a new one would have.
TEST_F(FollowTest, AfterALoadEndedByAnErrorReportTheFolderIsStillFollowed) {
  writePlan("a.fpl", flightPlan("AA3", "Club", "first"));
  writePlan("c.fpl", flightPlan("AA3", "Club", "third"));
  std::optional<testing_support::UnopenableFile> locked;
  locked.emplace(races_ / "b.fpl");
  if (!locked->made())
    GTEST_SKIP() << "no unopenable file can be made here";
  {
    testing_support::ErrorReports reports;
    reload();
    ASSERT_EQ(reports.texts.size(), 1);
    EXPECT_TRUE(reports.texts.front().contains(QStringLiteral("b.fpl")));
  }
  EXPECT_LT(list()->topLevelItemCount(), 4);
  EXPECT_EQ(watched(), QStringList{QString::fromStdString(races_.string())});

  testing_support::ErrorReports reports;
  writePlan("d.fpl", flightPlan("AA3", "Club", "saved later"));
  ASSERT_TRUE(waitForUpdates());
  ASSERT_TRUE(waitUntilSettled());
  EXPECT_EQ(reports.texts, QStringList());
  std::vector<std::vector<QString>> shown = rows();
  std::sort(shown.begin(), shown.end());
  EXPECT_EQ(shown, (std::vector<std::vector<QString>>{
                       {"", "a.fpl", "fpl", "AA3", "Club", "first"},
                       {"", "b.fpl", "fpl", "---", "---", "---"},
                       {"", "c.fpl", "fpl", "AA3", "Club", "third"},
                       {"", "d.fpl", "fpl", "AA3", "Club", "saved later"},
                   }));
  EXPECT_EQ(form_->Nraces->text(), "4");

  // Once the plan can be read, it shows as the others do.
  locked.reset();
  std::filesystem::remove(races_ / "b.fpl");
  writePlan("b.fpl", flightPlan("AA3", "Club", "second"));
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        const QList<QTreeWidgetItem*> found = list()->findItems("b.fpl", Qt::MatchExactly, 1);
        return found.size() == 1 && found.front()->text(5) == "second";
      },
      5000));
  EXPECT_EQ(reports.texts, QStringList());
}

// The folder moved away and another made in its place while an update is due, as a restored
// backup is: what the list knew of the old folder's changes says nothing of the new one, which is
// read whole.
TEST_F(FollowTest, AFolderReplacedByAnotherOfItsNameIsListedFromTheNewOne) {
  writePlan("a.fpl", flightPlan("AA3", "Club", "old a"));
  writePlan("b.fpl", flightPlan("AA3", "Club", "old b"));
  reload();
  clearTrace();

  writePlan("x.fpl", flightPlan("AA3", "Club", "saved before the move"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return quietTimer()->isActive(); }, 5000));
  fs::rename(races_, races_.parent_path() / "RaceResults.old");
  fs::create_directory(races_);
  writePlan("b.fpl", flightPlan("AA3", "Club", "new b"));
  writePlan("c.fpl", flightPlan("AA3", "Club", "new c"));
  ASSERT_TRUE(waitForUpdates());

  EXPECT_EQ(updates().back(), "Races updated: 1 added, 1 changed, 1 removed");
  EXPECT_EQ(rows(), (std::vector<std::vector<QString>>{
                        {"", "b.fpl", "fpl", "AA3", "Club", "new b"},
                        {"", "c.fpl", "fpl", "AA3", "Club", "new c"},
                    }));
  EXPECT_EQ(form_->Nraces->text(), "2");
  EXPECT_EQ(form_->BarFiles->maximum(), 2);
}

TEST_F(FollowTest, TheWatchMovesWithTheFolderAndStartsOnlyWithALoad) {
  // Under /nl nothing is listed, so nothing is followed, until the pilot reloads.
  EXPECT_EQ(watched(), QStringList());
  reload();
  EXPECT_EQ(watched(), QStringList{QString::fromStdString(races_.string())});

  const auto other = temp_.makeDir("Other/RaceResults");
  temp_.write(other / "o.fpl", flightPlan("AA3", "Club", "other folder"));
  form_->state().Dirraces = other.string();
  reload();
  EXPECT_EQ(watched(), QStringList{QString::fromStdString(other.string())});
  clearTrace();

  writePlan("old.fpl", flightPlan("AA3", "Club", "left behind"));
  temp_.write(other / "new.fpl", flightPlan("AA3", "Club", "followed"));
  ASSERT_TRUE(waitForUpdates());
  EXPECT_EQ(names(), (QStringList{"o.fpl", "new.fpl"}));

  // A folder that vanishes ends the watch; the list stays as it was.
  fs::remove_all(other);
  ASSERT_TRUE(QTest::qWaitFor([&] { return watched().isEmpty(); }, 5000));
  EXPECT_EQ(names(), (QStringList{"o.fpl", "new.fpl"}));

  // A folder change that loads nothing leaves the list unfollowed.
  reload();  // on the vanished folder: nothing listed, nothing followed
  EXPECT_EQ(watched(), QStringList());
  form_->state().Dirraces = races_.string();
  reload();
  form_->CondorPath->setText(QString::fromStdString(temp_.path().string()));
  EXPECT_EQ(watched(), QStringList());
}

}  // namespace
}  // namespace races_test
