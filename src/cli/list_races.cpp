// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include "cli/list_races.h"

#include <QString>
#include <algorithm>
#include <exception>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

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
#include "text/ini_lookup.h"
#include "text/line_escape.h"
#include "text/text_file.h"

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
  std::string taskKm;  // empty when the length is unknown
  std::string place;   // empty when there are no results or no line of the pilot's
};

// The texts as the race list's cells show them: bytes that are not UTF-8 become U+FFFD.
std::string validUtf8(const std::string& bytes) {
  return QString::fromStdString(bytes).toStdString();
}

// The host path tried for the race folder; when the registry named no folder to try, which
// folders it lacked. Never the window's "---".
std::string whereRacesWereLookedFor(const env::Installation& found, const env::StartFolder& start) {
  const auto hostPath = [](const std::string& windowsText) {
    return text::escapedForLine(platform::toHostPath(windowsText).string());
  };
  const bool named = !start.CurrentDir.empty() && start.CurrentDir != env::kUnknown;
  if (named)
    return hostPath(start.Dirraces) + " is not a folder";
  const std::string prefix = text::escapedForLine(platform::winePrefix().string());
  if (!found.PersoCondorDir.empty() && found.PersoCondorDir != env::kUnknown) {
    return hostPath(found.PersoCondorDir) +
           " is not a folder, and the registry of the Wine prefix " + prefix +
           " names no installation folder";
  }
  return "the registry of the Wine prefix " + prefix +
         " names neither the simulator's user folder nor its installation folder";
}

// The count of standings and the pilot's place among them, into the row.
void readResults(const std::filesystem::path& flightPlan, races::ResultsFinder& resultsFiles,
                 const races::PilotNames& pilot, Listed& row) {
  const std::optional<std::filesystem::path> results = resultsFiles.of(flightPlan);
  if (!results)
    return;
  try {
    const races::Standings standings =
        races::readStandings(text::TextLines(text::readFileBytes(*results)));
    row.standings = races::standingsIn(standings.lines);
    if (const std::optional<std::size_t> own = races::ownStanding(standings.rows, pilot))
      row.place = validUtf8(races::placeText(standings.rows[*own][0], *row.standings));
  } catch (const std::exception&) {
    // shown as an empty table: no standings to count
  }
}

std::string csvField(const std::string& text) {
  if (text.find_first_of(",\"\r\n") == std::string::npos)
    return text;
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '"')
      quoted += '"';
    quoted += c;
  }
  return quoted + '"';
}

std::string jsonString(const std::string& text) {
  std::string out = "\"";
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (byte < 0x20) {
          static const char digits[] = "0123456789abcdef";
          out += "\\u00";
          out += digits[byte >> 4];
          out += digits[byte & 15];
        } else {
          out += c;
        }
    }
  }
  return out + '"';
}

void writeCsv(const std::vector<Listed>& rows, std::ostream& out) {
  out << "file,date,landscape,class,description,condorclub_task,standings,task_km,place\r\n";
  for (const Listed& row : rows) {
    out << csvField(row.file) << ',' << csvField(row.date) << ',' << csvField(row.landscape) << ','
        << csvField(row.planeClass) << ',' << csvField(row.description) << ',' << csvField(row.task)
        << ',';
    if (row.standings)
      out << *row.standings;
    out << ',' << row.taskKm << ',' << csvField(row.place) << "\r\n";
  }
}

void writeJson(const std::vector<Listed>& rows, std::ostream& out) {
  out << '[';
  const char* separator = "\n";
  for (const Listed& row : rows) {
    out << separator << "  {\"file\": " << jsonString(row.file)
        << ", \"date\": " << jsonString(row.date)
        << ", \"landscape\": " << jsonString(row.landscape)
        << ", \"class\": " << jsonString(row.planeClass)
        << ", \"description\": " << jsonString(row.description)
        << ", \"condorclub_task\": " << jsonString(row.task) << ", \"standings\": ";
    if (row.standings) {
      out << *row.standings;
    } else {
      out << "null";
    }
    // A length of one decimal written as text is a JSON number as it stands.
    out << ", \"task_km\": " << (row.taskKm.empty() ? std::string("null") : row.taskKm)
        << ", \"place\": " << (row.place.empty() ? std::string("null") : jsonString(row.place))
        << '}';
    separator = ",\n";
  }
  out << (rows.empty() ? "]\n" : "\n]\n");
}

}  // namespace

// The race folder the window would list after its start, or none when discovery stops early
// or finds no folder.
std::optional<CommandLineStart> discoverStart(std::ostream& err) {
  const platform::RegistrySnapshot registry;
  const env::Installation found = env::findInstallation(registry);
  CommandLineStart start;
  try {
    if (found.error)
      std::rethrow_exception(found.error);
    if (found.pilotFound())
      start.pilot = env::readPilotProfile(found.PersoCondorDir, found.LastPlayer);
  } catch (const std::exception& e) {
    err << "thermalog: " << text::escapedForLine(e.what()) << '\n';
    return std::nullopt;
  }
  const env::StartFolder chosen =
      env::chooseStartFolder(registry, found.PersoCondorDir, found.DirInstall, "");
  const env::WorkingFolder folder = env::checkWorkingFolder(chosen.CurrentDir);
  if (folder.racesExist != env::Light::Ok) {
    err << "thermalog: no race folder found: " << whereRacesWereLookedFor(found, chosen) << '\n';
    return std::nullopt;
  }
  start.raceFolder = races::raceFolderPath(folder.Dirraces);
  start.Dirraces = folder.Dirraces;
  start.DirInstall = found.DirInstall;
  start.PersoCondorDir = found.PersoCondorDir;
  return start;
}

int listRaces(Format format, std::ostream& out, std::ostream& err) {
  const std::optional<CommandLineStart> start = discoverStart(err);
  if (!start)
    return 1;
  const std::filesystem::path& folder = start->raceFolder;
  const races::PilotNames pilot{start->pilot.FirstName, start->pilot.SecondName, start->pilot.CN};

  bool unreadable = false;
  std::vector<Listed> rows;
  races::ResultsFinder resultsFiles(folder);
  for (const races::RaceFile& file : races::listRaceFiles(folder)) {
    Listed row;
    const std::filesystem::path flightPlan = races::flightPlanPath(folder, file.name);
    row.file = validUtf8(file.name);
    row.date = validUtf8(races::raceDateText(file.name));
    try {
      const text::IniLookup plan(flightPlan);
      const races::RaceSummary summary = races::readRaceSummary(plan);
      if (const std::optional<races::TaskLength> length = races::taskLength(plan))
        row.taskKm = races::kilometresText(length->metres());
      row.landscape = validUtf8(summary.landscape);
      row.planeClass = validUtf8(summary.planeClass);
      row.description = validUtf8(summary.description);
      const races::CondorClubTask task = races::findCondorClubTask(summary.description);
      if (task.hasLink())
        row.task = validUtf8(task.taskId);
    } catch (const std::exception& e) {
      // The listing goes on; the status at its end tells that a plan was left out.
      err << "thermalog: " << text::escapedForLine(e.what()) << '\n';
      unreadable = true;
    }
    readResults(flightPlan, resultsFiles, pilot, row);
    rows.push_back(std::move(row));
  }
  std::sort(rows.begin(), rows.end(), [](const Listed& a, const Listed& b) {
    return std::tie(a.date, a.file) < std::tie(b.date, b.file);
  });

  if (format == Format::Json) {
    writeJson(rows, out);
  } else {
    writeCsv(rows, out);
  }
  out.flush();
  return unreadable ? 3 : 0;
}

}  // namespace cli
