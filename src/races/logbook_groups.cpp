// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include "races/logbook_groups.h"

#include <string_view>
#include <unordered_map>

namespace races {

namespace {

// What rows of one group share; a task without a key shares it with no other race.
std::string keyOf(const LogbookRow& row, std::size_t index, LogbookGrouping grouping) {
  switch (grouping) {
    case LogbookGrouping::Year:
      return row.day.substr(0, 4);
    case LogbookGrouping::Month:
      return row.day.substr(0, 7);
    case LogbookGrouping::Landscape:
      return row.landscape;
    case LogbookGrouping::Class:
      return row.planeClass;
    case LogbookGrouping::Glider:
      return row.glider;
    case LogbookGrouping::Task:
      // A key is never empty, and starts with the landscape; a lone race starts with a byte
      // that no landscape key does.
      return row.taskKey.empty() ? std::string(1, '\0') + std::to_string(index) : row.taskKey;
  }
  return {};
}

}  // namespace

std::vector<LogbookGroup> groupLogbook(const std::vector<LogbookRow>& rows,
                                       const std::vector<std::size_t>& selection,
                                       LogbookGrouping grouping) {
  std::vector<LogbookGroup> groups;
  std::unordered_map<std::string, std::size_t> byKey;
  for (const std::size_t i : selection) {
    std::string key = keyOf(rows[i], i, grouping);
    const auto [found, added] = byKey.try_emplace(std::move(key), groups.size());
    if (added) {
      LogbookGroup group;
      group.name = grouping == LogbookGrouping::Task ? rows[i].file : found->first;
      groups.push_back(std::move(group));
    }
    groups[found->second].rows.push_back(i);
  }
  for (LogbookGroup& group : groups) {
    group.totals = totalsOf(rows, group.rows);
    group.best = bestResult(rows, group.rows);
  }
  return groups;
}

}  // namespace races
