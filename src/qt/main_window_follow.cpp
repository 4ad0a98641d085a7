// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
// The race list follows its folder while the simulator saves races into it.

#include <QFileSystemWatcher>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QTimer>
#include <QTreeWidget>
#include <algorithm>
#include <exception>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "env/simulator_places.h"
#include "qt/form_label.h"
#include "qt/main_window.h"
#include "qt/path_text.h"
#include "qt/race_rows.h"
#include "races/race_folder.h"
#include "races/race_follow.h"
#include "races/race_list.h"
#include "text/ini_lookup.h"

namespace {

namespace fs = std::filesystem;

// A flight plan that cannot be read yet (still being written, or locked) is no error the pilot
// asked for: its row waits until its file changes.
void readInto(qt::RaceRow& row, const races::RaceFile& file) {
  row.setStamp(file.stamp);
  row.setFolder(file.folder);
  races::RaceRowRead read = races::readRaceRow(row.flightPlan());
  if (read.summary) {
    row.setSummary(std::move(*read.summary));
  } else {
    row.setUnread();
  }
}

std::optional<platform::FileStamp> resultsStamp(const fs::path& flightPlan) {
  const std::optional<fs::path> results = races::resultsFileOf(flightPlan);
  return results ? platform::stampOf(*results) : std::nullopt;
}

}  // namespace

void TForm1::journalRaceFolder(const fs::path& folder) {
  raceFolderFollow_.startJournal(folder);
}

void TForm1::followRaceFolder(const fs::path& folder, bool everyRaceListed) {
  // The journal the load started is handed on, not stopped with the folder followed before.
  races::RaceFolderFollow follow = std::move(raceFolderFollow_);
  if (raceFolderWatch_ == nullptr) {
    raceFolderWatch_ = new QFileSystemWatcher(this);
    raceFolderQuiet_ = new QTimer(this);
    raceFolderQuiet_->setObjectName(QStringLiteral("RaceFolderQuiet"));
    raceFolderQuiet_->setSingleShot(true);
    raceFolderQuiet_->setInterval(delays_.raceFolderQuietMs);
    connect(raceFolderWatch_, &QFileSystemWatcher::directoryChanged, raceFolderQuiet_,
            qOverload<>(&QTimer::start));
    connect(raceFolderWatch_, &QFileSystemWatcher::fileChanged, raceFolderQuiet_,
            qOverload<>(&QTimer::start));
    // Never inside another routine: the update then runs once that routine has ended.
    connect(raceFolderQuiet_, &QTimer::timeout, this,
            [this] { runOrDefer(&TForm1::RaceFolderUpdate, DeferWhile::AnyRoutine); });
    raceFolderPoll_ = new QTimer(this);
    raceFolderPoll_->setObjectName(QStringLiteral("RaceFolderPoll"));
    raceFolderPoll_->setInterval(delays_.raceFolderPollMs);
    connect(raceFolderPoll_, &QTimer::timeout, this,
            [this] { runOrDefer(&TForm1::RaceFolderPoll, DeferWhile::AnyRoutine); });
  }
  stopFollowingRaceFolder();
  // A folder that is not there has no changes to follow; the next load sets the lights.
  std::error_code missing;
  if (!fs::is_directory(folder, missing))
    return;
  // Qt's watcher checks the folder every second by itself when the system gave it no inotify
  // instance, but adds nothing when no watch is left: the list then checks the folder itself.
  raceFolderWatched_ = raceFolderWatch_->addPath(qt::pathText(folder));
  follow.follow(folder, everyRaceListed);
  raceFolderFollow_ = std::move(follow);
  pollUnnoticedRaceFolder();
}

void TForm1::pollUnnoticedRaceFolder() {
  if (!raceFolderFollow_.following() || raceFolderPoll_->isActive())
    return;
  if (raceFolderWatched_ && raceFolderFollow_.journalled())
    return;
  // Until the next load: a journal the system gives again makes each check cheap, and the
  // watcher's notices may still be missing.
  raceFolderPoll_->start();
  Trace(QStringLiteral("Races folder checked every %1 s: its changes are not reported")
            .arg(QString::number(delays_.raceFolderPollMs / 1000.0)));
}

void TForm1::stopFollowingRaceFolder() {
  if (raceFolderWatch_ == nullptr)
    return;
  raceFolderQuiet_->stop();
  raceFolderPoll_->stop();
  raceFolderWatched_ = false;
  const QStringList watched = raceFolderWatch_->directories() + raceFolderWatch_->files();
  if (!watched.isEmpty())
    raceFolderWatch_->removePaths(watched);
  raceFolderFollow_.stop();
  shell_.dropDeferred(deferredName(&TForm1::RaceFolderUpdate));
  shell_.dropDeferred(deferredName(&TForm1::RaceFolderPoll));
}

// The folder tells of files that appear, vanish or are replaced, not of a file written again in
// place: the files of the race shown are watched themselves, so that what the pilot looks at
// follows them too. Other races' files are compared at the folder's next change.
void TForm1::followShownRace(const fs::path& flightPlan, const std::optional<fs::path>& results) {
  if (raceFolderWatch_ == nullptr || !raceFolderFollow_.following())
    return;
  const QStringList before = raceFolderWatch_->files();
  if (!before.isEmpty())
    raceFolderWatch_->removePaths(before);
  QStringList files{qt::pathText(flightPlan)};
  if (results)
    files << qt::pathText(*results);
  raceFolderWatch_->addPaths(files);
}

void TForm1::clearRaceDetails() {
  nomscene->setText(QString::fromLatin1(env::kUnknown));
  Memo2->clear();
  showTaskLength(QString());
  ListClass->clear();
  onCC->hide();
  // The light told of the landscape of a race no longer shown.
  setIndicator(IsDirOK1, -1);
  state_.CcTaskId.clear();
  state_.CcUrl.clear();
  shownResults_.reset();
}

void TForm1::RaceFolderUpdate() {
  updateRaceFolder(false);
}

// A check finds nothing changed far more often than not: it then leaves the list, the bar and
// the trace as they are.
void TForm1::RaceFolderPoll() {
  updateRaceFolder(true);
}

void TForm1::updateRaceFolder(bool onlyWhenChanged) {
  if (!raceFolderFollow_.following())
    return;
  std::vector<races::ListedRace> listed;
  std::vector<qt::RaceRow*> rows;
  for (int i = 0; i < ListFiles->topLevelItemCount(); ++i) {
    if (auto* row = dynamic_cast<qt::RaceRow*>(ListFiles->topLevelItem(i))) {
      listed.push_back(row->listed());
      rows.push_back(row);
    }
  }
  const std::optional<races::RaceFolderChanges> found = raceFolderFollow_.changes(listed);
  if (!found) {
    // The folder is gone: the list stays as it was; the next load sets the lights.
    stopFollowingRaceFolder();
    return;
  }
  // The journal started again for the next update may have been refused.
  pollUnnoticedRaceFolder();
  const races::RaceFolderChanges& changes = *found;
  const qt::RaceRow* selected = qt::selectedRow(ListFiles);
  const auto selectedAt = std::find(rows.begin(), rows.end(), selected);

  for (const auto& [index, file] : changes.changed)
    readInto(*rows[index], file);
  std::optional<races::ShownRace> shown;
  if (selected != nullptr && selectedAt != rows.end()) {
    shown = races::shownRaceAfter(
        changes, {static_cast<std::size_t>(selectedAt - rows.begin()), selected->listed().read,
                  resultsStamp(selected->flightPlan()), shownResults_});
  }
  if (onlyWhenChanged && changes.empty() &&
      shown.value_or(races::ShownRace::Unchanged) == races::ShownRace::Unchanged)
    return;
  for (const std::size_t index : changes.removed)
    delete rows[index];
  QList<QTreeWidgetItem*> added;
  const auto folder = std::make_shared<const fs::path>(raceFolderFollow_.folder());
  for (const races::RaceFile& file : changes.added) {
    auto* row = new qt::RaceRow(file, races::raceDateText(file.name), folder);
    readInto(*row, file);
    added.append(row);
  }
  ListFiles->addTopLevelItems(added);

  const int listedCount = static_cast<int>(rows.size() - changes.removed.size() + added.size());
  // The bar repaints at once when its value moves; here it may wait for the next paint.
  BarFiles->setUpdatesEnabled(false);
  BarFiles->setRange(0, changes.planCount);
  BarFiles->setValue(std::min(listedCount, changes.planCount));
  BarFiles->setUpdatesEnabled(true);
  Nraces->setText(QString::number(listedCount));
  if (listedCount > 0)
    ListFiles->setEnabled(true);
  Trace(QStringLiteral("Races updated: %1 added, %2 changed, %3 removed")
            .arg(added.size())
            .arg(changes.changed.size())
            .arg(changes.removed.size()));

  if (shown == races::ShownRace::Cleared) {
    clearRaceDetails();
  } else if (shown == races::ShownRace::ShownAgain) {
    // As a click would show it.
    ListFilesClick();
  }
}
