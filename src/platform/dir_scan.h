// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Windows attribute bits as the scan reports them.
inline constexpr std::uint32_t kAttributeReadOnly = 1;
inline constexpr std::uint32_t kAttributeHidden = 2;
inline constexpr std::uint32_t kAttributeFolder = 16;
inline constexpr std::uint32_t kAttributeArchive = 32;

// What changes when a file is written or replaced: its size, its modification time (nanoseconds
// on Linux, the 100 ns ticks of Windows) and, on Linux, its inode, so that a file written
// elsewhere and renamed into place counts as changed even with the same size and time.
struct FileStamp {
  std::uint64_t size = 0;
  std::int64_t modified = 0;
  std::uint64_t identity = 0;

  friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

struct DirEntry {
  std::string name;          // as the file system gives it (UTF-8 on Windows)
  std::uint32_t attributes;  // Windows attribute set
  FileStamp stamp{};         // of what a link names; all zero when it cannot be read
};

// The stamp of one file (links followed); none when it does not exist or cannot be read.
std::optional<FileStamp> stampOf(const std::filesystem::path& file);

// The entries of a folder (a host path) whose names end in what follows the "*" of wildcard
// ("*.fpl": the flight plans, the one wildcard the program scans with), compared without regard
// to ASCII letter case; Windows matches it against the 8.3 short names too. Entries come in the
// order Windows lists an NTFS folder: names compared as UTF-16 after upper-casing (for ASCII, byte
// by byte after upper-casing), whatever the file system's own order (on Linux a hash order). A
// missing or unreadable folder gives none; a failure of the file system never throws.
//
// Linux attribute set: folder 16, anything else 32 (a dangling link too); plus 2 for a name
// starting with "."; plus 1 when the mode has no write bit. Links are followed.
// Every matching entry is given, folders, hidden and system entries included: callers tell them
// apart by their sets.
std::vector<DirEntry> scanFolder(const std::filesystem::path& folder, std::string_view wildcard);

// scanFolder for the entries of these names alone: of the names that match the wildcard and
// exist now, the entries scanFolder would give, with the same sets and stamps, in the same order
// (a name given twice counts once). For a folder whose changed names are known, so that the
// entries that did not change need not be read again.
std::vector<DirEntry> scanFolderEntries(const std::filesystem::path& folder,
                                        const std::vector<std::string>& names,
                                        std::string_view wildcard);

}  // namespace platform
