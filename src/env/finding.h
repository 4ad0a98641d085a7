// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#pragma once

#include <string>

namespace env {

// What the start saw on its way, for the trace: a fact and the name or path it concerns. The views
// put it in words; the order of a list of them is the order the start saw them in.
enum class Seen {
  LookingInRegistry,
  RegistryMissing,  // the user's Condor3 key is not there
  ValueTooLong,     // subject: the value's name, read as missing
  PersonalFolderMissing,
  PilotFound,  // subject: LastPlayer
  PilotMissing,
  InstallPath,  // subject: DirInstall
  MachinePath,  // subject: Dir64
  InstallPathsDiffer,
  FlightPlansExists,  // subject: the FlightPlans folder
  FlightPlansAbsent,
  RaceFolderExists,  // subject: Dirraces
  RaceFolderAbsent,
};

struct Finding {
  Seen what;
  std::string subject;

  bool operator==(const Finding&) const = default;
};

}  // namespace env
