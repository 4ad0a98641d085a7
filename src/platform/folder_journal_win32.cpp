// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#ifdef _WIN32
#include <utility>

#include "platform/folder_journal.h"

namespace platform {

// Windows keeps no journal here: every read asks for the whole folder, which Windows lists in
// its own order without a stat per entry.
struct FolderJournal::State {};

FolderJournal::FolderJournal(std::filesystem::path folder) : folder_(std::move(folder)) {}

FolderJournal::~FolderJournal() = default;
FolderJournal::FolderJournal(FolderJournal&&) noexcept = default;
FolderJournal& FolderJournal::operator=(FolderJournal&&) noexcept = default;

bool FolderJournal::started() const {
  return false;
}

std::optional<std::vector<std::string>> FolderJournal::takeChangedNames() {
  return std::nullopt;
}

ScopedJournalRefusal::ScopedJournalRefusal() = default;
ScopedJournalRefusal::~ScopedJournalRefusal() = default;

}  // namespace platform
#endif
