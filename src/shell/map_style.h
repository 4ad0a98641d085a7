// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "shell/map_drawing.h"

namespace shell {

// How every map window strokes and places the drawing's parts, in view pixels, so that the two
// windows draw one map: each only turns these into its toolkit's pens and paths.

// The task's own colours (0xRRGGBB), strong on a landscape's greens and browns and apart from
// each other.
inline constexpr std::uint32_t kMapStartColour = 0x00A040;
inline constexpr std::uint32_t kMapTurnpointColour = 0xE000E0;
inline constexpr std::uint32_t kMapFinishColour = 0xE02000;
inline constexpr std::uint32_t kMapLegColour = 0xD01060;
inline constexpr std::uint32_t kMapZoneColour = 0x1060E0;
std::uint32_t markRgb(MapDrawing::Role role);

// Each stroke is drawn over a halo this much wider on each side, so that it stands out from any
// picture; labels keep this much room around their text.
inline constexpr double kMapHalo = 2;
inline constexpr double kMapLabelPadding = 3;
inline constexpr double kZoneLineWidth = 1.5;
inline constexpr double kLegLineWidth = 2.5;
inline constexpr double kRingLineWidth = 3;
inline constexpr double kNorthLineWidth = 1;
inline constexpr double kScaleLineWidth = 2;
// The marker's ring lies inside kMarkRadius, its stroke included.
inline constexpr double kRingRadius = kMarkRadius - kRingLineWidth / 2;
// A zone's fill lets the picture show through: its opacity out of 255.
inline constexpr int kZoneFillAlpha = 45;

struct ViewPoint {
  double x = 0;
  double y = 0;
};

// A leg's line between the rings of its ends; none when the rings touch.
struct ViewSegment {
  ViewPoint from;
  ViewPoint to;
};
std::optional<ViewSegment> legLine(const MapDrawing::Leg& leg);

// The north arrow in the view's top-right corner: its outline, closed, and the top middle of its
// letter's label.
struct NorthArrow {
  std::array<ViewPoint, 4> outline;
  ViewPoint labelTop;
};
NorthArrow northArrow(double viewWidth);

// The kilometre scale in the view's bottom-left corner: its line with the two upright ends, and
// the bottom-left corner of its label above it.
struct ScaleBar {
  std::array<ViewPoint, 4> line;
  ViewPoint labelBottomLeft;
};
ScaleBar scaleBar(double viewHeight, double lengthPx);

}  // namespace shell
