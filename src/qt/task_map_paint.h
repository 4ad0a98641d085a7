// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#pragma once

#include <QColor>

#include "shell/map_drawing.h"
#include "shell/map_style.h"

class QPainter;
class QPalette;

namespace qt {

// The task's own colours, opaque; each is drawn over a halo of the palette's base.
inline constexpr QRgb kStartColour = 0xFF000000U | shell::kMapStartColour;
inline constexpr QRgb kTurnpointColour = 0xFF000000U | shell::kMapTurnpointColour;
inline constexpr QRgb kFinishColour = 0xFF000000U | shell::kMapFinishColour;
inline constexpr QRgb kLegColour = 0xFF000000U | shell::kMapLegColour;
inline constexpr QRgb kZoneColour = 0xFF000000U | shell::kMapZoneColour;

QColor markColour(shell::MapDrawing::Role role);

// Draws the task's facts over what the painter already holds (the picture or the grid's
// background): zones, legs, marks, their labels, the north arrow and the scale. Labels are plain
// text in the palette's window colours, readable under light and dark palettes alike.
void paintMapDrawing(QPainter& painter, const shell::MapDrawing& drawing, const QPalette& palette,
                     int width, int height);

}  // namespace qt
