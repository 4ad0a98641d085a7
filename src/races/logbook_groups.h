// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "races/logbook_rows.h"
#include "races/logbook_totals.h"

namespace races {

enum class LogbookGrouping { Year, Month, Landscape, Class, Glider, Task };

// Rows that share a year, a month, a landscape, a class, a glider or a task, with their totals.
struct LogbookGroup {
  // The year, the month as YYYY-MM (empty for races whose name holds no date), the landscape,
  // class or glider, or for a task the file name of its first race.
  std::string name;
  std::vector<std::size_t> rows;  // indexes into the logbook's rows, in its order
  LogbookTotals totals;
  std::optional<std::size_t> best;  // the pilot's best race of the group (bestResult)
};

// The groups of the selected rows, in the order of their first row. Tasks are the same when their
// landscape and their points from the start on are the same to the metre; a task with a point
// whose position is unknown is a group of its own.
std::vector<LogbookGroup> groupLogbook(const std::vector<LogbookRow>& rows,
                                       const std::vector<std::size_t>& selection,
                                       LogbookGrouping grouping);

}  // namespace races
