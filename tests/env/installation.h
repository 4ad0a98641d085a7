// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#pragma once

// A simulator installed in a fake Wine prefix, for the discovery tests with and without a window.

#include <optional>
#include <string>

#include "support/wine_prefix.h"

namespace env_test {

inline const std::string kInstallDir = "C:\\Program Files (x86)\\Condor3";

// A simulator as its installer and a first flight leave it: both installation keys, the icon key,
// the user profile with its Condor3 folder (FlightPlans, RaceResults) and the pilot's profile.
// An absent optional leaves that value or file out.
struct Installation {
  bool userProfile = true;  // Shell Folders and Volatile Environment, as Wine makes them
  std::optional<std::string> userInstallDir = kInstallDir;
  bool machineKey = true;
  std::optional<std::string> machineInstallDir = kInstallDir;
  bool iconIn32BitClasses = false;  // where a 32-bit installer's class keys land in Wine
  std::string lastPlayer = "Jan";
  bool userFolder = true;
  std::optional<std::string> pilotIni =
      std::string("[pilot]\r\nFirstName=Jan\r\nSecondName=Flyer\r\nCN=JF\r\n");
};

inline std::string userFolder(const testing_support::FakeWinePrefix& prefix) {
  return prefix.documentsText() + "\\Condor3";
}

inline void install(testing_support::FakeWinePrefix& prefix, const Installation& setup = {}) {
  if (setup.userProfile)
    prefix.makeUserProfile();
  prefix.set(testing_support::Hive::User, "Software\\Condor3", "LastPlayer", setup.lastPlayer);
  if (setup.userInstallDir)
    prefix.set(testing_support::Hive::User, "Software\\Condor3", "InstallDir",
               *setup.userInstallDir);
  prefix.set(testing_support::Hive::Machine,
             setup.iconIn32BitClasses ? "Software\\Classes\\Wow6432Node\\Cndr3\\DefaultIcon"
                                      : "Software\\Classes\\Cndr3\\DefaultIcon",
             "", kInstallDir + "\\Condor.exe,0");
  if (setup.machineKey)
    prefix.set(testing_support::Hive::Machine, "Software\\Wow6432Node\\Condor3", "Version",
               "3.0.6");
  if (setup.machineKey && setup.machineInstallDir)
    prefix.set(testing_support::Hive::Machine, "Software\\Wow6432Node\\Condor3", "InstallDir",
               *setup.machineInstallDir);
  prefix.makeFolder(kInstallDir + "\\Landscapes\\Slovenia3");
  if (setup.userFolder) {
    prefix.makeFolder(userFolder(prefix) + "\\FlightPlans");
    prefix.makeFolder(userFolder(prefix) + "\\RaceResults");
  }
  if (setup.userFolder && setup.pilotIni) {
    prefix.writeFile(userFolder(prefix) + "\\Pilots\\" + setup.lastPlayer + "\\pilot.ini",
                     *setup.pilotIni);
  }
}

}  // namespace env_test
