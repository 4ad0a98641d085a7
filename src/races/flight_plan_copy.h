// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/host.h"

namespace races {

// Where a saved race's flight plan can be copied to fly it again.
enum class CopyTarget {
  None = 0,             // no destination chosen yet
  DefaultFlight = 1,    // the pilot's own Flightplan.fpl
  UserFlightPlans = 2,  // the user's FlightPlans folder, under the race's own name
};

// The destination as the pilot sees it in the question and the status bar: the pilot's
// "...\Pilots\<SecondName>_<FirstName>\Flightplan.fpl" or the "...\FlightPlans\" folder. Empty when
// the user's Condor3 folder does not exist (`userFolderExists`) or the mode is None.
std::string copyDestination(CopyTarget copyMode, std::string_view persoCondorDir,
                            bool userFolderExists, std::string_view secondName,
                            std::string_view firstName);

// Where the copy of one race goes: the destination as the pilot sees it, and the file the copy
// writes on the host, found below the user's Condor3 folder mapped once: the pilot's flight
// itself for the default flight, the race's file (its name's own bytes) in the FlightPlans folder
// otherwise. No target when nothing may be written: no destination, or pilot names holding a
// path separator, which would lead the copy out of the pilot's folder; `refusal` then says why.
// Why a copy is refused or failed, as a fact the views put in their own words.
enum class CopyProblem {
  None,
  NoUserFolder,      // the user's Condor3 folder does not exist
  NamesLeavePilots,  // the pilot's names hold a path separator
  SourceGone,        // the race's flight plan is gone or is not a file
  NoFolder,          // the target's folder does not exist
  TargetNotFile,
  TargetReadOnly,
  Unreadable,  // none of the above: the file could not be read or written
};

struct CopyPlan {
  std::string destination;
  std::optional<std::filesystem::path> target;
  CopyProblem refusal = CopyProblem::None;
};

CopyPlan planCopy(const platform::Host& host, CopyTarget copyMode, std::string_view persoCondorDir,
                  std::string_view secondName, std::string_view firstName,
                  std::string_view raceFileName);

// What became of a copy, and why it failed: for the pilot who asked from the command line.
struct CopyOutcome {
  bool copied = false;
  std::optional<std::filesystem::path> target;  // the file written, or the one that could not be
  CopyProblem reason = CopyProblem::None;       // None on success
};

// The copy of a race's flight plan `source` to the plan's target, by the rules of
// platform::copyHostFile (a temporary file renamed over the target). The reason is looked for
// after a failure only, so it never changes what is copied.
CopyOutcome copyFlightPlan(const CopyPlan& plan, const std::filesystem::path& source);

}  // namespace races
