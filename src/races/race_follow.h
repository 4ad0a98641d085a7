// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <vector>

#include "platform/dir_scan.h"
#include "platform/folder_journal.h"
#include "races/race_folder.h"

namespace races {

// The rules of a race list that follows its folder while the simulator saves races into it:
// which folder is followed, and what changed in it since the list was read. It reads the folder
// and its journal; the list itself is the caller's. Knows nothing of when the folder changed:
// the caller asks once the folder has been quiet.
class RaceFolderFollow {
 public:
  // A load is about to scan `folder`: the journal starts now, so that what changes during the
  // scan is not missed.
  void startJournal(const std::filesystem::path& folder);
  // The load listed `folder`. The list follows it from now, through the journal when every race
  // the load scanned is listed; otherwise the first update reads the whole folder, to list the
  // races the load did not reach.
  void follow(const std::filesystem::path& folder, bool everyRaceListed);
  void stop();

  bool following() const { return !folder_.empty(); }
  const std::filesystem::path& folder() const { return folder_; }
  // False when the system refused the folder's latest journal (no inotify instance or watch
  // left): nothing tells of the folder's changes then, and the caller checks it every few
  // seconds. Each check starts a new journal, which tells again once the system gives one.
  bool journalled() const { return !refused_; }

  // What became of the listed races: the entries the journal names, or, when the journal cannot
  // tell, the whole folder (with a new journal started before the read). None when the folder is no
  // longer there: the list then stays as it is and is no longer followed.
  std::optional<RaceFolderChanges> changes(const std::vector<ListedRace>& listed);

 private:
  std::filesystem::path folder_;
  std::optional<platform::FolderJournal> journal_;
  bool refused_ = false;
};

// What becomes of the race shown after the list's update.
enum class ShownRace {
  Unchanged,
  Cleared,     // its row is gone, or its flight plan cannot be read now
  ShownAgain,  // its plan changed, or the results saved beside it did
};

// `shown`: the index in the list as it was of the race shown, with whether its plan could be read
// after the update, the stamp of its results file now and the one the shown table was read at.
struct ShownRaceState {
  std::size_t index = 0;
  bool readNow = true;
  std::optional<platform::FileStamp> resultsNow;
  std::optional<platform::FileStamp> resultsShown;
};

ShownRace shownRaceAfter(const RaceFolderChanges& changes, const ShownRaceState& shown);

}  // namespace races
