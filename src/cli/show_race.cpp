// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include "cli/show_race.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "cli/command_line.h"
#include "cli/json_document.h"
#include "cli/json_map.h"
#include "cli/terminal_text.h"
#include "races/race_folder.h"
#include "races/race_view.h"
#include "races/standing_numbers.h"
#include "races/task_map.h"
#include "shell/copy_texts.h"
#include "shell/task_texts.h"
#include "shell/texts.h"
#include "text/line_escape.h"
#include "text/utf8.h"

namespace cli {

namespace {

// A text from a file as a terminal line: UTF-8 (bytes that are not, as U+FFFD), control
// characters written as escapes so that a name cannot forge a line or drive the terminal.
std::string printable(const std::string& bytes) {
  return text::escapedForLine(text::decodedUtf8(bytes), text::Backslash::Kept);
}

// A text from a file as the output shows it: UTF-8, escaped only where a terminal shows it.
std::string shown(const std::string& bytes, Output output) {
  return shownText(text::decodedUtf8(bytes), output);
}

// Characters as a terminal lays them out: one per UTF-8 sequence.
std::size_t width(const std::string& text) {
  // Skips UTF-8 continuation bytes, so "ü", two bytes long, counts as one cell. Padding by size()
  // would push the columns after such a name out of line.
  return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

// The standings' columns, named as the window names them.
constexpr shell::Text kColumns[] = {
    shell::Text::ResultColumnRank,         shell::Text::ResultColumnStatus,
    shell::Text::ResultColumnPilot,        shell::Text::ResultColumnCompetitionNumber,
    shell::Text::ResultColumnRegistration, shell::Text::ResultColumnPlane,
    shell::Text::ResultColumnDistance,     shell::Text::ResultColumnTime,
    shell::Text::ResultColumnSpeed,        shell::Text::ResultColumnPenalties,
    shell::Text::ResultColumnScore};

// One line of the report: a catalogue text with its values, as the output shows them.
void writeLine(std::ostream& out, shell::Text line,
               std::initializer_list<std::string_view> values) {
  out << shell::format(line, values) << '\n';
}

// Tells three cases apart: the race has no results, it has results that could not be read, or it
// has standings to print. The first two write one line and return, so the code below may
// dereference race.standings.
void writeStandings(const races::RaceView& race, Output output, std::ostream& out) {
  if (!race.hasResults()) {
    writeLine(out, shell::Text::ShowNoResults, {});
    return;
  }
  if (!race.standings) {
    writeLine(out, shell::Text::ShowResultsUnreadable,
              {shown(race.resultsError ? race.resultsError->text() : std::string(), output)});
    return;
  }
  writeLine(out, shell::Text::ShowStandings,
            {std::to_string(races::standingsIn(race.standings->lines))});
  // The captions are row 0 of the same table, so they take part in the width count and are padded
  // like the cells.
  std::vector<std::vector<std::string>> table;
  std::vector<std::string> captions;
  for (const shell::Text caption : kColumns)
    captions.emplace_back(shell::text(caption));
  table.push_back(std::move(captions));
  for (const races::ResultsRowTexts& row : race.standings->rows) {
    std::vector<std::string> cells;
    for (const std::string& cell : row)
      cells.push_back(shownText(cell, output));
    table.push_back(std::move(cells));
  }
  // One width per caption. A row with more cells than kColumns would write past the end.
  std::vector<std::size_t> widths(std::size(kColumns), 0);
  for (const auto& cells : table) {
    for (std::size_t c = 0; c < cells.size(); ++c)
      widths[c] = std::max(widths[c], width(cells[c]));
  }
  // The captions shift the standings down by one: with *race.own == 0 the pilot is in table row 1.
  // Other lines get two spaces, as wide as the "> " mark, to keep the columns aligned.
  for (std::size_t r = 0; r < table.size(); ++r) {
    // The pilot's own line is marked in the margin.
    std::string line = race.own && r == *race.own + 1 ? "> " : "  ";
    for (std::size_t c = 0; c < table[r].size(); ++c) {
      line += table[r][c];
      // Pads to the column's width plus a gap of two: in a column 6 wide, "LS8" is followed by 3 +
      // 2 = 5 spaces. The last cell gets none, so lines do not end in blanks.
      if (c + 1 < table[r].size())
        line += std::string(widths[c] - width(table[r][c]) + 2, ' ');
    }
    out << line << '\n';
  }
  if (race.standings->cut())
    out << "  " << races::kStandingsCut << '\n';
}

void writeText(const races::RaceView& race, bool landscapeInstalled, Output output,
               std::ostream& out) {
  // The file name, date and link go through shown, which decodes them to UTF-8 first; the
  // summary's texts go straight to shownText.
  writeLine(out, shell::Text::ShowRace, {shown(race.file, output)});
  writeLine(out, shell::Text::ShowDate, {shown(race.date, output)});
  writeLine(
      out,
      landscapeInstalled ? shell::Text::ShowLandscapeInstalled : shell::Text::ShowLandscapeMissing,
      {shownText(race.summary.landscape, output)});
  writeLine(out, shell::Text::ShowClass, {shownText(race.summary.planeClass, output)});
  writeLine(out, shell::Text::ShowDescription, {shownText(race.summary.description, output)});
  if (race.link.hasLink())
    writeLine(out, shell::Text::ShowCondorClub, {shown(race.url, output)});
  writeLine(out, shell::Text::ShowTask, {});
  const std::vector<std::string> lines = shell::taskLines(race.taskPoints);
  // The task lines and race.legTo share one index, so line i is printed with the leg that leads to
  // point i. A point without a leg is printed alone. The indent is written first because writeLine
  // ends its line itself.
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string line = shownText(lines[i], output);
    out << "  ";
    if (const std::optional<double> leg = race.legTo(i))
      writeLine(out, shell::Text::ShowLeg, {line, races::kilometresText(*leg)});
    else
      out << line << '\n';
  }
  if (race.length)
    writeLine(out, shell::Text::ShowTaskLength, {races::kilometresText(race.length->metres())});
  else
    writeLine(out, shell::Text::ShowTaskLengthUnknown, {});
  writeStandings(race, output, out);
  if (race.place().empty())
    writeLine(out, shell::Text::ShowNoPlace, {});
  else
    writeLine(out, shell::Text::ShowPlace, {shownText(race.place(), output)});
}

// A number of a standing where its text holds one, else the text itself; null when the file
// gives nothing (an empty field, or a value and its unit both missing).
JsonNode numberOrText(const std::optional<double>& number, const std::string& text) {
  if (number)
    return *number;
  // A text of spaces alone counts as empty, so a value and a unit that are both missing but still
  // joined by a space give null rather than " ".
  if (text.find_first_not_of(' ') == std::string::npos)
    return nullptr;
  return text;
}

// Both branches name JsonNode because the conditional operator needs one common type for them.
template <typename T>
JsonNode orNull(const std::optional<T>& value) {
  return value ? JsonNode(*value) : JsonNode();
}

// The indices follow the order of kColumns: 0 is the rank, 10 the score. The row must therefore
// have at least eleven cells. Where a number was read it replaces the text; the time keeps its
// text and gets its seconds as a separate entry, null when they are unknown.
JsonObject standingJson(const races::ResultsRowTexts& row) {
  const races::StandingNumbers numbers = races::standingNumbers(row);
  return {
      {"rank", numberOrText(numbers.rank, row[0])},
      {"status", row[1]},
      {"pilot", row[2]},
      {"cn", row[3]},
      {"rn", row[4]},
      {"plane", row[5]},
      {"distance_km", numberOrText(numbers.distanceKm, row[6])},
      {"time", row[7]},
      {"seconds", orNull(numbers.seconds)},
      {"speed_kmh", numberOrText(numbers.speedKmh, row[8])},
      {"penalty", numberOrText(numbers.penalty, row[9])},
      {"score", numberOrText(numbers.score, row[10])},
  };
}

// Call only when race.standings is set, as it is dereferenced unchecked; writeJson tests it first.
JsonNode standingsJson(const races::RaceView& race) {
  JsonArray standings;
  for (std::size_t r = 0; r < race.standings->rows.size(); ++r) {
    JsonObject row = standingJson(race.standings->rows[r]);
    // Compared with r directly, without the + 1 of the text table, since no caption row comes
    // first here.
    row.push_back({"yours", race.own && *race.own == r});
    standings.emplace_back(std::move(row));
  }
  return standings;
}

// Texts are put into the object as they are, not escaped for a terminal one by one; that happens
// once, on the finished document.
void writeJson(const races::RaceView& race, bool landscapeInstalled, const races::TaskMap& map,
               Output output, std::ostream& out) {
  const bool linked = race.link.hasLink();
  JsonArray task;
  const std::vector<std::string> lines = shell::taskLines(race.taskPoints);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // Points without a leg keep the entry "leg_km" with null, so the task's objects have the same
    // keys throughout.
    const std::optional<double> leg = race.legTo(i);
    task.emplace_back(JsonObject{
        {"line", lines[i]},
        {"leg_km", leg ? JsonNode(races::kilometresShown(*leg)) : JsonNode()},
    });
  }
  // Values that are not known are written as null rather than left out, so a reader finds the same
  // keys for any race. Without a link both CondorClub entries are null together, and without
  // standings so are the list and its count.
  const JsonObject object{
      {"file", race.file},
      {"date", race.date},
      {"landscape", race.summary.landscape},
      {"landscape_installed", landscapeInstalled},
      {"class", race.summary.planeClass},
      {"description", race.summary.description},
      {"condorclub_task", linked ? JsonNode(race.link.taskId) : JsonNode()},
      {"condorclub_url", linked ? JsonNode(race.url) : JsonNode()},
      {"task", std::move(task)},
      {"task_km",
       race.length ? JsonNode(races::kilometresShown(race.length->metres())) : JsonNode()},
      {"standings", race.standings ? standingsJson(race) : JsonNode()},
      {"standings_count", race.standings ? JsonNode(static_cast<std::int64_t>(
                                               races::standingsIn(race.standings->lines)))
                                         : JsonNode()},
      {"place", race.place().empty() ? JsonNode() : JsonNode(race.place())},
      {"map", mapJson(map)},
  };
  // Built in memory first because shownJson takes the whole text.
  std::ostringstream document;
  writeIndentedJson(document, object);
  out << shownJson(document.str(), output);
}

// The start, and in its race folder the race the pilot named. None when discovery stops, when
// the folder has no such race (status 1; the message names the folder searched) or when the name
// means several races (status 2, a usage error whose message lists them, so that the pilot can
// give one in full).
std::optional<races::RaceFile> namedRace(const platform::Host& host, std::string_view race,
                                         std::optional<env::Start>& start, int& status,
                                         std::ostream& err) {
  // Set first, as failed discovery and an unknown race both end with 1; only the ambiguous name
  // below changes it. On success the status stays 1 too, so callers must look at it only when no
  // race is returned.
  status = 1;
  start = discoverStart(host, err);
  if (!start)
    return std::nullopt;
  std::vector<races::RaceFile> found =
      races::racesNamed(races::listRaceFiles(start->working.raceFolder), race);
  // Exactly one match is needed. With several, none is picked for the pilot.
  if (found.size() == 1)
    return found.front();
  if (found.empty()) {
    err << "thermalog: "
        << shell::format(shell::Text::CliNoSuchRace,
                         {printable(std::string(race)), printable(start->working.Dirraces),
                          printable(start->working.raceFolder.string())})
        << '\n';
    return std::nullopt;
  }
  // Sorted by name so that the message does not depend on the order in which the folder was
  // listed.
  std::sort(found.begin(), found.end(),
            [](const races::RaceFile& a, const races::RaceFile& b) { return a.name < b.name; });
  std::string names;
  for (std::size_t i = 0; i < found.size(); ++i) {
    // The separator goes before each name but the first, so the list neither starts nor ends with
    // one.
    if (i > 0)
      names += shell::text(shell::Text::CliListSeparator);
    names += shell::format(shell::Text::CliRaceInList, {printable(found[i].name)});
  }
  err << "thermalog: "
      << shell::format(shell::Text::CliSeveralRaces,
                       {printable(std::string(race)), std::to_string(found.size()),
                        printable(start->working.Dirraces), names})
      << '\n'
      << usageHint();
  status = 2;
  return std::nullopt;
}

}  // namespace

// Finds the race, reads it into a view and prints that view in one of the two formats. The checks
// that can fail come before the first write to out, so a run that ends with 1 or 2 has put its
// message on err and left out untouched.
int showRace(const platform::Host& host, std::string_view race, Format format, std::ostream& out,
             std::ostream& err, Output output) {
  std::optional<env::Start> start;
  int status = 0;
  const std::optional<races::RaceFile> file = namedRace(host, race, start, status, err);
  // Past this point start is set as well: namedRace returns a race only after discovery succeeded,
  // which makes the dereferences below valid.
  if (!file)
    return status;
  const std::filesystem::path plan = races::flightPlanPath(start->working.raceFolder, file->name);
  const races::RaceView view =
      races::viewRace(plan, file->name, start->working.Dirraces, pilotNames(*start));
  // Only an unreadable plan is fatal. Results that cannot be read are still reported as part of
  // the race, in writeStandings or as null in the JSON.
  if (view.planError) {
    err << "thermalog: " << printable(view.planError->text()) << '\n';
    return 1;
  }
  // Comes after the plan check because the landscape's folder is taken from the plan's summary.
  const bool installed = races::landscapeInstalled(host, start->installation.DirInstall,
                                                   view.summary.landscapeFolder());
  // The task map is read only for JSON; the text report has no use for it.
  if (format == Format::Json) {
    writeJson(view, installed, races::readTaskMap(host, plan, start->installation.DirInstall),
              output, out);
  } else {
    writeText(view, installed, output, out);
  }
  // Pushes the report out before success is returned, rather than leaving it in the stream.
  out.flush();
  return 0;
}

// Has no Output parameter: its messages go through printable, which escapes control characters
// whether or not out is a terminal.
int copyRace(const platform::Host& host, std::string_view race, races::CopyTarget target,
             std::ostream& out, std::ostream& err) {
  std::optional<env::Start> start;
  // An exit status filled in by namedRace, not a number of races.
  int found = 0;
  const std::optional<races::RaceFile> file = namedRace(host, race, start, found, err);
  if (!file)
    return found;
  const races::PilotNames pilot = pilotNames(*start);
  // The plan fixes the destination before any file is touched, and the same plan is then carried
  // out by copyFlightPlan. The second name is passed before the first name, and swapping them
  // would compile unnoticed if both are plain strings.
  const races::CopyPlan plan = races::planCopy(host, target, start->installation.PersoCondorDir,
                                               pilot.secondName, pilot.firstName, file->name);
  const std::string& destination = plan.destination;
  const races::CopyOutcome outcome =
      races::copyFlightPlan(plan, races::flightPlanPath(start->working.raceFolder, file->name));
  // Made for both outcomes: a failed copy sends it to err with the reason after it, a successful
  // one sends it to out.
  const std::string status = shell::copyStatus(file->name, destination, target, outcome.copied);
  if (!outcome.copied) {
    err << printable(status) << '\n'
        << "thermalog: " << printable(shell::copyProblem(outcome)) << '\n';
    return 1;
  }
  // The file as the host names it, through the prefix's drive links.
  std::error_code error;
  // The overload with an error code does not throw. On failure it returns an empty path, so the
  // target as copied is shown instead; the copy itself has already succeeded, and a path that
  // cannot be resolved does not change the exit status.
  std::filesystem::path written = std::filesystem::weakly_canonical(*outcome.target, error);
  if (error)
    written = *outcome.target;
  out << printable(status) << '\n';
  writeLine(out, shell::Text::ShowWritten, {printable(written.string())});
  out.flush();
  return 0;
}

}  // namespace cli
