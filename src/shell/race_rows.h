// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dir_scan.h"
#include "races/race_folder.h"
#include "races/race_list.h"
#include "races/task_details.h"

namespace shell {

// One row of the race list, as the list last read its flight plan. Its texts are UTF-8; the file
// name keeps the scan's own bytes, so that a name no cell shows faithfully still opens the file
// listed.
struct RaceRow {
  std::string fileName;
  std::string dateText;
  races::RaceSummary summary;  // kept as far as a cell shows it (RaceList::ShownCut)
  races::CondorClubTask link;  // found in the whole description, before it was cut
  std::shared_ptr<const std::filesystem::path> folder;  // shared by the rows of one load
  platform::FileStamp stamp;
  bool described = false;  // columns 3 to 5 set, read or not
  bool read = false;       // false: the plan could not be read at `stamp`
  bool isFolder = false;   // a folder of a flight plan's name: listed, not counted

  std::filesystem::path flightPlan() const { return races::flightPlanPath(*folder, fileName); }
  races::ListedRace listed() const { return {fileName, stamp, read, isFolder}; }
};

// The race of the selected row, as the clicks use it.
struct SelectedRace {
  std::string fileName;
  std::filesystem::path flightPlan;
  races::RaceSummary summary;
  races::CondorClubTask link;
};

// The columns of the race list, in the layout's order: column 0 is the captionless "Num".
inline constexpr int kRaceColumns = 6;

// The rows the race list shows, in the order it shows them, and the sort state its header clicks
// change. A window shows row i of this list as its row i.
class RaceList {
 public:
  // What a window shows of a long text: none when it shows the text whole, else the text cut as it
  // shows it. Tens of thousands of rows, or a few plans with descriptions of megabytes, would
  // otherwise hold hundreds of megabytes no one can see.
  using ShownCut = std::function<std::optional<std::string>(std::string_view)>;
  // For each text, its place in the user's locale's order of all of them, ignoring case, digits
  // compared as characters (10 before 9); texts that compare equal share a place. The regional
  // comparison is the system's, which the window supplies; without one, bytes compare with the
  // ASCII letters folded.
  using Collation = std::function<std::vector<std::size_t>(const std::vector<std::string_view>&)>;

  const std::vector<RaceRow>& rows() const { return rows_; }
  std::size_t size() const { return rows_.size(); }
  const RaceRow& operator[](std::size_t index) const { return rows_[index]; }
  // The text of a cell: empty for column 0, and for columns 3 to 5 of a row not read yet.
  std::string_view cellText(std::size_t row, int column) const;

  void setShownCut(ShownCut cut) { shownCut_ = std::move(cut); }
  void setCollation(Collation collation) { collation_ = std::move(collation); }

  // The rows' changes, each as a window is told of it.
  void clear();
  void append(const races::RaceFile& file, std::shared_ptr<const std::filesystem::path> folder);
  RaceRow& row(std::size_t index) { return rows_[index]; }
  void setSummary(std::size_t index, races::RaceSummary summary);
  // Columns 3 to 5 of a flight plan that could not be read: it is read again once its stamp
  // changes.
  void setUnread(std::size_t index);
  // Takes out the rows of these indexes (ascending, as they are now).
  void remove(const std::vector<std::size_t>& indexes);

  // A click on a column header: the same column again flips the direction, another column starts
  // ascending; the state starts at column 2 ascending and outlives every load. Returns, for each
  // row in its new place, the index it had; none when fewer than two rows leave nothing to sort.
  std::optional<std::vector<std::size_t>> sortBy(int column);
  int sortColumn() const { return sortColumn_; }
  bool sortAscending() const { return sortAscending_; }

 private:
  std::string keptText(std::string text) const;

  std::vector<RaceRow> rows_;
  ShownCut shownCut_;
  Collation collation_;
  int sortColumn_ = 2;
  bool sortAscending_ = true;
};

}  // namespace shell
