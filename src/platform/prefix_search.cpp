// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include "platform/prefix_search.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <system_error>
#include <utility>

#include "platform/wine_registry.h"
#include "text/ascii.h"
#include "text/failure.h"
#include "text/file_bytes.h"
#include "text/line_escape.h"

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace platform {
namespace fs = std::filesystem;

namespace {

constexpr std::string_view kSimulatorKey = "Software\\Condor3";
constexpr std::string_view kRegistryHeader = "WINE REGISTRY Version 2";
// Steam and Lutris files are small; anything larger is not one of theirs.
constexpr std::size_t kSmallFileLimit = std::size_t{1} << 20;
// A Steam installation has a library per disk or so; far more than any pilot has.
constexpr std::size_t kMaxSteamLibraries = 64;

bool isSpace(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}

std::string_view trim(std::string_view s) {
  while (!s.empty() && isSpace(s.front())) {
    s.remove_prefix(1);
  }
  while (!s.empty() && isSpace(s.back())) {
    s.remove_suffix(1);
  }
  return s;
}

// A file up to limit bytes, through the readers' one bounded reading (which reads anything but a
// regular file as empty); nullopt when it cannot be read or is larger.
std::optional<std::string> readSmallFile(const fs::path& file, std::size_t limit) {
  std::string bytes;
  int error = 0;
  if (!text::tryReadFile(file, limit, bytes, error)) {
    return std::nullopt;
  }
  return bytes;
}

// user.reg when it is a Wine registry file, within the registry files' cap.
std::optional<std::string> readUserRegistry(const fs::path& prefix) {
  auto bytes = readSmallFile(prefix / "user.reg", text::kRegistryFileLimit);
  if (!bytes || bytes->compare(0, kRegistryHeader.size(), kRegistryHeader) != 0) {
    return std::nullopt;
  }
  return bytes;
}

// Wine writes a key's name letter for letter: a file that holds the simulator's key, or a key
// below it, has a header starting "[Software\\\\Condor3]" or "[Software\\\\Condor3\\\\" in some
// letter case. Most prefixes hold neither, and for them the reader need not walk the whole file:
// a look at each "[" is several times quicker. (A name spelt with escapes, which Wine never
// writes, is not looked for.)
bool mayHoldSimulatorKey(std::string_view bytes) {
  constexpr std::string_view kWritten = "software\\\\condor3";
  for (std::size_t at = bytes.find('['); at != std::string_view::npos;
       at = bytes.find('[', at + 1)) {
    const std::string_view rest = bytes.substr(at + 1);
    if (rest.size() > kWritten.size() &&
        text::equalsIgnoringAsciiCase(rest.substr(0, kWritten.size()), kWritten) &&
        (rest[kWritten.size()] == ']' || rest[kWritten.size()] == '\\')) {
      return true;
    }
  }
  return false;
}

// The names of the folders in folder (links followed), sorted so that equal key times are broken
// the same way on every file system.
std::vector<std::string> folderNames(const fs::path& folder) {
  std::vector<std::string> names;
  std::error_code error;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    std::error_code typeError;
    if (it->is_directory(typeError) && !typeError) {
      names.push_back(it->path().filename().string());
    }
  }
  std::sort(names.begin(), names.end());
  return names;
}

std::vector<fs::path> filesEndingIn(const fs::path& folder, std::string_view ending) {
  std::vector<fs::path> files;
  std::error_code error;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    const std::string name = it->path().filename().string();
    if (name.size() > ending.size() &&
        name.compare(name.size() - ending.size(), ending.size(), ending) == 0) {
      files.push_back(it->path());
    }
  }
  std::sort(files.begin(), files.end());
  return files;
}

class Search {
 public:
  explicit Search(const SearchHome& where) : where_(where) {}

  // Reads one candidate, once: a prefix reached again through a link or a second listing of
  // the same Steam library is passed over.
  void consider(const fs::path& folder, std::string_view place) {
    const auto identity = folderIdentity(folder);
    if (!identity || !seen_.insert(*identity).second) {
      return;
    }
    const auto bytes = readUserRegistry(folder);
    if (!bytes || !mayHoldSimulatorKey(*bytes)) {
      return;
    }
    const auto key = wine::findKeyWithStamp(*bytes, kSimulatorKey);
    if (!key) {
      return;
    }
    PrefixCandidate candidate;
    std::error_code error;
    candidate.prefix = fs::absolute(folder, error).lexically_normal();
    if (error) {
      return;
    }
    candidate.place = std::string(place);
    candidate.keyTime = key->stamp.value_or(kUnknownTime);
    if (const wine::NamedValue* lastPlayer = wine::lastValue(key->values, "LastPlayer")) {
      try {
        candidate.lastPlayer = wine::valueText(lastPlayer->value, lastPlayer->name);
      } catch (const text::Error&) {
        // A pilot's name that is no text is left out of the listing, the prefix is not.
      }
    }
    found_.push_back(std::move(candidate));
  }

  void considerEach(const fs::path& folder, std::string_view place, const fs::path& below = {}) {
    note(below.empty() ? folder / "*" : folder / "*" / below);
    for (const std::string& name : folderNames(folder)) {
      consider(below.empty() ? folder / name : folder / name / below, place);
    }
  }

  std::vector<PrefixCandidate> run() {
    const fs::path& home = where_.home;
    if (!home.empty()) {
      note(home / ".wine");
      consider(home / ".wine", "~/.wine");
      note(home / ".wine*");
      for (const std::string& name : folderNames(home)) {
        if (name.rfind(".wine", 0) == 0 && name != ".wine") {
          consider(home / name, "~/.wine*");
        }
      }
    }
    if (!where_.dataHome.empty()) {
      considerEach(where_.dataHome / "wineprefixes", "winetricks");
    }
    searchSteam();
    if (!where_.dataHome.empty()) {
      considerEach(where_.dataHome / "bottles" / "bottles", "Bottles");
    }
    if (!home.empty()) {
      considerEach(home / ".var/app/com.usebottles.bottles/data/bottles/bottles",
                   "Bottles (Flatpak)");
      considerEach(home / "Games", "Lutris ~/Games");
    }
    for (const fs::path& base : {where_.configHome, where_.dataHome}) {
      if (base.empty()) {
        continue;
      }
      note(base / "lutris" / "games" / "*.yml");
      for (const fs::path& file : filesEndingIn(base / "lutris" / "games", ".yml")) {
        const auto bytes = readSmallFile(file, kSmallFileLimit);
        const fs::path prefix = expandHome(bytes ? lutrisPrefix(*bytes) : std::string());
        // A relative path would be read from wherever the program was started.
        if (prefix.is_absolute()) {
          consider(prefix, "Lutris game " + file.filename().string());
        }
      }
    }
    if (!home.empty()) {
      considerEach(home / ".PlayOnLinux" / "wineprefix", "PlayOnLinux");
      considerEach(home / ".cxoffice", "CrossOver");
    }
    // Newest first; stable, so equal times keep the search's order. A time beyond the calendar
    // comes from a damaged or crafted user.reg and must not outrank the pilot's real prefix.
    std::stable_sort(found_.begin(), found_.end(),
                     [](const PrefixCandidate& a, const PrefixCandidate& b) {
                       const bool aKnown = isKnownTime(a.keyTime);
                       if (aKnown != isKnownTime(b.keyTime))
                         return aKnown;
                       return aKnown && a.keyTime > b.keyTime;
                     });
    return std::move(found_);
  }

  // The places looked at, in the search's order, as patterns ("/home/anna/Games/*").
  std::vector<std::string> searched() const { return searched_; }

 private:
  void searchSteam() {
    std::vector<std::pair<fs::path, std::string>> roots;
    if (!where_.home.empty()) {
      roots.emplace_back(where_.home / ".steam" / "steam", "Steam");
    }
    if (!where_.dataHome.empty()) {
      roots.emplace_back(where_.dataHome / "Steam", "Steam");
    }
    if (!where_.home.empty()) {
      roots.emplace_back(where_.home / ".var/app/com.valvesoftware.Steam/.local/share/Steam",
                         "Steam (Flatpak)");
    }
    for (const auto& [root, place] : roots) {
      considerEach(root / "steamapps" / "compatdata", place, "pfx");
    }
    for (const auto& [root, place] : roots) {
      const auto vdf = readSmallFile(root / "steamapps" / "libraryfolders.vdf", kSmallFileLimit);
      if (!vdf) {
        continue;
      }
      // A file may name a library any number of times (a damaged or crafted one, thousands):
      // each is listed once, and no more libraries are taken from one file than Steam shows.
      std::set<std::string> libraries;
      for (const std::string& library : steamLibraryPaths(*vdf)) {
        if (libraries.size() == kMaxSteamLibraries) {
          break;
        }
        if (!libraries.insert(library).second) {
          continue;
        }
        const fs::path folder = expandHome(library);
        if (folder.is_absolute()) {
          considerEach(folder / "steamapps" / "compatdata", "Steam library " + library, "pfx");
        }
      }
    }
  }

  fs::path expandHome(const std::string& path) const {
    if (path == "~") {
      return where_.home;
    }
    if (path.rfind("~/", 0) == 0) {
      return where_.home / path.substr(2);
    }
    return fs::path(path);
  }

  // What makes two paths one folder: its device and inode (one status, where resolving the
  // whole path would look at each of its components), or on Windows its resolved path. nullopt
  // for a folder that is gone, a link loop, or no folder.
  static std::optional<std::string> folderIdentity(const fs::path& folder) {
#ifdef _WIN32
    std::error_code error;
    const fs::path real = fs::canonical(folder, error);
    if (error || !fs::is_directory(real, error)) {
      return std::nullopt;
    }
    return real.string();
#else
    struct stat status {};
    if (::stat(folder.c_str(), &status) != 0 || !S_ISDIR(status.st_mode)) {
      return std::nullopt;
    }
    return std::to_string(status.st_dev) + ":" + std::to_string(status.st_ino);
#endif
  }

  void note(const fs::path& pattern) {
    std::string text = pattern.string();
    if (std::find(searched_.begin(), searched_.end(), text) == searched_.end()) {
      searched_.push_back(std::move(text));
    }
  }

  const SearchHome& where_;
  std::vector<std::string> searched_;
  std::set<std::string> seen_;
  std::vector<PrefixCandidate> found_;
};

std::string variable(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? std::string(value) : std::string();
}

}  // namespace

SearchHome SearchHome::from(std::string_view home, std::string_view xdgDataHome,
                            std::string_view xdgConfigHome) {
  SearchHome where;
  where.home = fs::path(std::string(home));
  const auto xdg = [&](std::string_view value, const char* fallback) {
    fs::path given{std::string(value)};
    if (!value.empty() && given.is_absolute()) {
      return given;
    }
    return where.home.empty() ? fs::path() : where.home / fallback;
  };
  where.dataHome = xdg(xdgDataHome, ".local/share");
  where.configHome = xdg(xdgConfigHome, ".config");
  return where;
}

SearchHome SearchHome::fromEnvironment() {
  return from(variable("HOME"), variable("XDG_DATA_HOME"), variable("XDG_CONFIG_HOME"));
}

std::vector<PrefixCandidate> findSimulatorPrefixes(const SearchHome& where) {
  return searchSimulatorPrefixes(where).found;
}

PrefixSearch searchSimulatorPrefixes(const SearchHome& where) {
  PrefixSearch result;
  try {
    Search search(where);
    result.found = search.run();
    result.searched = search.searched();
  } catch (const std::system_error&) {
    // A name the search cannot convert (on Windows, to the narrow text of a place): the search
    // gives up, as for a place it cannot read.
    result.found.clear();
  }
  return result;
}

PrefixChoice choosePrefix(const std::optional<fs::path>& commandLinePrefix,
                          std::string_view winePrefixVariable, const SearchHome& where) {
  std::error_code error;
  if (commandLinePrefix) {
    const fs::path absolute = fs::absolute(*commandLinePrefix, error);
    return {error ? *commandLinePrefix : absolute, "--prefix"};
  }
  if (!winePrefixVariable.empty()) {
    return {fs::path(std::string(winePrefixVariable)), "WINEPREFIX"};
  }
  const auto found = findSimulatorPrefixes(where);
  if (!found.empty()) {
    const PrefixCandidate& newest = found.front();
    // A place may name a Steam library, a path the pilot's files give.
    std::string reason = "search: " + text::escapedForLine(newest.place) + ", " +
                         std::string(kSimulatorKey) + " changed " + isoUtc(newest.keyTime);
    if (found.size() > 1) {
      reason += ", newest of " + std::to_string(found.size());
    }
    return {newest.prefix, reason};
  }
  return {where.home / ".wine",
          "default: the search found no prefix holding " + std::string(kSimulatorKey)};
}

std::string prefixChoiceLine(const PrefixChoice& choice) {
  return "thermalog: Wine prefix " + text::escapedForLine(choice.prefix.string()) + " (" +
         choice.reason + ")";
}

bool isKnownTime(std::int64_t unixTime) {
  // A key's time is written by Wine from the clock; one outside the years Windows' own times
  // cover (1601 to 9999) is a damaged or crafted file, and would also overflow the calendar.
  constexpr std::int64_t kFirst = -11644473600;  // 1601-01-01T00:00:00Z
  constexpr std::int64_t kEnd = 253402300800;    // 10000-01-01T00:00:00Z
  return unixTime >= kFirst && unixTime < kEnd;
}

std::string isoUtc(std::int64_t unixTime) {
  if (!isKnownTime(unixTime)) {
    return "unknown";
  }
  // The calendar of <chrono> needs no time zone data for UTC.
  using namespace std::chrono;
  const sys_seconds time{seconds(unixTime)};
  const sys_days day = floor<days>(time);
  const year_month_day date(day);
  const hh_mm_ss clock(time - day);
  char text[64];
  std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02lld:%02lld:%02lldZ",
                static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                static_cast<unsigned>(date.day()), static_cast<long long>(clock.hours().count()),
                static_cast<long long>(clock.minutes().count()),
                static_cast<long long>(clock.seconds().count()));
  return text;
}

std::vector<std::string> steamLibraryPaths(std::string_view vdf) {
  std::vector<std::string> paths;
  int depth = 0;
  std::optional<std::string> key;  // a key waiting for its value or block
  std::size_t i = 0;
  while (i < vdf.size()) {
    const char c = vdf[i];
    if (isSpace(c)) {
      ++i;
    } else if (c == '/' && i + 1 < vdf.size() && vdf[i + 1] == '/') {
      i = vdf.find('\n', i);
      i = i == std::string_view::npos ? vdf.size() : i;
    } else if (c == '{') {
      ++depth;
      key.reset();
      ++i;
    } else if (c == '}') {
      --depth;
      key.reset();
      ++i;
    } else {
      std::string token;
      if (c == '"') {
        ++i;
        while (i < vdf.size() && vdf[i] != '"') {
          if (vdf[i] == '\\' && i + 1 < vdf.size()) {
            ++i;
          }
          token += vdf[i++];
        }
        ++i;
      } else {
        while (i < vdf.size() && !isSpace(vdf[i]) && vdf[i] != '{' && vdf[i] != '}' &&
               vdf[i] != '"') {
          token += vdf[i++];
        }
      }
      if (!key) {
        key = std::move(token);
        continue;
      }
      const bool numbered = !key->empty() && std::all_of(key->begin(), key->end(), [](char d) {
        return d >= '0' && d <= '9';
      });
      if (text::equalsIgnoringAsciiCase(*key, "path") || (depth == 1 && numbered)) {
        if (!token.empty()) {
          paths.push_back(std::move(token));
        }
      }
      key.reset();
    }
  }
  return paths;
}

std::string lutrisPrefix(std::string_view yml) {
  while (!yml.empty()) {
    const auto end = yml.find('\n');
    std::string_view line = trim(yml.substr(0, end));
    yml = end == std::string_view::npos ? std::string_view() : yml.substr(end + 1);
    if (line.rfind("prefix:", 0) != 0) {
      continue;
    }
    std::string_view value = trim(line.substr(7));
    if (!value.empty() && (value.front() == '\'' || value.front() == '"')) {
      const auto close = value.find(value.front(), 1);
      return close == std::string_view::npos ? std::string()
                                             : std::string(value.substr(1, close - 1));
    }
    if (const auto comment = value.find(" #"); comment != std::string_view::npos) {
      value = trim(value.substr(0, comment));
    }
    return std::string(value);
  }
  return {};
}

}  // namespace platform
