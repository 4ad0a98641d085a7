// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include "shell/task_texts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// Checks how a task's points become labelled lines, where the label depends on position alone. The
// first point is the takeoff, the second the start and the last the arrival; those between are
// turnpoints counted from 1. An empty task gives no lines.
TEST(TaskTexts, NameEachPointByItsPlaceInTheTask) {
  const struct {
    const char* name;
    Lines points;
    Lines expected;
  } cases[] = {
      {"no turnpoint",
       {"Airfield", "Gate", "---"},
       {"Takeoff from : Airfield", "Start: Gate", "Arrival: ---"}},
      {"two turnpoints",
       {"Airfield", "Gate", "Tower", "Lake", "Home"},
       {"Takeoff from : Airfield", "Start: Gate", "TP1 : Tower", "TP2 : Lake", "Arrival: Home"}},
      {"names holding braces stay as they are",
       {"{1}", "Gate {2}", "x"},
       {"Takeoff from : {1}", "Start: Gate {2}", "Arrival: x"}},
      {"no names", {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(shell::taskLines(c.points), c.expected);
  }
}

// With 14 points, indexes 2 to 12 are turnpoints, each numbered one less than its index: index 11
// is TP10. Index 13 is last and so becomes the arrival.
TEST(TaskTexts, NumberTurnpointsBeyondNine) {
  Lines points(14, "P");
  const Lines lines = shell::taskLines(points);
  ASSERT_EQ(lines.size(), 14u);
  EXPECT_EQ(lines[11], "TP10 : P");
  EXPECT_EQ(lines[12], "TP11 : P");
  EXPECT_EQ(lines[13], "Arrival: P");
}

}  // namespace
