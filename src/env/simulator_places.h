// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/host.h"

namespace env {

// What a text holds when nothing was found for it.
inline constexpr char kUnknown[] = "---";

// Registry keys the simulator keeps (paths from the root, read-only).
inline constexpr char kUserCondorKey[] = "\\Software\\Condor3";
inline constexpr char kCondorIconKey[] = "\\SOFTWARE\\Classes\\Cndr3\\DefaultIcon";
inline constexpr char kMachineCondorKey[] = "\\SOFTWARE\\Wow6432Node\\Condor3";
inline constexpr char kShellFoldersKey[] =
    "\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";

// Paths are joined as plain texts in the Windows form; nothing is trimmed or normalised, so a
// doubled separator stays as the pieces give it.

// The user's Condor3 folder from the shell folder value "Personal".
std::string userCondorFolder(std::string_view personal);
// <persoCondorDir>\Pilots\<lastPlayer>\pilot.ini
std::string pilotIniPath(std::string_view persoCondorDir, std::string_view lastPlayer);
// <homeDrive>\<dirSelect>\Documents\Condor3
std::string documentsCondorFolder(std::string_view homeDrive, std::string_view dirSelect);
// <folder>\RaceResults
std::string raceResultsFolder(std::string_view folder);
// <folder>\FlightPlans
std::string flightPlansFolder(std::string_view folder);

// A race folder text (`Dirraces`) as the host opens it. Mapped once where the folder is chosen;
// the scans, reads and copies of its races then join names to this path.
std::filesystem::path raceFolderPath(const platform::Host& host, std::string_view dirraces);

}  // namespace env
