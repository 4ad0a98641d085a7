// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#pragma once

// Cases of discovery shared by the tests of its rules and the tests of the window that applies
// them, so that both read the same registry and expect the same outcome. The rules run every
// case; the window runs a few by name, as what it does with an outcome is the same for all.

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "installation.h"

namespace env_test {

// One case of a table, by its name.
template <typename Case>
Case caseNamed(const std::vector<Case>& cases, std::string_view name) {
  for (const Case& c : cases) {
    if (name == c.name)
      return c;
  }
  throw std::invalid_argument("no discovery case named " + std::string(name));
}

// The per-user and machine-wide installation paths compared.
struct InstallCase {
  const char* name;
  Installation setup;
  std::string dirInstall;
  std::string dir64;
  bool agree;  // the IsDirOK light shows Ok
  std::vector<std::string> comparisonLines;
};

inline std::vector<InstallCase> installCases() {
  const std::string I = kInstallDir;
  const std::string lower = "C:\\program files (x86)\\condor3";
  const std::string differ = "DirInstall et Dir64 diff\u00e9rents";
  return {
      {"same text", {}, I, I, true, {"DirInstall " + I, "Dir64 " + I}},
      {"letter case differs",
       {.machineInstallDir = lower},
       I,
       lower,
       false,
       {differ, "Dir64 " + lower, "DirInstall " + I, "Dir64 " + lower}},
      {"trailing backslash differs",
       {.machineInstallDir = I + "\\"},
       I,
       I + "\\",
       false,
       {differ, "Dir64 " + I + "\\", "DirInstall " + I, "Dir64 " + I + "\\"}},
      {"machine-wide key absent",
       {.machineKey = false},
       I,
       "---",
       false,
       {differ, "Dir64 ---", "DirInstall " + I, "Dir64 ---"}},
      {"user value is the text ---", {.userInstallDir = "---"}, "---", I, false, {}},
      {"both values absent, both keys there",
       {.userInstallDir = std::nullopt, .machineInstallDir = std::nullopt},
       "",
       "",
       true,
       {"DirInstall ", "Dir64 "}},
  };
}

// A registry value that is not text, met at each step of the reading: what had been read when
// discovery stopped.
struct NonTextCase {
  const char* name;
  bool user;  // in user.reg, else system.reg
  const char* key;
  const char* value;
  std::string dirInstall;
  std::string dir64;
  std::string persoCondorDir;
};

inline std::vector<NonTextCase> nonTextCases() {
  return {
      {"user InstallDir", true, "Software\\Condor3", "InstallDir", "---", "---", ""},
      {"user LastPlayer", true, "Software\\Condor3", "LastPlayer", kInstallDir, "---", ""},
      {"icon default value", false, "Software\\Classes\\Cndr3\\DefaultIcon", "", kInstallDir, "---",
       ""},
      {"machine-wide InstallDir", false, "Software\\Wow6432Node\\Condor3", "InstallDir",
       kInstallDir, "---", ""},
      {"shell folder Personal", true,
       "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders", "Personal",
       kInstallDir, kInstallDir, ""},
  };
}

inline void installWithNonText(testing_support::FakeWinePrefix& prefix, const NonTextCase& c) {
  install(prefix);
  if (c.user) {
    prefix.set(testing_support::Hive::User, c.key, c.value, testing_support::RegValue::dword(1));
  } else {
    prefix.set(testing_support::Hive::Machine, c.key, c.value, testing_support::RegValue::dword(1));
  }
}

// A simulator installed for the machine whose user key was never written, the user folder there;
// with `racesBesideTheProgram`, a relative "---\RaceResults" exists in the current folder.
inline void installWithoutUserKey(testing_support::FakeWinePrefix& prefix,
                                  bool racesBesideTheProgram) {
  prefix.makeUserProfile();
  prefix.set(testing_support::Hive::Machine, "Software\\Classes\\Cndr3\\DefaultIcon", "",
             "C:\\Condor3\\C.exe,0");
  prefix.set(testing_support::Hive::Machine, "Software\\Wow6432Node\\Condor3", "InstallDir",
             "C:\\Condor3");
  prefix.makeFolder(userFolder(prefix) + "\\RaceResults");
  std::filesystem::remove_all(std::filesystem::current_path() / "---");
  if (racesBesideTheProgram)
    std::filesystem::create_directories(std::filesystem::current_path() / "---" / "RaceResults");
}

}  // namespace env_test
