// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#pragma once

#include <QCollatorSortKey>
#include <QTreeWidgetItem>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>

class QTreeWidget;

#include "races/race_folder.h"
#include "races/race_list.h"
#include "races/task_details.h"

namespace qt {

// One row of the race list. The cells show UTF-8 (bytes of a file name that are not valid UTF-8
// as U+FFFD); the row also keeps its file name and, where it is not UTF-8, its landscape as the
// bytes they came from and the host path of its flight plan, so that a name the cell cannot show
// faithfully still opens the file listed and finds the right landscape folder. A text longer than
// its cell shows is kept only as far as it is shown: tens of thousands of rows, or a few plans with
// descriptions of megabytes, would otherwise hold hundreds of megabytes no one can see.
class RaceRow : public QTreeWidgetItem {
 public:
  // `folder` is the race folder the list was read from, shared by its rows.
  RaceRow(const races::RaceFile& file, const std::string& dateText,
          std::shared_ptr<const std::filesystem::path> folder);

  // Columns 3 to 5 from the flight plan.
  void setSummary(races::RaceSummary summary);
  // Columns 3 to 5 for a flight plan that could not be read yet; it is read again once its stamp
  // changes.
  void setUnread();
  void setStamp(const platform::FileStamp& stamp) { stamp_ = stamp; }
  void setFolder(bool folder) { isFolder_ = folder; }
  // The race as the list last read it, to compare with the folder.
  races::ListedRace listed() const { return {fileName_, stamp_, read_, isFolder_}; }

  // Ordered by the collator keys the header's sort hands out; texts otherwise.
  bool operator<(const QTreeWidgetItem& other) const override;
  // The cells are made from the row's own bytes when they are drawn or asked for: kept as UTF-16
  // in the item as well, they would take three times the memory of their texts.
  QVariant data(int column, int role) const override;

  const std::string& fileName() const { return fileName_; }
  const std::string& landscape() const { return landscape_; }
  // The name the landscape's folder is looked for under.
  const std::string& landscapeFolder() const {
    return landscapeBytes_.empty() ? landscape_ : landscapeBytes_;
  }
  // As the cell shows it: cut where the cell cuts it.
  const std::string& description() const { return description_; }
  // The CondorClub task of the whole description, found before it was cut.
  const races::CondorClubTask& link() const { return link_; }
  // Columns 3 to 5 as read from the flight plan, each cut as its cell shows it.
  races::RaceSummary summary() const {
    return {landscape_, planeClass_, description_, landscapeBytes_};
  }
  std::filesystem::path flightPlan() const { return races::flightPlanPath(*folder_, fileName_); }

  // The key of the sort column's text while the list sorts; none otherwise.
  void setSortKey(std::optional<QCollatorSortKey> key) { sortKey_ = std::move(key); }

 private:
  std::string fileName_;
  std::string dateText_;
  std::string landscape_;
  std::string landscapeBytes_;  // empty when the landscape was UTF-8 already
  std::string planeClass_;
  std::string description_;
  bool described_ = false;  // columns 3 to 5 set, read or not
  races::CondorClubTask link_;
  std::shared_ptr<const std::filesystem::path> folder_;
  platform::FileStamp stamp_;
  bool read_ = false;
  bool isFolder_ = false;  // a folder of a flight plan's name: listed, not counted
  std::optional<QCollatorSortKey> sortKey_;
};

// The race of the list's selected row, or none.
const RaceRow* selectedRow(const QTreeWidget* list);

// The list sorts itself on a header click: the same column again flips the direction, another
// column starts ascending; the state starts at column 2 ascending and outlives every reload.
// Texts compare through the system locale's collator, ignoring case, digits as characters.
// The header's sort indicator shows the state from the start on; the selected row stays selected.
void sortOnHeaderClick(QTreeWidget* list);

}  // namespace qt
