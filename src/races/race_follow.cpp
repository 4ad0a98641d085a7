// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include "races/race_follow.h"

#include <algorithm>
#include <string>
#include <system_error>
#include <utility>

namespace races {

void RaceFolderFollow::startJournal(const std::filesystem::path& folder) {
  journal_.emplace(folder);
  refused_ = !journal_->started();
}

void RaceFolderFollow::follow(const std::filesystem::path& folder, bool everyRaceListed) {
  std::optional<platform::FolderJournal> journal = std::move(journal_);
  journal_.reset();
  folder_ = folder;
  // The journal tells what changed since the load's scan; when the list holds less than that
  // scan, only a read of the whole folder finds the races it left out.
  if (everyRaceListed && journal && journal->folder() == folder)
    journal_ = std::move(journal);
}

void RaceFolderFollow::stop() {
  folder_.clear();
  journal_.reset();
  refused_ = false;
}

std::optional<RaceFolderChanges> RaceFolderFollow::changes(const std::vector<ListedRace>& listed) {
  std::error_code error;
  if (!following() || !std::filesystem::is_directory(folder_, error)) {
    stop();
    return std::nullopt;
  }
  std::optional<std::vector<std::string>> named;
  if (journal_)
    named = journal_->takeChangedNames();
  if (!named) {
    // A new journal before the read, so that nothing that changes during it is missed.
    startJournal(folder_);
    return compareRaceFolder(listed, listRaceFiles(folder_));
  }
  // Only the entries that changed are read.
  return compareNamedRaces(listed, *named, listNamedRaceFiles(folder_, *named));
}

ShownRace shownRaceAfter(const RaceFolderChanges& changes, const ShownRaceState& shown) {
  if (std::find(changes.removed.begin(), changes.removed.end(), shown.index) !=
      changes.removed.end())
    return ShownRace::Cleared;
  // A race whose flight plan cannot be read yet shows nothing until it can, when it changes
  // again; shown now, it would report the file the pilot never asked about.
  if (!shown.readNow)
    return ShownRace::Cleared;
  const bool changed =
      std::any_of(changes.changed.begin(), changes.changed.end(),
                  [&shown](const auto& entry) { return entry.first == shown.index; });
  if (changed || shown.resultsNow != shown.resultsShown)
    return ShownRace::ShownAgain;
  return ShownRace::Unchanged;
}

}  // namespace races
