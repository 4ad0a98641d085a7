// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#pragma once

// What a folder tree holds, to show that an action wrote nothing: every entry with its type,
// size, modification time and, for a link, its target. Folders carry their own time too, so a
// temporary file made and removed again still shows, unless `folderTimes` is off (a copy that
// fails has made and removed its temporary file beside the destination). Links are listed,
// never followed, so a link loop is described rather than walked.

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace hardening_test {

inline void describeTree(const std::filesystem::path& root, const std::filesystem::path& folder,
                         bool folderTimes, std::vector<std::string>& lines) {
  std::error_code error;
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
       it.increment(error)) {
    const std::filesystem::path& path = it->path();
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0)
      continue;
    std::string line = path.lexically_relative(root).string() + " mode " +
                       std::to_string(info.st_mode) + " size " + std::to_string(info.st_size);
    if (folderTimes || !S_ISDIR(info.st_mode)) {
      line += " mtime " + std::to_string(info.st_mtim.tv_sec) + "." +
              std::to_string(info.st_mtim.tv_nsec);
    }
    if (S_ISLNK(info.st_mode))
      line += " -> " + std::filesystem::read_symlink(path, error).string();
    lines.push_back(line);
    if (S_ISDIR(info.st_mode))
      describeTree(root, path, folderTimes, lines);
  }
}

// One line per entry below `root`, sorted; the root's own line first.
inline std::vector<std::string> snapshotTree(const std::filesystem::path& root,
                                             bool folderTimes = true) {
  std::vector<std::string> lines;
  struct stat info {};
  if (folderTimes && ::lstat(root.c_str(), &info) == 0) {
    lines.push_back(". mtime " + std::to_string(info.st_mtim.tv_sec) + "." +
                    std::to_string(info.st_mtim.tv_nsec));
  }
  describeTree(root, root, folderTimes, lines);
  std::sort(lines.begin() + (folderTimes && !lines.empty() ? 1 : 0), lines.end());
  return lines;
}

}  // namespace hardening_test
