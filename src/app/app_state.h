// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#pragma once

#include <cstdint>
#include <string>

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
  std::string FirstName;
  std::string SecondName;
  std::string CN;
  std::string HomeDrive;
  std::int32_t CopyMode = 0;  // 1 default flight, 2 user flight plans
  std::string CcTaskId;
  bool DebugMode = false;
  bool NoLoad = false;
};
