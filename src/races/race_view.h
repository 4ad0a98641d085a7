// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "races/own_standing.h"
#include "races/race_folder.h"
#include "races/race_list.h"
#include "races/results_table.h"
#include "races/task_details.h"
#include "races/task_length.h"

namespace races {

// The race of the folder a pilot names: the listed file of exactly that name, else the one whose
// name is that name and ".fpl" (the extension in any letter case). None when there is neither.
std::optional<RaceFile> findRace(const std::vector<RaceFile>& files, std::string_view wanted);

// One race as the window shows it after a click, and what the window only hints at: its length
// and the pilot's own line. Texts are the files' bytes (the description converted from
// Windows-1252, as the list shows it).
struct RaceView {
  std::string file;
  std::string date;
  RaceSummary summary;
  std::string landscapeFolder;  // <DirInstall>\Landscapes\<landscape>
  bool landscapeInstalled = false;
  CondorClubTask link;
  std::string url;                // the CondorClub page when link.hasLink(), else empty
  std::vector<std::string> task;  // the turnpoint panel's lines
  std::optional<TaskLength> length;
  bool hasResults = false;   // a results file is saved beside the plan
  std::string resultsError;  // it could not be read: why (the table then shows nothing)
  std::optional<Standings> standings;
  std::optional<std::size_t> own;  // the pilot's own line among standings->rows

  // "3/25" when the pilot has a line, else empty.
  std::string place() const;
  // The leg flown to task line `line` (0 take-off, 1 start, ... the arrival last), in metres;
  // none for the take-off and the start, or when the length is unknown.
  std::optional<double> legTo(std::size_t line) const;
};

// Reads the race `file` of the race folder `folder`. Throws as text::IniLookup does when the
// flight plan exists but cannot be read.
RaceView viewRace(const std::filesystem::path& folder, const RaceFile& file,
                  std::string_view dirInstall, const PilotNames& pilot);

}  // namespace races
