// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include "cli/list_races.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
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
  std::optional<double> taskMetres;  // none when the length is unknown
  std::string place;                 // empty when there are no results or no line of the pilot's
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
    // The folder itself, not the form with a closing separator that its scans open.
    return text::escapedForLine(
               (start.raceFolder.has_filename() ? start.raceFolder : start.raceFolder.parent_path())
                   .string()) +
           " is not a folder";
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
  } catch (const std::runtime_error&) {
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

void writeCsv(const std::vector<Listed>& rows, Output output, std::ostream& out) {
  const auto field = [output](const std::string& text) {
    return csvField(shownText(text, output));
  };
  out << "file,date,landscape,class,description,condorclub_task,standings,task_km,place\r\n";
  for (const Listed& row : rows) {
    out << field(row.file) << ',' << field(row.date) << ',' << field(row.landscape) << ','
        << field(row.planeClass) << ',' << field(row.description) << ',' << field(row.task) << ',';
    if (row.standings)
      out << *row.standings;
    out << ',' << (row.taskMetres ? races::kilometresText(*row.taskMetres) : std::string()) << ','
        << field(row.place) << "\r\n";
  }
}

void writeJson(const std::vector<Listed>& rows, Output output, std::ostream& out) {
  const auto textOrNull = [](const std::string& text) {
    return text.empty() ? QJsonValue() : QJsonValue(QString::fromStdString(text));
  };
  QJsonArray races;
  for (const Listed& row : rows) {
    races.append(QJsonObject{
        {"file", QString::fromStdString(row.file)},
        {"date", QString::fromStdString(row.date)},
        {"landscape", QString::fromStdString(row.landscape)},
        {"class", QString::fromStdString(row.planeClass)},
        {"description", QString::fromStdString(row.description)},
        {"condorclub_task", QString::fromStdString(row.task)},
        {"standings",
         row.standings ? QJsonValue(static_cast<qint64>(*row.standings)) : QJsonValue()},
        {"task_km",
         row.taskMetres ? QJsonValue(races::kilometresShown(*row.taskMetres)) : QJsonValue()},
        {"place", textOrNull(row.place)},
    });
  }
  out << shownJson(QJsonDocument(races).toJson(QJsonDocument::Indented).toStdString(), output);
}

}  // namespace

std::optional<env::Start> discoverStart(std::ostream& err) {
  std::optional<env::Start> start;
  try {
    start = env::discoverStart(platform::RegistrySnapshot());
  } catch (const std::runtime_error& e) {
    // What the window's error report would show.
    err << "thermalog: " << text::escapedForLine(e.what()) << '\n';
    return std::nullopt;
  }
  if (!start->hasRaceFolder()) {
    err << "thermalog: no race folder found: "
        << whereRacesWereLookedFor(start->installation, start->folder) << '\n';
    return std::nullopt;
  }
  return start;
}

races::PilotNames pilotNames(const env::Start& start) {
  if (!start.pilot)
    return {};
  return {start.pilot->FirstName, start.pilot->SecondName, start.pilot->CN};
}

int listRaces(Format format, std::ostream& out, std::ostream& err, Output output) {
  const std::optional<env::Start> start = discoverStart(err);
  if (!start)
    return 1;
  const std::filesystem::path& folder = start->working.raceFolder;
  const races::PilotNames pilot = pilotNames(*start);

  bool unreadable = false;
  std::vector<Listed> rows;
  races::ResultsFinder resultsFiles(folder);
  for (const races::RaceFile& file : races::listRaceFiles(folder)) {
    Listed row;
    const std::filesystem::path flightPlan = races::flightPlanPath(folder, file.name);
    row.file = validUtf8(file.name);
    row.date = validUtf8(races::raceDateText(file.name));
    const races::RaceRowRead read = races::readRaceRow(flightPlan, races::RowDetail::WithLength);
    if (read.summary) {
      const races::RaceSummary& summary = *read.summary;
      if (read.length)
        row.taskMetres = read.length->metres();
      row.landscape = validUtf8(summary.landscape);
      row.planeClass = validUtf8(summary.planeClass);
      row.description = validUtf8(summary.description);
      const races::CondorClubTask task = races::findCondorClubTask(summary.description);
      if (task.hasLink())
        row.task = validUtf8(task.taskId);
    } else {
      // The listing goes on; the status at its end tells that a plan was left out.
      err << "thermalog: " << text::escapedForLine(read.reason) << '\n';
      unreadable = true;
    }
    readResults(flightPlan, resultsFiles, pilot, row);
    rows.push_back(std::move(row));
  }
  std::sort(rows.begin(), rows.end(), [](const Listed& a, const Listed& b) {
    return std::tie(a.date, a.file) < std::tie(b.date, b.file);
  });

  if (format == Format::Json) {
    writeJson(rows, output, out);
  } else {
    writeCsv(rows, output, out);
  }
  out.flush();
  return unreadable ? 3 : 0;
}

}  // namespace cli
