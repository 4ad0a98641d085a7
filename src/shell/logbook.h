// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "races/logbook_groups.h"
#include "races/logbook_rows.h"
#include "races/logbook_totals.h"

namespace shell {

// What the logbook's chart draws of the rows shown: a bar per month of the kilometres flown, and
// the pilot's place as a share of the field over time on the same axis of months.
struct LogbookChart {
  // Every month from the first dated race shown to the last, as YYYY-MM: the bars' categories.
  std::vector<std::string> months;
  std::vector<double> flownKm;  // one a month
  struct Point {
    // The race's day on the months' axis: month i spans i - 0.5 to i + 0.5, as its bar does.
    double x = 0;
    double share = 0;  // (place - 1) / (field - 1): 0 the winner, 1 the last
    std::size_t row = 0;
    bool operator==(const Point&) const = default;
  };
  std::vector<Point> places;  // in the order of their days
};

// The logbook as a window shows it: the races of the folder, the pilot's choice of them (a
// search, a date range), their order, and their groups with totals when a grouping is chosen.
// Both windows show row i of shownRows() as their own row i.
class Logbook {
 public:
  void setRows(races::Logbook logbook);
  const std::vector<races::LogbookRow>& rows() const { return logbook_.rows; }

  // Searched in landscape, class, glider and description.
  void setSearch(std::string search);
  // YYYY-MM-DD, both ends included; empty leaves that end open.
  void setDates(std::string from, std::string to);
  void setGrouping(std::optional<races::LogbookGrouping> grouping);
  const std::optional<races::LogbookGrouping>& grouping() const { return grouping_; }

  // A header's click: the same column again flips the direction, another starts ascending. The
  // order starts by date, ascending. Numbers compare as numbers, texts with the ASCII letters
  // folded; an empty cell comes after every other in either direction; equal cells keep the
  // logbook's order.
  void sortBy(int column);
  int sortColumn() const { return sortColumn_; }
  bool sortAscending() const { return sortAscending_; }

  // The table: a row per race, or with a grouping a row per group with its totals.
  int columnCount() const;
  std::string header(int column) const;
  bool numberColumn(int column) const;
  std::size_t shownCount() const { return order_.size(); }
  std::string cellText(std::size_t shown, int column) const;
  // The race a shown row stands for: a group's row stands for the pilot's best race in it, else
  // its first.
  std::size_t shownRace(std::size_t shown) const;
  // The task length's column, whose cell opens the map of its row's task: among the races', and
  // among the groups' when they are tasks; none when the groups are of anything else, whose rows
  // hold tasks of their own each.
  std::optional<int> taskMapColumn() const;
  // The race whose map a shown row's task length opens: its race, or the first of its task's
  // group (they all fly that task); none for a row that is not shown or has no task column.
  std::optional<std::size_t> taskMapRace(std::size_t shown) const;

  // The rows the search and the dates keep, in the logbook's order, and their totals.
  const std::vector<std::size_t>& selection() const { return selection_; }
  const races::LogbookTotals& totals() const { return totals_; }
  std::string totalsText() const;
  LogbookChart chart() const;

 private:
  void update();
  void sortShown();
  std::optional<double> numberOf(std::size_t item, int column) const;
  std::string textOf(std::size_t item, int column) const;

  races::Logbook logbook_;
  races::LogbookFilter filter_;
  std::optional<races::LogbookGrouping> grouping_;
  int sortColumn_ = 0;
  bool sortAscending_ = true;
  std::vector<std::size_t> selection_;
  std::vector<races::LogbookGroup> groups_;
  // For each shown row, its race's index into rows(), or its group's into groups_.
  std::vector<std::size_t> order_;
  races::LogbookTotals totals_;
};

// The groupings a window offers, in its order after "none".
inline constexpr races::LogbookGrouping kLogbookGroupings[] = {
    races::LogbookGrouping::Year,      races::LogbookGrouping::Month,
    races::LogbookGrouping::Landscape, races::LogbookGrouping::Class,
    races::LogbookGrouping::Glider,    races::LogbookGrouping::Task,
};

// What the logbook asks of the window that shows it.
class LogbookWindow {
 public:
  LogbookWindow() = default;
  LogbookWindow(const LogbookWindow&) = delete;
  LogbookWindow& operator=(const LogbookWindow&) = delete;

  // The rows, the totals or the chart changed: show them as the logbook has them now.
  virtual void showLogbook() = 0;
  // Selects this row of the main window's race list (an index into the shell's rows) and brings
  // the main window forward.
  virtual void selectRaceRow(std::size_t row) = 0;
  // Shows the main window's map window, on the race selected in its race list, above the
  // logbook.
  virtual void showTaskMap() = 0;

 protected:
  ~LogbookWindow() = default;
};

}  // namespace shell
