// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
// The pilot's own line and the task's length, shown beside what a click on a race shows.
#include <QScrollBar>
#include <string>

#include "races_window_fixture.h"

namespace races_test {
namespace {

using testing_support::cellText;

// A leg of 5 km then one of 10 km (3-4-5 triangles), from a take-off that is no leg.
const std::string kTask =
    "Count=4\r\nTPName0=Bovec\r\nTPPosX0=90000\r\nTPPosY0=90000\r\n"
    "TPName1=Kobarid\r\nTPPosX1=0\r\nTPPosY1=0\r\n"
    "TPName2=Tolmin\r\nTPPosX2=3000\r\nTPPosY2=4000\r\n"
    "TPName3=Bovec\r\nTPPosX3=9000\r\nTPPosY3=12000\r\n";
const QStringList kTaskLines{"Takeoff from : Bovec", "Start: Kobarid", "TP1 : Tolmin",
                             "Arrival: Bovec"};

// Twenty-five standings as the simulator writes them, the pilot's at `ownRank` (none for 0).
std::string results(int ownRank) {
  std::string file = "Rank,Status,Player,CN,RN,Plane,Dist,Time,Speed,Penalty,Score\r\n";
  for (int rank = 1; rank <= 25; ++rank) {
    const std::string player = rank == ownRank ? "Anna.Kestrel" : "Pilot.No" + std::to_string(rank);
    file += std::to_string(rank) + ",Finished," + player + ",C" + std::to_string(rank) +
            ",D-1,LS8,182.8 km,01:21:49,134.1 km/h,0.0 p," + std::to_string(1000 - rank) +
            ".0 p\r\n";
  }
  return file;
}

TEST_F(RacesWindowTest, YourLineIsSelectedInSightAndTheLengthIsThePanelsTooltip) {
  writePlan("a.fpl", flightPlan("AA3", "Club", "d", kTask));
  temp_.write(races_ / "a.csv", results(25));
  reload();
  clickRace("a.fpl");

  QTreeWidget* const table = form_->ListClass;
  ASSERT_EQ(table->topLevelItemCount(), 25);
  QTreeWidgetItem* const mine = table->topLevelItem(24);
  EXPECT_EQ(table->currentItem(), mine);
  EXPECT_EQ(table->selectedItems(), QList<QTreeWidgetItem*>{mine});
  EXPECT_EQ(cellText(table, 24, 3), "Anna.Kestrel");
  // The last row, below the first rows: scrolled into sight, the horizontal bar not over it.
  EXPECT_GT(table->verticalScrollBar()->value(), 0);
  // Wholly in sight from top to bottom, also once the table has shown the scroll bars it now
  // needs (it does that from the event loop, and a horizontal bar takes the bottom of the view).
  QCoreApplication::processEvents();
  ASSERT_TRUE(table->horizontalScrollBar()->isVisible());
  const QRect row = table->visualItemRect(mine);
  EXPECT_GE(row.top(), 0);
  EXPECT_LT(row.bottom(), table->viewport()->height());

  EXPECT_EQ(taskPanel(), kTaskLines);  // the lines stay as they are
  EXPECT_EQ(form_->Memo2->toolTip(), "Task 15.0 km: 5.0 + 10.0");
  EXPECT_EQ(form_->Memo2->accessibleDescription(), "Task 15.0 km: 5.0 + 10.0");
}

TEST_F(RacesWindowTest, NoLineOfYoursSelectsNothingAndAnUnknownLengthNoTooltip) {
  writePlan("a.fpl", flightPlan("AA3", "Club", "d", kTask));
  temp_.write(races_ / "a.csv", results(3));
  // b: nobody of that name, and a turnpoint without a position.
  writePlan("b.fpl", flightPlan("AA3", "Club", "d", "Count=3\r\nTPPosX1=0\r\nTPPosY1=0\r\n"));
  temp_.write(races_ / "b.csv", results(0));
  reload();
  clickRace("a.fpl");
  ASSERT_EQ(form_->ListClass->selectedItems().size(), 1);

  clickRace("b.fpl");
  EXPECT_EQ(form_->ListClass->topLevelItemCount(), 25);
  EXPECT_TRUE(form_->ListClass->selectedItems().isEmpty());
  EXPECT_EQ(form_->Memo2->toolTip(), "");
  EXPECT_EQ(form_->Memo2->accessibleDescription(), "");

  // A reload shows no race: nothing of the last one's length stays.
  clickRace("a.fpl");
  reload();
  EXPECT_EQ(form_->Memo2->toolTip(), "");
}

}  // namespace
}  // namespace races_test
