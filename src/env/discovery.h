// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "env/finding.h"
#include "env/simulator_places.h"
#include "platform/host.h"
#include "text/failure.h"

namespace platform {
class RegistrySnapshot;
}

// Where the simulator and the pilot are, read from the registry, the environment and the file
// system. Each function returns what it found with the trace lines and lights to show, so the
// window only applies them.
namespace env {

// What an indicator light shows; the numbers are the window's `indicatorState`.
enum class Light { Blank = -1, Ok = 0, Missing = 1 };

// The installation and the user folder as the registry gives them, and whether the pilot's
// profile is there to be read next. A value that names a folder or the pilot and is longer than
// a Windows path can be (32,767 characters) reads as missing, with a finding saying so.
struct Installation {
  std::string DirInstall = kUnknown;
  std::string DirCndr = kUnknown;
  std::string Dir64 = kUnknown;
  std::string LastPlayer;
  std::string PersoCondorDir;
  Light isDirOk = Light::Missing;
  Light pilotIniOk = Light::Blank;  // blank: the pilot was not looked for
  bool registryMissing = false;     // the status bar says so, after the time stamp
  std::vector<Finding> findings;
  // A registry value of a kind that is not text ends the reading where it was met. What was
  // read and traced before it is kept, so that the window shows it before reporting the error.
  std::optional<text::Failure> error;

  // The profile exists: read it before choosing the start folder.
  bool pilotFound() const { return pilotIniOk == Light::Ok; }
};

// The paths it tests are mapped on the snapshot's host.
Installation findInstallation(const platform::RegistrySnapshot& registry);

// The pilot's names from <PersoCondorDir>\Pilots\<LastPlayer>\pilot.ini, "---" for a missing
// key. A profile that exists but cannot be read throws, naming it.
struct PilotProfile {
  std::string FirstName;
  std::string SecondName;
  std::string CN;
};

PilotProfile readPilotProfile(const platform::Host& host, std::string_view persoCondorDir,
                              std::string_view lastPlayer);

// The folder the window starts on: the user's Condor3 folder when it exists on the snapshot's
// host, else the installation folder.
struct StartFolder {
  std::string HomeDrive;
  std::string DirVS;
  std::string CurrentDir;
  std::string Dirraces;
  std::filesystem::path raceFolder;  // Dirraces on this host
  Light racesExist = Light::Missing;
  std::vector<Finding> findings;  // only for a HOMEDRIVE too long to be a path
};

StartFolder chooseStartFolder(const platform::RegistrySnapshot& registry,
                              std::string_view persoCondorDir, std::string_view dirInstall,
                              std::string_view dirSelect);

// The sub-folders of a working folder the program uses. The findings come in the order they
// are traced: FlightPlans first, then RaceResults.
struct WorkingFolder {
  Light isDirOk = Light::Missing;
  Light racesExist = Light::Missing;
  std::string Dirraces;              // always <dirSelect>\RaceResults, whether it exists or not
  std::filesystem::path raceFolder;  // Dirraces on this host
  std::vector<Finding> findings;
};

WorkingFolder checkWorkingFolder(const platform::Host& host, std::string_view dirSelect);

// The start as a whole, for a caller that has no window to show it step by step (the command
// line): the installation, the pilot's profile when it is there, the start folder and the check
// of its sub-folders, in the window's order. The window runs the same steps itself, showing each
// one's result before the next.
struct Start {
  Installation installation;
  std::optional<PilotProfile> pilot;
  StartFolder folder;
  WorkingFolder working;

  bool hasRaceFolder() const { return working.racesExist == Light::Ok; }
};

// All of it on the snapshot's host. Throws text::Error where the window's start would end in its
// error report: a registry value that is not text, or a pilot's profile that exists but cannot be
// read.
Start discoverStart(const platform::RegistrySnapshot& registry);

// Where the folder chooser opens: the folder the field names when there is one, else (Linux) the
// drive C: of the host's prefix, else the prefix itself; empty when none of them is a folder.
std::filesystem::path folderChooserStart(const platform::Host& host, std::string_view fieldText);

}  // namespace env
