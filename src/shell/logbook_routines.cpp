// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
// The logbook's window: opened on the race folder, following it as the race list does.

#include <optional>
#include <string>
#include <string_view>

#include "races/logbook_rows.h"
#include "shell/shell.h"
#include "shell/texts.h"

namespace shell {

void Shell::openLogbook(LogbookWindow& window) {
  logbookWindow_ = &window;
  refreshLogbook();
}

void Shell::closeLogbook() {
  logbookWindow_ = nullptr;
}

// The logbook reads the folder the race list shows, each time the list changes: a race saved or
// replaced there has its results beside it, which the list's rows do not hold.
void Shell::refreshLogbook() {
  if (logbookWindow_ == nullptr)
    return;
  logbook_.setRows(races::readLogbook(
      state_.raceFolder(), races::PilotNames{state_.FirstName, state_.SecondName, state_.CN}));
  Trace(format(Text::LogbookRead, {std::to_string(logbook_.rows().size())}));
  logbookWindow_->showLogbook();
}

void Shell::LogbookFilterChange(std::string_view search) {
  logbook_.setSearch(std::string(search));
  if (logbookWindow_ != nullptr)
    logbookWindow_->showLogbook();
}

void Shell::LogbookDatesChange(std::string_view from, std::string_view to) {
  logbook_.setDates(std::string(from), std::string(to));
  if (logbookWindow_ != nullptr)
    logbookWindow_->showLogbook();
}

void Shell::LogbookGroupChange(std::optional<races::LogbookGrouping> grouping) {
  logbook_.setGrouping(grouping);
  if (logbookWindow_ != nullptr)
    logbookWindow_->showLogbook();
}

void Shell::LogbookColumnClick(int column) {
  logbook_.sortBy(column);
  if (logbookWindow_ != nullptr)
    logbookWindow_->showLogbook();
}

void Shell::LogbookDblClick(std::size_t shownRow) {
  if (logbookWindow_ == nullptr || shownRow >= logbook_.shownCount())
    return;
  selectLogbookRace(logbook_.shownRace(shownRow));
}

void Shell::LogbookCellClick(std::size_t shownRow, int column) {
  if (column == logbook_.taskMapColumn())
    LogbookTaskMap(shownRow);
}

void Shell::LogbookTaskMap(std::size_t shownRow) {
  if (logbookWindow_ == nullptr)
    return;
  const std::optional<std::size_t> race = logbook_.taskMapRace(shownRow);
  // The map shows the race list's selection: a race the list lacks has none to show.
  if (race && selectLogbookRace(*race))
    logbookWindow_->showTaskMap();
}

bool Shell::selectLogbookRace(std::size_t race) {
  const std::string& file = logbook_.rows()[race].file;
  for (std::size_t i = 0; i < raceList_.size(); ++i) {
    if (raceList_[i].fileName == file) {
      logbookWindow_->selectRaceRow(i);
      // As a click on that row shows it.
      ListFilesClick();
      return true;
    }
  }
  return false;
}

}  // namespace shell
