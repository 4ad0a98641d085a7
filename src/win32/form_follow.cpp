// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
// What the shell's following of the race folder asks of the window: a watch of the folder and of
// the shown race's files, and the two timers. When to read the folder again is the shell's.
#include <windows.h>

#include <algorithm>

#include "win32/form.h"

namespace win32 {

namespace {

UINT_PTR timerId(shell::Window::Timer timer) {
  return timer == shell::Window::Timer::RaceFolderQuiet ? kRaceFolderQuietTimerId
                                                        : kRaceFolderPollTimerId;
}

std::size_t slotOf(shell::Window::Timer timer) {
  return timer == shell::Window::Timer::RaceFolderQuiet ? 0 : 1;
}

}  // namespace

bool Form::followFolder(const std::filesystem::path& folder) {
  followedFolder_ = folder;
  if (folder.empty())
    followedFiles_.clear();
  watchRaceFolder();
  return !folder.empty() && folderWatch_.watched(0);
}

void Form::followFiles(const std::vector<std::filesystem::path>& files) {
  followedFiles_ = files;
  watchRaceFolder();
}

void Form::watchRaceFolder() {
  // The system tells the changes of folders: a file is watched through its own folder, and the
  // shell finds out what changed in it.
  std::vector<std::filesystem::path> folders;
  if (!followedFolder_.empty() && window_ != nullptr) {
    folders.push_back(followedFolder_);
    for (const std::filesystem::path& file : followedFiles_) {
      const std::filesystem::path folder = file.parent_path();
      if (std::find(folders.begin(), folders.end(), folder) == folders.end())
        folders.push_back(folder);
    }
  }
  folderWatch_.watch(window_, kRaceFolderChanged, folders);
}

void Form::startFollowTimer(Timer timer, int milliseconds) {
  if (window_ == nullptr)
    return;
  // Setting a running timer again starts its count afresh.
  followTimers_[slotOf(timer)] =
      SetTimer(window_, timerId(timer), UINT(std::max(milliseconds, 1)), nullptr) != 0;
}

void Form::stopFollowTimer(Timer timer) {
  if (followTimers_[slotOf(timer)] && window_ != nullptr)
    KillTimer(window_, timerId(timer));
  followTimers_[slotOf(timer)] = false;
}

bool Form::followTimerActive(Timer timer) const {
  return followTimers_[slotOf(timer)];
}

bool Form::followTimerFired(UINT_PTR id) {
  if (id == kRaceFolderQuietTimerId) {
    // The quiet timer fires once.
    stopFollowTimer(Timer::RaceFolderQuiet);
    shell_.timerFired(Timer::RaceFolderQuiet);
    return true;
  }
  if (id == kRaceFolderPollTimerId) {
    if (followTimers_[slotOf(Timer::RaceFolderPoll)])
      shell_.timerFired(Timer::RaceFolderPoll);
    return true;
  }
  return false;
}

}  // namespace win32
