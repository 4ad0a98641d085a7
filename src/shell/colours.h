// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#pragma once

#include <cstdint>

// Text colours that stay readable whatever the desktop's palette, measured as the WCAG does; both
// windows give their colour pairs by these rules.
namespace shell {

struct Rgb {
  std::uint8_t red;
  std::uint8_t green;
  std::uint8_t blue;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

// The contrast a text needs against what is behind it (WCAG AA for normal text).
inline constexpr double kMinimumContrast = 4.5;
// What the window's own colour pairs keep above that floor as colours: the thin strokes of a small
// face never reach their full colour, so the drawn pixels of a pair at exactly 4.5:1 measure less
// (3.9:1 for the race list's 13 px face on a dark palette).
inline constexpr double kDrawnMargin = 2.5;
inline constexpr double kDrawnContrast = kMinimumContrast + kDrawnMargin;

// WCAG's relative luminance, 0 for black to 1 for white.
double relativeLuminance(Rgb colour);
// WCAG's contrast ratio, 1 (same luminance) to 21 (black on white); symmetric.
double contrastRatio(Rgb first, Rgb second);

// `preferred` when it reads well enough against `other`; else the least changed shade of it,
// toward white on a dark `other` and toward black on a light one, that does.
Rgb readableAgainst(Rgb preferred, Rgb other, double minimum = kMinimumContrast);

struct ColourPair {
  Rgb text;
  Rgb background;
};

// A text with the background the control fills itself with, both free to change: the background
// is lightened behind a darker text, or darkened behind a lighter one, when that alone makes the
// pair read (the text keeps its colour); else the text is shaded against the background as it is.
ColourPair readablePair(Rgb text, Rgb background, double minimum = kDrawnContrast);

}  // namespace shell
