// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
// Where both windows put a leg's line, the north arrow and the kilometre scale.
#include "shell/map_style.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace {

// Checks the map's drawing geometry with plain numbers and no window. A leg's line comes from the
// two points of the leg, the north arrow from the view's width, and the scale from two numbers,
// the second being its length. The y coordinate grows downwards, so a smaller y means higher in
// the view. The tests share no state and can run in any order.
TEST(MapStyleTest, ALegsLineRunsBetweenTheRingsOfItsEnds) {
  struct Case {
    const char* name;
    shell::MapDrawing::Leg leg;
    std::optional<shell::ViewSegment> expected;
  };
  const double r = shell::kMarkRadius;
  // In the north-west case the ends lie 30 apart across and 40 apart upwards, 50 in all, so each
  // end moves in by 0.6 * r and 0.8 * r. At a distance of exactly 2 * r nothing is left between
  // the rings, which counts as no line.
  const Case cases[] = {
      {"east", {0, 0, 100, 0, ""}, shell::ViewSegment{{r, 0}, {100 - r, 0}}},
      {"north-west",
       {50, 80, 20, 40, ""},
       shell::ViewSegment{{50 - 0.6 * r, 80 - 0.8 * r}, {20 + 0.6 * r, 40 + 0.8 * r}}},
      {"rings touching", {10, 10, 10 + 2 * r, 10, ""}, std::nullopt},
      {"rings overlapping", {10, 10, 13, 14, ""}, std::nullopt},
      {"no length", {10, 10, 10, 10, ""}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<shell::ViewSegment> line = shell::legLine(c.leg);
    // This must end the test on a mismatch, because the checks below dereference both optionals.
    ASSERT_EQ(line.has_value(), c.expected.has_value());
    if (!line)
      continue;
    EXPECT_NEAR(line->from.x, c.expected->from.x, 1e-9);
    EXPECT_NEAR(line->from.y, c.expected->from.y, 1e-9);
    EXPECT_NEAR(line->to.x, c.expected->to.x, 1e-9);
    EXPECT_NEAR(line->to.y, c.expected->to.y, 1e-9);
  }
}

TEST(MapStyleTest, TheNorthArrowPointsUpInTheTopRightCornerAboveItsLetter) {
  // Two widths show that the arrow hangs from the right edge: its tip is at 276 in the first and
  // at 1176 in the second.
  for (const double width : {300.0, 1200.0}) {
    SCOPED_TRACE(width);
    const shell::NorthArrow arrow = shell::northArrow(width);
    const shell::ViewPoint tip = arrow.outline[0];
    EXPECT_EQ(tip.x, width - 24);
    EXPECT_EQ(tip.y, 12);
    // Point 0 is the tip itself, so the comparison starts at 1.
    for (std::size_t i = 1; i < arrow.outline.size(); ++i) {
      EXPECT_GT(arrow.outline[i].y, tip.y) << "the tip is the arrow's top, north";
      EXPECT_LT(arrow.outline[i].y, arrow.labelTop.y) << "the letter stands under the arrow";
      EXPECT_LT(arrow.outline[i].x, width) << "inside the view";
    }
    EXPECT_EQ(arrow.labelTop.x, tip.x);
  }
}

TEST(MapStyleTest, TheScaleLiesAlongTheBottomLeftCornerWithItsLabelAbove) {
  const shell::ScaleBar bar = shell::scaleBar(500, 80);
  // The four points run from the top of the left end, down, along the scale, and up to the top of
  // the right end; points 1 and 2 are the scale itself.
  EXPECT_EQ(bar.line[1].y, 486);
  EXPECT_EQ(bar.line[2].x - bar.line[1].x, 80) << "its length is the scale's";
  EXPECT_EQ(bar.line[1].y, bar.line[2].y);
  EXPECT_LT(bar.line[0].y, bar.line[1].y) << "its ends stand up from it";
  EXPECT_EQ(bar.line[3].y, bar.line[0].y);
  EXPECT_EQ(bar.labelBottomLeft.x, bar.line[0].x);
  EXPECT_LT(bar.labelBottomLeft.y, bar.line[0].y);
}

}  // namespace
