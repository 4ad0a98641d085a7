// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "races/own_standing.h"
#include "races/race_folder.h"
#include "races/results_table.h"
#include "text/text_file.h"

namespace races {

// One race of the pilot's logbook: what its flight plan says of the task, and the pilot's own
// line of its results. Texts are valid UTF-8, decoded as the race list decodes them; a value the
// files do not give is none.
struct LogbookRow {
  std::string file;  // the file name as the list shows it
  std::string date;  // as the list shows it ("2026.06.10")
  std::string day;   // the same date as YYYY-MM-DD, empty when the name holds no date
  std::string landscape;
  std::string planeClass;
  std::string glider;  // [Plane] Name
  std::string description;
  std::optional<double> taskKm;     // as the list shows it, to a tenth
  std::optional<int> turnpoints;    // the turnpoints between start and arrival
  std::optional<int> startType;     // [GameOptions] StartType
  std::optional<double> startTime;  // [GameOptions] StartTime, the hour of the day
  // The landscape and the task's points from the start on, to the metre: the same task flown
  // again has the same key. Empty when a position is missing.
  std::string taskKey;
  bool planRead = true;  // false: the plan could not be read, its fields are empty

  std::optional<std::size_t> field;  // the standings of the results file, when it was read
  bool withYou = false;              // the pilot has a line in the results
  std::optional<int> place;          // the pilot's Rank, when it is a number
  std::optional<std::string> status;
  std::optional<double> distanceKm;
  std::optional<std::string> time;  // as the results file writes it
  std::optional<double> seconds;
  std::optional<double> speedKmh;
  std::optional<double> penalty;
  std::optional<double> score;

  bool finished() const;
};

// Every race of a race folder, in the list's order (by date, then name), and why the flight
// plans that could not be read were left without their texts.
struct Logbook {
  std::vector<LogbookRow> rows;
  std::vector<std::string> unreadable;
};

// Reads each race's flight plan and results file once.
Logbook readLogbook(const std::filesystem::path& folder, const PilotNames& pilot);

// One race of the folder, its results found through `resultsFiles`; `reason` gets why its plan
// could not be read.
LogbookRow readLogbookRow(const std::filesystem::path& folder, const RaceFile& race,
                          ResultsFinder& resultsFiles, const PilotNames& pilot,
                          std::string& reason);

// What the logbook takes of a results file: its lines, and the pilot's own line (ownStanding)
// among the standings the results table shows, its texts valid UTF-8 as readPilotStandings makes
// them.
struct OwnResultsLine {
  std::size_t lines = 0;
  std::optional<ResultsRowTexts> own;
};
OwnResultsLine readOwnResultsLine(text::TextLines lines, const PilotNames& pilot);

// "2026.06.10" (or any separator) as "2026-06-10"; empty when the text is no such date.
std::string isoDay(std::string_view date);

}  // namespace races
