// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include "races/race_folder.h"

#include <algorithm>
#include <string_view>
#include <system_error>
#include <unordered_map>

#include "platform/entry_name.h"
#include "platform/paths.h"
#include "races/results_table.h"
#include "text/ascii.h"

namespace races {

namespace fs = std::filesystem;

namespace {

// Lists the flight plans of a race folder, works out what changed since an earlier listing, and
// finds the results file that belongs to a plan. A fresh list from listRaceFiles goes into
// compareRaceFolder together with the rows already held, and comes back as added, changed and
// removed entries. ResultsFinder serves lookups in one folder and keeps an index of its names
// between calls. The landscape functions stand apart and only build and test a path.
constexpr std::string_view kFlightPlans = "*.fpl";

std::vector<RaceFile> raceFilesOf(std::vector<platform::DirEntry> entries) {
  std::vector<RaceFile> files;
  files.reserve(entries.size());
  for (platform::DirEntry& entry : entries) {
    if (entry.attributes == platform::kAttributeFolder)
      continue;
    const bool folder = (entry.attributes & platform::kAttributeFolder) != 0;
    files.push_back(RaceFile{std::move(entry.name), entry.stamp, folder});
  }
  return files;
}

}  // namespace

fs::path flightPlanPath(const fs::path& folder, std::string_view name) {
  return folder / platform::hostName(name);
}

int countRaceFiles(const std::vector<RaceFile>& files) {
  return static_cast<int>(
      std::count_if(files.begin(), files.end(), [](const RaceFile& file) { return !file.folder; }));
}

std::vector<RaceFile> listRaceFiles(const fs::path& folder) {
  return raceFilesOf(platform::scanFolder(folder, kFlightPlans));
}

std::vector<RaceFile> listNamedRaceFiles(const fs::path& folder,
                                         const std::vector<std::string>& names) {
  return raceFilesOf(platform::scanFolderEntries(folder, names, kFlightPlans));
}

namespace {

// Each listed name to the first row that holds it.
std::unordered_map<std::string_view, std::size_t> firstRowOfEachName(
    const std::vector<ListedRace>& listed) {
  std::unordered_map<std::string_view, std::size_t> byName;
  byName.reserve(listed.size());
  for (std::size_t i = 0; i < listed.size(); ++i)
    byName.emplace(listed[i].name, i);
  return byName;
}

}  // namespace

RaceFolderChanges compareRaceFolder(const std::vector<ListedRace>& listed,
                                    std::vector<RaceFile> now) {
  // The whole folder is the case where every name, listed or new, is named.
  std::vector<std::string> names;
  names.reserve(listed.size() + now.size());
  for (const ListedRace& race : listed)
    names.push_back(race.name);
  for (const RaceFile& file : now)
    names.push_back(file.name);
  return compareNamedRaces(listed, names, std::move(now));
}

RaceFolderChanges compareNamedRaces(const std::vector<ListedRace>& listed,
                                    const std::vector<std::string>& names,
                                    std::vector<RaceFile> now) {
  const std::unordered_map<std::string_view, std::size_t> byName = firstRowOfEachName(listed);
  RaceFolderChanges changes;
  // Each entry of the folder is listed once, through the first row of its name: the bar counts
  // those rows that are no folders, as they stand once the changes are made.
  std::vector<bool> counted(listed.size(), false);
  for (const auto& [name, index] : byName)
    counted[index] = !listed[index].folder;
  std::vector<bool> present(listed.size(), false);
  for (RaceFile& file : now) {
    const auto found = byName.find(file.name);
    if (found == byName.end()) {
      changes.planCount += file.folder ? 0 : 1;
      changes.added.push_back(std::move(file));
      continue;
    }
    const std::size_t index = found->second;
    present[index] = true;
    counted[index] = !file.folder;
    // A race that could not be read is read again only once its file is another, or written
    // again: a link to an endless file would otherwise be read whole at every change. Without a
    // stamp seen, nothing tells that it changed, so it is read again.
    const ListedRace& race = listed[index];
    if (race.stamp != file.stamp || (!race.read && race.stamp == platform::FileStamp{}))
      changes.changed.emplace_back(index, std::move(file));
  }
  std::vector<std::string_view> gone(names.begin(), names.end());
  std::sort(gone.begin(), gone.end());
  gone.erase(std::unique(gone.begin(), gone.end()), gone.end());
  for (const std::string_view name : gone) {
    const auto found = byName.find(name);
    if (found != byName.end() && !present[found->second]) {
      counted[found->second] = false;
      changes.removed.push_back(found->second);
    }
  }
  std::sort(changes.removed.begin(), changes.removed.end());
  changes.planCount += static_cast<int>(std::count(counted.begin(), counted.end(), true));
  return changes;
}

std::optional<fs::path> resultsFileOf(const fs::path& flightPlan) {
  // The finder lives for this call only, so its index is never reused. To look up many plans of
  // one folder, keep one ResultsFinder.
  return ResultsFinder(flightPlan.parent_path()).of(flightPlan);
}

ResultsFinder::ResultsFinder(fs::path folder) : folder_(std::move(folder)) {}

std::optional<fs::path> ResultsFinder::of(const fs::path& flightPlan) {
  const std::string name = resultsPathFor(platform::nameText(flightPlan.filename()));
  if (name.empty())
    return std::nullopt;
  const fs::path exact = folder_ / platform::hostName(name);
  std::error_code error;
  // symlink_status does not follow links, so a dangling link counts as present. Whatever bears the
  // exact name settles the answer, without a search for other spellings.
  if (fs::exists(fs::symlink_status(exact, error)))
    return platform::isHostFile(exact) ? std::optional(exact) : std::nullopt;
  // The folder is read once, when an exact name is first missing. Files added later are found by
  // exact name but not through this index.
  if (!byFoldedName_) {
    byFoldedName_.emplace();
    for (fs::directory_iterator it(folder_, error), end; !error && it != end; it.increment(error))
      byFoldedName_->emplace(text::foldedAscii(platform::nameText(it->path().filename())),
                             it->path());
  }
  const auto found = byFoldedName_->find(text::foldedAscii(name));
  // The index may be older than the folder, so the entry is checked on disk again.
  if (found == byFoldedName_->end() || !platform::isHostFile(found->second))
    return std::nullopt;
  return found->second;
}

// "C:\Condor3" and "Alps" give "C:\Condor3\Landscapes\Alps".
std::string landscapeFolder(std::string_view dirInstall, std::string_view landscape) {
  std::string folder(dirInstall);
  folder += "\\Landscapes\\";
  folder += landscape;
  return folder;
}

bool landscapeInstalled(const platform::Host& host, std::string_view dirInstall,
                        std::string_view landscape) {
  // The simulator looks for the landscape in a folder of that name inside Landscapes: a name that
  // is no single entry there tests the Landscapes folder itself, one above it or another one.
  if (!platform::isOneEntryName(landscape))
    return false;
  return platform::isFolder(host, landscapeFolder(dirInstall, landscape));
}

}  // namespace races
