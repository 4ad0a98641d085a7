// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "platform/dir_scan.h"
#include "text/ascii.h"
#include "text/utf8.h"

namespace platform {
namespace {

// "*" and an ending ("*.fpl"): a suffix test, without regard to ASCII case.
bool matchesWildcard(std::string_view name, std::string_view wildcard) {
  return text::endsWithIgnoringAsciiCase(name, wildcard.substr(wildcard.empty() ? 0 : 1));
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

// The entry `name` of the open folder, with its set and stamp.
DirEntry entryIn(int folder, std::string name) {
  FileStamp stamp;
  const std::uint32_t attributes = attributesOf(folder, name, stamp);
  return DirEntry{std::move(name), attributes, stamp};
}

// The upper-case form NTFS gives a UTF-16 code unit when it orders a folder: its table maps each
// lower-case letter to its capital. These are the alphabets of the names the simulator's races
// carry (Latin with its accents, Greek, Cyrillic); any other unit stays as it is.
char16_t ntfsUpper(char16_t unit) {
  if (unit < 0x80)
    return unit >= u'a' && unit <= u'z' ? static_cast<char16_t>(unit - 0x20) : unit;
  if ((unit >= 0xE0 && unit <= 0xFE && unit != 0xF7) ||
      (unit >= 0x3B1 && unit <= 0x3CB && unit != 0x3C2) || (unit >= 0x430 && unit <= 0x44F))
    return static_cast<char16_t>(unit - 0x20);
  if (unit == 0xFF)
    return 0x178;
  if (unit >= 0x450 && unit <= 0x45F)
    return static_cast<char16_t>(unit - 0x50);
  // Latin Extended-A pairs each capital with the small letter after it.
  const bool oddSmall = (unit >= 0x100 && unit <= 0x137) || (unit >= 0x14A && unit <= 0x177);
  const bool evenSmall = (unit >= 0x139 && unit <= 0x148) || (unit >= 0x179 && unit <= 0x17E);
  if ((oddSmall && unit % 2 == 1) || (evenSmall && unit % 2 == 0))
    return static_cast<char16_t>(unit - 1);
  return unit;
}

// A name as NTFS compares it: its UTF-16 code units, upper-cased. A byte that is no UTF-8 (a
// name Windows could not have made) counts as U+FFFD.
std::u16string ntfsKey(std::string_view name) {
  std::u16string key;
  key.reserve(name.size());
  std::size_t i = 0;
  while (i < name.size()) {
    std::size_t length = text::utf8SequenceLength(name, i);
    char32_t code = text::kReplacementCharacter;
    if (length == 0) {
      length = 1;
    } else {
      code = text::utf8CodePoint(name.substr(i, length));
    }
    i += length;
    if (code >= 0x10000) {
      code -= 0x10000;
      key += static_cast<char16_t>(0xD800 + (code >> 10));
      key += static_cast<char16_t>(0xDC00 + (code & 0x3FF));
    } else {
      key += ntfsUpper(static_cast<char16_t>(code));
    }
  }
  return key;
}

// Windows lists an NTFS folder in the order of its index: names compared unit by unit after
// upper-casing. The races then come in the order the pilot sees on Windows, not in the order
// of a Linux file system's hash; names equal there keep their byte order, so the order is one.
void sortAsNtfs(std::vector<DirEntry>& entries) {
  std::vector<std::pair<std::u16string, std::size_t>> keys;
  keys.reserve(entries.size());
  for (std::size_t i = 0; i < entries.size(); ++i)
    keys.emplace_back(ntfsKey(entries[i].name), i);
  std::sort(keys.begin(), keys.end(), [&entries](const auto& a, const auto& b) {
    if (a.first != b.first)
      return a.first < b.first;
    return entries[a.second].name < entries[b.second].name;
  });
  std::vector<DirEntry> sorted;
  sorted.reserve(entries.size());
  for (const auto& key : keys)
    sorted.push_back(std::move(entries[key.second]));
  entries = std::move(sorted);
}

using DirHandle = std::unique_ptr<DIR, int (*)(DIR*)>;

DirHandle openFolder(const std::filesystem::path& folder) {
  // An empty path names nothing (an unmappable text maps to one): it is no "current folder".
  return DirHandle(folder.empty() ? nullptr : opendir(folder.c_str()), closedir);
}

}  // namespace

std::optional<FileStamp> stampOf(const std::filesystem::path& file) {
  struct stat info {};
  if (file.empty() || ::stat(file.c_str(), &info) != 0) {
    return std::nullopt;
  }
  return stampFrom(info);
}

std::vector<DirEntry> scanFolder(const std::filesystem::path& folderPath,
                                 std::string_view wildcard) {
  // Only the C calls touch the file system here, and they report by their results: nothing to
  // catch but a shortage of memory, which is not this function's to hide.
  std::vector<DirEntry> entries;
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
    entries.push_back(entryIn(folder, std::move(name)));
  }
  sortAsNtfs(entries);
  return entries;
}

std::vector<DirEntry> scanFolderEntries(const std::filesystem::path& folderPath,
                                        const std::vector<std::string>& names,
                                        std::string_view wildcard) {
  std::vector<DirEntry> entries;
  const DirHandle dir = openFolder(folderPath);
  if (!dir) {
    return entries;
  }
  const int folder = dirfd(dir.get());
  std::vector<std::string> unique(names);
  std::sort(unique.begin(), unique.end());
  unique.erase(std::unique(unique.begin(), unique.end()), unique.end());
  for (std::string& name : unique) {
    // Only what readdir could give: one component, no path through it.
    if (name.empty() || name.find('/') != std::string::npos || !matchesWildcard(name, wildcard)) {
      continue;
    }
    // The scan lists an entry it cannot stat; one that is not there it never sees.
    struct stat info {};
    if (fstatat(folder, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0 &&
        (errno == ENOENT || errno == ENOTDIR || errno == ENAMETOOLONG)) {
      continue;
    }
    entries.push_back(entryIn(folder, std::move(name)));
  }
  sortAsNtfs(entries);
  return entries;
}

}  // namespace platform
