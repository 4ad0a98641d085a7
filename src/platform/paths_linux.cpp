// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include <cstdlib>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/paths.h"
#include "text/ascii.h"

namespace platform {
namespace fs = std::filesystem;

namespace {

// Maps Windows-form path text to host paths and answers whether such a text names a folder or a
// file. The mapping picks a starting folder (a drive entry in the prefix, the root or the current
// folder) and walks the remaining components down from it, correcting letter case against what is
// on disk. The prefix is a process-wide value once set, and is otherwise worked out from the
// environment on each call.
bool isDriveLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The entry of folder whose name matches name without regard to ASCII case, if any.
std::optional<std::string> findIgnoringCase(const fs::path& folder, const std::string& name) {
  std::error_code error;
  // The error_code forms turn an unreadable or absent folder into "no match" instead of an
  // exception. If several names differ only in case, the first one the directory lists wins.
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    const std::string candidate = it->path().filename().string();
    if (text::equalsIgnoringAsciiCase(candidate, name)) {
      return candidate;
    }
  }
  return std::nullopt;
}

// The pieces of a Windows-form text (its separators already "/") as Windows resolves them,
// as text, before it opens anything: empty and "." pieces are dropped, and ".." takes away the
// piece before it. A ".." with no piece before it to take is counted in `above`. Resolved this
// way, a long text of "x/../" pieces maps in one pass and costs no folder listing for them.
struct Pieces {
  std::size_t above = 0;
  std::vector<std::string_view> names;
};

Pieces lexicalPieces(std::string_view rest) {
  Pieces pieces;
  std::size_t start = 0;
  while (start <= rest.size()) {
    auto end = rest.find('/', start);
    if (end == std::string_view::npos) {
      end = rest.size();
    }
    const std::string_view piece = rest.substr(start, end - start);
    start = end + 1;
    if (piece.empty() || piece == ".") {
      continue;
    }
    if (piece == "..") {
      if (pieces.names.empty()) {
        ++pieces.above;
      } else {
        pieces.names.pop_back();
      }
      continue;
    }
    pieces.names.push_back(piece);
  }
  return pieces;
}

// Appends names to base; one missing in its exact case is looked up without regard to case, as
// Wine does. Past the first name that matches nothing the rest is appended as written. Each name
// lists at most its own folder, once.
fs::path resolveComponents(fs::path base, const std::vector<std::string_view>& names) {
  bool searching = true;
  for (const std::string_view name : names) {
    const std::string component(name);
    std::error_code error;
    if (searching && !fs::exists(fs::symlink_status(base / component, error))) {
      if (const auto found = findIgnoringCase(base, component)) {
        base /= *found;
        continue;
      }
      searching = false;
    }
    base /= component;
  }
  return base;
}

}  // namespace

Host Host::fromEnvironment() {
  const char* prefix = std::getenv("WINEPREFIX");
  if (prefix != nullptr && *prefix != '\0') {
    return Host(fs::path(prefix));
  }
  const char* home = std::getenv("HOME");
  return Host(fs::path(home != nullptr ? home : "") / ".wine");
}

fs::path toHostPath(const Host& host, std::string_view text) {
  // Every file system call below takes an error code: nothing to catch but a shortage of
  // memory, which is not this function's to hide.
  std::string slashed(text);
  for (char& c : slashed) {
    if (c == '\\') {
      c = '/';
    }
  }
  std::string_view rest(slashed);
  if (rest.size() >= 2 && isDriveLetter(rest[0]) && rest[1] == ':') {
    if (host.winePrefix().empty()) {
      return {};
    }
    const char letter = static_cast<char>(rest[0] | 0x20);
    const fs::path drive = host.winePrefix() / "dosdevices" / (std::string(1, letter) + ":");
    // As on Windows, ".." at the drive's root stays there.
    return resolveComponents(drive, lexicalPieces(rest.substr(2)).names);
  }
  if (!rest.empty() && rest.front() == '/') {
    return resolveComponents(fs::path("/"), lexicalPieces(rest).names);
  }
  std::error_code error;
  fs::path current = fs::current_path(error);
  if (error) {
    return fs::path(slashed);
  }
  // Windows joins a relative text to the current folder before it resolves "..": those left over
  // climb from it, never above the root. The current folder holds no link, so its parent as text
  // is its parent on the disk.
  const Pieces pieces = lexicalPieces(rest);
  for (std::size_t i = 0; i < pieces.above; ++i) {
    current = current.parent_path();
  }
  return resolveComponents(current, pieces.names);
}

fs::path hostPathBelow(const fs::path& folder, std::string_view text) {
  std::string slashed(text);
  for (char& c : slashed) {
    if (c == '\\') {
      c = '/';
    }
  }
  // A ".." left over climbs from the folder as the file system goes: the folder may be reached
  // through links (a drive's), whose parent as text is not the one on the disk.
  const Pieces pieces = lexicalPieces(slashed);
  fs::path base = folder;
  for (std::size_t i = 0; i < pieces.above; ++i) {
    base /= "..";
  }
  return resolveComponents(base, pieces.names);
}

fs::path hostName(std::string_view name) {
  // The file system's own bytes on Linux: no conversion that could fail.
  return fs::path(name);
}

std::string nameText(const fs::path& name) {
  return name.string();
}

bool isFolder(const Host& host, std::string_view text) {
  if (text.empty()) {
    return false;
  }
  return isHostFolder(toHostPath(host, text));
}

bool isFile(const Host& host, std::string_view text) {
  if (text.empty()) {
    return false;
  }
  return isHostFile(toHostPath(host, text));
}

}  // namespace platform
