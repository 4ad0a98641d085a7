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
#include "text/failure.h"

namespace races {

// The races of the folder a pilot's name for one may mean, as Windows would open a file that a
// pilot types (letters compared without their case) and by the number the simulator gives a
// saved race ("157438007" for "Race 157438007 on 2026.06.10.fpl"). The first of these that finds
// any race decides: the file of exactly that name; those whose name is that name and ".fpl" (the
// extension in any letter case); the same two in any ASCII letter case; those whose race number
// is that number. Empty when none is found; more than
// one when the name is ambiguous, in the folder's order.
std::vector<RaceFile> racesNamed(const std::vector<RaceFile>& files, std::string_view wanted);

// The number in a saved race's name: the digits after a leading "Race " (any letter case), ended
// by a blank, a dot or the end of the name. Empty when the name has none.
std::string_view raceNumber(std::string_view fileName);

// What a race list row holds of its plan: its texts as the row keeps them (a long description
// only as far as the list shows it) and the CondorClub task, found in the whole description
// before the row cut it.
struct ListedSummary {
  RaceSummary summary;
  CondorClubTask link;
};

// One race as the window shows it after a click, and what the window only hints at: its length
// and the pilot's own line. The names and the standings are UTF-8 as every view shows them (see
// readRaceSummary, taskPointNames and readPilotStandings); the file name is the folder's own bytes.
struct RaceView {
  std::string file;
  std::string date;
  RaceSummary summary;
  CondorClubTask link;
  std::string url;                      // the CondorClub page when link.hasLink(), else empty
  std::vector<std::string> taskPoints;  // the names of the turnpoint panel's lines, in order
  std::optional<TaskLength> length;
  // The results file saved beside the plan, its stamp taken before it was read (to see it change
  // later), and its path as the trace names it: <Dirraces>\<name>.csv.
  std::optional<std::filesystem::path> resultsFile;
  std::optional<platform::FileStamp> resultsStamp;
  std::string resultsText;
  std::optional<text::Failure> resultsError;  // it could not be read (the table shows nothing)
  std::optional<Standings> standings;
  std::optional<std::size_t> own;  // the pilot's own line among standings->rows
  // The plan exists but cannot be read: the results were read before it and stay; the summary
  // (unless listed), the task and the link are empty.
  std::optional<text::Failure> planError;

  bool hasResults() const { return resultsFile.has_value(); }

  // "3/25" when the pilot has a line, else empty.
  std::string place() const;
  // The leg flown to task line `line` (0 take-off, 1 start, ... the arrival last), in metres;
  // none for the take-off and the start, or when the length is unknown.
  std::optional<double> legTo(std::size_t line) const;
};

// Reads the race whose flight plan is `flightPlan` (named `fileName` in the race folder
// `dirraces`): its results first, then its plan. `listed`: what its row in the list holds, which
// the window shows rather than the plan read again; none to read the texts and the CondorClub task
// from the plan.
RaceView viewRace(const std::filesystem::path& flightPlan, std::string_view fileName,
                  std::string_view dirraces, const PilotNames& pilot,
                  const std::optional<ListedSummary>& listed = std::nullopt);

}  // namespace races
