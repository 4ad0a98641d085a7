// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include "cli/json_map.h"

#include <gtest/gtest.h>

#include <sstream>

#include "races/task_map.h"

namespace {

// Turns a races::TaskMap into a JSON tree with cli::mapJson, writes it indented and compares the
// complete text. One map has points and legs with different parts left unset, the other is
// default-made, so both the rounding and the nulls for unknown values are fixed here.
std::string written(const races::TaskMap& map) {
  std::ostringstream out;
  cli::writeIndentedJson(out, cli::mapJson(map));
  return out.str();
}

TEST(MapJson, WritesEachPointAndLegRoundedAsAPilotReadsThem) {
  races::TaskMap map;
  map.size = races::MapSize{3072, 2048};
  races::MapPoint start;
  start.name = "Z\xC3\xBCrich";
  // Pixels are rounded to two decimals without trailing zeros: 1234.5678 gives 1234.57, and 99.999
  // gives 100.
  start.column = 1234.5678;
  start.row = 99.999;
  start.zone.kind = races::ZoneKind::Line;
  start.zone.radiusPx = 3000 / 90.0;
  // No column or row is set, so the point keeps its place in the list with null for both.
  races::MapPoint lost;
  lost.name = "Nowhere";
  lost.zone.kind = races::ZoneKind::Cylinder;
  races::MapPoint turn;
  turn.name = "Turn";
  turn.column = 0;
  turn.row = 2048;
  turn.zone.kind = races::ZoneKind::Sector;
  // A radius of zero is a known value and is written as 0, unlike the unset radius of the point
  // before, which is null.
  turn.zone.radiusPx = 0;
  races::MapPoint finish;
  finish.name = "Finish";
  finish.column = 10;
  finish.row = 20;
  map.points = {start, lost, turn, finish};
  // Each leg is a distance in metres, then a bearing in degrees. 51840 m becomes 51.8 km and 260 m
  // becomes 0.3. The bearing 359.96 rounds up to the full circle and must come out as 0, not 360.
  map.legs = {{std::nullopt, std::nullopt}, {51840.0, 359.96}, {260.0, 45.04}};
  EXPECT_EQ(written(map), R"({
    "height": 2048,
    "legs": [
        {
            "bearing": null,
            "km": null
        },
        {
            "bearing": 0,
            "km": 51.8
        },
        {
            "bearing": 45,
            "km": 0.3
        }
    ],
    "picture": null,
    "points": [
        {
            "column": 1234.57,
            "name": "Zürich",
            "radius_px": 33.33,
            "row": 100,
            "zone": "line"
        },
        {
            "column": null,
            "name": "Nowhere",
            "radius_px": null,
            "row": null,
            "zone": "cylinder"
        },
        {
            "column": 0,
            "name": "Turn",
            "radius_px": 0,
            "row": 2048,
            "zone": "sector"
        },
        {
            "column": 10,
            "name": "Finish",
            "radius_px": null,
            "row": 20,
            "zone": null
        }
    ],
    "width": 3072
}
)");
}

TEST(MapJson, AMapOfNoKnownSizeHasNullSides) {
  // An unset size gives null rather than 0, while the lists of points and legs stay present as
  // empty arrays.
  const std::string json = written(races::TaskMap{});
  EXPECT_EQ(json, R"({
    "height": null,
    "legs": [
    ],
    "picture": null,
    "points": [
    ],
    "width": null
}
)");
}

}  // namespace
