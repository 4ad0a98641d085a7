// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include <QHeaderView>
#include <QTest>
#include <filesystem>
#include <string>

#include "races/races_window_fixture.h"
#include "races/results_table.h"
#include "support/error_reports.h"
#include "support/shown_cut.h"

namespace hardening_test {
namespace {

namespace fs = std::filesystem;
using races_test::flightPlan;
using testing_support::cellText;
using testing_support::isShownCut;

// Downloaded flight plans with one enormous line, under the readers' cap: listed, clicked and
// painted, each text shown cut, the whole value kept where the program uses it.
class HugeTextTest : public races_test::RacesWindowTest {};

TEST_F(HugeTextTest, A20MegabyteDescriptionOrTurnpointIsShownCut) {
  const std::string huge(20u << 20, 'x');
  writePlan("long text.fpl", flightPlan("AA3", "Club", huge + " Task #AXUBEC found"));
  writePlan("long point.fpl",
            flightPlan("AA3", "Club", "short", "Count=3\r\nTPName0=" + huge + "\r\n"));
  testing_support::ErrorReports reports;
  reload();
  ASSERT_EQ(list()->topLevelItemCount(), 2);
  EXPECT_TRUE(isShownCut(cellText(list(), rowOf("long text.fpl"), 5)));
  // A sort by description compares the texts and repaints the list.
  Q_EMIT list()->header()->sectionClicked(5);
  form_->repaint();
  EXPECT_EQ(cellText(list(), 0, 1), QStringLiteral("long point.fpl"));  // "short" first

  clickRace("long text.fpl");
  // The task number lies past what the cell shows: the whole description is searched.
  EXPECT_TRUE(form_->onCC->isVisible());
  EXPECT_EQ(form_->state().CcTaskId, "AXUBEC ");
  clickRace("long point.fpl");
  const QString firstLine = taskPanel().front();
  EXPECT_TRUE(isShownCut(firstLine)) << firstLine.size();
  EXPECT_TRUE(firstLine.startsWith(QStringLiteral("Takeoff from : xxx")));

  form_->repaint();  // every widget painted with these texts
  EXPECT_EQ(reports.texts, QStringList());
}

TEST_F(HugeTextTest, APlanOverTheCapIsReportedTooLarge) {
  const fs::path plan = writePlan("huge.fpl", "[Task]\r\nLandscape=AA3\r\n");
  fs::resize_file(plan, (std::uintmax_t{200}) << 20);  // sparse: nothing is written for real
  testing_support::ErrorReports reports;
  reload();
  ASSERT_EQ(reports.texts.size(), 1);
  EXPECT_TRUE(reports.texts[0].contains(QStringLiteral("huge.fpl")))
      << reports.texts[0].toStdString();
  EXPECT_TRUE(reports.texts[0].contains(QStringLiteral("too large")))
      << reports.texts[0].toStdString();
}

TEST_F(HugeTextTest, FilesThatNeverEndAreReadNoFurtherThanTheCap) {
  if (!fs::exists("/proc/self/pagemap"))
    GTEST_SKIP() << "no /proc/self/pagemap here";
  fs::create_symlink("/proc/self/pagemap", races_ / "endless.fpl");
  testing_support::ErrorReports reports;
  reload();
  ASSERT_EQ(reports.texts.size(), 1);
  EXPECT_TRUE(reports.texts[0].contains(QStringLiteral("endless.fpl")))
      << reports.texts[0].toStdString();

  // A results file that never ends shows as an unreadable one: an empty table, the task after.
  fs::remove(races_ / "endless.fpl");
  writePlan("a.fpl", flightPlan("AA3", "Club", "x", "Count=2\r\nTPName0=Bovec\r\n"));
  fs::create_symlink("/proc/self/pagemap", races_ / "a.csv");
  reload();
  clickRace("a.fpl");
  EXPECT_EQ(reports.texts.size(), 1);  // no new report
  EXPECT_EQ(form_->ListClass->topLevelItemCount(), 0);
  EXPECT_EQ(taskPanel().front(), QStringLiteral("Takeoff from : Bovec"));
}

TEST_F(HugeTextTest, AResultsFileOfMillionsOfLinesShowsTheFirstStandingsAndTheCut) {
  writePlan("a.fpl", flightPlan("AA3", "Club", "x", "Count=2\r\nTPName0=Bovec\r\n"));
  // A header, then a million standings numbered from 1, the last 20,000 of them real ones.
  std::string results = "Rank,Status,Pilot\n";
  results += std::string(980'000, '\n');
  for (int rank = 980'001; rank <= 1'000'000; ++rank)
    results += std::to_string(rank) + ",Finished,P" + std::to_string(rank) + "\n";
  temp_.write(races_ / "a.csv", results);
  testing_support::ErrorReports reports;
  reload();
  clearTrace();
  clickRace("a.fpl");

  const QTreeWidget* table = form_->ListClass;
  ASSERT_EQ(table->topLevelItemCount(), static_cast<int>(races::kShownStandings) + 1);
  EXPECT_EQ(table->topLevelItem(0)->text(1), QString());
  const QTreeWidgetItem* cut = table->topLevelItem(table->topLevelItemCount() - 1);
  EXPECT_EQ(cut->text(1), QString(QChar(0x2026)));
  EXPECT_TRUE(traceMessages().contains(QStringLiteral("1000001records found ")))
      << traceMessages().join(u'\n').toStdString();
  EXPECT_EQ(taskPanel().front(), QStringLiteral("Takeoff from : Bovec"));

  // Under the bound every standing is shown, with no cut.
  results = "Rank,Status,Pilot\n";
  for (std::size_t rank = 1; rank <= races::kShownStandings; ++rank)
    results += std::to_string(rank) + ",Finished,P\n";
  temp_.write(races_ / "a.csv", results);
  clickRace("a.fpl");
  ASSERT_EQ(table->topLevelItemCount(), static_cast<int>(races::kShownStandings));
  EXPECT_EQ(table->topLevelItem(table->topLevelItemCount() - 1)->text(1),
            QString::number(races::kShownStandings));
  EXPECT_EQ(reports.texts, QStringList());
}

}  // namespace
}  // namespace hardening_test
