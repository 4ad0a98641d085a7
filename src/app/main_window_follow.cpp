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
#include <vector>

#include "app/form_label.h"
#include "app/main_window.h"
#include "app/path_text.h"
#include "app/race_rows.h"
#include "env/simulator_places.h"
#include "races/race_folder.h"
#include "races/race_list.h"
#include "text/ini_lookup.h"

namespace {

namespace fs = std::filesystem;

// A flight plan that cannot be read yet (still being written, or locked) is no error the pilot
// asked for: its row waits for the next change of the folder.
void readInto(app::RaceRow& row, const races::RaceFile& file) {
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
  raceFolderJournal_.emplace(folder);
}

void TForm1::followRaceFolder(const fs::path& folder, bool everyRaceListed) {
  std::optional<platform::FolderJournal> journal = std::move(raceFolderJournal_);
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
  }
  stopFollowingRaceFolder();
  if (!raceFolderWatch_->addPath(app::pathText(folder)))
    return;
  followedFolder_ = folder;
  // The journal tells what changed since the load's scan; when the list holds less than that
  // scan, only a read of the whole folder finds the races it left out.
  if (everyRaceListed && journal && journal->folder() == folder)
    raceFolderJournal_ = std::move(journal);
}

void TForm1::stopFollowingRaceFolder() {
  if (raceFolderWatch_ == nullptr)
    return;
  raceFolderQuiet_->stop();
  const QStringList watched = raceFolderWatch_->directories() + raceFolderWatch_->files();
  if (!watched.isEmpty())
    raceFolderWatch_->removePaths(watched);
  followedFolder_.clear();
  raceFolderJournal_.reset();
  deferred_.removeAll(&TForm1::RaceFolderUpdate);
}

// The folder tells of files that appear, vanish or are replaced, not of a file written again in
// place: the files of the race shown are watched themselves, so that what the pilot looks at
// follows them too. Other races' files are compared at the folder's next change.
void TForm1::followShownRace(const fs::path& flightPlan, const std::optional<fs::path>& results) {
  if (raceFolderWatch_ == nullptr || followedFolder_.empty())
    return;
  const QStringList before = raceFolderWatch_->files();
  if (!before.isEmpty())
    raceFolderWatch_->removePaths(before);
  QStringList files{app::pathText(flightPlan)};
  if (results)
    files << app::pathText(*results);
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
  shownResults_.reset();
}

void TForm1::RaceFolderUpdate() {
  if (followedFolder_.empty())
    return;
  std::error_code error;
  if (!fs::is_directory(followedFolder_, error)) {
    // The list stays as it was; the next load sets the lights.
    stopFollowingRaceFolder();
    return;
  }

  std::vector<races::ListedRace> listed;
  std::vector<app::RaceRow*> rows;
  for (int i = 0; i < ListFiles->topLevelItemCount(); ++i) {
    if (auto* row = dynamic_cast<app::RaceRow*>(ListFiles->topLevelItem(i))) {
      listed.push_back(row->listed());
      rows.push_back(row);
    }
  }
  std::optional<std::vector<std::string>> named;
  if (raceFolderJournal_)
    named = raceFolderJournal_->takeChangedNames();
  races::RaceFolderChanges changes;
  if (named) {
    // Only the entries that changed are read, and the races that could not be read before.
    std::vector<std::string> unread = races::unreadNames(listed);
    named->insert(named->end(), std::make_move_iterator(unread.begin()),
                  std::make_move_iterator(unread.end()));
    changes = races::compareNamedRaces(listed, *named,
                                       races::listNamedRaceFiles(followedFolder_, *named));
  } else {
    // A new journal before the read, so that nothing that changes during it is missed.
    raceFolderJournal_.emplace(followedFolder_);
    changes = races::compareRaceFolder(listed, races::listRaceFiles(followedFolder_));
  }
  const int planCount = changes.planCount;

  const QTreeWidgetItem* selected = app::selectedRow(ListFiles);
  bool selectedChanged = false;
  bool selectedRemoved = false;
  for (const auto& [index, file] : changes.changed) {
    readInto(*rows[index], file);
    selectedChanged = selectedChanged || rows[index] == selected;
  }
  for (const std::size_t index : changes.removed) {
    selectedRemoved = selectedRemoved || rows[index] == selected;
    delete rows[index];
  }
  QList<QTreeWidgetItem*> added;
  const auto folder = std::make_shared<const fs::path>(followedFolder_);
  for (const races::RaceFile& file : changes.added) {
    auto* row = new app::RaceRow(file, races::raceDateText(file.name), folder);
    readInto(*row, file);
    added.append(row);
  }
  ListFiles->addTopLevelItems(added);

  const int listedCount = static_cast<int>(rows.size() - changes.removed.size()) + added.size();
  // The bar repaints at once when its value moves; here it may wait for the next paint.
  BarFiles->setUpdatesEnabled(false);
  BarFiles->setRange(0, planCount);
  BarFiles->setValue(std::min(listedCount, planCount));
  BarFiles->setUpdatesEnabled(true);
  Nraces->setText(QString::number(listedCount));
  if (listedCount > 0)
    ListFiles->setEnabled(true);
  Trace(QStringLiteral("Races updated: %1 added, %2 changed, %3 removed")
            .arg(added.size())
            .arg(changes.changed.size())
            .arg(changes.removed.size()));

  if (selectedRemoved) {
    clearRaceDetails();
    return;
  }
  const auto* race = dynamic_cast<const app::RaceRow*>(selected);
  if (race == nullptr)
    return;
  // A selected race whose flight plan cannot be read yet shows nothing until it can, when it
  // changes again; a click now would report the file the pilot never asked about.
  if (!race->listed().read) {
    clearRaceDetails();
    return;
  }
  // The selected race, or the results saved with it, shown again as a click would.
  if (selectedChanged || resultsStamp(race->flightPlan()) != shownResults_)
    ListFilesClick();
}
