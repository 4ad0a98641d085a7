// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <utility>

#include "platform/folder_journal.h"
#include "platform/win32_text.h"

namespace platform {

namespace {

// What makes an entry's listing differ: it appears, vanishes, moves, or its contents, size, time
// or attributes change.
constexpr DWORD kWatched = FILE_NOTIFY_CHANGE_FILE_NAME | FILE_NOTIFY_CHANGE_DIR_NAME |
                           FILE_NOTIFY_CHANGE_LAST_WRITE | FILE_NOTIFY_CHANGE_SIZE |
                           FILE_NOTIFY_CHANGE_ATTRIBUTES;

// The most a network share returns for one read, and room for hundreds of saved races locally.
constexpr DWORD kBufferBytes = 64 * 1024;

// The refusals tests stand for; the window's one thread starts every journal.
int refusals = 0;

// Which folder a handle or a path is: a folder moved away keeps its handle's changes coming,
// and one made in its place under the same name is another folder.
struct Identity {
  DWORD volume = 0;
  DWORD high = 0;
  DWORD low = 0;
  bool operator==(const Identity&) const = default;
};

bool identify(HANDLE handle, Identity& identity) {
  BY_HANDLE_FILE_INFORMATION info{};
  if (!GetFileInformationByHandle(handle, &info) ||
      (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0)
    return false;
  identity = {info.dwVolumeSerialNumber, info.nFileIndexHigh, info.nFileIndexLow};
  return true;
}

// Shared for reading, writing and deletion, so that the simulator saves races and the pilot
// deletes them, or the folder itself, as if no one followed it.
HANDLE openFolder(const std::filesystem::path& folder, DWORD flags) {
  return CreateFileW(folder.c_str(), FILE_LIST_DIRECTORY,
                     FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                     FILE_FLAG_BACKUP_SEMANTICS | flags, nullptr);
}

}  // namespace

struct FolderJournal::State {
  HANDLE folder = INVALID_HANDLE_VALUE;
  HANDLE done = nullptr;
  OVERLAPPED overlapped{};
  // The system writes into it while a read is pending: the state stays where it is, on the heap,
  // for the journal's whole life, moves included.
  alignas(DWORD) unsigned char buffer[kBufferBytes];
  Identity identity;
  bool pending = false;
  bool started = false;
  bool lost = false;
  std::vector<std::string> names;

  State() = default;
  State(const State&) = delete;
  State& operator=(const State&) = delete;

  ~State() {
    if (pending) {
      // The system must be done with the buffer before it goes.
      DWORD ignored = 0;
      CancelIoEx(folder, &overlapped);
      GetOverlappedResult(folder, &overlapped, &ignored, TRUE);
    }
    if (folder != INVALID_HANDLE_VALUE)
      CloseHandle(folder);
    if (done)
      CloseHandle(done);
  }

  // Asks for the next changes. The read stays pending until changes come, and the system keeps
  // those that come between two reads. A read is tied to the thread that asks for it, which is
  // the window's thread for the journal's whole life.
  bool arm() {
    ResetEvent(done);
    overlapped = OVERLAPPED{};
    overlapped.hEvent = done;
    pending = ReadDirectoryChangesW(folder, buffer, kBufferBytes, FALSE, kWatched, nullptr,
                                    &overlapped, nullptr) != FALSE;
    return pending;
  }

  void collect(DWORD length) {
    for (DWORD at = 0; at + sizeof(FILE_NOTIFY_INFORMATION) <= length;) {
      FILE_NOTIFY_INFORMATION record;
      std::memcpy(&record, buffer + at, sizeof record);
      const DWORD nameAt = at + static_cast<DWORD>(offsetof(FILE_NOTIFY_INFORMATION, FileName));
      const DWORD nameBytes = std::min<DWORD>(record.FileNameLength, length - nameAt);
      std::wstring name(nameBytes / sizeof(wchar_t), L'\0');
      std::memcpy(name.data(), buffer + nameAt, name.size() * sizeof(wchar_t));
      if (!name.empty())
        names.push_back(win32::wideToUtf8(name));
      if (record.NextEntryOffset == 0)
        return;
      at += record.NextEntryOffset;
    }
  }

  // Everything the system has given for now; never waits.
  void drain() {
    while (!lost && pending) {
      DWORD length = 0;
      if (!GetOverlappedResult(folder, &overlapped, &length, FALSE)) {
        // Still pending: nothing more for now. ERROR_NOTIFY_ENUM_DIR (more changes than fitted),
        // or the folder deleted: the journal cannot tell.
        if (GetLastError() == ERROR_IO_INCOMPLETE)
          return;
        pending = false;
        lost = true;
        return;
      }
      pending = false;
      // No record at all: more changes came than the buffer holds, and the system dropped them.
      if (length == 0) {
        lost = true;
        return;
      }
      collect(length);
      lost = !arm();
    }
  }

  // The folder's path still names the folder followed.
  bool stillThere(const std::filesystem::path& path) const {
    const HANDLE now = openFolder(path, 0);
    if (now == INVALID_HANDLE_VALUE)
      return false;
    Identity found;
    const bool same = identify(now, found) && found == identity;
    CloseHandle(now);
    return same;
  }
};

FolderJournal::FolderJournal(std::filesystem::path folder)
    : folder_(std::move(folder)), state_(std::make_unique<State>()) {
  State& state = *state_;
  if (refusals == 0 && !folder_.empty()) {
    state.folder = openFolder(folder_, FILE_FLAG_OVERLAPPED);
    state.done = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  }
  // A file opens as well as a folder; only a folder has a journal.
  state.started = state.folder != INVALID_HANDLE_VALUE && state.done &&
                  identify(state.folder, state.identity) && state.arm();
  state.lost = !state.started;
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
  // The system tells nothing when the followed folder is moved away, or replaced by another of
  // its name: its path is asked each time.
  if (!state_->lost && !state_->stillThere(folder_))
    state_->lost = true;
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
#endif
