// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include <errno.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <utility>

#include "platform/folder_journal.h"

namespace platform {

namespace {

// What makes an entry's listing differ: it appears, vanishes, moves, or its contents, size, time
// or mode change. The folder's own move or deletion ends the journal.
constexpr std::uint32_t kWatched = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO |
                                   IN_CLOSE_WRITE | IN_MODIFY | IN_ATTRIB | IN_DELETE_SELF |
                                   IN_MOVE_SELF | IN_ONLYDIR;
constexpr std::uint32_t kFolderGone = IN_DELETE_SELF | IN_MOVE_SELF | IN_UNMOUNT | IN_IGNORED;

// The refusals tests stand for; the window's one thread starts every journal.
int refusals = 0;

}  // namespace

struct FolderJournal::State {
  int queue = -1;
  bool started = false;
  bool lost = false;
  std::vector<std::string> names;

  ~State() {
    if (queue >= 0)
      close(queue);
  }

  // Everything the kernel holds for now; never waits.
  void drain() {
    alignas(inotify_event) char buffer[64 * 1024];
    while (!lost) {
      const ssize_t length = read(queue, buffer, sizeof buffer);
      if (length < 0 && errno == EINTR)
        continue;
      if (length < 0) {
        // EAGAIN: nothing more for now. Anything else leaves the journal unable to tell.
        lost = errno != EAGAIN && errno != EWOULDBLOCK;
        return;
      }
      if (length == 0)
        return;
      for (ssize_t at = 0; at + static_cast<ssize_t>(sizeof(inotify_event)) <= length;) {
        inotify_event event;
        std::memcpy(&event, buffer + at, sizeof event);
        const char* name = buffer + at + sizeof(inotify_event);
        at += static_cast<ssize_t>(sizeof(inotify_event) + event.len);
        if ((event.mask & (IN_Q_OVERFLOW | kFolderGone)) != 0) {
          lost = true;
          return;
        }
        // The name is padded with NULs to the event's length.
        if (event.len > 0)
          names.emplace_back(name, strnlen(name, event.len));
      }
    }
  }
};

FolderJournal::FolderJournal(std::filesystem::path folder)
    : folder_(std::move(folder)), state_(std::make_unique<State>()) {
  // inotify_init1 fails with EMFILE when the user's instances are used up, inotify_add_watch
  // with ENOSPC when the watches are.
  if (refusals == 0)
    state_->queue = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  state_->started = state_->queue >= 0 && !folder_.empty() &&
                    inotify_add_watch(state_->queue, folder_.c_str(), kWatched) >= 0;
  state_->lost = !state_->started;
}

bool FolderJournal::started() const {
  return state_ && state_->started;
}

ScopedJournalRefusal::ScopedJournalRefusal() {
  ++refusals;
}

ScopedJournalRefusal::~ScopedJournalRefusal() {
  --refusals;
}

FolderJournal::~FolderJournal() = default;
FolderJournal::FolderJournal(FolderJournal&&) noexcept = default;
FolderJournal& FolderJournal::operator=(FolderJournal&&) noexcept = default;

std::optional<std::vector<std::string>> FolderJournal::takeChangedNames() {
  if (!state_)
    return std::nullopt;
  state_->drain();
  if (state_->lost) {
    state_->names.clear();
    return std::nullopt;
  }
  std::vector<std::string> names = std::move(state_->names);
  state_->names.clear();
  std::sort(names.begin(), names.end());
  names.erase(std::unique(names.begin(), names.end()), names.end());
  return names;
}

}  // namespace platform
