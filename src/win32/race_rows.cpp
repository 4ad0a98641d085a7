// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include "win32/race_rows.h"

#include <algorithm>

namespace win32 {

namespace {

char folded(char c) {
  return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

}  // namespace

std::string RaceRows::cell(std::size_t index, int column) const {
  const RaceRow& row = rows_[index];
  switch (column) {
    case 1:
      return row.fileName;
    case 2:
      return row.date;
    case 3:
      return row.read ? row.summary.landscape : std::string();
    case 4:
      return row.read ? row.summary.planeClass : std::string();
    case 5:
      return row.read ? row.summary.description : std::string();
    default:
      return {};
  }
}

void RaceRows::sortBy(int column) {
  descending_ = column == sortColumn_ ? !descending_ : false;
  sortColumn_ = column;
  if (column <= 0)
    return;
  std::vector<std::string> keys(rows_.size());
  std::vector<std::size_t> order(rows_.size());
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    keys[i] = cell(i, column);
    std::transform(keys[i].begin(), keys[i].end(), keys[i].begin(), folded);
    order[i] = i;
  }
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return descending_ ? keys[b] < keys[a] : keys[a] < keys[b];
  });
  std::vector<RaceRow> sorted;
  sorted.reserve(rows_.size());
  for (std::size_t i : order)
    sorted.push_back(std::move(rows_[i]));
  rows_ = std::move(sorted);
}

std::size_t RaceRows::findByName(const std::string& prefix, std::size_t start) const {
  for (std::size_t step = 0; step < rows_.size(); ++step) {
    const std::size_t i = (start + step) % rows_.size();
    const std::string& name = rows_[i].fileName;
    if (name.size() >= prefix.size() &&
        std::equal(prefix.begin(), prefix.end(), name.begin(),
                   [](char a, char b) { return folded(a) == folded(b); }))
      return i;
  }
  return rows_.size();
}

}  // namespace win32
