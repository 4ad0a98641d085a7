// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include "shell/map_view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "support/map_plan.h"
#include "text/ini_lookup.h"

namespace shell_test {
namespace {

using testing_support::PlanPoint;

// Checks how the map view turns picture pixels into view pixels, and how a scale length is chosen
// for a given step. The step is the number of picture pixels in one view pixel, so a smaller step
// is a larger picture. Each view test builds a small task through the helper here, gives the view
// its size and then fits the task, in that order; zooming and panning start from that fit. The
// scale test needs no view, only a step and a width limit.
races::TaskMap placed(const std::vector<PlanPoint>& points, int width = 400, int height = 300) {
  races::TaskMap map;
  map.size = races::MapSize{width, height};
  races::placeTask(
      text::IniLookup::fromBytes(testing_support::mapPlan("Flat3", width, height, points)),
      map.size, map);
  return map;
}

TEST(MapViewTest, FitShowsEveryPointAndZoneInsideTheMarginAndTouchesItOnOneSide) {
  const struct {
    const char* name;
    std::vector<PlanPoint> points;
    int width;
    int height;
  } cases[] = {
      {"wide task in a tall view", {{"A", 50, 100}, {"B", 350, 120}, {"C", 50, 100}}, 300, 600},
      {"tall task in a wide view", {{"A", 100, 10}, {"B", 120, 290}, {"C", 100, 10}}, 900, 400},
      // 9 km zones reach 100 px beyond their points.
      {"zones beyond the points", {{"A", 150, 150, 9000}, {"B", 250, 150, 9000}}, 800, 800},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const races::TaskMap map = placed(c.points);
    shell::MapView view;
    view.resize(c.width, c.height);
    view.fit(map);
    // The smallest share of the view left free on a side, over the sides of each point.
    double least = 1;
    for (const races::MapPoint& point : map.points) {
      // The zone's radius is in picture pixels, so it is divided by the step; a point without a
      // zone reaches nowhere beyond itself.
      const double reach = point.zone.radiusPx.value_or(0) / view.step();
      const double x = view.viewX(*point.column);
      const double y = view.viewY(*point.row);
      const double shares[] = {(x - reach) / c.width, 1 - (x + reach) / c.width,
                               (y - reach) / c.height, 1 - (y + reach) / c.height};
      for (const double share : shares) {
        // This bound alone would also pass for a task drawn far too small; the check after the
        // loop rules that out by asking that the closest side lies exactly on the margin.
        EXPECT_GE(share, shell::MapView::kFitMargin - 1e-9);
        least = std::min(least, share);
      }
    }
    EXPECT_NEAR(least, shell::MapView::kFitMargin, 1e-9) << "the task fills the view";
  }
}

TEST(MapViewTest, TheWheelKeepsThePlaceUnderThePointerAndADragMovesThePicture) {
  shell::MapView view;
  view.resize(640, 480);
  view.fit(placed({{"A", 50, 50}, {"B", 350, 250}}));
  // The picture place under the pointer, taken before the zoom so that it can be looked up again
  // afterwards.
  const double column = view.columnAt(100);
  const double row = view.rowAt(400);
  const double step = view.step();

  // Each notch divides the step by 1.25, so two divide it by 1.5625, and the same count backwards
  // restores it.
  view.zoomAt(2, 100, 400);
  EXPECT_NEAR(view.step(), step / (1.25 * 1.25), 1e-12);
  EXPECT_NEAR(view.viewX(column), 100, 1e-9);
  EXPECT_NEAR(view.viewY(row), 400, 1e-9);
  view.zoomAt(-2, 100, 400);
  EXPECT_NEAR(view.step(), step, 1e-12);

  // The place is still at 100, 400 after both zooms, so the drag puts it at 130, 380.
  view.panBy(30, -20);
  EXPECT_NEAR(view.viewX(column), 130, 1e-9);
  EXPECT_NEAR(view.viewY(row), 380, 1e-9);
}

TEST(MapViewTest, TheWheelStopsAtTheLargestEnlargement) {
  shell::MapView view;
  view.resize(100, 100);
  view.fit(placed({{"A", 10, 10}, {"B", 20, 20}}));
  // A hundred notches would divide the step by several billion, so the limit is what remains, and
  // it is hit exactly.
  view.zoomAt(100, 50, 50);
  EXPECT_EQ(view.step(), shell::MapView::kSmallestStep);
}

TEST(MapViewTest, TheScaleIsTheLongestRoundLengthThatFits) {
  const struct {
    const char* name;
    double step;
    double longestPx;
    double kilometres;
  } cases[] = {
      // One picture pixel a view pixel: 90 m a pixel, 200 px are 18 km.
      {"18 km give 10", 1, 200, 10},
      {"22.5 km give 20", 1, 250, 20},
      {"45 km give 20", 2, 250, 20},
      {"54 km give 50", 2, 300, 50},
      {"just over 5 km", 5000.0 / 90 / 100, 101, 5},
      {"0.9 km give 0.5", 0.1, 100, 0.5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // For example, step 2 and 250 px span 250 * 2 * 90 = 45000 m; 50 km is too long, so 20 km is
    // taken, about 111 px.
    const shell::MapScale scale = shell::chooseMapScale(c.step, c.longestPx);
    EXPECT_NEAR(scale.kilometres, c.kilometres, 1e-9);
    EXPECT_NEAR(scale.lengthPx, c.kilometres * 1000 / 90 / c.step, 1e-6);
    EXPECT_LE(scale.lengthPx, c.longestPx + 1e-9);
  }
}

}  // namespace
}  // namespace shell_test
