// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include "shell/map_drawing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "support/map_plan.h"
#include "text/ini_lookup.h"

namespace shell_test {
namespace {

using Role = shell::MapDrawing::Role;
using testing_support::PlanPoint;

races::TaskMap placed(const std::string& plan, int width = 400, int height = 300) {
  races::TaskMap map;
  map.size = races::MapSize{width, height};
  races::placeTask(text::IniLookup::fromBytes(plan), map.size, map);
  return map;
}

// A view of 400 x 300 pixels, two view pixels for each picture pixel, over the picture's top-left
// quarter.
shell::MapView halfView(const races::TaskMap& map) {
  shell::MapView view;
  view.resize(400, 300);
  view.fit(map);
  view.zoomAt(std::log(view.step() / 0.5) / std::log(shell::MapView::kZoomFactor), 0, 0);
  view.panBy(-view.viewX(0), -view.viewY(0));
  return view;
}

TEST(MapDrawingTest, MarksLegsAndZonesStandWhereThePointsLieInTheView) {
  // A 3 km start line, a 9 km cylinder, a 0.9 km sector and the finish back at the start.
  const races::TaskMap map = placed(testing_support::mapPlan("Flat3", 400, 300,
                                                             {{"Alpha", 20, 30, 3000, 180},
                                                              {"Bravo", 120, 30, 9000, 360},
                                                              {"Charlie", 120, 130, 900, 90},
                                                              {"Alpha", 20, 30, 1000, 180}}));
  const shell::MapView view = halfView(map);
  ASSERT_NEAR(view.step(), 0.5, 1e-9);
  ASSERT_NEAR(view.left(), 0, 1e-9);

  const shell::MapDrawing drawing = shell::drawMap(map, view, true);
  ASSERT_EQ(drawing.marks.size(), 4U);
  const struct {
    Role role;
    double x;
    double y;
    const char* label;
  } marks[] = {{Role::Start, 40, 60, "Start: Alpha"},
               {Role::Turnpoint, 240, 60, "Bravo"},
               {Role::Turnpoint, 240, 260, "Charlie"},
               {Role::Finish, 40, 60, "Arrival: Alpha"}};
  for (std::size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(marks[i].label);
    EXPECT_EQ(drawing.marks[i].role, marks[i].role);
    EXPECT_NEAR(drawing.marks[i].x, marks[i].x, 1e-6);
    EXPECT_NEAR(drawing.marks[i].y, marks[i].y, 1e-6);
    EXPECT_EQ(drawing.marks[i].label, marks[i].label);
  }

  // 100 picture pixels are 9 km; the diagonal back is 9 km times the square root of two.
  ASSERT_EQ(drawing.legs.size(), 3U);
  EXPECT_EQ(drawing.legs[0].label, "9.0 km");
  EXPECT_EQ(drawing.legs[1].label, "9.0 km");
  EXPECT_EQ(drawing.legs[2].label, "12.7 km");
  EXPECT_NEAR(drawing.legs[1].fromX, 240, 1e-6);
  EXPECT_NEAR(drawing.legs[1].toY, 260, 1e-6);

  ASSERT_EQ(drawing.zones.size(), 4U);
  EXPECT_EQ(drawing.zones[0].kind, races::ZoneKind::Line);
  EXPECT_NEAR(drawing.zones[0].radius, 3000 / 90.0 * 2, 1e-6);
  EXPECT_NEAR(drawing.zones[0].direction, 270, 1e-6) << "against the first leg, which runs east";
  EXPECT_EQ(drawing.zones[1].kind, races::ZoneKind::Cylinder);
  EXPECT_NEAR(drawing.zones[1].radius, 200, 1e-6);
  EXPECT_EQ(drawing.zones[2].kind, races::ZoneKind::Sector);
  EXPECT_NEAR(drawing.zones[2].angle, 90, 1e-9);
  EXPECT_NEAR(drawing.zones[2].x, 240, 1e-6);
  EXPECT_FALSE(drawing.grid);
  EXPECT_TRUE(drawing.gridX.empty());
  EXPECT_EQ(drawing.north, "N");
}

TEST(MapDrawingTest, WithoutAPictureAGridOfScaleLengthsMovesWithTheMap) {
  const races::TaskMap map =
      placed(testing_support::mapPlan("Flat3", 400, 300, {{"A", 20, 30}, {"B", 320, 230}}));
  shell::MapView view;
  view.resize(600, 400);
  view.fit(map);
  const shell::MapDrawing drawing = shell::drawMap(map, view, false);
  ASSERT_TRUE(drawing.grid);
  ASSERT_GE(drawing.gridX.size(), 2U);
  ASSERT_GE(drawing.gridY.size(), 2U);
  for (std::size_t i = 1; i < drawing.gridX.size(); ++i)
    EXPECT_NEAR(drawing.gridX[i] - drawing.gridX[i - 1], drawing.scale.lengthPx, 1e-6);
  // A line stands on the picture's west edge and each scale length east of it.
  const double fromEdge = (drawing.gridX.front() - view.viewX(0)) / drawing.scale.lengthPx;
  EXPECT_NEAR(fromEdge, std::round(fromEdge), 1e-6);
  EXPECT_LE(drawing.gridX.back(), view.width());
  EXPECT_GE(drawing.gridX.front(), 0);

  shell::MapView dragged = view;
  dragged.panBy(17, 0);
  const shell::MapDrawing moved = shell::drawMap(map, dragged, false);
  const double shift = std::fmod(
      moved.gridX.front() - drawing.gridX.front() + drawing.scale.lengthPx, drawing.scale.lengthPx);
  EXPECT_NEAR(shift, 17, 1e-6);
}

TEST(MapDrawingTest, TheScaleLabelNamesItsRoundLength) {
  const races::TaskMap map = placed(testing_support::mapPlan("Flat3", 400, 300, {{"A", 0, 0}}));
  const struct {
    const char* name;
    double step;
    int width;  // the scale takes at most a quarter of it
    const char* label;
  } cases[] = {{"whole kilometres", 1, 1000, "20 km"},
               {"the largest enlargement", shell::MapView::kSmallestStep, 1000, "1 km"},
               {"metres", shell::MapView::kSmallestStep, 200, "200 m"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    shell::MapView view;
    view.resize(c.width, 500);
    view.fit(map);
    view.zoomAt(std::log(view.step() / c.step) / std::log(shell::MapView::kZoomFactor), 0, 0);
    ASSERT_NEAR(view.step(), c.step, 1e-9);
    EXPECT_EQ(shell::drawMap(map, view, true).scale.label, c.label);
  }
}

TEST(MapDrawingTest, PointsWithoutAPlaceDrawNoMarkAndNoLeg) {
  std::string plan =
      testing_support::mapPlan("Flat3", 400, 300, {{"A", 20, 30}, {"B", 120, 30}, {"C", 220, 30}});
  plan.replace(plan.find("TPPosX2="), 8, "TPPosX2=west");
  const races::TaskMap map = placed(plan);
  shell::MapView view;
  view.resize(400, 300);
  view.fit(map);
  const shell::MapDrawing drawing = shell::drawMap(map, view, true);
  ASSERT_EQ(drawing.marks.size(), 2U);
  EXPECT_EQ(drawing.marks[0].label, "Start: A");
  EXPECT_EQ(drawing.marks[1].label, "Arrival: C");
  EXPECT_TRUE(drawing.legs.empty());
}

// A turnpoint's name stands in the quarter beside its marker that its legs leave clear, so that
// neither leg runs under it.
TEST(MapDrawingTest, ATurnpointsLabelStandsInTheQuarterItsLegsLeaveFree) {
  const struct {
    const char* name;
    PlanPoint before;  // the leg in comes from here
    PlanPoint after;   // and the leg out goes here, both around Bravo at (100, 100)
    int side;
    int below;
  } cases[] = {
      {"in from the north-west, out to the north-east", {"A", 50, 50}, {"C", 150, 50}, 1, 1},
      {"in from the west, out to the south-east", {"A", 40, 100}, {"C", 150, 150}, 1, -1},
      {"in from the north, out to the east", {"A", 100, 40}, {"C", 160, 100}, -1, 1},
      {"in from the east, out to the south", {"A", 160, 100}, {"C", 100, 160}, -1, -1},
      {"in from the south-west, out to the south-east", {"A", 50, 150}, {"C", 150, 150}, 1, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const races::TaskMap map = placed(
        testing_support::mapPlan("Flat3", 400, 300, {c.before, {"Bravo", 100, 100}, c.after}));
    const shell::MapDrawing drawing = shell::drawMap(map, halfView(map), true);
    ASSERT_EQ(drawing.marks.size(), 3U);
    EXPECT_EQ(drawing.marks[1].labelSide, c.side);
    EXPECT_EQ(drawing.marks[1].labelBelow, c.below);
    EXPECT_EQ(drawing.marks[1].stacked, 0);
  }
}

// A finish back at the start: both marks are drawn, the finish's beyond the start's, its label in
// the same quarter below the start's, that quarter free of the first leg and of the last.
TEST(MapDrawingTest, AFinishAtTheStartIsStackedBesideIt) {
  const races::TaskMap map = placed(testing_support::mapPlan(
      "Flat3", 400, 300,
      {{"Home", 100, 100}, {"East", 160, 100}, {"South", 100, 160}, {"Home", 100, 100}}));
  const shell::MapDrawing drawing = shell::drawMap(map, halfView(map), true);
  ASSERT_EQ(drawing.marks.size(), 4U);
  const shell::MapDrawing::Mark& start = drawing.marks[0];
  const shell::MapDrawing::Mark& finish = drawing.marks[3];
  EXPECT_EQ(start.stacked, 0);
  EXPECT_EQ(finish.stacked, 1);
  EXPECT_EQ(finish.label, "Arrival: Home");
  // The legs leave home to the east and come back from the south.
  EXPECT_EQ(start.labelSide, -1);
  EXPECT_EQ(start.labelBelow, -1);
  EXPECT_EQ(finish.labelSide, start.labelSide);
  EXPECT_EQ(finish.labelBelow, start.labelBelow);
  EXPECT_EQ(drawing.marks[1].stacked, 0);
  EXPECT_EQ(drawing.marks[2].stacked, 0);
}

// A name near the view's edge turns to the marker's other side, so it is read whole; a label that
// fits stays in its quarter, and one that fits on neither side stays where its quarter puts it.
TEST(MapDrawingTest, ALabelThatWouldLeaveTheViewStandsOnTheOtherSide) {
  const struct {
    const char* name;
    double x;
    double y;
    int side;
    int below;
    double width;
    double expectedX;
    double expectedY;
  } cases[] = {
      {"fits east and below", 100, 100, 1, 1, 80, 110, 105},
      {"west edge turns east", 20, 100, -1, 1, 80, 30, 105},
      {"east edge turns west", 380, 100, 1, 1, 80, 290, 105},
      {"bottom edge turns up", 100, 290, 1, 1, 80, 110, 265},
      {"top edge turns down", 100, 5, 1, -1, 80, 110, 10},
      {"too wide for either side", 200, 100, 1, 1, 500, 210, 105},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    shell::MapDrawing::Mark mark;
    mark.x = c.x;
    mark.y = c.y;
    mark.labelSide = c.side;
    mark.labelBelow = c.below;
    const shell::LabelCorner corner = shell::markLabelCorner(mark, c.width, 20, 400, 300);
    EXPECT_DOUBLE_EQ(corner.x, c.expectedX);
    EXPECT_DOUBLE_EQ(corner.y, c.expectedY);
  }
}

}  // namespace
}  // namespace shell_test
