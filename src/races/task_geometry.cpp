// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
// Where a task's points, zones and legs lie on its landscape's map.
#include <charconv>
#include <cmath>
#include <numbers>
#include <string>
#include <system_error>

#include "races/task_details.h"
#include "races/task_map.h"
#include "text/ini_lookup.h"

namespace races {

namespace {

// As the task's length: a damaged Count must not make the reader look up millions of keys.
constexpr int kMaxTaskPoints = 1000;

std::optional<double> number(std::string_view value) {
  double parsed = 0;
  const char* const end = value.data() + value.size();
  const auto [stop, error] = std::from_chars(value.data(), end, parsed);
  if (value.empty() || error != std::errc() || stop != end || !std::isfinite(parsed))
    return std::nullopt;
  return parsed;
}

double degrees(double radians) {
  return radians * 180.0 / std::numbers::pi;
}

double radians(double degrees) {
  return degrees * std::numbers::pi / 180.0;
}

double normalised(double bearing) {
  const double turned = std::fmod(bearing, 360.0);
  const double positive = turned < 0 ? turned + 360.0 : turned;
  return positive >= 360.0 ? 0.0 : positive;
}

struct Position {
  double x = 0;  // metres west of the landscape's south-east corner
  double y = 0;  // metres north of it
};

MapLeg leg(const std::optional<Position>& from, const std::optional<Position>& to) {
  MapLeg leg;
  if (!from || !to)
    return leg;
  // X grows west: a leg's eastward part is the fall of X.
  const double east = from->x - to->x;
  const double north = to->y - from->y;
  leg.metres = std::hypot(east, north);
  if (*leg.metres > 0)
    leg.bearing = normalised(degrees(std::atan2(east, north)));
  return leg;
}

// The axis of a zone, away from the course: against the leg out, along the leg in, and between
// two legs outside the angle they make.
std::optional<double> zoneDirection(const std::optional<double>& in,
                                    const std::optional<double>& out) {
  if (!in && !out)
    return std::nullopt;
  if (!out)
    return *in;
  if (!in)
    return normalised(*out + 180.0);
  // Unit vectors (east, north) towards the previous point and towards the next.
  const double backEast = std::sin(radians(*in + 180.0));
  const double backNorth = std::cos(radians(*in + 180.0));
  const double onEast = std::sin(radians(*out));
  const double onNorth = std::cos(radians(*out));
  const double east = -(backEast + onEast);
  const double north = -(backNorth + onNorth);
  // A course that goes straight through the point: the axis lies across it, to its right.
  if (std::hypot(east, north) < 1e-9)
    return normalised(*out + 90.0);
  return normalised(degrees(std::atan2(east, north)));
}

}  // namespace

void placeTask(const text::IniLookup& flightPlan, const std::optional<MapSize>& size,
               TaskMap& map) {
  map.points.clear();
  map.legs.clear();
  const int count = flightPlan.readInteger("Task", "Count", -1);
  if (count < 3 || count > kMaxTaskPoints)
    return;
  std::vector<std::string> keys;
  for (int i = 1; i < count; ++i) {
    for (const char* key : {"TPPosX", "TPPosY", "TPRadius", "TPAngle"})
      keys.push_back(key + std::to_string(i));
  }
  const std::vector<std::string> values = flightPlan.readTexts("Task", keys, "");
  const std::vector<std::string> names = taskPointNames(flightPlan);

  std::vector<std::optional<Position>> positions;
  for (int i = 1; i < count; ++i) {
    const std::size_t at = static_cast<std::size_t>(i - 1) * 4;
    const std::optional<double> x = number(values[at]);
    const std::optional<double> y = number(values[at + 1]);
    const std::optional<double> radius = number(values[at + 2]);
    const std::optional<double> angle = number(values[at + 3]);
    MapPoint point;
    point.name = names[static_cast<std::size_t>(i)];
    if (x && y) {
      positions.emplace_back(Position{*x, *y});
      if (size) {
        point.column = size->width - *x / kMetresPerPixel;
        point.row = size->height - *y / kMetresPerPixel;
      }
    } else {
      positions.emplace_back();
    }
    if (angle) {
      point.zone.kind = *angle == 360.0   ? ZoneKind::Cylinder
                        : *angle == 180.0 ? ZoneKind::Line
                                          : ZoneKind::Sector;
      point.zone.angle = *angle;
    }
    if (radius && *radius >= 0)
      point.zone.radiusPx = *radius / kMetresPerPixel;
    map.points.push_back(std::move(point));
  }
  for (std::size_t i = 1; i < positions.size(); ++i)
    map.legs.push_back(leg(positions[i - 1], positions[i]));
  for (std::size_t i = 0; i < map.points.size(); ++i) {
    const std::optional<double> in = i > 0 ? map.legs[i - 1].bearing : std::nullopt;
    const std::optional<double> out = i < map.legs.size() ? map.legs[i].bearing : std::nullopt;
    map.points[i].zone.direction = zoneDirection(in, out);
  }
}

}  // namespace races
