// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include "qt/colours.h"

#include <algorithm>
#include <cmath>

namespace qt {
namespace {

double linear(double channel) {
  return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

QColor mixed(const QColor& from, const QColor& to, double share) {
  const auto mix = [share](double a, double b) { return a + (b - a) * share; };
  return QColor::fromRgbF(static_cast<float>(mix(from.redF(), to.redF())),
                          static_cast<float>(mix(from.greenF(), to.greenF())),
                          static_cast<float>(mix(from.blueF(), to.blueF())));
}

}  // namespace

double relativeLuminance(const QColor& colour) {
  const QColor rgb = colour.toRgb();
  return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) + 0.0722 * linear(rgb.blueF());
}

double contrastRatio(const QColor& first, const QColor& second) {
  const double a = relativeLuminance(first);
  const double b = relativeLuminance(second);
  return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QColor readableAgainst(const QColor& preferred, const QColor& other, double minimum) {
  if (contrastRatio(preferred, other) >= minimum)
    return preferred;
  // Away from the other colour's side of middle grey (luminance 0.18 has equal contrast with
  // black and white), in small steps so that the hue stays recognisable.
  const QColor target = relativeLuminance(other) < 0.18 ? QColor(Qt::white) : QColor(Qt::black);
  for (int step = 1; step <= 100; ++step) {
    const QColor candidate = mixed(preferred.toRgb(), target, step / 100.0);
    // Rounded to the 8-bit channels the widgets paint with, then checked again.
    const QColor painted(candidate.rgb());
    if (contrastRatio(painted, other) >= minimum)
      return painted;
  }
  return target;
}

ColourPair readablePair(const QColor& text, const QColor& background, double minimum) {
  if (contrastRatio(text, background) >= minimum)
    return {text, background};
  // Only where text and background lie on either side of middle grey, the background moving
  // away from the text: a dark list never turns light behind a dark blue.
  const bool textLight = relativeLuminance(text) >= 0.18;
  const bool backgroundLight = relativeLuminance(background) >= 0.18;
  if (textLight != backgroundLight) {
    const QColor behind = readableAgainst(background, text, minimum);
    if (contrastRatio(text, behind) >= minimum)
      return {text, behind};
  }
  return {readableAgainst(text, background, minimum), background};
}

}  // namespace qt
