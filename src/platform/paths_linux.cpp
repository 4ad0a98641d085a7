// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

#include "platform/paths.h"
#include "text/ascii.h"

namespace platform {
namespace fs = std::filesystem;

namespace {

bool isDriveLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The entry of folder whose name matches name without regard to ASCII case, if any.
std::optional<std::string> findIgnoringCase(const fs::path& folder, const std::string& name) {
  std::error_code error;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    const std::string candidate = it->path().filename().string();
    if (text::equalsIgnoringAsciiCase(candidate, name)) {
      return candidate;
    }
  }
  return std::nullopt;
}

// Appends the components of rest to base; one missing in its exact case is looked up without
// regard to case, as Wine does. Past the first component that matches nothing the rest is
// appended as written.
fs::path resolveComponents(fs::path base, std::string_view rest) {
  bool searching = true;
  std::size_t start = 0;
  while (start <= rest.size()) {
    auto end = rest.find('/', start);
    if (end == std::string_view::npos) {
      end = rest.size();
    }
    const std::string component(rest.substr(start, end - start));
    start = end + 1;
    if (component.empty()) {
      continue;
    }
    if (component == "." || component == "..") {
      base /= component;
      continue;
    }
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

namespace {
fs::path& chosenPrefix() {
  static fs::path chosen;
  return chosen;
}
}  // namespace

void setWinePrefix(fs::path prefix) {
  chosenPrefix() = std::move(prefix);
}

fs::path winePrefix() {
  if (!chosenPrefix().empty()) {
    return chosenPrefix();
  }
  const char* prefix = std::getenv("WINEPREFIX");
  if (prefix != nullptr && *prefix != '\0') {
    return fs::path(prefix);
  }
  const char* home = std::getenv("HOME");
  return fs::path(home != nullptr ? home : "") / ".wine";
}

fs::path toHostPath(std::string_view text) {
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
    const char letter = static_cast<char>(rest[0] | 0x20);
    const fs::path drive = winePrefix() / "dosdevices" / (std::string(1, letter) + ":");
    return resolveComponents(drive, rest.substr(2));
  }
  if (!rest.empty() && rest.front() == '/') {
    return resolveComponents(fs::path("/"), rest);
  }
  std::error_code error;
  const fs::path current = fs::current_path(error);
  if (error) {
    return fs::path(slashed);
  }
  return resolveComponents(current, rest);
}

fs::path hostPathBelow(const fs::path& folder, std::string_view text) {
  std::string slashed(text);
  for (char& c : slashed) {
    if (c == '\\') {
      c = '/';
    }
  }
  return resolveComponents(folder, slashed);
}

fs::path hostName(std::string_view name) {
  // The file system's own bytes on Linux: no conversion that could fail.
  return fs::path(name);
}

std::string nameText(const fs::path& name) {
  return name.string();
}

bool isFolder(std::string_view text) {
  if (text.empty()) {
    return false;
  }
  return isHostFolder(toHostPath(text));
}

bool isFile(std::string_view text) {
  if (text.empty()) {
    return false;
  }
  return isHostFile(toHostPath(text));
}

}  // namespace platform
