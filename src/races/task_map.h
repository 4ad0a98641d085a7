// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/host.h"

namespace text {
class IniLookup;
}

namespace races {

// The simulator's landscapes are sampled every 90 m, and its planner picture has one pixel for
// each sample.
inline constexpr double kMetresPerPixel = 90.0;

struct MapSize {
  int width = 0;
  int height = 0;

  bool operator==(const MapSize&) const = default;
};

// Why a race's map has no picture, or that it has one.
enum class MapPictureState {
  Shown,
  PlanUnreadable,  // the flight plan naming the landscape could not be read
  NoSingleFolder,  // the landscape's name names no single folder of Landscapes
  NotInstalled,    // there is no such landscape folder
  Missing,         // the folder holds no <Landscape>.bmp
  Unreadable,      // it cannot be opened or read
  Unsupported,     // it is no BMP read here (24- or 32-bit, uncompressed or with bit fields)
  TooLarge,        // more than kMaxPictureSide pixels a side
  WrongSize,       // its size is not the one the landscape's .trn gives: not this planner map
};

// The planner picture of a landscape: <dirInstall>\Landscapes\<L>\<L>.bmp, beside <L>.trn.
struct MapPictureChoice {
  MapPictureState state = MapPictureState::NotInstalled;
  std::optional<std::filesystem::path> picture;  // the host path, when Shown
  std::optional<MapSize> pictureSize;            // when its header was read
  std::optional<MapSize> landscapeSize;          // from the .trn, when it has one
};

// Only the headers of the two files are read. A landscape without a readable .trn keeps its
// picture: the size then cannot be checked, and the picture's own gives the geometry.
MapPictureChoice chooseMapPicture(const platform::Host& host, std::string_view dirInstall,
                                  std::string_view landscape);

// The width and height in 90 m points that a .trn's 36-byte header starts with (two
// little-endian 32-bit numbers). None when the file is missing, shorter than the header or gives
// no positive size.
std::optional<MapSize> readLandscapeSize(const std::filesystem::path& trn);

enum class ZoneKind { Cylinder, Line, Sector };

// A turnpoint's observation zone from TPRadius (m) and TPAngle (degrees).
struct MapZone {
  std::optional<ZoneKind> kind;    // none when TPAngle is no number
  double angle = 0;                // TPAngle, the sector's opening
  std::optional<double> radiusPx;  // none when TPRadius is no number or below 0
  // The true bearing (degrees, clockwise from north) of the zone's axis: a sector opens around
  // it, away from the course, and a line lies across it. Along the bisector of the legs in and
  // out; at the start against the first leg, at the finish along the last. None when no leg
  // beside the point has a bearing.
  std::optional<double> direction;
};

// A task point on the picture: its column and row count fractional pixels from the picture's
// top-left corner. A point whose TPPosX or TPPosY is no number, or on a map of no known size,
// has no place.
struct MapPoint {
  std::string name;
  std::optional<double> column;
  std::optional<double> row;
  MapZone zone;
};

// A leg from one point to the next. None where either end's position is no number; a leg of no
// length has no bearing.
struct MapLeg {
  std::optional<double> metres;
  std::optional<double> bearing;  // true, degrees clockwise from north, [0, 360)
};

struct TaskMap {
  MapPictureChoice picture;
  std::optional<MapSize> size;  // the picture's, else the .trn's
  // The points flown, from the start to the arrival (the take-off is no part of the task), and
  // legs[i] from points[i] to points[i + 1]. Empty when the task has no leg (Count below 3, or
  // above the thousand points a task may hold).
  std::vector<MapPoint> points;
  std::vector<MapLeg> legs;
};

// The points, zones and legs of a flight plan's task on a map of `size`.
void placeTask(const text::IniLookup& flightPlan, const std::optional<MapSize>& size, TaskMap& map);

// The race's map in the installation `dirInstall` (its Windows form). Reads the headers only.
TaskMap taskMap(const platform::Host& host, const text::IniLookup& flightPlan,
                std::string_view dirInstall);
// The same from the flight plan's file. A plan that cannot be read gives a map with nothing on it
// and the state PlanUnreadable: the race's own view says why.
TaskMap readTaskMap(const platform::Host& host, const std::filesystem::path& flightPlan,
                    std::string_view dirInstall);

}  // namespace races
