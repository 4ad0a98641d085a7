// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <algorithm>
#include <memory>

#include "platform/dir_scan.h"
#include "platform/win32_text.h"

namespace platform {

namespace {

// Lists directory entries and reads file stamps through the Win32 wide-character calls. A folder
// and wildcard are joined into one search pattern, which is widened to UTF-16 and walked with a
// find handle; each kept entry becomes a UTF-8 name, its attributes and a stamp. A single file's
// stamp comes from an attribute query instead, but both routes build it here, so stamps from
// either can be compared. An exception during a scan ends as an empty list.
FileStamp stampFrom(DWORD sizeHigh, DWORD sizeLow, const FILETIME& modified) {
  FileStamp stamp;
  // Windows hands the size over in two halves: high 1 and low 5 give 4294967296 + 5 = 4294967301.
  // Widening before the shift keeps the high half from being lost.
  stamp.size = (static_cast<std::uint64_t>(sizeHigh) << 32) | sizeLow;
  stamp.modified = static_cast<std::int64_t>(
      (static_cast<std::uint64_t>(modified.dwHighDateTime) << 32) | modified.dwLowDateTime);
  return stamp;
}

}  // namespace

std::optional<FileStamp> stampOf(const std::filesystem::path& file) {
  WIN32_FILE_ATTRIBUTE_DATA data{};
  if (file.empty() || !GetFileAttributesExW(file.c_str(), GetFileExInfoStandard, &data)) {
    return std::nullopt;
  }
  return stampFrom(data.nFileSizeHigh, data.nFileSizeLow, data.ftLastWriteTime);
}

std::vector<DirEntry> scanFolder(const std::filesystem::path& folder, std::string_view wildcard) {
  // The Win32 calls report by their results: nothing to catch but a shortage of memory, which is
  // not this function's to hide.
  std::wstring pattern = folder.wstring();
  if (!pattern.empty() && pattern.back() != L'\\' && pattern.back() != L'/') {
    pattern += L'\\';
  }
  pattern += win32::utf8ToWide(wildcard);
  std::vector<DirEntry> entries;
  WIN32_FIND_DATAW found{};
  HANDLE handle = FindFirstFileW(pattern.c_str(), &found);
  if (handle == INVALID_HANDLE_VALUE) {
    return entries;
  }
  const std::unique_ptr<void, decltype(&FindClose)> search(handle, &FindClose);
  do {
    const std::uint32_t attributes = found.dwFileAttributes;
    entries.push_back(
        DirEntry{win32::wideToUtf8(found.cFileName), attributes,
                 stampFrom(found.nFileSizeHigh, found.nFileSizeLow, found.ftLastWriteTime)});
  } while (FindNextFileW(search.get(), &found));
  return entries;
}

// The folder's own listing, kept to the names the journal gives, has the same sets, stamps and
// order as the whole scan by construction; Windows lists a folder without a look-up per entry.
std::vector<DirEntry> scanFolderEntries(const std::filesystem::path& folder,
                                        const std::vector<std::string>& names,
                                        std::string_view wildcard) {
  std::vector<DirEntry> entries;
  std::vector<std::string> sorted(names);
  std::sort(sorted.begin(), sorted.end());
  for (DirEntry& entry : scanFolder(folder, wildcard)) {
    if (std::binary_search(sorted.begin(), sorted.end(), entry.name)) {
      entries.push_back(std::move(entry));
    }
  }
  return entries;
}

}  // namespace platform
#endif
