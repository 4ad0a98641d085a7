// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#pragma once

#include <QColor>

#include "shell/colours.h"

// Text colours that stay readable whatever the desktop's palette, measured as the WCAG does.
namespace qt {

// The floors are the shell's (shell/colours.h), which both windows share.
inline constexpr double kMinimumContrast = shell::kMinimumContrast;
inline constexpr double kDrawnMargin = shell::kDrawnMargin;
inline constexpr double kDrawnContrast = shell::kDrawnContrast;

// WCAG's relative luminance, 0 for black to 1 for white.
double relativeLuminance(const QColor& colour);
// WCAG's contrast ratio, 1 (same luminance) to 21 (black on white); symmetric.
double contrastRatio(const QColor& first, const QColor& second);

// `preferred` when it reads well enough against `other`; else the least changed shade of it,
// toward white on a dark `other` and toward black on a light one, that does. Works both ways:
// a text colour against its background, or a background against its text.
QColor readableAgainst(const QColor& preferred, const QColor& other,
                       double minimum = kMinimumContrast);

struct ColourPair {
  QColor text;
  QColor background;
};

// A text with the background the control fills itself with, both free to change: the background
// is lightened behind a darker text, or darkened behind a lighter one, when that alone makes the
// pair read (the text keeps its colour, a light desktop's blue stays blue); else the text is
// shaded against the background as it is.
ColourPair readablePair(const QColor& text, const QColor& background,
                        double minimum = kDrawnContrast);

}  // namespace qt
