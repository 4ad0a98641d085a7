// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include "races/task_map.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "support/bmp_file.h"
#include "support/temp_dir.h"
#include "support/unopenable_file.h"
#include "text/ini_lookup.h"

namespace {

namespace fs = std::filesystem;
using races::MapPictureState;
using races::MapSize;
using races::ZoneKind;
using testing_support::BmpLayout;
using testing_support::TempDir;

// The same colour everywhere, as these tests look at a picture's size and state, not at its
// pixels.
std::uint32_t grey(int, int) {
  return 0x808080;
}

// The fields are texts so that a test can put "abc", "1,5" or nothing at all into the plan.
// Positions and radius are in metres, with x growing to the west and y to the north.
struct TaskPoint {
  std::string name;
  std::string x;
  std::string y;
  std::string radius = "3000";
  // The angle decides the kind of zone: 180 gives a line, 360 a cylinder, and 90 or 45 a sector.
  std::string angle = "90";
};

// A flight plan whose take-off is at the landscape's south-east corner, then `points`.
std::string flightPlan(const std::string& landscape, const std::vector<TaskPoint>& points) {
  // Count includes the take-off, hence the + 1. Key 0 is the take-off itself, so points[i] is
  // written under the number i + 1.
  std::string plan = "[Task]\r\nLandscape=" + landscape +
                     "\r\nCount=" + std::to_string(points.size() + 1) +
                     "\r\nTPName0=Takeoff\r\nTPPosX0=0\r\nTPPosY0=0\r\n";
  for (std::size_t i = 0; i < points.size(); ++i) {
    const std::string n = std::to_string(i + 1);
    const TaskPoint& p = points[i];
    plan += "TPName" + n + "=" + p.name + "\r\nTPPosX" + n + "=" + p.x + "\r\nTPPosY" + n + "=" +
            p.y + "\r\nTPRadius" + n + "=" + p.radius + "\r\nTPAngle" + n + "=" + p.angle + "\r\n";
  }
  return plan;
}

// The plan is parsed from memory, so a test needs files only for the landscape. Reading the plan
// from disk goes through readTaskMap instead.
races::TaskMap mapOf(const std::string& plan, const std::string& dirInstall) {
  return races::taskMap(platform::Host(), text::IniLookup::fromBytes(plan), dirInstall);
}

// An installation folder whose Landscapes hold what each test puts there.
class TaskMapTest : public testing::Test {
 protected:
  // Only builds the path; a test that wants the landscape to exist has to write something there.
  fs::path landscape(const std::string& name) const { return install_ / "Landscapes" / name; }
  std::string install() const { return install_.string(); }

  // Must stay declared before install_, whose initialiser calls dir_.path(); members are
  // initialised in the order of their declaration.
  TempDir dir_;
  fs::path install_ = dir_.path() / "Condor3";
};

// A 200 x 100 picture: 18 km west to east, 9 km south to north.
TEST_F(TaskMapTest, PointsLieWhereTheirMetresFromTheSouthEastCornerPutThem) {
  // One pixel covers 90 m, so a column is 200 - x / 90 and a row is 100 - y / 90. The point at x
  // 45, y 4545.5 lies at column 199.5 and row 49.494. Points outside are not clamped: x -900 gives
  // column 210.
  testing_support::writeBmp(landscape("Flat3") / "Flat3.bmp", BmpLayout{200, 100}, grey);
  testing_support::writeTrn(landscape("Flat3") / "Flat3.trn", 200, 100);
  struct Case {
    const char* name;
    const char* x;
    const char* y;
    double column;
    double row;
  };
  const Case cases[] = {
      {"south-east corner", "0", "0", 200, 100},
      {"north-west corner", "18000", "9000", 0, 0},
      {"north-east corner", "0", "9000", 200, 0},
      {"south-west corner", "18000", "0", 0, 100},
      {"on the north edge", "9000", "9000", 100, 0},
      {"on the south edge", "4500", "0", 150, 100},
      {"on the east edge", "0", "2250", 200, 75},
      {"on the west edge", "18000", "6750", 0, 25},
      {"inside, between pixels", "45", "4545.5", 199.5, 49.49444444444444},
      {"outside the landscape", "-900", "9900", 210, -10},
  };
  std::vector<TaskPoint> points;
  for (const Case& c : cases)
    points.push_back({c.name, c.x, c.y});
  const races::TaskMap map = mapOf(flightPlan("Flat3", points), install());
  ASSERT_EQ(map.picture.state, MapPictureState::Shown);
  ASSERT_EQ(map.size, (MapSize{200, 100}));
  // The take-off at key 0 is not among the map's points, so points[i] matches cases[i] without a
  // shift.
  ASSERT_EQ(map.points.size(), std::size(cases));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].name);
    EXPECT_EQ(map.points[i].name, cases[i].name);
    // Reading an empty optional is undefined behaviour, so the test has to stop here if a place is
    // absent.
    ASSERT_TRUE(map.points[i].column && map.points[i].row);
    EXPECT_NEAR(*map.points[i].column, cases[i].column, 1e-9);
    EXPECT_NEAR(*map.points[i].row, cases[i].row, 1e-9);
  }
}

// Each landscape folder is given one trait that decides its state, and the table below names the
// state and the size expected for it. The first three hold pictures of the same size in different
// BMP layouts, all of which must be accepted.
TEST_F(TaskMapTest, ThePictureIsTakenOnlyWhenItIsThePlannerMapOfTheLandscape) {
  testing_support::writeBmp(landscape("Bottom3") / "Bottom3.bmp", BmpLayout{30, 20, 24, false},
                            grey);
  testing_support::writeTrn(landscape("Bottom3") / "Bottom3.trn", 30, 20);
  testing_support::writeBmp(landscape("Top3") / "Top3.bmp", BmpLayout{30, 20, 32, true}, grey);
  testing_support::writeTrn(landscape("Top3") / "Top3.trn", 30, 20);
  testing_support::writeBmp(landscape("Fields3") / "Fields3.bmp",
                            BmpLayout{30, 20, 32, false, true}, grey);
  testing_support::writeTrn(landscape("Fields3") / "Fields3.trn", 30, 20);
  // One row more than the .trn file tells. The picture is refused as WrongSize, and the size
  // reported is that of the .trn, 30 x 20.
  testing_support::writeBmp(landscape("Wrong3") / "Wrong3.bmp", BmpLayout{30, 21}, grey);
  testing_support::writeTrn(landscape("Wrong3") / "Wrong3.trn", 30, 20);
  // A .trn without a picture still gives the size, so points can be placed although there is
  // nothing to draw them on.
  testing_support::writeTrn(landscape("Bare3") / "Bare3.trn", 64, 48);
  dir_.makeDir(landscape("Empty3"));
  // Without a .trn there is nothing to compare with, and the picture's own 12 x 8 becomes the
  // size.
  testing_support::writeBmp(landscape("NoTrn3") / "NoTrn3.bmp", BmpLayout{12, 8}, grey);
  dir_.write(landscape("Text3") / "Text3.bmp", "a picture? no");
  dir_.write(landscape("Text3") / "Text3.trn", "short");
  // A folder bearing the picture's name counts as no picture, hence Missing and not Unreadable.
  dir_.makeDir(landscape("Folder3") / "Folder3.bmp");
  // Only the header is written, so the refusal must come from the dimensions it declares, before
  // any pixel is needed.
  std::string huge = testing_support::bmpHeader(BmpLayout{20001, 10});
  dir_.write(landscape("Huge3") / "Huge3.bmp", huge);
  // Windows drops a name's trailing dot, so "AA3." would open the folder AA3.
  testing_support::writeBmp(landscape("AA3.") / "AA3..bmp", BmpLayout{30, 20}, grey);
  dir_.makeDir(landscape("Locked3"));
  const testing_support::UnopenableFile locked(landscape("Locked3") / "Locked3.bmp");
  // If the file could still be opened, the Locked3 row would check some other state, so the test
  // goes no further.
  ASSERT_TRUE(locked.made());

  struct Case {
    const char* landscape;
    MapPictureState state;
    // Empty when neither a usable .trn nor an accepted picture tells the size; the dimensions in
    // the header of Huge3 do not count.
    std::optional<MapSize> size;
  };
  const Case cases[] = {
      {"Bottom3", MapPictureState::Shown, MapSize{30, 20}},
      {"Top3", MapPictureState::Shown, MapSize{30, 20}},
      {"Fields3", MapPictureState::Shown, MapSize{30, 20}},
      {"NoTrn3", MapPictureState::Shown, MapSize{12, 8}},
      {"Wrong3", MapPictureState::WrongSize, MapSize{30, 20}},
      {"Bare3", MapPictureState::Missing, MapSize{64, 48}},
      {"Empty3", MapPictureState::Missing, std::nullopt},
      {"Folder3", MapPictureState::Missing, std::nullopt},
      {"Text3", MapPictureState::Unsupported, std::nullopt},
      {"Huge3", MapPictureState::TooLarge, std::nullopt},
      {"Locked3", MapPictureState::Unreadable, std::nullopt},
      {"Elsewhere3", MapPictureState::NotInstalled, std::nullopt},
      // Names that are no single folder of Landscapes, whatever they would reach.
      {"AA3.", MapPictureState::NoSingleFolder, std::nullopt},
      {"..\\Landscapes\\Top3", MapPictureState::NoSingleFolder, std::nullopt},
      {"CON", MapPictureState::NoSingleFolder, std::nullopt},
      {"", MapPictureState::NoSingleFolder, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.landscape);
    const races::TaskMap map =
        mapOf(flightPlan(c.landscape, {{"Start", "900", "900"}, {"Finish", "0", "0"}}), install());
    EXPECT_EQ(map.picture.state, c.state);
    EXPECT_EQ(map.size, c.size);
    if (c.state == MapPictureState::Shown) {
      ASSERT_TRUE(map.picture.picture);
      // Compares the files reached, not the spelling of the paths, so a different separator or
      // letter case does no harm.
      EXPECT_TRUE(fs::equivalent(*map.picture.picture,
                                 landscape(c.landscape) / (std::string(c.landscape) + ".bmp")));
    } else {
      EXPECT_FALSE(map.picture.picture);
    }
    // The points are placed on whatever size is known.
    ASSERT_EQ(map.points.size(), 2U);
    // The finish at 0, 0 lies in the south-east corner, so its column is the full width. The start
    // is 900 m north of the south edge, which is 10 pixels, so its row is the height less 10.
    EXPECT_EQ(map.points[1].column.has_value(), c.size.has_value());
    if (c.size) {
      EXPECT_EQ(*map.points[1].column, c.size->width);
      EXPECT_EQ(*map.points[0].row, c.size->height - 10);
    }
  }
}

// A point whose position is no number has no place, and the legs to and from it no length or
// bearing; the rest of the task keeps its geometry.
TEST_F(TaskMapTest, APositionThatIsNoNumberLeavesThatPointWithoutAPlace) {
  testing_support::writeTrn(landscape("Flat3") / "Flat3.trn", 200, 100);
  // Covers letters, a decimal comma, the word inf that strtod would take, and an empty text. One
  // bad coordinate is enough to lose the place: "Empty" has a valid x of 900, yet its column is
  // missing too.
  const races::TaskMap map = mapOf(flightPlan("Flat3", {{"Start", "9000", "0"},
                                                        {"Letters", "abc", "100"},
                                                        {"Comma", "1,5", "100"},
                                                        {"Infinite", "inf", "100"},
                                                        {"Empty", "900", ""},
                                                        {"Back", "0", "0"},
                                                        {"Finish", "0", "9000"}}),
                                   install());
  ASSERT_EQ(map.points.size(), 7U);
  for (std::size_t i = 1; i <= 4; ++i) {
    SCOPED_TRACE(map.points[i].name);
    EXPECT_FALSE(map.points[i].column);
    EXPECT_FALSE(map.points[i].row);
    // The kind comes from the angle alone and survives; the direction needs the bearing of a leg,
    // and neither leg here has one.
    EXPECT_EQ(map.points[i].zone.kind, ZoneKind::Sector);
    EXPECT_FALSE(map.points[i].zone.direction);
  }
  // The .trn alone gives the width of 200, so x 9000 lies at 200 - 100 = 100.
  EXPECT_EQ(map.points[0].column, 100.0);
  EXPECT_EQ(map.points[5].column, 200.0);
  ASSERT_EQ(map.legs.size(), 6U);
  // Leg i joins points i and i + 1, so bad points 1 to 4 spoil legs 0 to 4 and leave leg 5 whole.
  for (std::size_t i = 0; i < 5; ++i) {
    EXPECT_FALSE(map.legs[i].metres) << i;
    EXPECT_FALSE(map.legs[i].bearing) << i;
  }
  EXPECT_EQ(map.legs[5].metres, 9000.0);
  EXPECT_EQ(map.legs[5].bearing, 0.0);
  // The start and the point after the gap turn their zones by the one leg each has.
  EXPECT_FALSE(map.points[0].zone.direction);
  // With the outgoing leg alone the zone opens backwards, 0 + 180 = 180. With the incoming leg
  // alone, as at the finish, it opens along that leg's bearing, 0.
  EXPECT_EQ(map.points[5].zone.direction, 180.0);
  EXPECT_EQ(map.points[6].zone.direction, 0.0);
}

// A square flown clockwise from its south-west corner, X growing west: the legs' true bearings,
// and each zone turned away from the course.
TEST_F(TaskMapTest, LegsAndZonesFollowTheCourse) {
  const races::TaskMap map =
      mapOf(flightPlan("Nowhere3", {{"Start", "20000", "0", "3000", "180"},
                                    {"East", "10000", "0", "500", "360"},
                                    {"Further east", "0", "0", "3000", "90"},
                                    {"North", "0", "10000", "1500", "45"},
                                    {"West", "10000", "10000", "3000", "180"},
                                    {"Back south", "10000", "5000", "0", "twelve"},
                                    {"Finish", "10000", "0", "", "180"}}),
            install());
  EXPECT_EQ(map.picture.state, MapPictureState::NotInstalled);
  // Lengths, bearings, radii and directions come from the plan's metres alone, so the rest of this
  // test holds without a known size. Columns and rows do need one and stay empty.
  EXPECT_FALSE(map.size);
  struct Leg {
    double km;
    double bearing;
  };
  // X falls as the course goes east, so 20000 to 10000 is 10 km on bearing 90.
  const Leg legs[] = {{10, 90}, {10, 90}, {10, 0}, {10, 270}, {5, 180}, {5, 180}};
  ASSERT_EQ(map.legs.size(), std::size(legs));
  for (std::size_t i = 0; i < std::size(legs); ++i) {
    SCOPED_TRACE(i);
    ASSERT_TRUE(map.legs[i].metres && map.legs[i].bearing);
    EXPECT_NEAR(*map.legs[i].metres, legs[i].km * 1000, 1e-6);
    EXPECT_NEAR(*map.legs[i].bearing, legs[i].bearing, 1e-9);
  }
  struct Zone {
    std::optional<ZoneKind> kind;
    // The radius is turned into pixels at 90 m each, so 3000 m is 33.3 pixels. A radius written as
    // 0 stays 0, while an empty text gives no radius.
    std::optional<double> radiusPx;
    double direction;
  };
  // At a turn the direction lies midway between the incoming bearing and the reversed outgoing
  // one. Coming in on 90 and leaving on 0, that is midway between 90 and 180, so 135. On a
  // straight course the two are opposite and have no single middle, so the incoming bearing + 90
  // is taken: 90 gives 180, and 180 gives 270.
  const Zone zones[] = {
      {ZoneKind::Line, 3000 / 90.0, 270},     // a start line across the first leg
      {ZoneKind::Cylinder, 500 / 90.0, 180},  // flown straight through: across, to the right
      {ZoneKind::Sector, 3000 / 90.0, 135},   // turned from east to north: opens south-east
      {ZoneKind::Sector, 1500 / 90.0, 45},    // from north to west: opens north-east
      {ZoneKind::Line, 3000 / 90.0, 315},     // from west to south: opens north-west
      {std::nullopt, 0.0, 270},               // straight on southwards
      {ZoneKind::Line, std::nullopt, 180},    // a finish line across the last leg
  };
  ASSERT_EQ(map.points.size(), std::size(zones));
  for (std::size_t i = 0; i < std::size(zones); ++i) {
    SCOPED_TRACE(map.points[i].name);
    EXPECT_FALSE(map.points[i].column);
    EXPECT_EQ(map.points[i].zone.kind, zones[i].kind);
    // Presence is compared on its own first, so a radius on one side only is reported as a failure
    // and the guarded comparison below is skipped.
    EXPECT_EQ(map.points[i].zone.radiusPx.has_value(), zones[i].radiusPx.has_value());
    if (zones[i].radiusPx && map.points[i].zone.radiusPx) {
      EXPECT_NEAR(*map.points[i].zone.radiusPx, *zones[i].radiusPx, 1e-9);
    }
    ASSERT_TRUE(map.points[i].zone.direction);
    EXPECT_NEAR(*map.points[i].zone.direction, zones[i].direction, 1e-9);
  }
}

TEST_F(TaskMapTest, NamesAreDecodedAndATaskWithoutLegsHasNoPoints) {
  // The byte FC is ü in Windows-1252 and no valid UTF-8, so the name must come out as the two
  // bytes C3 BC.
  const races::TaskMap named =
      mapOf(flightPlan("Nowhere3", {{"Z\xFCrich", "0", "0"}, {"Chur", "0", "900"}}), install());
  ASSERT_EQ(named.points.size(), 2U);
  EXPECT_EQ(named.points[0].name, "Z\xC3\xBCrich");
  EXPECT_EQ(named.points[1].name, "Chur");

  // The plan holds positions for keys 1 to 3, so it is Count alone that empties the map. Count=2
  // leaves just the start after the take-off, which makes no leg; the others are too large,
  // negative or no number.
  for (const char* count : {"2", "1001", "-1", "x"}) {
    SCOPED_TRACE(count);
    const races::TaskMap map = mapOf(
        "[Task]\r\nLandscape=Nowhere3\r\nCount=" + std::string(count) +
            "\r\nTPPosX1=0\r\nTPPosY1=0\r\nTPPosX2=0\r\nTPPosY2=900\r\nTPPosX3=0\r\nTPPosY3=0\r\n",
        install());
    EXPECT_TRUE(map.points.empty());
    EXPECT_TRUE(map.legs.empty());
  }
}

TEST_F(TaskMapTest, APlanThatCannotBeReadGivesAnEmptyMap) {
  const testing_support::UnopenableFile locked(dir_.path() / "race.fpl");
  ASSERT_TRUE(locked.made());
  // Goes through readTaskMap, since mapOf never opens a plan file. The failure has a state of its
  // own, so it cannot be taken for a landscape that is not installed.
  const races::TaskMap map =
      races::readTaskMap(platform::Host(), dir_.path() / "race.fpl", install());
  EXPECT_EQ(map.picture.state, MapPictureState::PlanUnreadable);
  EXPECT_TRUE(map.points.empty());
}

}  // namespace
