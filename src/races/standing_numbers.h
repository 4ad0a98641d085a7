// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#pragma once

#include <optional>
#include <string_view>

#include "races/results_table.h"

namespace races {

// The numbers a standing's texts hold, for those who compute with them rather than read them. The
// results file writes a value and its unit as two fields ("213.6,km" or "213.6 km"), which the
// table joins with one blank; a number is a decimal with a dot, whatever the user's locale. Each
// is none when its text is not such a number: empty, a word ("DNF"), another unit, or a form of
// its own.
struct StandingNumbers {
  std::optional<double> rank;        // "2": a whole number alone
  std::optional<double> distanceKm;  // "213.6 km", or the number without a unit
  std::optional<double>
      seconds;  // the time "1:23:45" (hours, then minutes and seconds of two digits)
  std::optional<double> speedKmh;  // "134.0 km/h", or the number without a unit
  std::optional<double> penalty;   // "0.0 p", "10 pts", or the number alone
  std::optional<double> score;     // "951.7 p", "1000", as the penalty
};
StandingNumbers standingNumbers(const ResultsRowTexts& row);

// A decimal number as the results file writes it: an optional "-", digits with at most one ".",
// nothing else; read in the C locale. None for any other text, and for one too large for a
// double.
std::optional<double> decimalNumber(std::string_view text);

}  // namespace races
