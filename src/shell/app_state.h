// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#pragma once

#include <filesystem>
#include <string>
#include <utility>

#include "env/simulator_places.h"
#include "platform/host.h"
#include "races/flight_plan_copy.h"

// The one record the program's routines hand values through, whichever window shows them. Texts are
// UTF-8; paths keep the Windows form they were built in. Nothing here is saved between runs.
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
  races::CopyTarget CopyMode = races::CopyTarget::None;
  std::string CcTaskId;
  std::string CcUrl;  // the CondorClub page of CcTaskId, as the race view gave it
  bool DebugMode = false;
  bool NoLoad = false;
  // Whose registry and drives the routines read: chosen once where the program starts.
  platform::Host host;

  // Dirraces with its host path, mapped where the folder is chosen.
  void setDirraces(std::string text, std::filesystem::path host) {
    Dirraces = std::move(text);
    mappedDirraces_ = Dirraces;
    raceFolder_ = std::move(host);
  }
  // The host path of Dirraces: as mapped where it was chosen, unless Dirraces was set since.
  std::filesystem::path raceFolder() const {
    return mappedDirraces_ == Dirraces && !raceFolder_.empty()
               ? raceFolder_
               : env::raceFolderPath(host, Dirraces);
  }

 private:
  std::string mappedDirraces_;
  std::filesystem::path raceFolder_;
};
