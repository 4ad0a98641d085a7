#include <dirent.h>
#include <sys/stat.h>

#include <memory>

#include "platform/dir_scan.h"
#include "platform/paths.h"

namespace platform {
namespace {

char foldAscii(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// "*" any run, "?" one byte, anything else itself without regard to ASCII case.
bool matchesWildcard(std::string_view name, std::string_view wildcard) {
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

std::uint32_t attributesOf(const std::string& folder, const std::string& name) {
  const std::string full = folder + "/" + name;
  struct stat info {};
  // A dangling link counts as a plain file, described by the link itself.
  if (stat(full.c_str(), &info) != 0 && lstat(full.c_str(), &info) != 0) {
    return kAttributeArchive;
  }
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

}  // namespace

std::vector<DirEntry> scanDirectory(std::string_view pattern, ScanFilter filter) {
  std::vector<DirEntry> entries;
  try {
    const auto separator = pattern.find_last_of("\\/");
    const std::string_view folderText =
        separator == std::string_view::npos ? std::string_view() : pattern.substr(0, separator + 1);
    const std::string_view wildcard =
        separator == std::string_view::npos ? pattern : pattern.substr(separator + 1);
    const std::string folder =
        folderText.empty() ? std::string(".") : toHostPath(folderText).string();
    std::unique_ptr<DIR, int (*)(DIR*)> dir(opendir(folder.c_str()), closedir);
    if (!dir) {
      return entries;
    }
    while (const dirent* entry = readdir(dir.get())) {
      const std::string name(entry->d_name);
      if (!matchesWildcard(name, wildcard)) {
        continue;
      }
      const std::uint32_t attributes = attributesOf(folder, name);
      if (filter == ScanFilter::SkipFolders && (attributes & kAttributeFolder) != 0) {
        continue;
      }
      entries.push_back(DirEntry{name, attributes});
    }
  } catch (...) {
    entries.clear();
  }
  return entries;
}

}  // namespace platform
