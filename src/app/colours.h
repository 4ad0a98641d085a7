// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#pragma once

#include <QColor>

// Text colours that stay readable whatever the desktop's palette, measured as the WCAG does.
namespace app {

// The contrast a text needs against what is behind it (WCAG AA for normal text).
inline constexpr double kMinimumContrast = 4.5;

// WCAG's relative luminance, 0 for black to 1 for white.
double relativeLuminance(const QColor& colour);
// WCAG's contrast ratio, 1 (same luminance) to 21 (black on white); symmetric.
double contrastRatio(const QColor& first, const QColor& second);

// `preferred` when it reads well enough against `other`; else the least changed shade of it,
// toward white on a dark `other` and toward black on a light one, that does. Works both ways:
// a text colour against its background, or a background against its text.
QColor readableAgainst(const QColor& preferred, const QColor& other,
                       double minimum = kMinimumContrast);

}  // namespace app
