// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "text/text_file.h"

namespace races {

// The results file saved beside a flight plan: the same path with the file name's final ".fpl"
// (any letter case) replaced by ".csv". Folder names are left alone, and a name without that
// extension has no results file (empty text), so a flight plan is never read as its own results.
std::string resultsPathFor(std::string_view flightPlanPath);

// The eleven captioned columns of the results table for one standing's fields: Rank, Status,
// Pilot, CN, RN, Plane, then Distance, Time, Speed, Penalties and Score, where a value and its
// unit are joined by one blank even when either is empty. Missing fields read as empty; fields
// after the fifteenth are not shown.
using ResultsRowTexts = std::array<std::string, 11>;
// The fields of a standing that ResultsRow shows; a results line is cut after them.
inline constexpr std::size_t kResultsFields = 15;
ResultsRowTexts ResultsRow(const std::vector<std::string>& fields);

// The most standings the results table lists. The simulator's races hold a few dozen pilots; a
// results file of millions of lines (a download gone wrong) would otherwise hold the window for
// minutes and take gigabytes. The standings past it are left out and the cut is marked by a last
// row reading kStandingsCut.
inline constexpr std::size_t kShownStandings = 10000;
inline constexpr std::string_view kStandingsCut = "\u2026";

// The standings of a results file of that many lines: every line after the header.
inline std::size_t standingsIn(std::size_t lines) {
  return lines > 0 ? lines - 1 : 0;
}

// A results file's standings as the table lists them.
struct Standings {
  std::size_t lines = 0;              // every line of the file, the header included
  std::vector<ResultsRowTexts> rows;  // the first kShownStandings standings
  bool cut() const { return standingsIn(lines) > rows.size(); }
};
// Their texts are the file's bytes.
Standings readStandings(text::TextLines lines);

// The standings' texts as every view shows them: valid UTF-8, each byte that starts no UTF-8
// sequence as U+FFFD. Unlike the flight plan's names, a results file's fields are not read as
// Windows-1252: the table has always shown them as UTF-8.
void toValidUtf8(Standings& standings);

}  // namespace races
