// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
// Where a task's points, zones and legs lie on its landscape's map.
#include <cmath>
#include <numbers>
#include <string>

#include "races/task_details.h"
#include "races/task_map.h"
#include "races/task_points.h"

namespace races {

namespace {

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

MapLeg leg(const std::optional<TaskPosition>& from, const std::optional<TaskPosition>& to) {
  MapLeg leg;
  if (!from || !to)
    return leg;
  leg.metres = legMetres(*from, *to);
  // X grows west: a leg's eastward part is the fall of X.
  const double east = from->x - to->x;
  const double north = to->y - from->y;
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
  const std::optional<std::vector<std::string>> values =
      taskPointValues(flightPlan, {"TPPosX", "TPPosY", "TPRadius", "TPAngle"});
  if (!values)
    return;
  const std::vector<std::string> names = taskPointNames(flightPlan);

  std::vector<std::optional<TaskPosition>> positions;
  for (std::size_t at = 0; at < values->size(); at += 4) {
    const std::optional<TaskPosition> position = taskPosition((*values)[at], (*values)[at + 1]);
    const std::optional<double> radius = taskNumber((*values)[at + 2]);
    const std::optional<double> angle = taskNumber((*values)[at + 3]);
    MapPoint point;
    point.name = names[at / 4 + 1];
    if (position && size) {
      point.column = size->width - position->x / kMetresPerPixel;
      point.row = size->height - position->y / kMetresPerPixel;
    }
    positions.push_back(position);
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
