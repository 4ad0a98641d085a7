// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "races/race_folder.h"
#include "races/race_list.h"
#include "races/task_details.h"

namespace win32 {

// The rows of the virtual race list, which asks for a cell's text as it draws it.
struct RaceRow {
  std::string fileName;
  std::string date;
  std::filesystem::path flightPlan;
  races::RaceSummary summary;
  races::CondorClubTask link;
  bool read = false;  // false: only its name and date are known
};

class RaceRows {
 public:
  void clear() { rows_.clear(); }
  void add(RaceRow row) { rows_.push_back(std::move(row)); }
  std::size_t size() const { return rows_.size(); }
  const RaceRow& at(std::size_t index) const { return rows_[index]; }
  // A cell's text by the list's columns: Num (empty), the race's file name, its date, its
  // landscape, class and description (the last three once the plan is read).
  std::string cell(std::size_t index, int column) const;
  // Sorts by a column, ascending, the same column again descending. Num sorts nothing.
  void sortBy(int column);
  // The first row from `start` on (wrapping) whose race name starts with `prefix`, without
  // regard to case; size() when none.
  std::size_t findByName(const std::string& prefix, std::size_t start) const;

 private:
  std::vector<RaceRow> rows_;
  int sortColumn_ = -1;
  bool descending_ = false;
};

}  // namespace win32
