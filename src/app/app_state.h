// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#pragma once

#include <filesystem>
#include <string>

#include "races/flight_plan_copy.h"

// The one record the window's routines hand values through. Texts are UTF-8; paths keep the
// Windows form they were built in. Nothing here is saved between runs.
struct AppState {
  std::string DirInstall;
  std::string PersoCondorDir;
  std::string CurrentDir;
  std::string DirSelect;
  std::string DirCndr;
  std::string Dir64;
  std::string LastPlayer;
  std::string DirVS;
  std::string Dirraces;
  // Dirraces on this host, mapped where the folder was chosen, and the text it was mapped from:
  // a load opens this path while Dirraces still holds that text.
  std::string DirracesMapped;
  std::filesystem::path raceFolder;
  std::string FirstName;
  std::string SecondName;
  std::string CN;
  std::string HomeDrive;
  races::CopyTarget CopyMode = races::CopyTarget::None;
  std::string CcTaskId;
  bool DebugMode = false;
  bool NoLoad = false;
};
