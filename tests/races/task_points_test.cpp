// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include "races/task_points.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "text/ini_lookup.h"

namespace {

// Checks how the [Task] section of a plan becomes a point count, a flat list of values per point
// and leg lengths. The plans are built from ini text in memory. The count gates the values: where
// it is refused, as for Count=2, the result is no list at all rather than an empty one.
TEST(TaskPoints, CountFromThreeToAThousand) {
  const struct {
    const char* name;
    const char* count;
    std::optional<int> expected;
  } cases[] = {
      {"no leg", "2", std::nullopt},    {"one leg", "3", 3},
      {"the most", "1000", 1000},       {"one past the most", "1001", std::nullopt},
      {"negative", "-3", std::nullopt}, {"no number", "x", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const text::IniLookup plan =
        text::IniLookup::fromBytes(std::string("[Task]\nCount=") + c.count + "\n");
    EXPECT_EQ(races::taskPointCount(plan), c.expected);
  }
}

TEST(TaskPoints, ValuesPointByPointFromTheStartOn) {
  // Point 0, the take-off, is no part of a task's points; a missing key reads as empty.
  const text::IniLookup plan = text::IniLookup::fromBytes(
      "[Task]\nCount=4\nTPPosX0=9\nTPPosY0=9\nTPPosX1=10\nTPPosY1=11\nTPPosX2=20\n"
      "TPPosX3=30\nTPPosY3=31\n");
  // Two keys for each of points 1 to 3. The missing TPPosY2 keeps its place as an empty text, so
  // values still pair up by position.
  const std::vector<std::string> expected = {"10", "11", "20", "", "30", "31"};
  EXPECT_EQ(races::taskPointValues(plan, {"TPPosX", "TPPosY"}), expected);
  EXPECT_EQ(races::taskPointValues(text::IniLookup::fromBytes("[Task]\nCount=2\n"), {"TPPosX"}),
            std::nullopt);
}

TEST(TaskPoints, LegIsTheStraightDistanceEitherWay) {
  const races::TaskPosition a{1000, 2000};
  const races::TaskPosition b{4000, 6000};
  // The differences are 3000 and 4000, so the root of 9,000,000 + 16,000,000 is exactly 5000.
  EXPECT_EQ(races::legMetres(a, b), 5000.0);
  EXPECT_EQ(races::legMetres(b, a), 5000.0);
  EXPECT_EQ(races::taskPosition("3000", "4e3")->y, 4000.0);
  // Text after the number refuses the whole position, not only the unit.
  EXPECT_FALSE(races::taskPosition("3000", "4000 m"));
}

}  // namespace
