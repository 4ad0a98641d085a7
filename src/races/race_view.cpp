// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include "races/race_view.h"

#include <exception>
#include <stdexcept>
#include <string>

#include "platform/dir_scan.h"
#include "text/ascii.h"
#include "text/ini_lookup.h"
#include "text/text_file.h"

namespace races {

std::optional<RaceFile> findRace(const std::vector<RaceFile>& files, std::string_view wanted) {
  for (const RaceFile& file : files) {
    if (file.name == wanted)
      return file;
  }
  for (const RaceFile& file : files) {
    const std::string_view name = file.name;
    if (name.size() == wanted.size() + 4 && name.substr(0, wanted.size()) == wanted &&
        text::endsWithIgnoringAsciiCase(name, ".fpl"))
      return file;
  }
  return std::nullopt;
}

std::string RaceView::place() const {
  if (!standings || !own)
    return {};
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

RaceView viewRace(const std::filesystem::path& flightPlan, std::string_view fileName,
                  std::string_view dirraces, const PilotNames& pilot,
                  const std::optional<ListedSummary>& listed) {
  RaceView view;
  view.file = fileName;
  view.date = raceDateText(fileName);
  view.resultsFile = resultsFileOf(flightPlan);
  if (view.resultsFile) {
    view.resultsStamp = platform::stampOf(*view.resultsFile);
    view.resultsText = resultsPathFor(std::string(dirraces) + "\\" + std::string(fileName));
    try {
      view.standings = readStandings(text::TextLines(text::readFileBytes(*view.resultsFile)));
      view.own = ownStanding(view.standings->rows, pilot);
    } catch (const std::runtime_error& e) {
      view.resultsError = e.what();  // shown as an empty table
    }
  }

  std::optional<text::IniLookup> plan;
  try {
    plan.emplace(flightPlan);
  } catch (const std::runtime_error&) {
    view.planError = std::current_exception();
  }
  if (listed) {
    view.summary = listed->summary;
  } else if (plan) {
    view.summary = readRaceSummary(*plan);
  }
  if (!plan)
    return view;
  view.link = listed ? listed->link : findCondorClubTask(view.summary.description);
  if (view.link.hasLink())
    view.url = condorClubUrl(condorClubHost(), view.link.taskId);
  view.task = taskLines(*plan);
  view.length = taskLength(*plan);
  return view;
}

}  // namespace races
