// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include "win32/folder_watch.h"

namespace win32 {

namespace {

// A flight plan or results file written, renamed or taken away, or a folder beside them.
constexpr DWORD kChanges = FILE_NOTIFY_CHANGE_FILE_NAME | FILE_NOTIFY_CHANGE_DIR_NAME |
                           FILE_NOTIFY_CHANGE_LAST_WRITE | FILE_NOTIFY_CHANGE_SIZE;

}  // namespace

// The thread uses this object's members, and destroying a std::thread that is still joinable would
// end the program.
FolderWatch::~FolderWatch() {
  stop();
}

// The old thread is stopped first because it reads changes_ without a lock; the list may change
// only while no thread runs.
std::vector<bool> FolderWatch::watch(HWND window, UINT message,
                                     const std::vector<std::filesystem::path>& folders) {
  stop();
  std::vector<bool>& watched = watched_;
  watched.clear();
  // Kept apart from changes_ until the stop event exists, because stop() takes the first entry of
  // a non-empty changes_ for that event.
  std::vector<HANDLE> changes;
  for (const std::filesystem::path& folder : folders) {
    HANDLE change = FindFirstChangeNotificationW(folder.c_str(), FALSE, kChanges);
    watched.push_back(change != INVALID_HANDLE_VALUE);
    // One thread waits for no more than the system's limit of handles.
    if (change != INVALID_HANDLE_VALUE && changes.size() + 1 < MAXIMUM_WAIT_OBJECTS)
      changes.push_back(change);
    else if (change != INVALID_HANDLE_VALUE)
      FindCloseChangeNotification(change);
  }
  if (changes.empty())
    return watched;
  // A manual-reset event, not yet signalled: once set it stays set, so the thread sees it however
  // late it comes to wait.
  HANDLE stopEvent = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  if (stopEvent == nullptr) {
    for (HANDLE change : changes)
      FindCloseChangeNotification(change);
    watched.assign(folders.size(), false);
    return watched;
  }
  changes_.push_back(stopEvent);
  changes_.insert(changes_.end(), changes.begin(), changes.end());
  // A flag left over from the previous watch would keep the new thread from ever posting.
  posted_ = false;
  waiter_ = std::thread([this, window, message] { run(window, message); });
  return watched;
}

// Can be called repeatedly: an empty list means nothing runs. The thread is joined before the
// handles are closed, since it may still be waiting on them.
void FolderWatch::stop() {
  if (changes_.empty())
    return;
  SetEvent(changes_.front());
  if (waiter_.joinable())
    waiter_.join();
  CloseHandle(changes_.front());
  for (std::size_t i = 1; i < changes_.size(); ++i)
    FindCloseChangeNotification(changes_[i]);
  changes_.clear();
}

void FolderWatch::run(HWND window, UINT message) {
  for (;;) {
    const DWORD woken =
        WaitForMultipleObjects(DWORD(changes_.size()), changes_.data(), FALSE, INFINITE);
    // The wait reports the lowest signalled index, so the stop event at 0 wins over changes that
    // came at the same time. WAIT_FAILED lies above the range and ends the thread too.
    if (woken <= WAIT_OBJECT_0 || woken >= WAIT_OBJECT_0 + changes_.size())
      return;  // stopped, or the handles are gone
    // Armed again before posting, so that a change made while the window handles the message wakes
    // the thread again.
    FindNextChangeNotification(changes_[woken - WAIT_OBJECT_0]);
    if (!posted_.exchange(true))
      PostMessageW(window, message, 0, 0);
  }
}

}  // namespace win32
