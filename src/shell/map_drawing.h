// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "races/task_map.h"
#include "shell/map_view.h"

namespace shell {

// What a map window draws over the picture, in view pixels from the view's top-left corner, with
// its texts: the same facts for every window, which only chooses pens, fonts and colours.
struct MapDrawing {
  enum class Role { Start, Turnpoint, Finish };
  struct Mark {
    Role role = Role::Turnpoint;
    double x = 0;
    double y = 0;
    std::string label;  // the name, the start's and the finish's as the turnpoint panel says
    // The label stands beside the marker towards (labelSide, labelBelow), each +1 or -1 (east
    // and below, or west and above), in the quarter the point's legs leave freest. The marks of
    // earlier points at the same place (a finish back at the start) come first: `stacked` of
    // them, this mark's ring over theirs and its label beyond their labels.
    int labelSide = 1;
    int labelBelow = 1;
    int stacked = 0;
  };
  struct Leg {
    double fromX = 0;
    double fromY = 0;
    double toX = 0;
    double toY = 0;
    std::string label;  // its length, "12.3 km"
  };
  // An observation zone to scale: a circle, or a sector of `angle` degrees opening around
  // `direction` (a true bearing), or a line of the radius each side of the point across it.
  struct Zone {
    races::ZoneKind kind = races::ZoneKind::Cylinder;
    double x = 0;
    double y = 0;
    double radius = 0;
    double direction = 0;
    double angle = 360;
  };
  struct Scale {
    double lengthPx = 0;
    std::string label;
  };

  std::vector<Zone> zones;
  std::vector<Leg> legs;
  std::vector<Mark> marks;
  // Where there is no picture: the grid's lines, at each scale length across the map, so that
  // the grid moves with the task under the pilot's drag.
  bool grid = false;
  std::vector<double> gridX;
  std::vector<double> gridY;
  Scale scale;
  std::string north;  // the north arrow's letter; the picture's top is north
};

// A marker's radius in view pixels: legs end at its ring, and its middle is left clear so that
// the picture's own mark of the turnpoint shows through.
inline constexpr double kMarkRadius = 7;

// The top-left corner of a mark's label of this size (view pixels, its padding included): beside
// the marker in the mark's quarter, beyond the labels of the earlier marks at the same place. A
// label that would leave a view of viewWidth x viewHeight stands on the marker's other side
// instead, so that a name at the view's edge is read whole.
struct LabelCorner {
  double x = 0;
  double y = 0;
};
LabelCorner markLabelCorner(const MapDrawing::Mark& mark, double width, double height,
                            double viewWidth, double viewHeight);

// The drawing of `map` in `view`; `picture` tells whether a picture is shown under it.
MapDrawing drawMap(const races::TaskMap& map, const MapView& view, bool picture);

}  // namespace shell
