// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include "env/discovery.h"

#include <optional>
#include <system_error>
#include <utility>

#include "env/install_check.h"
#include "platform/environment.h"
#include "platform/paths.h"
#include "platform/registry.h"
#include "text/ini_lookup.h"

namespace env {

namespace {

using platform::RegistryKey;
using platform::RegistryRoot;

// Windows takes no path longer than this many UTF-16 units. A longer registry value names
// nothing, and carried on it would be copied, mapped, tested and traced at every step of the
// start (a 50 MB InstallDir held it for seconds).
constexpr std::size_t kLongestPath = 32767;

std::size_t utf16Units(std::string_view utf8) {
  std::size_t units = 0;
  for (const char c : utf8) {
    const auto byte = static_cast<unsigned char>(c);
    if ((byte & 0xC0) != 0x80)
      ++units;  // each character's first byte
    if (byte >= 0xF0)
      ++units;  // beyond the basic plane: a surrogate pair
  }
  return units;
}

// A value that names a folder, or a folder's name: one too long for a Windows path reads as
// missing, with a line for the trace.
// nullopt: a value already known to be too long.
std::string pathValue(std::optional<std::string> value, std::string_view name,
                      std::vector<Finding>& trace) {
  if (value && utf16Units(*value) <= kLongestPath)
    return std::move(*value);
  trace.push_back({Seen::ValueTooLong, std::string(name)});
  return {};
}

std::string readPathValue(const RegistryKey& key, std::string_view name,
                          std::vector<Finding>& trace) {
  // Three bytes of UTF-8 at most for each unit: a longer text is over the limit, and is not even
  // copied out of the registry (a value may be megabytes).
  return pathValue(key.readText(name, 3 * kLongestPath), name.empty() ? "(Default)" : name, trace);
}

Light lightFor(bool found) {
  return found ? Light::Ok : Light::Missing;
}

// Everything up to the pilot's profile; a registry value that is not text throws out of here
// and leaves `found` as far as it got.
void readRegistry(const platform::RegistrySnapshot& registry, Installation& found) {
  found.findings.push_back({Seen::LookingInRegistry, {}});
  RegistryKey key;
  if (!key.open(registry, RegistryRoot::CurrentUser, kUserCondorKey)) {
    found.registryMissing = true;
    found.findings.push_back({Seen::RegistryMissing, {}});
    return;
  }
  found.DirInstall = readPathValue(key, "InstallDir", found.findings);
  found.LastPlayer = readPathValue(key, "LastPlayer", found.findings);
  key.close();

  if (key.open(registry, RegistryRoot::LocalMachine, kCondorIconKey))
    found.DirCndr = readPathValue(key, "", found.findings);
  if (key.open(registry, RegistryRoot::LocalMachine, kMachineCondorKey))
    found.Dir64 = readPathValue(key, "InstallDir", found.findings);
  key.close();

  InstallCheck check = compareInstallPaths(found.DirInstall, found.Dir64);
  for (Finding& finding : check.findings)
    found.findings.push_back(std::move(finding));
  if (check.agree)
    found.isDirOk = Light::Ok;

  if (key.open(registry, RegistryRoot::CurrentUser, kShellFoldersKey))
    found.PersoCondorDir = userCondorFolder(readPathValue(key, "Personal", found.findings));
  else
    found.findings.push_back({Seen::PersonalFolderMissing, {}});
  key.close();

  found.pilotIniOk = lightFor(
      platform::isFile(registry.host(), pilotIniPath(found.PersoCondorDir, found.LastPlayer)));
  found.findings.push_back(
      {found.pilotFound() ? Seen::PilotFound : Seen::PilotMissing, found.LastPlayer});
}

}  // namespace

Installation findInstallation(const platform::RegistrySnapshot& registry) {
  Installation found;
  try {
    readRegistry(registry, found);
  } catch (const text::Error& e) {
    // A registry value that is not text: kept for the window to report once it has shown what
    // was read before it.
    found.error = e.failure();
  }
  return found;
}

PilotProfile readPilotProfile(const platform::Host& host, std::string_view persoCondorDir,
                              std::string_view lastPlayer) {
  const text::IniLookup ini(platform::toHostPath(host, pilotIniPath(persoCondorDir, lastPlayer)));
  return PilotProfile{
      ini.readText("pilot", "FirstName", kUnknown),
      ini.readText("pilot", "SecondName", kUnknown),
      ini.readText("pilot", "CN", kUnknown),
  };
}

StartFolder chooseStartFolder(const platform::RegistrySnapshot& registry,
                              std::string_view persoCondorDir, std::string_view dirInstall,
                              std::string_view dirSelect) {
  StartFolder start;
  start.HomeDrive =
      pathValue(platform::environmentVariable("HOMEDRIVE", registry), "HOMEDRIVE", start.findings);
  start.DirVS = documentsCondorFolder(start.HomeDrive, dirSelect);
  start.CurrentDir =
      platform::isFolder(registry.host(), persoCondorDir) ? persoCondorDir : dirInstall;
  start.Dirraces = raceResultsFolder(start.CurrentDir);
  start.raceFolder = raceFolderPath(registry.host(), start.Dirraces);
  start.racesExist = lightFor(platform::isHostFolder(start.raceFolder));
  return start;
}

WorkingFolder checkWorkingFolder(const platform::Host& host, std::string_view dirSelect) {
  WorkingFolder folder;
  const std::string flightPlans = flightPlansFolder(dirSelect);
  folder.isDirOk = lightFor(platform::isFolder(host, flightPlans));
  folder.findings.push_back(
      {folder.isDirOk == Light::Ok ? Seen::FlightPlansExists : Seen::FlightPlansAbsent,
       flightPlans});
  folder.Dirraces = raceResultsFolder(dirSelect);
  folder.raceFolder = raceFolderPath(host, folder.Dirraces);
  folder.racesExist = lightFor(platform::isHostFolder(folder.raceFolder));
  folder.findings.push_back(
      {folder.racesExist == Light::Ok ? Seen::RaceFolderExists : Seen::RaceFolderAbsent,
       folder.Dirraces});
  return folder;
}

Start discoverStart(const platform::RegistrySnapshot& registry) {
  Start start;
  start.installation = findInstallation(registry);
  const Installation& found = start.installation;
  if (found.error)
    throw text::Error(*found.error);
  if (found.pilotFound())
    start.pilot = readPilotProfile(registry.host(), found.PersoCondorDir, found.LastPlayer);
  // The window's folder field is still empty when its start chooses the folder.
  start.folder = chooseStartFolder(registry, found.PersoCondorDir, found.DirInstall, "");
  start.working = checkWorkingFolder(registry.host(), start.folder.CurrentDir);
  return start;
}

std::filesystem::path folderChooserStart(const platform::Host& host, std::string_view fieldText) {
  namespace fs = std::filesystem;
  if (!fieldText.empty()) {
    fs::path named = platform::toHostPath(host, fieldText);
    if (platform::isHostFolder(named))
      return named;
  }
#ifdef _WIN32
  return {};
#else
  const fs::path& prefix = host.winePrefix();
  if (prefix.empty())
    return {};
  for (const fs::path& start : {prefix / "drive_c", prefix}) {
    if (platform::isHostFolder(start))
      return start;
  }
  return {};
#endif
}

}  // namespace env
