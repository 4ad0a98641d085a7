// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include "races/task_length.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "text/ini_lookup.h"

namespace {

// A task downloaded from a public task site, named "213 km" by its author.
TEST(TaskLength, ARealTaskMeasuresAsItsNameSays) {
  // The fixture folder is a string literal macro, joined to the file name at compile time.
  const text::IniLookup plan(THERMALOG_TEST_FIXTURES "/fpl/downloads_LakeKeepitC3_213km_6tp.fpl");
  const std::optional<races::TaskLength> length = races::taskLength(plan);
  // Ends the test here when there is no length, since the lines below dereference it.
  ASSERT_TRUE(length);
  EXPECT_EQ(races::kilometresText(length->metres()), "213.6");
  // Start NewTP, then Lindesay AG, Narrabri, Gunnedah, arrival LK14; the take-off (Manilla) is
  // no leg.
  EXPECT_EQ(races::taskLengthText(*length), "Task 213.6 km: 51.8 + 52.9 + 81.4 + 27.5");
}

// One row: the body of a [Task] section without its heading, and the text it must lead to.
struct LengthCase {
  const char* name;
  std::string task;
  std::optional<std::string> expected;  // taskLengthText, or none for an unknown length
};

// Legs run from point 1 to point Count - 1, so Count=3 has one leg and Count=2 has none. With the
// start at the origin, a point at 3000, 4000 lies 5000 m away and reads "5.0". A missing or
// unreadable position makes the whole length unknown instead of dropping one leg.
TEST(TaskLength, FromTheStartToTheArrivalOrUnknown) {
  // Take-off far away at point 0; start at the origin; 3-4-5 triangles make whole kilometres.
  const std::string takeOff = "TPPosX0=900000\nTPPosY0=900000\n";
  const std::string start = "TPPosX1=0\nTPPosY1=0\n";
  // In the row too large to add up, each value fits a double, but the second leg spans 2e308,
  // beyond the largest double of about 1.8e308.
  const LengthCase cases[] = {
      {"one leg", "Count=3\n" + takeOff + start + "TPPosX2=3000\nTPPosY2=4000\n",
       "Task 5.0 km: 5.0"},
      {"two legs, back home",
       "Count=4\n" + takeOff + start + "TPPosX2=-3000\nTPPosY2=-4000\nTPPosX3=0\nTPPosY3=0\n",
       "Task 10.0 km: 5.0 + 5.0"},
      {"the take-off position plays no part", "Count=3\n" + start + "TPPosX2=3000\nTPPosY2=4000\n",
       "Task 5.0 km: 5.0"},
      {"quoted and padded values", "Count=3\n" + start + "TPPosX2=\"3000\"\nTPPosY2 = 4e3 \n",
       "Task 5.0 km: 5.0"},
      {"Count in hexadecimal", "Count=$3\n" + start + "TPPosX2=3000\nTPPosY2=4000\n",
       "Task 5.0 km: 5.0"},
      // 12.35 km and 0.04 km: each figure is rounded on its own.
      {"one decimal", "Count=4\n" + start + "TPPosX2=12350\nTPPosY2=0\nTPPosX3=12350\nTPPosY3=40\n",
       "Task 12.4 km: 12.3 + 0.0"},
      {"Count missing", takeOff + start + "TPPosX2=3000\nTPPosY2=4000\n", std::nullopt},
      {"Count 2: no leg", "Count=2\n" + takeOff + start, std::nullopt},
      {"a position missing", "Count=3\n" + start + "TPPosX2=3000\n", std::nullopt},
      {"the arrival missing", "Count=4\n" + start + "TPPosX2=3000\nTPPosY2=4000\n", std::nullopt},
      {"an empty value", "Count=3\n" + start + "TPPosX2=\nTPPosY2=4000\n", std::nullopt},
      {"text", "Count=3\n" + start + "TPPosX2=far\nTPPosY2=4000\n", std::nullopt},
      {"a unit after the number", "Count=3\n" + start + "TPPosX2=3000 m\nTPPosY2=4000\n",
       std::nullopt},
      {"a decimal comma", "Count=3\n" + start + "TPPosX2=3000,5\nTPPosY2=4000\n", std::nullopt},
      {"not a number", "Count=3\n" + start + "TPPosX2=nan\nTPPosY2=4000\n", std::nullopt},
      {"infinite", "Count=3\n" + start + "TPPosX2=inf\nTPPosY2=4000\n", std::nullopt},
      {"too large to add up",
       "Count=4\n" + start + "TPPosX2=1e308\nTPPosY2=0\nTPPosX3=-1e308\nTPPosY3=0\n", std::nullopt},
      {"a damaged Count", "Count=2147483647\n" + start, std::nullopt},
  };
  for (const LengthCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The plan is a temporary that ends with this statement, so the result has to carry its own
    // figures.
    const std::optional<races::TaskLength> length =
        races::taskLength(text::IniLookup::fromBytes("[Task]\n" + c.task));
    // Presence is compared first, so c.expected is dereferenced below only when it holds a text. A
    // mismatch ends the test, and the rows after it do not run.
    ASSERT_EQ(length.has_value(), c.expected.has_value());
    if (length) {
      EXPECT_EQ(races::taskLengthText(*length), *c.expected);
    }
  }
}

// 49.9 and 50.1 lie on either side of the 50 m where the first decimal turns from 0.0 to 0.1.
// 1234567 shows that thousands get no separator.
TEST(TaskLength, KilometresTakeAPointAndOneDecimal) {
  const std::pair<double, const char*> cases[] = {
      {0, "0.0"}, {49.9, "0.0"}, {50.1, "0.1"}, {213555.5, "213.6"}, {1234567, "1234.6"}};
  // The metres are added to the failure message to tell which row failed, as these rows have no
  // name.
  for (const auto& [metres, text] : cases)
    EXPECT_EQ(races::kilometresText(metres), text) << metres;
}

}  // namespace
