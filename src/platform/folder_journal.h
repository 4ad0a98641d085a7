// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// The entries of one folder that changed, kept from the moment the journal starts: a folder of
// tens of thousands of races then need not be read whole to learn that one race was saved.
// Started before the folder is scanned, so that nothing that changes during the scan is missed.
class FolderJournal {
 public:
  // The folder as a host path. A journal that cannot follow it says so at its first read.
  explicit FolderJournal(std::filesystem::path folder);
  ~FolderJournal();
  FolderJournal(FolderJournal&&) noexcept;
  FolderJournal& operator=(FolderJournal&&) noexcept;
  FolderJournal(const FolderJournal&) = delete;
  FolderJournal& operator=(const FolderJournal&) = delete;

  const std::filesystem::path& folder() const { return folder_; }
  // Whether the system gave the journal: false when it keeps none, or has none left (no inotify
  // instance or watch), or the folder cannot be followed. Such a journal never tells what
  // changed, and nothing else may tell either: the system's notices of changes are used up.
  bool started() const;

  // The names of the entries created, removed, renamed in or out, or written (contents or
  // attributes) since the start or the last read, each once, in no particular order. None when
  // the journal cannot tell, and from then on: no journal on this system or none left, more
  // changes than the system kept, the folder itself moved or deleted. The whole folder must then
  // be read again, and a new journal started before.
  std::optional<std::vector<std::string>> takeChangedNames();

 private:
  struct State;
  std::filesystem::path folder_;
  std::unique_ptr<State> state_;
};

// While one lives, every journal started is refused, as a system refuses one that has no inotify
// instance or watch left: for tests of what follows a folder without a journal.
class ScopedJournalRefusal {
 public:
  ScopedJournalRefusal();
  ~ScopedJournalRefusal();
  ScopedJournalRefusal(const ScopedJournalRefusal&) = delete;
  ScopedJournalRefusal& operator=(const ScopedJournalRefusal&) = delete;
};

}  // namespace platform
