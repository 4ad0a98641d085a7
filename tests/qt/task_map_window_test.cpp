// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
// The task's map through the real widgets: its markers on the picture's own marks, its saving,
// its opening and its following of the race list.

#include <QApplication>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QMenu>
#include <QPalette>
#include <algorithm>
#include <cmath>
#include <set>

#include "qt/task_map_paint.h"
#include "support/pixel_spots.h"
#include "task_map_fixture.h"

namespace map_test {
namespace {

using testing_support::Spot;

bool near(QRgb pixel, QRgb colour, int tolerance) {
  return std::abs(qRed(pixel) - qRed(colour)) <= tolerance &&
         std::abs(qGreen(pixel) - qGreen(colour)) <= tolerance &&
         std::abs(qBlue(pixel) - qBlue(colour)) <= tolerance;
}

// The middles of the groups of pixels of `colour` (a zone's light fill over a mark still shows
// it), as testing_support::spotsWhere finds them.
std::vector<Spot> spotsOf(const QImage& image, QRgb colour, double apart) {
  return testing_support::spotsWhere(
      image.width(), image.height(),
      [&](int x, int y) { return near(image.pixel(x, y), colour, 24); }, apart);
}

// The marker's ring of `colour` around (x, y): the middle of its pixels within its reach.
std::optional<Spot> ringAround(const QImage& image, double x, double y, QRgb colour) {
  return testing_support::ringWhere(
      image.width(), image.height(), x, y, static_cast<int>(shell::kMarkRadius) + 3,
      [&](int px, int py) { return near(image.pixel(px, py), colour, 24); });
}

TEST_F(TaskMapWindowTest, EachMarkerStandsOnItsTurnpointsMarkOnThePicture) {
  clickRace("a.fpl");
  TaskMapWindow* map = openByKey();
  ASSERT_NE(map, nullptr);
  EXPECT_TRUE(map->isWindow());
  EXPECT_EQ(map->windowTitle(), "Task map: a.fpl");

  const QImage image = shown(map);
  const std::vector<Spot> marks = spotsOf(image, kMark, 70);
  ASSERT_EQ(marks.size(), kTask.size()) << "every mark of the picture shows through its marker";
  // The start, the turnpoints and the finish, each by its own ring's colour.
  std::multiset<QRgb> rings;
  for (const Spot& mark : marks) {
    SCOPED_TRACE(testing::Message() << "mark at " << mark.x << ", " << mark.y);
    bool ringed = false;
    for (const QRgb colour : {qt::kStartColour, qt::kTurnpointColour, qt::kFinishColour}) {
      const std::optional<Spot> ring = ringAround(image, mark.x, mark.y, colour);
      if (!ring)
        continue;
      ringed = true;
      rings.insert(colour);
      EXPECT_NEAR(ring->x, mark.x, 1.5);
      EXPECT_NEAR(ring->y, mark.y, 1.5);
    }
    EXPECT_TRUE(ringed);
  }
  EXPECT_EQ(rings, (std::multiset<QRgb>{qt::kStartColour, qt::kTurnpointColour,
                                        qt::kTurnpointColour, qt::kFinishColour}));

  // After a notch of the wheel out and a drag the markers still stand on their marks.
  QTest::mouseMove(map->view(), QPoint(300, 250));
  QWheelEvent wheel(QPointF(300, 250), map->view()->mapToGlobal(QPointF(300, 250)), {},
                    QPoint(0, -120), Qt::NoButton, {}, Qt::NoScrollPhase, false);
  QApplication::sendEvent(map->view(), &wheel);
  QTest::mousePress(map->view(), Qt::LeftButton, {}, QPoint(400, 300));
  QTest::mouseMove(map->view(), QPoint(370, 320));
  QTest::mouseRelease(map->view(), Qt::LeftButton, {}, QPoint(370, 320));
  const QImage moved = shown(map);

  const std::vector<Spot> movedMarks = spotsOf(moved, kMark, 70);
  ASSERT_EQ(movedMarks.size(), kTask.size());
  for (std::size_t i = 0; i < marks.size(); ++i) {
    // Zoomed out by a notch around (300, 250), then moved by (-30, 20).
    EXPECT_NEAR(movedMarks[i].x, 300 + (marks[i].x - 300) / 1.25 - 30, 1.5);
    EXPECT_NEAR(movedMarks[i].y, 250 + (marks[i].y - 250) / 1.25 + 20, 1.5);
    int ringed = 0;
    for (const QRgb colour : {qt::kStartColour, qt::kTurnpointColour, qt::kFinishColour}) {
      if (const std::optional<Spot> ring =
              ringAround(moved, movedMarks[i].x, movedMarks[i].y, colour)) {
        ++ringed;
        EXPECT_NEAR(ring->x, movedMarks[i].x, 1.5);
        EXPECT_NEAR(ring->y, movedMarks[i].y, 1.5);
      }
    }
    EXPECT_EQ(ringed, 1);
  }
}

TEST_F(TaskMapWindowTest, TheSavedPictureIsTheViewShown) {
  clickRace("a.fpl");
  TaskMapWindow* map = openByKey();
  ASSERT_NE(map, nullptr);
  const QString file = QString::fromStdString((temp_.path() / "saved.png").string());
  map->setProperty("savePath", file);
  QTest::keyClick(map->view(), Qt::Key_S, Qt::ControlModifier);
  QImage saved(file, "PNG");
  ASSERT_FALSE(saved.isNull()) << "Ctrl+S wrote no picture";
  const QImage view = shown(map);
  EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32), view);
  EXPECT_EQ(spotsOf(saved, kMark, 70).size(), kTask.size());
}

TEST_F(TaskMapWindowTest, TheRaceListsContextMenuOpensTheMapOfTheSelectedRace) {
  clickRace("b.fpl");
  QTimer::singleShot(0, [] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    QAction* entry = nullptr;
    for (QAction* action : menu->actions()) {
      if (action->objectName() == "ShowTaskMap")
        entry = action;
    }
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->text(), "Task map");
    // As the pilot's click on it: the menu closes, then the entry runs.
    menu->close();
    entry->trigger();
  });
  // On b's own row: the menu is the menu of the race under the pointer.
  QWidget* viewport = form_->ListFiles->viewport();
  QPoint onB;
  for (int r = 0; r < form_->ListFiles->topLevelItemCount(); ++r) {
    if (testing_support::cellText(form_->ListFiles, r, 1) == "b.fpl")
      onB = form_->ListFiles->visualItemRect(form_->ListFiles->topLevelItem(r)).center();
  }
  QContextMenuEvent event(QContextMenuEvent::Mouse, onB, viewport->mapToGlobal(onB));
  QApplication::sendEvent(viewport, &event);
  // The menu pops up without waiting for its answer: the entry runs from the event loop.
  QElapsedTimer waited;
  waited.start();
  while (mapWindow() == nullptr && waited.elapsed() < 5000)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  ASSERT_NE(mapWindow(), nullptr);
  EXPECT_TRUE(mapWindow()->isVisible());
  EXPECT_EQ(mapWindow()->windowTitle(), "Task map: b.fpl");
}

TEST_F(TaskMapWindowTest, TheMapFollowsTheSelectionAndStopsOnceClosed) {
  clickRace("a.fpl");
  TaskMapWindow* map = openByKey();
  ASSERT_NE(map, nullptr);
  const std::vector<Spot> finishes = spotsOf(shown(map), qt::kFinishColour, 20);
  ASSERT_EQ(finishes.size(), 1U);

  // b ends where a turns first, far to the east of a's finish.
  clickRace("b.fpl");
  EXPECT_EQ(map->windowTitle(), "Task map: b.fpl");
  const std::vector<Spot> moved = spotsOf(shown(map), qt::kFinishColour, 20);
  ASSERT_EQ(moved.size(), 1U);
  EXPECT_GT(moved.front().x - finishes.front().x, 100);

  map->close();
  clickRace("a.fpl");
  EXPECT_EQ(map->windowTitle(), "Task map: b.fpl");
  form_->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
  QTest::keyClick(form_->ListFiles, Qt::Key_M, Qt::ControlModifier);
  EXPECT_TRUE(map->isVisible());
  EXPECT_EQ(map->windowTitle(), "Task map: a.fpl");
}

// b's finish is back at its start: both rings show there, the finish's dashed over the start's.
TEST_F(TaskMapWindowTest, AFinishAtTheStartLeavesTheStartsRingInSight) {
  clickRace("b.fpl");
  TaskMapWindow* map = openByKey();
  ASSERT_NE(map, nullptr);
  const QImage image = shown(map);
  const std::vector<Spot> marks = spotsOf(image, kMark, 70);
  ASSERT_EQ(marks.size(), 2U);
  // The picture's marks: the start and finish's, and the turnpoint's.
  int both = 0;
  for (const Spot& mark : marks) {
    const std::optional<Spot> start = ringAround(image, mark.x, mark.y, qt::kStartColour);
    const std::optional<Spot> finish = ringAround(image, mark.x, mark.y, qt::kFinishColour);
    if (!start && !finish)
      continue;
    ++both;
    ASSERT_TRUE(start.has_value()) << "the start's ring is hidden under the finish's";
    ASSERT_TRUE(finish.has_value());
    EXPECT_NEAR(start->x, mark.x, 1.5);
    EXPECT_NEAR(start->y, mark.y, 1.5);
  }
  EXPECT_EQ(both, 1);
}

// Columns of the view that are not the palette's base colour from top to bottom.
int fullColumns(const QImage& image, QRgb base) {
  int columns = 0;
  for (int x = 0; x < image.width(); ++x) {
    int other = 0;
    for (int y = 0; y < image.height(); ++y)
      other += image.pixel(x, y) != base ? 1 : 0;
    columns += other > image.height() * 9 / 10 ? 1 : 0;
  }
  return columns;
}

TEST_F(TaskMapWindowTest, WithoutAPictureTheTaskIsDrawnOverAGrid) {
  clickRace("c.fpl");
  TaskMapWindow* map = openByKey();
  ASSERT_NE(map, nullptr);
  const QImage image = shown(map);
  const QRgb base = map->view()->palette().color(QPalette::Base).rgb();
  EXPECT_TRUE(spotsOf(image, kMark, 70).empty()) << "no picture, so no marks of it";
  EXPECT_GE(fullColumns(image, base), 2) << "the grid's lines run through the view";
  int rings = 0;
  for (const QRgb colour : {qt::kStartColour, qt::kTurnpointColour, qt::kFinishColour})
    rings += static_cast<int>(spotsOf(image, colour, 20).size());
  EXPECT_GE(rings, 4) << "the task's markers stand over the grid";

  // The same task over its picture shows the picture in its place.
  clickRace("a.fpl");
  const QImage pictured = shown(map);
  int land = 0;
  for (int y = 0; y < pictured.height(); ++y) {
    for (int x = 0; x < pictured.width(); ++x)
      land += near(pictured.pixel(x, y), kLand, 2) ? 1 : 0;
  }
  EXPECT_GT(land, pictured.width() * pictured.height() / 2);
}

}  // namespace
}  // namespace map_test
