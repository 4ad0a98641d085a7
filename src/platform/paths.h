// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace platform {

// Linux: the prefix set by setWinePrefix, else $WINEPREFIX, else $HOME/.wine (the variables read
// at each call). Windows: empty.
std::filesystem::path winePrefix();

// Makes winePrefix() return prefix from now on, whatever the environment says: the start-up sets
// the prefix it chose (see platform/prefix_search.h). An empty path goes back to the environment.
// Set it before any other thread reads the registry. Windows: does nothing.
void setWinePrefix(std::filesystem::path prefix);

// The program's Windows-form path text as a host path. On Linux "X:" goes through
// <prefix>/dosdevices/x:, "\" becomes "/", a text starting with "/" is already a host path, one
// starting with "\" is taken from the root, and one with neither drive nor separator is relative
// to the current folder. "." and ".." pieces are resolved as text first, as Windows does before it
// opens anything: ".." never climbs above a drive's root, and a relative text's ".." climb from the
// current folder. Components left that are missing in that exact letter case are looked up
// without regard to case, as Wine does, each folder listed at most once. What the file system
// answers never makes it throw; an unmappable text gives a path that names nothing.
std::filesystem::path toHostPath(std::string_view text);

// A Windows-form text relative to a folder already on this host ("Pilots\\x\\Flightplan.fpl"),
// joined as toHostPath joins the rest of a text after its drive: "." and ".." resolved as text
// (a ".." left over climbs from the folder on the disk), components missing in that exact letter
// case looked up without regard to case. Lets a caller that mapped a folder
// once reach what lies below it without mapping the folder again. Never throws.
std::filesystem::path hostPathBelow(const std::filesystem::path& folder, std::string_view text);

// A file name as the directory scan gives it (UTF-8 on Windows, the file system's own bytes
// elsewhere) as a path component, and back. No name makes them throw.
std::filesystem::path hostName(std::string_view name);
std::string nameText(const std::filesystem::path& name);

// The same two tests for a host path, which needs no mapping.
inline bool isHostFolder(const std::filesystem::path& path) {
  std::error_code error;
  return !path.empty() && std::filesystem::is_directory(path, error) && !error;
}
inline bool isHostFile(const std::filesystem::path& path) {
  std::error_code error;
  const auto status = std::filesystem::status(path, error);
  return !error && std::filesystem::exists(status) && !std::filesystem::is_directory(status);
}

// True only for an existing folder (links followed). Anything odd gives false, never an exception.
bool isFolder(std::string_view text);
// True only for an existing entry that is not a folder (links followed). Never throws for what the
// file system answers.
bool isFile(std::string_view text);

}  // namespace platform
