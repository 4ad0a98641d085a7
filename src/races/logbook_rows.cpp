// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include "races/logbook_rows.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <stdexcept>
#include <tuple>
#include <utility>

#include "env/simulator_places.h"
#include "races/race_list.h"
#include "races/results_table.h"
#include "races/standing_numbers.h"
#include "races/task_length.h"
#include "races/task_points.h"
#include "text/ascii.h"
#include "text/ini_lookup.h"
#include "text/results_line.h"
#include "text/text_file.h"
#include "text/utf8.h"
#include "text/windows1252.h"

namespace races {

namespace {

// Builds the pilot's logbook from a race folder. readLogbook lists the races and has
// readLogbookRow fill a row for each, first from the flight plan and then from the results file,
// before sorting the rows. A std::runtime_error from either file does not stop the others: for a
// plan it is noted in the row and in the list of reasons, for results the row just stays without
// them. One ResultsFinder serves the whole folder.
bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

// Expects digits only, and few enough for an int; isoDay checks them first and passes at most
// four. "2026" grows as 2, 20, 202, 2026.
int digitsValue(std::string_view digits) {
  int value = 0;
  for (const char c : digits)
    value = value * 10 + (c - '0');
  return value;
}

std::optional<int> wholeValue(std::string_view text) {
  const std::optional<double> number = decimalNumber(text);
  // The range is checked before the cast, because converting a double that does not fit an int is
  // undefined. 3.0 gives 3, while 3.5 gives none.
  if (!number || *number != std::trunc(*number) || std::fabs(*number) > 1e9)
    return std::nullopt;
  return static_cast<int>(*number);
}

// The landscape and the points from the start to the arrival, each rounded to the metre: a task
// saved again by the simulator writes the same positions, perhaps in their last digits apart.
std::string taskKeyOf(const text::IniLookup& plan, const std::string& landscape) {
  const std::optional<std::vector<std::string>> values =
      taskPointValues(plan, {"TPPosX", "TPPosY"});
  if (!values)
    return {};
  std::string key = landscape;
  for (const std::string& value : *values) {
    const std::optional<double> position = decimalNumber(value);
    // One position that is not a number empties the whole key, since a partial key could match a
    // different task.
    if (!position)
      return {};
    key += ' ';
    // Positions 1234.4 and 1234.41 both become 1234, so they give the same key.
    key += std::to_string(std::llround(*position));
  }
  return key;
}

void readPlan(const text::IniLookup& plan, LogbookRow& row) {
  RaceSummary summary = readRaceSummary(plan);
  row.landscape = std::move(summary.landscape);
  row.planeClass = std::move(summary.planeClass);
  row.description = std::move(summary.description);
  row.glider = text::utf8OrWindows1252(plan.readText("Plane", "Name", env::kUnknown));
  if (const std::optional<TaskLength> length = taskLength(plan))
    row.taskKm = kilometresShown(length->metres());
  // A task of 5 points counts as 2 turnpoints.
  if (const std::optional<int> count = taskPointCount(plan))
    row.turnpoints = *count - 3;
  row.startType = wholeValue(plan.readText("GameOptions", "StartType", ""));
  row.startTime = decimalNumber(plan.readText("GameOptions", "StartTime", ""));
  // The key starts with row.landscape, so this must come after the landscape is set above.
  row.taskKey = taskKeyOf(plan, row.landscape);
}

}  // namespace

OwnResultsLine readOwnResultsLine(text::TextLines lines, const PilotNames& pilot) {
  OwnResultsLine read;
  read.lines = lines.count();
  // Most lines need not be cut into fields, which is most of the time of a logbook of thousands
  // of races.
  const OwnLineFilter filter(pilot);
  // When the filter can match nothing, the count of lines is all there is to give.
  if (filter.none())
    return read;
  // A line of the pilot beyond the shown standings is not found, so the logbook agrees with the
  // results table.
  const std::size_t shown = std::min(standingsIn(read.lines), kShownStandings);
  std::vector<ResultsRowTexts> candidates;
  std::string_view line;
  lines.next(line);  // the header
  for (std::size_t i = 0; i < shown && lines.next(line); ++i) {
    // The filter only discards lines; ownStanding makes the real choice among those that are left,
    // on their separate fields.
    if (filter.mayHold(line))
      candidates.push_back(ResultsRow(text::SplitResultsLine(line, kResultsFields)));
  }
  const std::optional<std::size_t> own = ownStanding(candidates, pilot);
  if (!own)
    return read;
  // The index counts candidates, not lines of the file.
  read.own = std::move(candidates[*own]);
  // Decoding waits until the line is chosen, so ownStanding compares the texts as the file holds
  // them and only one line is converted.
  for (std::string& cell : *read.own) {
    if (!text::isValidUtf8(cell))
      cell = text::decodedUtf8(cell);
  }
  return read;
}

namespace {

void readResults(const std::filesystem::path& results, const PilotNames& pilot, LogbookRow& row) {
  OwnResultsLine read;
  try {
    read = readOwnResultsLine(text::TextLines(text::readFileBytes(results)), pilot);
  } catch (const std::runtime_error&) {
    return;  // an unreadable results file: as a race without results
  }
  // Set even when the pilot has no line; withYou then stays false.
  row.field = standingsIn(read.lines);
  if (!read.own)
    return;
  const ResultsRowTexts& own = *read.own;
  const StandingNumbers numbers = standingNumbers(own);
  row.withYou = true;
  // The place is read from the rank's text and must be a whole number, otherwise it stays none.
  if (numbers.rank)
    row.place = wholeValue(own[0]);
  row.status = own[1];
  row.distanceKm = numbers.distanceKm;
  row.time = own[7];
  row.seconds = numbers.seconds;
  row.speedKmh = numbers.speedKmh;
  row.penalty = numbers.penalty;
  row.score = numbers.score;
}

}  // namespace

bool LogbookRow::finished() const {
  return status && text::equalsIgnoringAsciiCase(*status, "Finished");
}

std::string isoDay(std::string_view date) {
  // The length test comes first, as the fixed positions below rely on it. The separator may be any
  // character but a digit, the same both times: "2026.06-10" is refused.
  if (date.size() != 10 || isDigit(date[4]) || date[7] != date[4])
    return {};
  for (const std::size_t at : {0, 1, 2, 3, 5, 6, 8, 9}) {
    if (!isDigit(date[at]))
      return {};
  }
  const std::chrono::year_month_day day{std::chrono::year(digitsValue(date.substr(0, 4))),
                                        std::chrono::month(digitsValue(date.substr(5, 2))),
                                        std::chrono::day(digitsValue(date.substr(8, 2)))};
  // Catches dates of the right shape that do not exist, such as 2026.02.30.
  if (!day.ok())
    return {};
  std::string iso(date);
  iso[4] = '-';
  iso[7] = '-';
  return iso;
}

LogbookRow readLogbookRow(const std::filesystem::path& folder, const RaceFile& race,
                          ResultsFinder& resultsFiles, const PilotNames& pilot,
                          std::string& reason) {
  LogbookRow row;
  row.file = text::decodedUtf8(race.name);
  row.date = text::decodedUtf8(raceDateText(race.name));
  row.day = isoDay(row.date);
  const std::filesystem::path flightPlan = flightPlanPath(folder, race.name);
  try {
    readPlan(text::IniLookup(flightPlan), row);
  } catch (const std::runtime_error& e) {
    row.planRead = false;
    reason = e.what();
  }
  // The results are looked for even when the plan could not be read.
  if (const std::optional<std::filesystem::path> results = resultsFiles.of(flightPlan))
    readResults(*results, pilot, row);
  return row;
}

Logbook readLogbook(const std::filesystem::path& folder, const PilotNames& pilot) {
  const std::vector<RaceFile> files = listRaceFiles(folder);
  ResultsFinder resultsFiles(folder);
  Logbook logbook;
  logbook.rows.reserve(files.size());
  for (const RaceFile& file : files) {
    // A fresh text for each race, so that one failure is not reported again for the next.
    std::string reason;
    logbook.rows.push_back(readLogbookRow(folder, file, resultsFiles, pilot, reason));
    if (!reason.empty())
      logbook.unreadable.push_back(std::move(reason));
  }
  // Only the rows are sorted; the reasons keep the order in which the files were listed.
  std::stable_sort(logbook.rows.begin(), logbook.rows.end(),
                   [](const LogbookRow& a, const LogbookRow& b) {
                     return std::tie(a.date, a.file) < std::tie(b.date, b.file);
                   });
  return logbook;
}

}  // namespace races
