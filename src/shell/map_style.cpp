// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include "shell/map_style.h"

#include <cmath>

namespace shell {

namespace {

// The corners' pieces keep this far from the view's edges.
constexpr double kEdge = 12;

}  // namespace

std::uint32_t markRgb(MapDrawing::Role role) {
  switch (role) {
    case MapDrawing::Role::Start:
      return kMapStartColour;
    case MapDrawing::Role::Finish:
      return kMapFinishColour;
    case MapDrawing::Role::Turnpoint:
      break;
  }
  return kMapTurnpointColour;
}

std::optional<ViewSegment> legLine(const MapDrawing::Leg& leg) {
  const double dx = leg.toX - leg.fromX;
  const double dy = leg.toY - leg.fromY;
  const double length = std::hypot(dx, dy);
  // At 14 view pixels or less the two rings touch or overlap, and the inset ends would meet or
  // cross. The negated test also turns away a NaN length, and a zero length never reaches the
  // divisions below.
  if (!(length > 2 * kMarkRadius))
    return std::nullopt;
  const double insetX = dx / length * kMarkRadius;
  const double insetY = dy / length * kMarkRadius;
  return ViewSegment{{leg.fromX + insetX, leg.fromY + insetY},
                     {leg.toX - insetX, leg.toY - insetY}};
}

NorthArrow northArrow(double viewWidth) {
  const ViewPoint tip{viewWidth - 2 * kEdge, kEdge};
  // In a view 800 wide the tip is at (776, 12) and the lower corners at x 768 and 784; the point
  // between them, 6 higher, notches the base.
  return NorthArrow{{{tip, {tip.x + 8, tip.y + 22}, {tip.x, tip.y + 16}, {tip.x - 8, tip.y + 22}}},
                    {tip.x, tip.y + 26}};
}

ScaleBar scaleBar(double viewHeight, double lengthPx) {
  // In a view 600 high the line lies at y 586, its ends rise to 581 and the label's bottom is at
  // 576.
  const double y = viewHeight - 14;
  return ScaleBar{{{{kEdge, y - 5}, {kEdge, y}, {kEdge + lengthPx, y}, {kEdge + lengthPx, y - 5}}},
                  {kEdge, y - 10}};
}

}  // namespace shell
