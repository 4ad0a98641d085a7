// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
// What the shell's following of the race folder asks of the window: a watcher of the folder and
// of the shown race's files, and the two timers. When to read the folder again is the shell's.

#include <QFileSystemWatcher>
#include <QTimer>
#include <filesystem>
#include <vector>

#include "qt/main_window.h"
#include "qt/path_text.h"

void TForm1::buildRaceFolderFollow() {
  raceFolderWatch_ = new QFileSystemWatcher(this);
  raceFolderQuiet_ = new QTimer(this);
  raceFolderQuiet_->setObjectName(QStringLiteral("RaceFolderQuiet"));
  raceFolderQuiet_->setSingleShot(true);
  raceFolderQuiet_->setInterval(delays_.raceFolderQuietMs);
  raceFolderPoll_ = new QTimer(this);
  raceFolderPoll_->setObjectName(QStringLiteral("RaceFolderPoll"));
  raceFolderPoll_->setInterval(delays_.raceFolderPollMs);
  connect(raceFolderWatch_, &QFileSystemWatcher::directoryChanged, this,
          [this] { shell_.raceFolderNoticed(); });
  connect(raceFolderWatch_, &QFileSystemWatcher::fileChanged, this,
          [this] { shell_.raceFolderNoticed(); });
  connect(raceFolderQuiet_, &QTimer::timeout, this,
          [this] { shell_.timerFired(Timer::RaceFolderQuiet); });
  connect(raceFolderPoll_, &QTimer::timeout, this,
          [this] { shell_.timerFired(Timer::RaceFolderPoll); });
}

bool TForm1::followFolder(const std::filesystem::path& folder) {
  const QStringList watched = raceFolderWatch_->directories() + raceFolderWatch_->files();
  if (!watched.isEmpty())
    raceFolderWatch_->removePaths(watched);
  if (folder.empty())
    return false;
  // Qt's watcher checks the folder every second by itself when the system gave it no inotify
  // instance, but adds nothing when no watch is left: the shell then checks the folder itself.
  return raceFolderWatch_->addPath(qt::pathText(folder));
}

void TForm1::followFiles(const std::vector<std::filesystem::path>& files) {
  const QStringList before = raceFolderWatch_->files();
  if (!before.isEmpty())
    raceFolderWatch_->removePaths(before);
  QStringList paths;
  for (const std::filesystem::path& file : files)
    paths << qt::pathText(file);
  if (!paths.isEmpty())
    raceFolderWatch_->addPaths(paths);
}

QTimer* TForm1::followTimer(Timer timer) const {
  return timer == Timer::RaceFolderQuiet ? raceFolderQuiet_ : raceFolderPoll_;
}

void TForm1::startFollowTimer(Timer timer, int milliseconds) {
  followTimer(timer)->start(milliseconds);
}

void TForm1::stopFollowTimer(Timer timer) {
  followTimer(timer)->stop();
}

bool TForm1::followTimerActive(Timer timer) const {
  return followTimer(timer)->isActive();
}

void TForm1::RaceFolderUpdate() {
  shell_.RaceFolderUpdate();
}
