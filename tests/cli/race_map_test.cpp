// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
// The race's map that --show writes, by running the built program on a fake Wine prefix.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <filesystem>
#include <string>

#include "race_command_fixture.h"
#include "support/bmp_file.h"

namespace {

using namespace race_command;

// A 40 x 30 landscape (3.6 km by 2.7 km): the start at its north-west corner, a cylinder 2.7 km
// east and 1.8 km south of it, the finish on the west edge.
TEST_F(RaceCommand, ShowWritesTheMapOfTheRaceOnItsLandscapesPicture) {
  const fs::path folder = host("C:\\Condor3\\Landscapes\\AA3");
  testing_support::writeBmp(folder / "AA3.bmp", testing_support::BmpLayout{40, 30},
                            [](int, int) { return 0x336699U; });
  testing_support::writeTrn(folder / "AA3.trn", 40, 30);
  prefix_->writeFile(races_ + "\\Race 3 on 2026.06.12.fpl",
                     "[Task]\r\nLandscape=AA3\r\nCount=4\r\n"
                     "TPName0=Samedan\r\nTPPosX0=900\r\nTPPosY0=900\r\n"
                     "TPName1=Start\r\nTPPosX1=3600\r\nTPPosY1=2700\r\nTPRadius1=3000\r\n"
                     "TPAngle1=180\r\n"
                     "TPName2=Turn\r\nTPPosX2=900\r\nTPPosY2=900\r\nTPRadius2=500\r\n"
                     "TPAngle2=360\r\n"
                     "TPName3=Finish\r\nTPPosX3=3600\r\nTPPosY3=900.9\r\nTPRadius3=1000\r\n"
                     "TPAngle3=90\r\n"
                     "[Plane]\r\nClass=Club\r\n[Description]\r\nText=Short\r\n");
  const Outcome shown = run({"--show", "Race 3 on 2026.06.12", "--format", "json"});
  ASSERT_EQ(shown.status, 0) << shown.err;
  const std::string picture = fs::weakly_canonical(folder / "AA3.bmp").string();
  EXPECT_EQ(shown.out, R"({
    "class": "Club",
    "condorclub_task": null,
    "condorclub_url": null,
    "date": "2026.06.12",
    "description": "Short",
    "file": "Race 3 on 2026.06.12.fpl",
    "landscape": "AA3",
    "landscape_installed": true,
    "map": {
        "height": 30,
        "legs": [
            {
                "bearing": 123.7,
                "km": 3.2
            },
            {
                "bearing": 270,
                "km": 2.7
            }
        ],
        "picture": ")" + picture +
                           R"(",
        "points": [
            {
                "column": 0,
                "name": "Start",
                "radius_px": 33.33,
                "row": 0,
                "zone": "line"
            },
            {
                "column": 30,
                "name": "Turn",
                "radius_px": 5.56,
                "row": 20,
                "zone": "cylinder"
            },
            {
                "column": 0,
                "name": "Finish",
                "radius_px": 11.11,
                "row": 19.99,
                "zone": "sector"
            }
        ],
        "width": 40
    },
    "place": null,
    "standings": null,
    "standings_count": null,
    "task": [
        {
            "leg_km": null,
            "line": "Takeoff from : Samedan"
        },
        {
            "leg_km": null,
            "line": "Start: Start"
        },
        {
            "leg_km": 3.2,
            "line": "TP1 : Turn"
        },
        {
            "leg_km": 2.7,
            "line": "Arrival: Finish"
        }
    ],
    "task_km": 5.9
}
)");

  // The text form stays as it was: no map in it.
  const Outcome text = run({"--show", "Race 3 on 2026.06.12"});
  ASSERT_EQ(text.status, 0) << text.err;
  EXPECT_EQ(text.out.find("AA3.bmp"), std::string::npos) << text.out;
}

// With neither a picture nor a .trn the map has no size, and the points, whose positions the plan
// does not give, no place.
TEST_F(RaceCommand, AMapWithNoPictureAndNoSizeIsNullWhereItKnowsNothing) {
  const Outcome shown = run({"--show", "Race 2 on 2026.06.11", "--format", "json"});
  ASSERT_EQ(shown.status, 0) << shown.err;
  const QJsonObject map =
      QJsonDocument::fromJson(QByteArray::fromStdString(shown.out)).object()["map"].toObject();
  EXPECT_EQ(map["picture"], QJsonValue());
  EXPECT_EQ(map["width"], QJsonValue());
  EXPECT_EQ(map["height"], QJsonValue());
  const QJsonArray points = map["points"].toArray();
  ASSERT_EQ(points.size(), 2);
  EXPECT_EQ(points[1].toObject(), (QJsonObject{{"name", "Chur"},
                                               {"column", QJsonValue()},
                                               {"row", QJsonValue()},
                                               {"zone", QJsonValue()},
                                               {"radius_px", QJsonValue()}}));
  EXPECT_EQ(map["legs"].toArray(),
            (QJsonArray{QJsonObject{{"km", QJsonValue()}, {"bearing", QJsonValue()}}}));
}

// A picture of another size than the .trn's is not this landscape's map: no picture, the .trn's
// size.
TEST_F(RaceCommand, APictureOfAnotherSizeIsLeftOut) {
  const fs::path folder = host("C:\\Condor3\\Landscapes\\AA3");
  testing_support::writeBmp(folder / "AA3.bmp", testing_support::BmpLayout{40, 31},
                            [](int, int) { return 0U; });
  testing_support::writeTrn(folder / "AA3.trn", 40, 30);
  const Outcome shown = run({"--show", "Race 2 on 2026.06.11", "--format", "json"});
  ASSERT_EQ(shown.status, 0) << shown.err;
  const QJsonObject map =
      QJsonDocument::fromJson(QByteArray::fromStdString(shown.out)).object()["map"].toObject();
  EXPECT_EQ(map["picture"], QJsonValue());
  EXPECT_EQ(map["width"], QJsonValue(40));
  EXPECT_EQ(map["height"], QJsonValue(30));
}

}  // namespace
