// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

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
// writes on this host, found below the user's Condor3 folder mapped once: the pilot's flight
// itself for the default flight, the race's file (its name's own bytes) in the FlightPlans folder
// otherwise. No target when nothing may be written: no destination, or pilot names holding a
// path separator, which would lead the copy out of the pilot's folder; `refusal` then says why.
struct CopyPlan {
  std::string destination;
  std::optional<std::filesystem::path> target;
  std::string refusal;
};

CopyPlan planCopy(CopyTarget copyMode, std::string_view persoCondorDir, std::string_view secondName,
                  std::string_view firstName, std::string_view raceFileName);

// What became of a copy, and why it failed: for the pilot who asked from the command line.
struct CopyOutcome {
  bool copied = false;
  std::optional<std::filesystem::path> target;  // the file written, or the one that could not be
  std::string reason;                           // empty on success
};

// The copy of a race's flight plan `source` to the plan's target, by the rules of
// platform::copyHostFile (a temporary file renamed over the target). The reason is looked for
// after a failure only, so it never changes what is copied.
CopyOutcome copyFlightPlan(const CopyPlan& plan, const std::filesystem::path& source);

// "succeeded"/"done" on success by mode, "failed" otherwise.
std::string copyOutcomeWord(CopyTarget copyMode, bool copied);

std::string copyQuestion(std::string_view raceFileName, std::string_view destination);
std::string copyStatus(std::string_view raceFileName, std::string_view destination,
                       std::string_view outcomeWord);
std::string copyCancelledStatus(std::string_view raceFileName, std::string_view destination);

}  // namespace races
