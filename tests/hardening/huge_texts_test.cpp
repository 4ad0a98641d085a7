// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include <QHeaderView>
#include <QTest>
#include <filesystem>
#include <string>

#include "qt/race_rows.h"
#include "qt/shown_text.h"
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

// What the list holds of a race is what it shows: a long text stays in the row only as far as
// its cell shows it, while a text the cell shows whole is kept as it came.
TEST_F(HugeTextTest, TheRowsKeepTheirTextsAsFarAsTheyAreShown) {
  const std::string huge(5u << 20, 'x');
  const std::string longName(5000, 'y');  // no folder has a name this long
  writePlan("long text.fpl", flightPlan(longName, longName, huge + " Task #AXUBEC found"));
  // Four thousand characters, more bytes once read from Windows-1252: whole in the cell and row.
  writePlan("wide.fpl", flightPlan("AA3", "Club", "\x80" + std::string(3999, 'e')));
  reload();
  ASSERT_EQ(list()->topLevelItemCount(), 2);

  const auto* cut = dynamic_cast<const qt::RaceRow*>(list()->topLevelItem(rowOf("long text.fpl")));
  ASSERT_NE(cut, nullptr);
  const races::RaceSummary kept = cut->summary();
  for (const std::string& text : {kept.description, kept.landscape, kept.planeClass}) {
    EXPECT_TRUE(isShownCut(QString::fromStdString(text))) << text.size();
    EXPECT_LE(text.size(), static_cast<std::size_t>(qt::kShownLength) + 2);
  }
  EXPECT_EQ(cut->link().taskId, "AXUBEC ");  // found in the whole text, past the cut
  EXPECT_TRUE(isShownCut(cellText(list(), rowOf("long text.fpl"), 5)));
  EXPECT_EQ(cellText(list(), rowOf("long text.fpl"), 3), QString::fromStdString(kept.landscape));

  const auto* whole = dynamic_cast<const qt::RaceRow*>(list()->topLevelItem(rowOf("wide.fpl")));
  ASSERT_NE(whole, nullptr);
  EXPECT_EQ(whole->description(), "\xE2\x82\xAC" + std::string(3999, 'e'));
  EXPECT_EQ(whole->landscape(), "AA3");

  clickRace("long text.fpl");
  EXPECT_EQ(form_->state().CcTaskId, "AXUBEC ");
  EXPECT_EQ(form_->IsDirOK1->property("indicatorState").toInt(), 1);  // Missing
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
