// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/host.h"

namespace platform {

// The program's Windows-form path text as a path on the host. On Linux "X:" goes through
// <prefix>/dosdevices/x: of the host's prefix (a host with no prefix maps it to an empty path), "\"
// becomes "/", a text starting with "/" is already a host path, one starting with "\" is taken from
// the root, and one with neither drive nor separator is relative to the current folder. "." and
// ".." pieces are resolved as text first, as Windows does before it opens anything: ".." never
// climbs above a drive's root, and a relative text's ".." climb from the current folder. Components
// left that are missing in that exact letter case are looked up without regard to case, as Wine
// does, each folder listed at most once. What the file system answers never makes it throw; an
// unmappable text gives a path that names nothing.
std::filesystem::path toHostPath(const Host& host, std::string_view text);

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

// True only for an existing folder (links followed) that the text names on the host. Anything odd
// gives false, never an exception.
bool isFolder(const Host& host, std::string_view text);
// True only for an existing entry that is not a folder (links followed). Never throws for what the
// file system answers.
bool isFile(const Host& host, std::string_view text);

}  // namespace platform
