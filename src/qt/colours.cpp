// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include "qt/colours.h"

#include "shell/colours.h"

// The rules are the shell's, which the Windows window gives its colours by too.
namespace qt {
namespace {

shell::Rgb rgbOf(const QColor& colour) {
  const QColor rgb = colour.toRgb();
  return {std::uint8_t(rgb.red()), std::uint8_t(rgb.green()), std::uint8_t(rgb.blue())};
}

QColor colourOf(shell::Rgb rgb) {
  return QColor(rgb.red, rgb.green, rgb.blue);
}

}  // namespace

double relativeLuminance(const QColor& colour) {
  return shell::relativeLuminance(rgbOf(colour));
}

double contrastRatio(const QColor& first, const QColor& second) {
  return shell::contrastRatio(rgbOf(first), rgbOf(second));
}

QColor readableAgainst(const QColor& preferred, const QColor& other, double minimum) {
  return colourOf(shell::readableAgainst(rgbOf(preferred), rgbOf(other), minimum));
}

ColourPair readablePair(const QColor& text, const QColor& background, double minimum) {
  const shell::ColourPair pair = shell::readablePair(rgbOf(text), rgbOf(background), minimum);
  return {colourOf(pair.text), colourOf(pair.background)};
}

}  // namespace qt
