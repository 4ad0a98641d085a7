// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
// The logbook's window through its real widgets, opened from the main window.

#include <gtest/gtest.h>

#include <QAction>
#include <QBarSeries>
#include <QBarSet>
#include <QButtonGroup>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QMenu>
#include <QPointer>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <QTreeWidget>
#include <filesystem>
#include <memory>

#include "qt/form_label.h"
#include "qt/main_window.h"
#include "qt/task_map_window.h"
#include "support/gui_helpers.h"
#include "support/temp_dir.h"
#include "support/window_test.h"

namespace {

namespace fs = std::filesystem;
using testing_support::cellText;

// Opens the logbook from a live main window and drives it with real key presses and mouse clicks,
// then checks what its table, totals, chart and the main window show. The fixture copies the race
// files into a temporary Condor folder, points the window's state at it and clicks Image4 to load
// the five races. Tests then open the logbook with Ctrl+L or the race list's menu and find its
// parts by object name, so those names are part of what is tested. Selections and the task map are
// read back from the main window, which owns both windows.
const fs::path kFixtures = THERMALOG_TEST_FIXTURES "/logbook";

class LogbookWindowTest : public testing_support::WindowTestBase {
 protected:
  // Works on copies, so a test may add races to the folder without touching the fixtures.
  // copy_file throws on a directory, so the fixture folder has to stay flat.
  LogbookWindowTest() {
    user_ = temp_.makeDir("Condor3");
    races_ = temp_.makeDir("Condor3/RaceResults");
    for (const auto& entry : fs::directory_iterator(kFixtures))
      fs::copy_file(entry.path(), races_ / entry.path().filename());
  }

  // The folders must be in the state before the click on Image4, since that click loads the list
  // from them. The timer is stopped first so that its own work cannot run in the middle of a test.
  // The count of five is asserted here because the expected rows, totals and chart values below
  // all rest on those races; a failure skips the test's body.
  void SetUp() override {
    form_ = std::make_unique<TForm1>(QStringList{"thermalog", "/d", "/nl"},
                                     testing_support::kShortDelays);
    form_->Timer1->stop();
    AppState& state = form_->state();
    state.Dirraces = races_.string();
    state.PersoCondorDir = user_.string();
    state.FirstName = "Anna";
    state.SecondName = "Kestrel";
    state.CN = "AK";
    form_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form_.get()));
    QTest::mouseClick(form_->Image4, Qt::LeftButton);
    ASSERT_EQ(form_->ListFiles->topLevelItemCount(), 5);
  }
  // Deletes the main window before the fixture's destructor runs, and with it the logbook and the
  // task map, which are among its children.
  void TearDown() override { form_.reset(); }

  // Null until the logbook has been opened, which the tests use to tell that nothing has opened it
  // yet.
  QWidget* logbook() const { return form_->findChild<QWidget*>(QStringLiteral("Logbook")); }
  // Needs the logbook open, as it searches among that window's children. A name that is missing,
  // or that belongs to another widget type, is reported as a failure with the name, and null is
  // returned.
  template <typename Widget>
  Widget* part(const char* name) const {
    Widget* widget = logbook()->findChild<Widget*>(QString::fromLatin1(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
  }
  QTreeView* table() const { return part<QTreeView>("LogbookTable"); }
  // Reads through the view's own model, so the cells come in the order shown, after sorting,
  // filtering and grouping.
  QStringList column(int c) const {
    QStringList cells;
    for (int r = 0; r < table()->model()->rowCount(); ++r)
      cells << cellText(table(), r, c);
    return cells;
  }
  void openByKey() {
    QTest::keyClick(form_.get(), Qt::Key_L, Qt::ControlModifier);
    ASSERT_NE(logbook(), nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(logbook()));
  }
  // A right-click on a row of the race list: the menu it shows.
  QMenu* menuOn(int row) {
    QTreeWidget* list = form_->ListFiles;
    const QPoint at = testing_support::rowCentre(list, row, 1);
    // The event carries the position twice: in the viewport's coordinates to find the row, and on
    // the screen. sendEvent handles it before returning, so the event can live on the stack and
    // the menu can be looked up straight after.
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, list->viewport()->mapToGlobal(at));
    QApplication::sendEvent(list->viewport(), &event);
    auto* menu = form_->findChild<QMenu*>(QStringLiteral("ListFilesMenu"));
    EXPECT_NE(menu, nullptr);
    return menu;
  }
  // Null when the menu has no such entry, which is how a test tells an entry left out from one
  // that is disabled.
  static QAction* entry(QMenu* menu, const char* name) {
    return menu->findChild<QAction*>(QString::fromLatin1(name));
  }
  // Waits until the menu is deleted, not just hidden: menuOn finds a menu by its name, so one
  // still alive could be returned in place of the next. The waiting macro runs the event loop,
  // which lets a deferred deletion happen.
  static void closeMenu(QMenu* menu) {
    QPointer<QMenu> gone(menu);
    menu->close();
    QTRY_VERIFY(gone.isNull());
  }
  // The table's column headed so, looked up as the pilot reads it.
  int columnHeaded(const QString& header) const {
    // Tests that ask by header keep working when columns move, and grouping does change them.
    // Without a match the failure is recorded and column 0 is returned.
    for (int c = 0; c < table()->model()->columnCount(); ++c) {
      if (table()->model()->headerData(c, Qt::Horizontal).toString() == header)
        return c;
    }
    ADD_FAILURE() << "no column " << header.toStdString();
    return 0;
  }
  // Searched under the main window, not under the logbook, and null until a map has been opened.
  QWidget* taskMap() const { return form_->findChild<TaskMapWindow*>(QStringLiteral("TaskMap")); }
  QString selectedRace() const {
    QTreeWidgetItem* current = form_->ListFiles->currentItem();
    return current == nullptr ? QString() : current->text(1);
  }
  // The main list has an order of its own, so a logbook row number says nothing about the row
  // here; the name in column 1 links the two.
  int raceRow(const QString& name) const {
    for (int r = 0; r < form_->ListFiles->topLevelItemCount(); ++r) {
      if (cellText(form_->ListFiles, r, 1) == name)
        return r;
    }
    ADD_FAILURE() << "no race " << name.toStdString();
    return 0;
  }

  fs::path user_;
  fs::path races_;
  std::unique_ptr<TForm1> form_;
};

TEST_F(LogbookWindowTest, CtrlLOpensTheWindowWithTheRacesAndTheirTotals) {
  EXPECT_EQ(logbook(), nullptr);
  openByKey();
  EXPECT_TRUE(logbook()->isWindow());
  EXPECT_EQ(logbook()->windowTitle(), "Logbook");
  EXPECT_EQ(column(1), (QStringList{"Race 1 on 2026.06.10.fpl", "Race 2 on 2026.06.20.fpl",
                                    "Race 3 on 2026.07.02.fpl", "Race 4 on 2026.07.15.fpl",
                                    "Race 5 on 2027.01.05.fpl"}));
  // Place and number of pilots, empty for the two races without the pilot. These three give the
  // totals' "3 with you", "best place 1" and the median share: (place - 1) / (pilots - 1) is 0.5
  // for 2/3, 0 for 1/4 and 1 for 3/3, with 0.5 in the middle.
  EXPECT_EQ(column(7), (QStringList{"2/3", "1/4", "3/3", "", ""}));
  EXPECT_EQ(table()->model()->headerData(5, Qt::Horizontal).toString(), "Task km");
  auto* totals = part<QLabel>("LogbookTotals");
  EXPECT_EQ(totals->textFormat(), Qt::PlainText);
  EXPECT_EQ(totals->text(),
            "5 races, 3 with you, 2 finished; task 360.0 km, flown 285.5 km in 2.87 h; best "
            "place 1, median share 0.50, best speed 120.0 km/h");
  // Ctrl+L again brings the same window forward.
  QWidget* first = logbook();
  QTest::keyClick(form_.get(), Qt::Key_L, Qt::ControlModifier);
  // Counting by name catches a second window that a lookup of the first match alone would miss.
  EXPECT_EQ(form_->findChildren<QWidget*>(QStringLiteral("Logbook")).size(), 1);
  EXPECT_EQ(logbook(), first);
}

TEST_F(LogbookWindowTest, TheRaceListsMenuOpensTheLogbook) {
  QMenu* menu = menuOn(0);
  ASSERT_NE(menu, nullptr);
  QAction* open = entry(menu, "MenuLogbook");
  ASSERT_NE(open, nullptr);
  EXPECT_EQ(open->text(), "Logbook...");
  open->trigger();
  ASSERT_NE(logbook(), nullptr);
  EXPECT_TRUE(logbook()->isVisible());
  EXPECT_EQ(table()->model()->rowCount(), 5);
}

TEST_F(LogbookWindowTest, TheFilterSearchesAsThePilotTypesAndTheTotalsFollow) {
  openByKey();
  auto* filter = part<QLineEdit>("LogbookFilter");
  QTest::keyClicks(filter, "slov");
  EXPECT_EQ(column(1), (QStringList{"Race 3 on 2026.07.02.fpl", "Race 4 on 2026.07.15.fpl"}));
  // The totals cover the rows left by the filter: race 3 has a place, race 4 has none. Race 3
  // counts as flown but not finished, so a place does not imply a finish.
  EXPECT_TRUE(part<QLabel>("LogbookTotals")->text().startsWith("2 races, 1 with you, 0 finished"));
  QTest::keyClick(filter, Qt::Key_Backspace);
  // Turns "slov" into "slox", which no race matches, so an empty table is covered too.
  QTest::keyClicks(filter, "x");
  EXPECT_EQ(table()->model()->rowCount(), 0);
}

TEST_F(LogbookWindowTest, AHeaderClickSortsAndAGroupShowsItsTotals) {
  openByKey();
  QHeaderView* header = table()->header();
  // Aims at the middle of the section, since a press near its edge would start a resize instead of
  // a sort. sectionViewportPosition takes the header's scrolling into account.
  const auto clickHeader = [header](int section) {
    QTest::mouseClick(
        header->viewport(), Qt::LeftButton, {},
        QPoint(header->sectionViewportPosition(section) + header->sectionSize(section) / 2,
               header->height() / 2));
  };
  clickHeader(7);
  EXPECT_EQ(column(7), (QStringList{"1/4", "2/3", "3/3", "", ""}));
  EXPECT_EQ(header->sortIndicatorSection(), 7);
  clickHeader(7);
  // Not the plain reverse of the ascending order: the races without a place stay at the end both
  // ways.
  EXPECT_EQ(column(7), (QStringList{"3/3", "2/3", "1/4", "", ""}));
  EXPECT_EQ(header->sortIndicatorOrder(), Qt::DescendingOrder);

  auto* group = part<QComboBox>("LogbookGroup");
  ASSERT_EQ(group->count(), 7);
  group->setCurrentIndex(4);  // class
  // The groups' columns are others: their order starts again at the first.
  EXPECT_EQ(column(0), (QStringList{"Club", "Standard"}));
  // The two counts add up to the five races, so no race falls out of the grouping.
  EXPECT_EQ(column(1), (QStringList{"3", "2"}));
  EXPECT_EQ(header->sortIndicatorSection(), 0);
  EXPECT_EQ(table()->model()->headerData(8, Qt::Horizontal).toString(), "Median share");
}

TEST_F(LogbookWindowTest, TheChartDrawsTheKilometresPerMonthAndThePlaces) {
  openByKey();
  auto* view = part<QChartView>("LogbookChart");
  // Each redraw makes its series anew.
  const auto series = [view](const char* name) -> QAbstractSeries* {
    for (QAbstractSeries* drawn : view->chart()->series()) {
      if (drawn->objectName() == QLatin1String(name))
        return drawn;
    }
    return nullptr;
  };
  auto* bars = qobject_cast<QBarSeries*>(series("LogbookKmPerMonth"));
  auto* places = qobject_cast<QLineSeries*>(series("LogbookPlaces"));
  ASSERT_NE(bars, nullptr);
  ASSERT_NE(places, nullptr);
  ASSERT_EQ(bars->barSets().size(), 1);
  const QBarSet* km = bars->barSets()[0];
  // One bar for each month from June 2026 to January 2027, including the months without a race: 6
  // to 12 makes seven, and January the eighth. Bars 0 and 1 hold June's 240.0 km and July's 45.5
  // km, together the 285.5 km of the totals; the last race was not flown and gives 0.
  ASSERT_EQ(km->count(), 8);
  EXPECT_DOUBLE_EQ(km->at(0), 240.0);
  EXPECT_DOUBLE_EQ(km->at(1), 45.5);
  EXPECT_DOUBLE_EQ(km->at(7), 0.0);
  const QList<QPointF> points = places->points();
  ASSERT_EQ(points.size(), 3);
  EXPECT_DOUBLE_EQ(points[0].y(), 0.5);
  EXPECT_DOUBLE_EQ(points[1].y(), 0.0);
  EXPECT_DOUBLE_EQ(points[2].y(), 1.0);
  // Bars are centred on whole numbers, so June reaches up to 0.5. The races of 10 and 20 June lie
  // left of that in date order, and the one of 2 July lies just right of it.
  EXPECT_LT(points[0].x(), points[1].x());
  EXPECT_LT(points[1].x(), 0.5);
  EXPECT_GT(points[2].x(), 0.5);

  QTest::keyClicks(part<QLineEdit>("LogbookFilter"), "Standard");
  // Typing has redrawn the chart, so the pointers taken above must not be used any more and both
  // series are looked up again. Two places over a single bar are the two June races: the months
  // shrink to those of the races shown.
  places = qobject_cast<QLineSeries*>(series("LogbookPlaces"));
  bars = qobject_cast<QBarSeries*>(series("LogbookKmPerMonth"));
  ASSERT_NE(places, nullptr);
  ASSERT_NE(bars, nullptr);
  EXPECT_EQ(places->points().size(), 2);
  ASSERT_EQ(bars->barSets().size(), 1);
  EXPECT_EQ(bars->barSets()[0]->count(), 1);
}

TEST_F(LogbookWindowTest, ADoubleClickSelectsThatRaceInTheMainWindow) {
  openByKey();
  // Row 2 of the logbook is race 3, as the table starts in date order.
  testing_support::doubleClickRow(table(), 2, 1);
  QTreeWidgetItem* current = form_->ListFiles->currentItem();
  ASSERT_NE(current, nullptr);
  EXPECT_EQ(form_->ListFiles->indexOfTopLevelItem(current), raceRow("Race 3 on 2026.07.02.fpl"));
  EXPECT_EQ(form_->nomscene->text(), "Slovenia3");
}

TEST_F(LogbookWindowTest, AClickOnTheTaskLengthSelectsTheRaceAndShowsItsMapAbove) {
  openByKey();
  const int taskKm = columnHeaded("Task km");
  testing_support::clickRow(table(), 3, taskKm);
  EXPECT_EQ(selectedRace(), "Race 4 on 2026.07.15.fpl");
  EXPECT_EQ(form_->nomscene->text(), "Slovenia3");
  QWidget* map = taskMap();
  ASSERT_NE(map, nullptr);
  EXPECT_TRUE(map->isVisible());
  EXPECT_EQ(map->windowTitle(), "Task map: Race 4 on 2026.07.15.fpl");
  // The window system activates a window in its own time, so this waits instead of comparing once.
  QTRY_COMPARE(QApplication::activeWindow(), map);

  // Another row's task length moves the map to its race.
  testing_support::clickRow(table(), 0, taskKm);
  // Read through the pointer taken before the second click, so it also shows that the open map is
  // reused.
  EXPECT_EQ(map->windowTitle(), "Task map: Race 1 on 2026.06.10.fpl");
  EXPECT_EQ(selectedRace(), "Race 1 on 2026.06.10.fpl");
}

TEST_F(LogbookWindowTest, AClickOnAnotherCellOpensNoMap) {
  openByKey();
  const int taskKm = columnHeaded("Task km");
  // Takes the first two columns, the one just after the task length and the last, so a click area
  // one column too wide would be noticed. An empty selection shows that a single click there
  // leaves the main list alone as well.
  for (const int column : {0, 1, taskKm + 1, table()->model()->columnCount() - 1}) {
    SCOPED_TRACE(column);
    testing_support::clickRow(table(), 2, column);
    EXPECT_EQ(taskMap(), nullptr);
    EXPECT_EQ(selectedRace(), QString());
  }
}

TEST_F(LogbookWindowTest, TheTaskLengthShowsAHandAndAHintWhereItOpensTheMap) {
  openByKey();
  QWidget* viewport = table()->viewport();
  const struct {
    const char* name;
    int grouping;  // LogbookGroup's entry: 0 none, 3 landscape, 6 task
    const char* column;
    bool opensMap;
  } cases[] = {
      {"a race's task length", 0, "Task km", true},
      {"a race's name", 0, "Race", false},
      {"a task's length", 6, "Task km", true},
      {"a task's name", 6, "Group", false},
      // A landscape's races fly tasks of their own each.
      {"a landscape's task lengths", 3, "Task km", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The grouping has to be set before the column is looked up, because it replaces the table's
    // columns.
    part<QComboBox>("LogbookGroup")->setCurrentIndex(c.grouping);
    const int column = columnHeaded(c.column);
    // The cursor follows the mouse, so it has to move over the cell first; the hint is read from
    // the model and needs no hovering.
    QTest::mouseMove(viewport, testing_support::rowCentre(table(), 0, column));
    EXPECT_EQ(viewport->cursor().shape(), c.opensMap ? Qt::PointingHandCursor : Qt::ArrowCursor);
    const QVariant hint = table()->model()->index(0, column).data(Qt::ToolTipRole);
    EXPECT_EQ(hint.toString(), c.opensMap ? "Click to open the task's map (Ctrl+M)" : "");
  }
}

TEST_F(LogbookWindowTest, CtrlMInTheLogbookOpensTheMapOfTheCurrentRow) {
  openByKey();
  // Qt matches a shortcut against the active window, so the key must wait until the logbook is
  // active.
  ASSERT_TRUE(QTest::qWaitForWindowActive(logbook()));
  // The current cell is in column 0, so the key works from the row and does not need the task
  // length's cell.
  table()->setCurrentIndex(table()->model()->index(2, 0));
  QTest::keyClick(table(), Qt::Key_M, Qt::ControlModifier);
  EXPECT_EQ(selectedRace(), "Race 3 on 2026.07.02.fpl");
  ASSERT_NE(taskMap(), nullptr);
  EXPECT_TRUE(taskMap()->isVisible());
  EXPECT_EQ(taskMap()->windowTitle(), "Task map: Race 3 on 2026.07.02.fpl");
}

TEST_F(LogbookWindowTest, TheMenuCopiesToEitherDestinationAndKeepsTheChoice) {
  const int race = raceRow("Race 2 on 2026.06.20.fpl");
  // Remembered before the menu is used and compared at the end: an entry picks the destination for
  // one copy and must not change the window's setting.
  const int choice = form_->RadioGroup1Items->checkedId();
  const races::CopyTarget mode = form_->state().CopyMode;
  const QString user = QString::fromStdString(user_.string());
  const struct {
    const char* name;
    const char* entry;
    QString destination;
  } cases[] = {
      {"default flight", "MenuCopyDefault", user + "\\Pilots\\Kestrel_Anna\\Flightplan.fpl"},
      {"user flight plans", "MenuCopyUser", user + "\\FlightPlans\\"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QMenu* menu = menuOn(race);
    ASSERT_NE(menu, nullptr);
    QAction* copy = entry(menu, c.entry);
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->isEnabled());
    // Set up before the trigger, so that the answer is already waiting when the question opens.
    const auto question = testing_support::answerNextMessageBox("No");
    copy->trigger();
    QTRY_VERIFY(question->seen);
    EXPECT_EQ(question->text,
              "Do you confirm to copy Race 2 on 2026.06.20.fpl to " + c.destination + " ?");
    EXPECT_EQ(form_->StatusPanel0->text(),
              "Copy of \"Race 2 on 2026.06.20.fpl\" to " + c.destination + " cancelled ");
    closeMenu(menu);
  }
  // The copy choice of the window stays as it was.
  EXPECT_EQ(form_->RadioGroup1Items->checkedId(), choice);
  EXPECT_EQ(form_->state().CopyMode, mode);
}

TEST_F(LogbookWindowTest, TheCondorClubEntryIsOfferedOnlyForARaceWithAPage) {
  // The description holds a task code and the site's name, which is what sets this race apart from
  // the fixture's. The file is new to the folder, so the list has to be loaded again before its
  // row can be found.
  temp_.write("Condor3/RaceResults/Club task.fpl",
              "[Task]\r\nLandscape=AA3\r\n[Description]\r\nText=Task #AXUBEC "
              "found on www.condor.club\r\n");
  QTest::mouseClick(form_->Image4, Qt::LeftButton);
  QMenu* without = menuOn(raceRow("Race 1 on 2026.06.10.fpl"));
  ASSERT_NE(without, nullptr);
  EXPECT_EQ(entry(without, "MenuCondorClub"), nullptr);
  closeMenu(without);

  QMenu* with = menuOn(raceRow("Club task.fpl"));
  ASSERT_NE(with, nullptr);
  QAction* page = entry(with, "MenuCondorClub");
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->text(), "Open on CondorClub");
  // The right-click showed the race as a click does: the entry opens its page.
  EXPECT_EQ(form_->state().CcTaskId, "AXUBEC ");
  closeMenu(with);
}

}  // namespace
