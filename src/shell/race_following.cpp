// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
// The race list follows its folder while the simulator saves races into it.

#include <array>
#include <charconv>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "races/race_folder.h"
#include "races/race_follow.h"
#include "races/race_list.h"
#include "shell/shell.h"
#include "shell/texts.h"

namespace shell {

namespace {

namespace fs = std::filesystem;

constexpr char kUpdateName[] = "RaceFolderUpdate";
constexpr char kPollName[] = "RaceFolderPoll";

// Seconds as the pilot reads them: "3", "0.2".
std::string secondsText(int milliseconds) {
  std::array<char, 32> buffer{};
  const auto written =
      std::to_chars(buffer.data(), buffer.data() + buffer.size(), milliseconds / 1000.0);
  return std::string(buffer.data(), written.ptr);
}

std::optional<platform::FileStamp> resultsStamp(const fs::path& flightPlan) {
  const std::optional<fs::path> results = races::resultsFileOf(flightPlan);
  return results ? platform::stampOf(*results) : std::nullopt;
}

}  // namespace

void Shell::raceFolderNoticed() {
  if (raceFolderFollow_.following())
    window_.startFollowTimer(Window::Timer::RaceFolderQuiet, followDelays_.quietMs);
}

void Shell::timerFired(Window::Timer timer) {
  // Never inside another routine: the update then runs once that routine has ended.
  if (timer == Window::Timer::RaceFolderQuiet)
    runOrDefer(
        kUpdateName, [this] { RaceFolderUpdate(); }, DeferWhile::AnyRoutine);
  else
    runOrDefer(
        kPollName, [this] { RaceFolderPoll(); }, DeferWhile::AnyRoutine);
}

void Shell::followRaceFolder(const fs::path& folder, bool everyRaceListed) {
  // The journal the load started is handed on, not stopped with the folder followed before.
  races::RaceFolderFollow follow = std::move(raceFolderFollow_);
  stopFollowingRaceFolder();
  // A folder that is not there has no changes to follow; the next load sets the lights.
  std::error_code missing;
  if (!fs::is_directory(folder, missing))
    return;
  raceFolderWatched_ = window_.followFolder(folder);
  follow.follow(folder, everyRaceListed);
  raceFolderFollow_ = std::move(follow);
  pollUnnoticedRaceFolder();
}

void Shell::pollUnnoticedRaceFolder() {
  if (!raceFolderFollow_.following() || window_.followTimerActive(Window::Timer::RaceFolderPoll))
    return;
  if (raceFolderWatched_ && raceFolderFollow_.journalled())
    return;
  // Until the next load: a journal the system gives again makes each check cheap, and the
  // window's notices may still be missing.
  window_.startFollowTimer(Window::Timer::RaceFolderPoll, followDelays_.pollMs);
  Trace(format(Text::RacesPolled, {secondsText(followDelays_.pollMs)}));
}

void Shell::stopFollowingRaceFolder() {
  window_.stopFollowTimer(Window::Timer::RaceFolderQuiet);
  window_.stopFollowTimer(Window::Timer::RaceFolderPoll);
  raceFolderWatched_ = false;
  window_.followFolder({});
  raceFolderFollow_.stop();
  dropDeferred(kUpdateName);
  dropDeferred(kPollName);
}

// The folder tells of files that appear, vanish or are replaced, not of a file written again in
// place: the files of the race shown are watched themselves, so that what the pilot looks at
// follows them too. Other races' files are compared at the folder's next change.
void Shell::followShownRace(const fs::path& flightPlan, const std::optional<fs::path>& results,
                            const std::optional<platform::FileStamp>& stamp) {
  shownResults_ = stamp;
  if (!raceFolderFollow_.following())
    return;
  std::vector<fs::path> files{flightPlan};
  if (results)
    files.push_back(*results);
  window_.followFiles(files);
}

void Shell::RaceFolderUpdate() {
  updateRaceFolder(false);
}

void Shell::RaceFolderPoll() {
  updateRaceFolder(true);
}

// A flight plan that cannot be read yet (still being written, or locked) is no error the pilot
// asked for: its row waits until its file changes.
void Shell::readInto(std::size_t index, const races::RaceFile& file) {
  RaceRow& row = raceList_.row(index);
  row.stamp = file.stamp;
  row.isFolder = file.folder;
  races::RaceRowRead read = races::readRaceRow(row.flightPlan());
  if (read.summary)
    raceList_.setSummary(index, std::move(*read.summary));
  else
    raceList_.setUnread(index);
}

void Shell::updateRaceFolder(bool onlyWhenChanged) {
  if (!raceFolderFollow_.following())
    return;
  std::vector<races::ListedRace> listed;
  listed.reserve(raceList_.size());
  for (const RaceRow& row : raceList_.rows())
    listed.push_back(row.listed());
  const std::optional<races::RaceFolderChanges> found = raceFolderFollow_.changes(listed);
  if (!found) {
    // The folder is gone: the list stays as it was; the next load sets the lights.
    stopFollowingRaceFolder();
    return;
  }
  // The journal started again for the next update may have been refused.
  pollUnnoticedRaceFolder();
  const races::RaceFolderChanges& changes = *found;
  const std::optional<std::size_t> selectedRow = window_.selectedRaceRow();
  const bool raceSelected = selectedRow && *selectedRow < raceList_.size();
  const std::size_t selected = raceSelected ? *selectedRow : 0;

  Window::RowsChange changed{Window::RowsChange::Kind::Changed, {}};
  for (const auto& [index, file] : changes.changed) {
    readInto(index, file);
    changed.rows.push_back(index);
  }
  std::optional<races::ShownRace> shown;
  if (raceSelected) {
    const RaceRow& row = raceList_[selected];
    shown = races::shownRaceAfter(
        changes, {selected, row.read, resultsStamp(row.flightPlan()), shownResults_});
  }
  if (onlyWhenChanged && changes.empty() &&
      shown.value_or(races::ShownRace::Unchanged) == races::ShownRace::Unchanged)
    return;
  if (!changed.rows.empty())
    window_.changeRaceRows(changed);
  if (!changes.removed.empty()) {
    raceList_.remove(changes.removed);
    window_.changeRaceRows({Window::RowsChange::Kind::Removed, changes.removed});
  }
  const auto folder = std::make_shared<const fs::path>(raceFolderFollow_.folder());
  Window::RowsChange added{Window::RowsChange::Kind::Added, {}};
  for (const races::RaceFile& file : changes.added) {
    raceList_.append(file, folder);
    readInto(raceList_.size() - 1, file);
    added.rows.push_back(raceList_.size() - 1);
  }
  if (!added.rows.empty())
    window_.changeRaceRows(added);

  const int listedCount = static_cast<int>(raceList_.size());
  window_.setProgress(std::min(listedCount, changes.planCount), changes.planCount);
  window_.setText(Control::Nraces, std::to_string(listedCount));
  if (listedCount > 0)
    window_.enableControl(Control::ListFiles, true);
  Trace(format(Text::RacesUpdated,
               {std::to_string(changes.added.size()), std::to_string(changes.changed.size()),
                std::to_string(changes.removed.size())}));
  refreshLogbook();

  if (shown == races::ShownRace::Cleared) {
    clearRaceDetails();
  } else if (shown == races::ShownRace::ShownAgain) {
    // As a click would show it.
    ListFilesClick();
  }
}

}  // namespace shell
