// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include <algorithm>
#include <filesystem>
#include <memory>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

#include "races/race_folder.h"
#include "races/race_list.h"
#include "shell/shell.h"
#include "shell/texts.h"
#include "text/failure.h"

namespace shell {

namespace {

namespace fs = std::filesystem;

// Busy while rows are built; the arrow once the load ends, whichever way it ends: a load that
// stops at a plan it cannot read leaves by an exception, and the pointer must not stay busy over
// a list that is no longer loading.
class BusyList {
 public:
  explicit BusyList(Window& window) : window_(window) { window_.showRaceListBusy(true); }
  ~BusyList() { window_.showRaceListBusy(false); }
  BusyList(const BusyList&) = delete;
  BusyList& operator=(const BusyList&) = delete;

 private:
  Window& window_;
};

}  // namespace

void Shell::Loadraces() {
  Trace(format(Text::RacesLoading, {state_.Dirraces}));
  stopFollowingRaceFolder();
  const auto folder = std::make_shared<const fs::path>(state_.raceFolder());
  // The journal starts before the scan, so that what changes during it is not missed.
  raceFolderFollow_.startJournal(*folder);
  // One read of the folder: the bar's length is counted from the list the rows are made from.
  const std::vector<races::RaceFile> files = races::listRaceFiles(*folder);
  const int planCount = races::countRaceFiles(files);
  window_.setProgress(0, planCount);
  clearRaceList();
  window_.showRaceListHint(false);
  // The button must not open the page of a race that is no longer listed.
  clearRaceDetails();
  yieldToEventLoop();

  int counter = 0;
  const BusyList busy(window_);
  for (const races::RaceFile& file : files) {
    raceList_.append(file, folder);
    const std::size_t index = raceList_.size() - 1;
    races::RaceRowRead read = races::readRaceRow(raceList_[index].flightPlan());
    if (!read.summary) {
      // The row being built stays with its name and date. The list's first update reads it
      // again, as it has seen no stamp for it.
      raceList_.row(index).stamp = {};
      showLoadedRows(counter, planCount);
      // The load ends here, but the list still follows its folder: the races it did not reach,
      // and those saved later, are listed at the folder's next change, the plan that failed
      // among them as one that cannot be read yet.
      followRaceFolder(*folder, false);
      throw text::Error(*read.failure);
    }
    raceList_.setSummary(index, std::move(*read.summary));
    ++counter;
  }
  showLoadedRows(counter, planCount);
  window_.setText(Control::Nraces, std::to_string(counter));
  window_.showRaceListHint(true);
  Trace(format(Text::RacesFound, {std::to_string(counter)}));
  followRaceFolder(*folder, true);
  if (startLoading_)
    window_.focusRaceList();
}

// Nothing repaints until the load returns to the event loop, so the rows go to the window as one
// batch and the bar and the counter take the state the last row left them in.
void Shell::showLoadedRows(int counter, int planCount) {
  Window::RowsChange added{Window::RowsChange::Kind::Added,
                           std::vector<std::size_t>(raceList_.size())};
  std::iota(added.rows.begin(), added.rows.end(), std::size_t{0});
  window_.changeRaceRows(added);
  if (counter > 0) {
    window_.setProgress(std::min(counter, planCount), planCount);
    window_.setText(Control::Nraces, std::to_string(counter));
    window_.enableControl(Control::ListFiles, true);
  }
  refreshLogbook();
}

void Shell::RacesExistClick() {
  Loadraces();
}

void Shell::ListFilesColumnClick(int column) {
  const std::optional<std::vector<std::size_t>> order = raceList_.sortBy(column);
  window_.showRaceListSort(raceList_.sortColumn(), raceList_.sortAscending());
  if (order)
    window_.changeRaceRows({Window::RowsChange::Kind::Reordered, *order});
}

std::optional<SelectedRace> Shell::selectedRace() const {
  const std::optional<std::size_t> index = window_.selectedRaceRow();
  if (!index || *index >= raceList_.size())
    return std::nullopt;
  const RaceRow& row = raceList_[*index];
  return SelectedRace{row.fileName, row.flightPlan(), row.summary, row.link};
}

void Shell::leaveRaceFolder() {
  // A load follows the folder it lists; a change that loads nothing leaves the list unfollowed.
  stopFollowingRaceFolder();
  // The race shown so far belongs to the folder being left.
  clearRaceDetails();
}

void Shell::clearRaceList() {
  raceList_.clear();
  window_.changeRaceRows({Window::RowsChange::Kind::Reset, {}});
}

void Shell::clearRaceDetails() {
  window_.setText(Control::nomscene, std::string(text(Text::RacesNoValue)));
  window_.setLines(Control::Memo2, {});
  window_.showTaskLength({});
  window_.clearStandings();
  window_.setShown(Control::onCC, false);
  // The light told of the landscape of a race no longer shown.
  window_.setLight(Control::IsDirOK1, env::Light::Blank);
  state_.CcTaskId.clear();
  state_.CcUrl.clear();
  shownResults_.reset();
}

}  // namespace shell
