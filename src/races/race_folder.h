// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/dir_scan.h"
#include "platform/host.h"

// The race folder on this host: which of its entries are races and where each race's files are.
// The folder is mapped from its Windows form once; every file of a race is then reached by
// joining the scan's own name bytes to it, so the file read is always the file listed.
namespace races {

// A saved race as the scan of its folder lists it.
struct RaceFile {
  std::string name;           // the name's bytes as the file system gives them
  platform::FileStamp stamp;  // as the scan saw it
  bool folder = false;        // a hidden or read-only folder of that name: listed, not counted
};

// A race's flight plan: the folder's host path joined with the name's bytes. Joined when a file
// is opened rather than for every entry of a scan: a path join splits the whole path again.
std::filesystem::path flightPlanPath(const std::filesystem::path& folder, std::string_view name);

// A race the list shows, as the list last read it.
struct ListedRace {
  std::string name;
  platform::FileStamp stamp;
  // false: its flight plan could not be read at that stamp (all zero: no stamp was seen)
  bool read = true;
  bool folder = false;  // listed as a folder: not counted
};

// What became of a listed folder since its races were read: entries new to the list (in the
// scan's order), listed races whose file changed (with their new scan entry), and listed races
// whose file is gone. Indexes are those of `listed`. A race that could not be read counts as
// changed, as any other, only when its stamp is no longer the one it was last seen with, or when
// it was seen with none.
struct RaceFolderChanges {
  std::vector<RaceFile> added;
  std::vector<std::pair<std::size_t, RaceFile>> changed;
  std::vector<std::size_t> removed;
  // The folder's entries that are not folders, once the changes are made: the bar's length.
  int planCount = 0;

  bool empty() const { return added.empty() && changed.empty() && removed.empty(); }
};

RaceFolderChanges compareRaceFolder(const std::vector<ListedRace>& listed,
                                    std::vector<RaceFile> now);

// compareRaceFolder for the entries of `names` alone, for a folder whose changed names are
// known: `now` holds those of them the folder lists (listNamedRaceFiles), and a named race not
// among them is gone; listed races not named stay as they are. When the names hold every entry
// that differs from the list, the changes are those compareRaceFolder gives for the whole folder.
RaceFolderChanges compareNamedRaces(const std::vector<ListedRace>& listed,
                                    const std::vector<std::string>& names,
                                    std::vector<RaceFile> now);

// Number of listed entries that are not folders: the length of the progress bar.
int countRaceFiles(const std::vector<RaceFile>& files);

// The entries a load lists, in the scan's order: every "*.fpl" entry but the plain folders (a
// set of attributes exactly 16) and the dot entries. A hidden or read-only folder of that name is
// listed, and reads as an empty flight plan.
std::vector<RaceFile> listRaceFiles(const std::filesystem::path& folder);

// listRaceFiles for the entries of these names alone, in the same order.
std::vector<RaceFile> listNamedRaceFiles(const std::filesystem::path& folder,
                                         const std::vector<std::string>& names);

// The results file saved beside a flight plan: its name with ".csv" for ".fpl", or, when no file
// has that exact name, one whose name differs from it only in ASCII letter case, as Wine finds
// it. None when the flight plan's name has no ".fpl" or no such file exists.
std::optional<std::filesystem::path> resultsFileOf(const std::filesystem::path& flightPlan);

// resultsFileOf for many flight plans of one folder: the folder's names are read once, and only
// when a plan's exact results name is missing, so a folder listed whole costs one read of its
// names rather than one per race without results.
class ResultsFinder {
 public:
  explicit ResultsFinder(std::filesystem::path folder);
  std::optional<std::filesystem::path> of(const std::filesystem::path& flightPlan);

 private:
  std::filesystem::path folder_;
  // Each name folded to ASCII lower case, to its first entry in the folder's order.
  std::optional<std::unordered_map<std::string, std::filesystem::path>> byFoldedName_;
};

// <dirInstall>\Landscapes\<landscape>, and whether the landscape is installed: its name names one
// folder inside Landscapes (platform::isOneEntryName) and that folder exists on the host.
std::string landscapeFolder(std::string_view dirInstall, std::string_view landscape);
bool landscapeInstalled(const platform::Host& host, std::string_view dirInstall,
                        std::string_view landscape);

}  // namespace races
