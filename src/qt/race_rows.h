// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#pragma once

#include <QTreeWidgetItem>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "races/race_list.h"
#include "races/task_details.h"
#include "shell/race_rows.h"

class QTreeWidget;

namespace qt {

// One row of the race list as the window shows it: a view of the shell's row at the same place.
// The cells show UTF-8 (bytes of a file name that are not valid UTF-8 as U+FFFD), made from the
// shell's row when they are drawn or asked for: kept as UTF-16 in the item as well, they would
// take three times the memory of their texts.
class RaceRow : public QTreeWidgetItem {
 public:
  RaceRow(const shell::RaceList& list, std::size_t index);

  // The row's place in the shell's list, which is its place in the window's.
  std::size_t index() const { return index_; }
  void setIndex(std::size_t index) { index_ = index; }
  // The shell's row changed its texts: the view draws them again.
  void refresh() { emitDataChanged(); }

  // Ordered by the places the shell gave the rows: the window sorts only to follow the shell.
  bool operator<(const QTreeWidgetItem& other) const override;
  QVariant data(int column, int role) const override;

  const std::string& fileName() const { return row().fileName; }
  const std::string& landscape() const { return row().summary.landscape; }
  // As the cell shows it: cut where the cell cuts it.
  const std::string& description() const { return row().summary.description; }
  // The CondorClub task of the whole description, found before it was cut.
  const races::CondorClubTask& link() const { return row().link; }
  races::RaceSummary summary() const { return row().summary; }
  std::filesystem::path flightPlan() const { return row().flightPlan(); }

 private:
  const shell::RaceRow& row() const { return (*list_)[index_]; }

  const shell::RaceList* list_;
  std::size_t index_;
};

// The place in the shell's rows of the list's selected row, or none.
std::optional<std::size_t> selectedRaceRow(const QTreeWidget* list);

// The user's locale's order of texts, through the system locale's collator: case ignored,
// digits as characters.
std::vector<std::size_t> collationPlaces(const std::vector<std::string_view>& texts);

}  // namespace qt
