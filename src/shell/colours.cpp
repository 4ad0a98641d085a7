// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include "shell/colours.h"

#include <algorithm>
#include <cmath>

namespace shell {
namespace {

double linear(std::uint8_t channel) {
  const double c = channel / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// Rounded to the 8-bit channels windows paint with.
Rgb mixed(Rgb from, Rgb to, double share) {
  const auto mix = [share](std::uint8_t a, std::uint8_t b) {
    return std::uint8_t(std::lround(a + (b - a) * share));
  };
  return {mix(from.red, to.red), mix(from.green, to.green), mix(from.blue, to.blue)};
}

}  // namespace

double relativeLuminance(Rgb colour) {
  return 0.2126 * linear(colour.red) + 0.7152 * linear(colour.green) + 0.0722 * linear(colour.blue);
}

double contrastRatio(Rgb first, Rgb second) {
  const double a = relativeLuminance(first);
  const double b = relativeLuminance(second);
  return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

Rgb readableAgainst(Rgb preferred, Rgb other, double minimum) {
  if (contrastRatio(preferred, other) >= minimum)
    return preferred;
  // Away from the other colour's side of middle grey (luminance 0.18 has equal contrast with
  // black and white), in small steps so that the hue stays recognisable.
  const Rgb target = relativeLuminance(other) < 0.18 ? Rgb{255, 255, 255} : Rgb{0, 0, 0};
  for (int step = 1; step <= 100; ++step) {
    const Rgb candidate = mixed(preferred, target, step / 100.0);
    if (contrastRatio(candidate, other) >= minimum)
      return candidate;
  }
  return target;
}

ColourPair readablePair(Rgb text, Rgb background, double minimum) {
  if (contrastRatio(text, background) >= minimum)
    return {text, background};
  // Only where text and background lie on either side of middle grey, the background moving
  // away from the text: a dark list never turns light behind a dark blue.
  const bool textLight = relativeLuminance(text) >= 0.18;
  const bool backgroundLight = relativeLuminance(background) >= 0.18;
  if (textLight != backgroundLight) {
    const Rgb behind = readableAgainst(background, text, minimum);
    if (contrastRatio(text, behind) >= minimum)
      return {text, behind};
  }
  return {readableAgainst(text, background, minimum), background};
}

}  // namespace shell
