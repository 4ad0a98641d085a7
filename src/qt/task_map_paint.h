// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#pragma once

#include <QColor>

#include "shell/map_drawing.h"

class QPainter;
class QPalette;

namespace qt {

// The task's own colours, strong on a landscape's greens and browns and apart from each other;
// each is drawn over a halo of the palette's base so that it stands out from any picture.
inline constexpr QRgb kStartColour = 0xFF00A040;
inline constexpr QRgb kTurnpointColour = 0xFFE000E0;
inline constexpr QRgb kFinishColour = 0xFFE02000;
inline constexpr QRgb kLegColour = 0xFFD01060;
inline constexpr QRgb kZoneColour = 0xFF1060E0;

QColor markColour(shell::MapDrawing::Role role);

// Draws the task's facts over what the painter already holds (the picture or the grid's
// background): zones, legs, marks, their labels, the north arrow and the scale. Labels are plain
// text in the palette's window colours, readable under light and dark palettes alike.
void paintMapDrawing(QPainter& painter, const shell::MapDrawing& drawing, const QPalette& palette,
                     int width, int height);

}  // namespace qt
