// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include "shell/map_drawing.h"

#include <cmath>
#include <cstddef>

#include "races/task_length.h"
#include "shell/texts.h"

namespace shell {

namespace {

// The scale bar takes at most a quarter of the view's width.
constexpr double kScaleShare = 0.25;
// Far more grid lines than any view shows would mean a step gone wrong: none are drawn then.
constexpr std::size_t kMostGridLines = 1000;

MapDrawing::Role roleOf(std::size_t index, std::size_t count) {
  if (index == 0)
    return MapDrawing::Role::Start;
  return index + 1 == count ? MapDrawing::Role::Finish : MapDrawing::Role::Turnpoint;
}

std::string markLabel(MapDrawing::Role role, const std::string& name) {
  switch (role) {
    case MapDrawing::Role::Start:
      return format(Text::TaskStart, {name});
    case MapDrawing::Role::Finish:
      return format(Text::TaskArrival, {name});
    case MapDrawing::Role::Turnpoint:
      break;
  }
  return name;
}

// A round length as a pilot reads it on a scale: "5 km", "500 m".
std::string scaleLabel(double kilometres) {
  if (kilometres >= 1)
    return format(Text::MapLegLength, {std::to_string(std::llround(kilometres))});
  return format(Text::MapScaleMetres, {std::to_string(std::llround(kilometres * 1000))});
}

// Lines every `spacing` view pixels, at the picture's multiples of it, across `extent` pixels
// starting `origin` view pixels from the picture's edge.
std::vector<double> gridLines(double origin, double spacing, int extent) {
  std::vector<double> lines;
  if (!(spacing > 1) || extent / spacing > kMostGridLines)
    return lines;
  for (double at = std::fmod(origin, spacing); at <= extent; at += spacing) {
    if (at >= 0)
      lines.push_back(at);
  }
  return lines;
}

}  // namespace

MapDrawing drawMap(const races::TaskMap& map, const MapView& view, bool picture) {
  MapDrawing drawing;
  const std::size_t count = map.points.size();
  for (std::size_t i = 0; i < count; ++i) {
    const races::MapPoint& point = map.points[i];
    if (!point.column || !point.row)
      continue;
    const double x = view.viewX(*point.column);
    const double y = view.viewY(*point.row);
    const MapDrawing::Role role = roleOf(i, count);
    drawing.marks.push_back({role, x, y, markLabel(role, point.name)});
    const races::MapZone& zone = point.zone;
    if (zone.kind && zone.radiusPx && *zone.radiusPx > 0) {
      // Without a leg to turn it along, a sector or a line still shows its reach as a circle.
      const bool turned = zone.direction.has_value();
      drawing.zones.push_back({turned ? *zone.kind : races::ZoneKind::Cylinder, x, y,
                               *zone.radiusPx / view.step(), zone.direction.value_or(0),
                               turned ? zone.angle : 360.0});
    }
  }
  for (std::size_t i = 0; i < map.legs.size() && i + 1 < count; ++i) {
    const races::MapPoint& from = map.points[i];
    const races::MapPoint& to = map.points[i + 1];
    const races::MapLeg& leg = map.legs[i];
    if (!from.column || !from.row || !to.column || !to.row || !leg.metres || *leg.metres <= 0)
      continue;
    drawing.legs.push_back({view.viewX(*from.column), view.viewY(*from.row), view.viewX(*to.column),
                            view.viewY(*to.row),
                            format(Text::MapLegLength, {races::kilometresText(*leg.metres)})});
  }

  const MapScale scale = chooseMapScale(view.step(), view.width() * kScaleShare);
  drawing.scale.lengthPx = scale.lengthPx;
  drawing.scale.label = scaleLabel(scale.kilometres);
  drawing.north = std::string(text(Text::MapNorth));
  drawing.grid = !picture;
  if (drawing.grid) {
    drawing.gridX = gridLines(view.viewX(0), scale.lengthPx, view.width());
    drawing.gridY = gridLines(view.viewY(0), scale.lengthPx, view.height());
  }
  return drawing;
}

}  // namespace shell
