// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "races/logbook_rows.h"

namespace races {

// What a pilot asks of a set of logbook rows.
struct LogbookTotals {
  std::size_t races = 0;
  std::size_t withYou = 0;   // races with the pilot's line
  std::size_t finished = 0;  // of those, the ones the pilot finished
  double taskKm = 0;         // the tasks' lengths, where known
  double flownKm = 0;        // the pilot's distances
  double hours = 0;          // the pilot's times
  std::optional<int> bestPlace;
  // The median of (place - 1) / (field - 1) over the pilot's placed races: 0 the winner, 1 the
  // last. A field of one is the winner's.
  std::optional<double> medianShare;
  // Over the finished races: a pilot who landed out has a speed over a part of the task only.
  std::optional<double> bestSpeedKmh;
};

// The totals of rows[i] for each i of `selection`.
LogbookTotals totalsOf(const std::vector<LogbookRow>& rows,
                       const std::vector<std::size_t>& selection);

// The pilot's best race among the selection: the best place, then the higher score, then the
// earlier race. None when the pilot has no placed race there.
std::optional<std::size_t> bestResult(const std::vector<LogbookRow>& rows,
                                      const std::vector<std::size_t>& selection);

// The rows a pilot chooses: dates as YYYY-MM-DD, both ends included (a row without a date is then
// left out), a landscape and a class by name (ASCII letters in any case), and a search.
struct LogbookFilter {
  std::string from;
  std::string to;
  std::string landscape;
  std::string planeClass;
  std::string search;
};

// Whether `search` is part of the row's landscape, class, glider or description, ASCII letters
// in any case; an empty search is part of every row.
bool rowMatchesSearch(const LogbookRow& row, std::string_view search);

// The indexes of the rows the filter keeps, in order.
std::vector<std::size_t> filterLogbook(const std::vector<LogbookRow>& rows,
                                       const LogbookFilter& filter);

}  // namespace races
