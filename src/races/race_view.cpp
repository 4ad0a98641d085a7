// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include "races/race_view.h"

#include <exception>

#include "text/ascii.h"
#include "text/ini_lookup.h"
#include "text/text_file.h"

namespace races {

std::optional<RaceFile> findRace(const std::vector<RaceFile>& files, std::string_view wanted) {
  // The exact pass must cover the whole list before the looser one starts: wanted "A.fpl" would
  // otherwise pick "A.fpl.fpl" when the scan lists that first.
  for (const RaceFile& file : files) {
    if (file.name == wanted)
      return file;
  }
  for (const RaceFile& file : files) {
    const std::string_view name = file.name;
    // The size test comes first: it keeps substr within the name and leaves exactly four bytes for
    // the extension. The part before them must match in letter case too.
    if (name.size() == wanted.size() + 4 && name.substr(0, wanted.size()) == wanted &&
        text::endsWithIgnoringAsciiCase(name, ".fpl"))
      return file;
  }
  return std::nullopt;
}

std::string RaceView::place() const {
  if (!standings || !own)
    return {};
  // Column 0 is the rank. The total comes from the file's line count rather than rows.size(), so
  // it still counts every standing when the rows stop at kShownStandings.
  return placeText(standings->rows[*own][0], standingsIn(standings->lines));
}

std::optional<double> RaceView::legTo(std::size_t line) const {
  // With a known length the lines are the points 0 to Count-1, one each, and legs[0] ends at
  // point 2.
  if (!length || line < 2 || line - 2 >= length->legs.size() ||
      task.size() != length->legs.size() + 2)
    return std::nullopt;
  return length->legs[line - 2];
}

RaceView viewRace(const std::filesystem::path& folder, const RaceFile& file,
                  std::string_view dirInstall, const PilotNames& pilot) {
  RaceView view;
  view.file = file.name;
  view.date = raceDateText(file.name);
  const std::filesystem::path plan = flightPlanPath(folder, file.name);
  const text::IniLookup flightPlan(plan);
  view.summary = readRaceSummary(flightPlan);
  view.landscapeFolder = landscapeFolder(dirInstall, view.summary.landscape);
  view.landscapeInstalled = landscapeInstalled(dirInstall, view.summary.landscape);
  view.link = findCondorClubTask(view.summary.description);
  if (view.link.hasLink())
    view.url = condorClubUrl(condorClubHost(), view.link.taskId);
  view.task = taskLines(flightPlan);
  view.length = taskLength(flightPlan);

  if (const std::optional<std::filesystem::path> results = resultsFileOf(plan)) {
    // Set before the read, so that a file that cannot be read still counts as present, with
    // resultsError telling why.
    view.hasResults = true;
    try {
      view.standings = readStandings(text::TextLines(text::readFileBytes(*results)));
      view.own = ownStanding(view.standings->rows, pilot);
    } catch (const std::runtime_error& e) {
      view.resultsError = e.what();  // as the window, which shows an empty table
    }
  }
  return view;
}

}  // namespace races
