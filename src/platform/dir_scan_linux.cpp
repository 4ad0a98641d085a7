// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <memory>

#include "platform/dir_scan.h"
#include "platform/paths.h"
#include "text/ascii.h"

namespace platform {
namespace {

using text::foldAscii;

// "*" any run, "?" one byte, anything else itself without regard to ASCII case.
bool matchesWildcard(std::string_view name, std::string_view wildcard) {
  // "*.fpl", the one pattern the program scans with: a suffix test, not a backtracking match
  // that restarts at every full stop of "Race 157438007 on 2026.06.10.csv".
  if (!wildcard.empty() && wildcard.front() == '*' &&
      wildcard.find_first_of("*?", 1) == std::string_view::npos) {
    return text::endsWithIgnoringAsciiCase(name, wildcard.substr(1));
  }
  std::size_t n = 0;
  std::size_t w = 0;
  std::size_t starW = std::string_view::npos;
  std::size_t starN = 0;
  while (n < name.size()) {
    if (w < wildcard.size() &&
        (wildcard[w] == '?' || foldAscii(wildcard[w]) == foldAscii(name[n]))) {
      ++n;
      ++w;
    } else if (w < wildcard.size() && wildcard[w] == '*') {
      starW = w++;
      starN = n;
    } else if (starW != std::string_view::npos) {
      w = starW + 1;
      n = ++starN;
    } else {
      return false;
    }
  }
  while (w < wildcard.size() && wildcard[w] == '*') {
    ++w;
  }
  return w == wildcard.size();
}

FileStamp stampFrom(const struct stat& info) {
  FileStamp stamp;
  stamp.size = static_cast<std::uint64_t>(info.st_size);
  stamp.modified =
      static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
  stamp.identity = static_cast<std::uint64_t>(info.st_ino);
  return stamp;
}

// Looked up relative to the open folder: a path joined per entry would make the kernel walk
// every component of the folder again for each one.
std::uint32_t attributesOf(int folder, const std::string& name, FileStamp& stamp) {
  struct stat info {};
  // A dangling link counts as a plain file, described by the link itself.
  if (fstatat(folder, name.c_str(), &info, 0) != 0 &&
      fstatat(folder, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
    return kAttributeArchive;
  }
  stamp = stampFrom(info);
  std::uint32_t attributes = S_ISDIR(info.st_mode) ? kAttributeFolder : kAttributeArchive;
  const bool dots = name == "." || name == "..";
  if (!dots && !name.empty() && name.front() == '.') {
    attributes |= kAttributeHidden;
  }
  if ((info.st_mode & 0222) == 0 && !S_ISLNK(info.st_mode)) {
    attributes |= kAttributeReadOnly;
  }
  return attributes;
}

using DirHandle = std::unique_ptr<DIR, int (*)(DIR*)>;

// The host folder of a pattern, and its wildcard.
std::filesystem::path patternFolder(std::string_view pattern, std::string_view& wildcard) {
  const auto separator = pattern.find_last_of("\\/");
  const std::string_view folderText =
      separator == std::string_view::npos ? std::string_view() : pattern.substr(0, separator + 1);
  wildcard = separator == std::string_view::npos ? pattern : pattern.substr(separator + 1);
  return folderText.empty() ? std::filesystem::path(".") : toHostPath(folderText);
}

DirHandle openFolder(const std::filesystem::path& folder) {
  // An empty path names nothing (an unmappable text maps to one): it is no "current folder".
  return DirHandle(folder.empty() ? nullptr : opendir(folder.c_str()), closedir);
}

}  // namespace

std::vector<DirEntry> scanDirectory(std::string_view pattern, ScanFilter filter) {
  try {
    std::string_view wildcard;
    const std::filesystem::path folder = patternFolder(pattern, wildcard);
    return scanFolder(folder, wildcard, filter);
  } catch (...) {
    return {};
  }
}

std::optional<FileStamp> stampOf(const std::filesystem::path& file) {
  struct stat info {};
  if (file.empty() || ::stat(file.c_str(), &info) != 0) {
    return std::nullopt;
  }
  return stampFrom(info);
}

std::vector<DirEntry> scanFolder(const std::filesystem::path& folderPath, std::string_view wildcard,
                                 ScanFilter filter) {
  std::vector<DirEntry> entries;
  try {
    const DirHandle dir = openFolder(folderPath);
    if (!dir) {
      return entries;
    }
    const int folder = dirfd(dir.get());
    while (const dirent* entry = readdir(dir.get())) {
      std::string name(entry->d_name);
      if (!matchesWildcard(name, wildcard)) {
        continue;
      }
      FileStamp stamp;
      const std::uint32_t attributes = attributesOf(folder, name, stamp);
      if (filter == ScanFilter::SkipFolders && (attributes & kAttributeFolder) != 0) {
        continue;
      }
      entries.push_back(DirEntry{std::move(name), attributes, stamp});
    }
  } catch (...) {
    entries.clear();
  }
  return entries;
}

}  // namespace platform
