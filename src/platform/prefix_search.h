// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#pragma once

#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Which Wine prefix holds the simulator. A pilot may have installed it in a plain prefix, a
// Steam (Proton), Bottles, Lutris, PlayOnLinux or CrossOver one; a program started from the
// desktop menu has no WINEPREFIX to tell it which. Everything here only reads.
namespace platform {

// The folders the search starts from. Built from the environment by fromEnvironment(), or by a
// test from a fake home.
struct SearchHome {
  std::filesystem::path home;        // HOME
  std::filesystem::path dataHome;    // XDG_DATA_HOME, else HOME/.local/share
  std::filesystem::path configHome;  // XDG_CONFIG_HOME, else HOME/.config

  // An XDG variable that is empty or relative is ignored, as the XDG base directory rules say.
  static SearchHome from(std::string_view home, std::string_view xdgDataHome,
                         std::string_view xdgConfigHome);
  static SearchHome fromEnvironment();
};

// A key time no header gave: isKnownTime says no to it.
inline constexpr std::int64_t kUnknownTime = std::numeric_limits<std::int64_t>::min();

struct PrefixCandidate {
  std::filesystem::path prefix;  // absolute, as the search reached it
  std::string place;             // where it was found, for people: "Steam library /mnt/games"
  // When Software\Condor3 last changed (Unix time); kUnknownTime when its header gives none.
  std::int64_t keyTime = kUnknownTime;
  std::string lastPlayer;  // LastPlayer of that key, "" when absent or not text
};

// Every prefix whose user.reg holds HKCU\Software\Condor3, newest key first, those whose key time
// is unknown (isKnownTime) after all the others, equal or unknown times in the order the places are
// searched (README.md, "Where it looks for the simulator"). A prefix reached
// twice (links, a Steam library listed by two installations) is listed once, where first met.
// Folders that cannot be read, user.reg files that are no Wine registry, link loops and Steam
// libraries that are gone are passed over silently; nothing the file system answers makes it throw.
std::vector<PrefixCandidate> findSimulatorPrefixes(const SearchHome& where);

// The same, with the places looked at, in order, each a path or a pattern of paths
// ("/home/anna/.local/share/bottles/bottles/*"), for a pilot whose prefix was not found.
struct PrefixSearch {
  std::vector<PrefixCandidate> found;
  std::vector<std::string> searched;
};
PrefixSearch searchSimulatorPrefixes(const SearchHome& where);

struct PrefixChoice {
  std::filesystem::path prefix;
  std::string reason;  // which rule chose it, and for the search where it was found
};

// --prefix (when given), else WINEPREFIX (when not empty), else the newest prefix of the search,
// else HOME/.wine. The search runs only when needed.
PrefixChoice choosePrefix(const std::optional<std::filesystem::path>& commandLinePrefix,
                          std::string_view winePrefixVariable, const SearchHome& where);

// "thermalog: Wine prefix <path> (<reason>)", the line the program writes to standard error. The
// path, and a place named in the reason, are escaped (text::escapedForLine): one line always.
std::string prefixChoiceLine(const PrefixChoice& choice);

// Whether a key's Unix time is one Windows could have written: within the years 1601 to 9999.
bool isKnownTime(std::int64_t unixTime);

// A Unix time as ISO 8601 UTC: "2026-12-15T14:45:25Z"; "unknown" when it is not isKnownTime.
std::string isoUtc(std::int64_t unixTime);

// The "path" entries of a Steam libraryfolders.vdf (both the current layout with "path" keys and
// the old one where numbered keys hold the path), in file order.
std::vector<std::string> steamLibraryPaths(std::string_view vdfBytes);

// The value of the first "prefix:" line of a Lutris game file; "" when there is none.
std::string lutrisPrefix(std::string_view ymlBytes);

}  // namespace platform
