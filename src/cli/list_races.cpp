// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include "cli/list_races.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "cli/csv_field.h"
#include "cli/json_rows.h"
#include "env/discovery.h"
#include "env/simulator_places.h"
#include "platform/paths.h"
#include "platform/registry.h"
#include "races/own_standing.h"
#include "races/race_folder.h"
#include "races/race_list.h"
#include "races/results_table.h"
#include "races/task_details.h"
#include "races/task_length.h"
#include "shell/texts.h"
#include "text/ini_lookup.h"
#include "text/line_escape.h"
#include "text/text_file.h"
#include "text/utf8.h"

namespace cli {

namespace {

struct Listed {
  std::string file;
  std::string date;
  std::string landscape;
  std::string planeClass;
  std::string description;
  std::string task;
  std::optional<std::size_t> standings;
  std::optional<double> taskMetres;  // none when the length is unknown
  std::string place;                 // empty when there are no results or no line of the pilot's
};

// The host path tried for the race folder; when the registry named no folder to try, which
// folders it lacked. Never the window's "---".
std::string whereRacesWereLookedFor(const platform::Host& host, const env::Installation& found,
                                    const env::StartFolder& start) {
  const auto hostPath = [&host](const std::string& windowsText) {
    return text::escapedForLine(platform::toHostPath(host, windowsText).string());
  };
  const bool named = !start.CurrentDir.empty() && start.CurrentDir != env::kUnknown;
  if (named)
    // The folder itself, not the form with a closing separator that its scans open.
    return shell::format(
        shell::Text::CliNotAFolder,
        {text::escapedForLine(
            (start.raceFolder.has_filename() ? start.raceFolder : start.raceFolder.parent_path())
                .string())});
  const std::string prefix = text::escapedForLine(host.winePrefix().string());
  if (!found.PersoCondorDir.empty() && found.PersoCondorDir != env::kUnknown) {
    return shell::format(shell::Text::CliNoInstallationFolder,
                         {hostPath(found.PersoCondorDir), prefix});
  }
  return shell::format(shell::Text::CliNoSimulatorFolders, {prefix});
}

// The count of standings and the pilot's place among them, into the row.
void readResults(const std::filesystem::path& flightPlan, races::ResultsFinder& resultsFiles,
                 const races::PilotNames& pilot, Listed& row) {
  const std::optional<std::filesystem::path> results = resultsFiles.of(flightPlan);
  if (!results)
    return;
  try {
    const races::PilotStandings read =
        races::readPilotStandings(text::TextLines(text::readFileBytes(*results)), pilot);
    row.standings = races::standingsIn(read.standings.lines);
    if (read.own)
      row.place = races::placeText(read.standings.rows[*read.own][0], *row.standings);
  } catch (const text::Error&) {
    // shown as an empty table: no standings to count
  }
}

void writeCsvHeader(std::ostream& out) {
  out << "file,date,landscape,class,description,condorclub_task,standings,task_km,place\r\n";
}

void writeCsv(const Listed& row, Output output, std::ostream& out) {
  const auto field = [output](const std::string& text) {
    return csvField(shownText(text, output));
  };
  out << field(row.file) << ',' << field(row.date) << ',' << field(row.landscape) << ','
      << field(row.planeClass) << ',' << field(row.description) << ',' << field(row.task) << ',';
  if (row.standings)
    out << *row.standings;
  out << ',' << (row.taskMetres ? races::kilometresText(*row.taskMetres) : std::string()) << ','
      << field(row.place) << "\r\n";
}

void writeJson(const Listed& row, JsonArrayWriter& out) {
  const auto textOrNull = [](const std::string& text) {
    return text.empty() ? JsonValue(nullptr) : JsonValue(std::string_view(text));
  };
  out.write({
      {"file", std::string_view(row.file)},
      {"date", std::string_view(row.date)},
      {"landscape", std::string_view(row.landscape)},
      {"class", std::string_view(row.planeClass)},
      {"description", std::string_view(row.description)},
      {"condorclub_task", std::string_view(row.task)},
      {"standings",
       row.standings ? JsonValue(static_cast<std::int64_t>(*row.standings)) : JsonValue(nullptr)},
      {"task_km",
       row.taskMetres ? JsonValue(races::kilometresShown(*row.taskMetres)) : JsonValue(nullptr)},
      {"place", textOrNull(row.place)},
  });
}

// One listed race, read from its flight plan and results; false when the plan could not be read
// (the row then has its name and date and whatever the results give).
bool readListed(const std::filesystem::path& folder, const races::RaceFile& file,
                races::ResultsFinder& resultsFiles, const races::PilotNames& pilot, Listed& row,
                std::ostream& err) {
  const std::filesystem::path flightPlan = races::flightPlanPath(folder, file.name);
  bool readable = true;
  races::RaceRowRead read = races::readRaceRow(flightPlan, races::RowDetail::WithLength);
  if (read.summary) {
    races::RaceSummary& summary = *read.summary;
    if (read.length)
      row.taskMetres = read.length->metres();
    const races::CondorClubTask task = races::findCondorClubTask(summary.description);
    if (task.hasLink())
      row.task = task.taskId;
    row.landscape = std::move(summary.landscape);
    row.planeClass = std::move(summary.planeClass);
    row.description = std::move(summary.description);
  } else {
    // The listing goes on; the status at its end tells that a plan was left out.
    err << "thermalog: " << text::escapedForLine(read.failure->text()) << '\n';
    readable = false;
  }
  read = {};  // the plan's texts are in the row: no second copy while it is written
  readResults(flightPlan, resultsFiles, pilot, row);
  return readable;
}

}  // namespace

std::optional<env::Start> discoverStart(const platform::Host& host, std::ostream& err) {
  std::optional<env::Start> start;
  try {
    start = env::discoverStart(platform::RegistrySnapshot(host));
  } catch (const text::Error& e) {
    // What the window's error report would show.
    err << "thermalog: " << text::escapedForLine(e.what()) << '\n';
    return std::nullopt;
  }
  if (!start->hasRaceFolder()) {
    err << "thermalog: "
        << shell::format(shell::Text::CliNoRaceFolder,
                         {whereRacesWereLookedFor(host, start->installation, start->folder)})
        << '\n';
    return std::nullopt;
  }
  return start;
}

races::PilotNames pilotNames(const env::Start& start) {
  if (!start.pilot)
    return {};
  return {start.pilot->FirstName, start.pilot->SecondName, start.pilot->CN};
}

int listRaces(const platform::Host& host, Format format, std::ostream& out, std::ostream& err,
              Output output) {
  const std::optional<env::Start> start = discoverStart(host, err);
  if (!start)
    return 1;
  const std::filesystem::path& folder = start->working.raceFolder;
  const races::PilotNames pilot = pilotNames(*start);

  // The order is the names' alone, so the races are sorted before any is read and each is
  // written as soon as it is read: the listing holds one race's texts at a time.
  struct Named {
    std::string date;
    std::string file;
    const races::RaceFile* race;
  };
  const std::vector<races::RaceFile> files = races::listRaceFiles(folder);
  std::vector<Named> order;
  order.reserve(files.size());
  for (const races::RaceFile& file : files)
    // The name as the race list's cells show it: bytes that are not UTF-8 become U+FFFD.
    order.push_back(
        {text::decodedUtf8(races::raceDateText(file.name)), text::decodedUtf8(file.name), &file});
  std::stable_sort(order.begin(), order.end(), [](const Named& a, const Named& b) {
    return std::tie(a.date, a.file) < std::tie(b.date, b.file);
  });

  bool unreadable = false;
  races::ResultsFinder resultsFiles(folder);
  std::optional<JsonArrayWriter> json;
  // A terminal gets the JSON a row at a time with its remaining controls escaped.
  std::ostringstream forTerminal;
  const auto passToTerminal = [&] {
    if (output == Output::Terminal) {
      out << shownJson(forTerminal.str(), output);
      forTerminal.str({});
    }
  };
  if (format == Format::Json) {
    json.emplace(output == Output::Terminal ? forTerminal : out);
  } else {
    writeCsvHeader(out);
  }
  for (Named& named : order) {
    Listed row;
    row.file = std::move(named.file);
    row.date = std::move(named.date);
    unreadable |= !readListed(folder, *named.race, resultsFiles, pilot, row, err);
    if (json) {
      writeJson(row, *json);
      passToTerminal();
    } else {
      writeCsv(row, output, out);
    }
  }
  if (json) {
    json->finish();
    passToTerminal();
  }
  out.flush();
  return unreadable ? 3 : 0;
}

}  // namespace cli
