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

// The same, with the user's Condor3 folder looked for on this host.
std::string copyDestination(CopyTarget copyMode, std::string_view persoCondorDir,
                            std::string_view secondName, std::string_view firstName);

// The file the copy writes, on this host: the destination itself for the default flight, the
// race's file (its name's own bytes) in the destination folder otherwise. None when nothing may be
// written: no destination, or pilot names holding a path separator, which would lead the copy out
// of the pilot's folder.
std::optional<std::filesystem::path> copyTargetPath(CopyTarget copyMode,
                                                    std::string_view destination,
                                                    std::string_view raceFileName,
                                                    std::string_view secondName,
                                                    std::string_view firstName);

// What became of a copy, and why it failed: for the pilot who asked from the command line.
struct CopyOutcome {
  bool copied = false;
  std::optional<std::filesystem::path> target;  // the file written, or the one that could not be
  std::string reason;                           // empty on success
};

// The copy of a race's flight plan `source` to the destination built by copyDestination, by the
// rules of copyTargetPath and platform::copyHostFile (a temporary file renamed over the target).
// The reason is looked for after a failure only, so it never changes what is copied.
CopyOutcome copyFlightPlan(CopyTarget copyMode, std::string_view destination,
                           const std::filesystem::path& source, std::string_view raceFileName,
                           std::string_view secondName, std::string_view firstName);

// "succeeded"/"done" on success by mode, "failed" otherwise.
std::string copyOutcomeWord(CopyTarget copyMode, bool copied);

std::string copyQuestion(std::string_view raceFileName, std::string_view destination);
std::string copyStatus(std::string_view raceFileName, std::string_view destination,
                       std::string_view outcomeWord);
std::string copyCancelledStatus(std::string_view raceFileName, std::string_view destination);

}  // namespace races
