// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#pragma once

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <set>
#include <string>
#include <thread>
#include <utility>

#include "platform/folder_journal.h"

namespace testing_support {

// A folder's changes as the system reports them to a journal, for tests that change a followed
// folder and then run the update at once. The program's update runs only once the system has
// reported a change; a test must wait as long. Linux queues a change's report as the change is
// made, but Windows (Wine above all) delivers a folder's changes to its journals a moment later,
// and only while the thread that follows the folder waits.
class JournalProbe {
 public:
  // Started before the changes it is to see.
  explicit JournalProbe(std::filesystem::path folder) : journal_(std::move(folder)) {}

  // Waits until the system has reported a change to each of these entries, or a journal can no
  // longer tell; false after five seconds without. Each journal started earlier on the folder
  // has the reports by then too: the system delivers them to all its journals at once.
  bool awaitChanged(const std::set<std::string>& names) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    for (;;) {
      const auto changed = journal_.takeChangedNames();
      if (!changed)
        return true;
      seen_.insert(changed->begin(), changed->end());
      if (std::includes(seen_.begin(), seen_.end(), names.begin(), names.end()))
        return true;
      if (std::chrono::steady_clock::now() > until)
        return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }

 private:
  platform::FolderJournal journal_;
  std::set<std::string> seen_;
};

}  // namespace testing_support
