// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include "shell/map_drawing.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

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

// Marks this close in view pixels stand at one place.
constexpr double kSamePlace = 1.0;

bool samePlace(double x, double y, double otherX, double otherY) {
  return std::hypot(x - otherX, y - otherY) < kSamePlace;
}

// The quarter beside (x, y) that the legs from or to it keep furthest from: the one whose
// diagonal makes the widest smallest angle with them, east and below when they leave several
// alike (and when there is no leg).
void placeLabel(MapDrawing::Mark& mark, const std::vector<MapDrawing::Leg>& legs) {
  std::vector<std::pair<double, double>> away;
  for (const MapDrawing::Leg& leg : legs) {
    if (samePlace(leg.fromX, leg.fromY, mark.x, mark.y))
      away.emplace_back(leg.toX - mark.x, leg.toY - mark.y);
    if (samePlace(leg.toX, leg.toY, mark.x, mark.y))
      away.emplace_back(leg.fromX - mark.x, leg.fromY - mark.y);
  }
  constexpr int kQuarters[4][2] = {{1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
  double best = 2;
  for (const auto& quarter : kQuarters) {
    double nearest = -1;  // the cosine of the smallest angle to a leg
    for (const auto& [dx, dy] : away) {
      const double length = std::hypot(dx, dy);
      if (length > 0)
        nearest = std::max(nearest, (dx * quarter[0] + dy * quarter[1]) / (length * std::sqrt(2)));
    }
    if (nearest < best - 1e-9) {
      best = nearest;
      mark.labelSide = quarter[0];
      mark.labelBelow = quarter[1];
    }
  }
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

  for (std::size_t i = 0; i < drawing.marks.size(); ++i) {
    MapDrawing::Mark& mark = drawing.marks[i];
    const MapDrawing::Mark* first = nullptr;
    for (std::size_t j = 0; j < i; ++j) {
      if (samePlace(drawing.marks[j].x, drawing.marks[j].y, mark.x, mark.y)) {
        first = first == nullptr ? &drawing.marks[j] : first;
        ++mark.stacked;
      }
    }
    if (first == nullptr) {
      placeLabel(mark, drawing.legs);
    } else {
      mark.labelSide = first->labelSide;
      mark.labelBelow = first->labelBelow;
    }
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

LabelCorner markLabelCorner(const MapDrawing::Mark& mark, double width, double height,
                            double viewWidth, double viewHeight) {
  const auto across = [&](int side) {
    return side > 0 ? mark.x + kMarkRadius + 3 : mark.x - kMarkRadius - 3 - width;
  };
  const auto along = [&](int below) {
    return below > 0 ? mark.y + kMarkRadius - 2 + mark.stacked * height
                     : mark.y - kMarkRadius + 2 - (mark.stacked + 1) * height;
  };
  LabelCorner corner{across(mark.labelSide), along(mark.labelBelow)};
  const auto outside = [](double from, double size, double limit) {
    return from < 0 || from + size > limit;
  };
  if (outside(corner.x, width, viewWidth) && !outside(across(-mark.labelSide), width, viewWidth))
    corner.x = across(-mark.labelSide);
  if (outside(corner.y, height, viewHeight) &&
      !outside(along(-mark.labelBelow), height, viewHeight))
    corner.y = along(-mark.labelBelow);
  return corner;
}

}  // namespace shell
