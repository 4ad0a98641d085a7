// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include "races/race_view.h"

#include <algorithm>
#include <string>
#include <utility>

#include "platform/dir_scan.h"
#include "text/ascii.h"
#include "text/ini_lookup.h"
#include "text/text_file.h"

namespace races {

namespace {

// Finds which saved races a typed name means, and gathers what is shown of one race. racesNamed
// tries a ladder of ever looser comparisons and stops at the first that matches. viewRace reads
// the results file and then the plan, each under its own try, so that a failure of one is recorded
// in the view and leaves the other's data in place. place() and legTo() derive their answers from
// the filled view.
constexpr std::string_view kExtension = ".fpl";

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

// name is wanted and ".fpl", the extension in any letter case, the rest compared by equals.
template <typename Equals>
bool isWithExtension(std::string_view name, std::string_view wanted, Equals equals) {
  // The length test comes first and keeps the substr exact: for "abc" only a seven-byte name such
  // as "abc.FPL" goes on to the comparisons.
  return name.size() == wanted.size() + kExtension.size() &&
         text::endsWithIgnoringAsciiCase(name, kExtension) &&
         equals(name.substr(0, wanted.size()), wanted);
}

bool isExactly(std::string_view a, std::string_view b) {
  return a == b;
}

// The ways a pilot's name can mean a file, the closest first.
using Means = bool (*)(std::string_view name, std::string_view wanted);
constexpr Means kMeanings[] = {
    isExactly,
    [](std::string_view name, std::string_view wanted) {
      return isWithExtension(name, wanted, isExactly);
    },
    [](std::string_view name, std::string_view wanted) {
      return text::equalsIgnoringAsciiCase(name, wanted);
    },
    [](std::string_view name, std::string_view wanted) {
      return isWithExtension(name, wanted, text::equalsIgnoringAsciiCase);
    },
    [](std::string_view name, std::string_view wanted) {
      // all_of holds for an empty text too, which would match every name without a number;
      // racesNamed turns an empty name away before this. Numbers are compared as text, so "007"
      // does not find race 7.
      return std::all_of(wanted.begin(), wanted.end(), isDigit) && raceNumber(name) == wanted;
    },
};

}  // namespace

std::string_view raceNumber(std::string_view fileName) {
  constexpr std::string_view kRace = "race ";
  if (fileName.size() <= kRace.size() ||
      !text::equalsIgnoringAsciiCase(fileName.substr(0, kRace.size()), kRace))
    return {};
  const std::string_view rest = fileName.substr(kRace.size());
  std::size_t digits = 0;
  while (digits < rest.size() && isDigit(rest[digits]))
    ++digits;
  // Digits that run into anything else are no race number: "Race 12b.fpl" gives an empty view,
  // "Race 12.fpl" gives "12".
  if (digits == 0 || (digits < rest.size() && rest[digits] != ' ' && rest[digits] != '.'))
    return {};
  // A view into the caller's text, valid only as long as that text is.
  return rest.substr(0, digits);
}

std::vector<RaceFile> racesNamed(const std::vector<RaceFile>& files, std::string_view wanted) {
  std::vector<RaceFile> found;
  if (wanted.empty())
    return found;
  for (const Means means : kMeanings) {
    for (const RaceFile& file : files) {
      if (means(file.name, wanted))
        found.push_back(file);
    }
    // Tested after the whole folder has been tried, so all races that match equally closely are
    // returned together.
    if (!found.empty())
      break;
  }
  return found;
}

std::string RaceView::place() const {
  if (!standings || !own)
    return {};
  // The total comes from the file's line count, not from the rows kept, so it stays right when the
  // table is cut: 26 lines with the header give 25.
  return placeText(standings->rows[*own][0], standingsIn(standings->lines));
}

std::optional<double> RaceView::legTo(std::size_t line) const {
  // With a known length the lines are the points 0 to Count-1, one each, and legs[0] ends at
  // point 2.
  if (!length || line < 2 || line - 2 >= length->legs.size() ||
      taskPoints.size() != length->legs.size() + 2)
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
    // Taken before the read: a file rewritten meanwhile then differs from this stamp at the next
    // comparison, and the race is shown again.
    view.resultsStamp = platform::stampOf(*view.resultsFile);
    view.resultsText = resultsPathFor(std::string(dirraces) + "\\" + std::string(fileName));
    try {
      PilotStandings read =
          readPilotStandings(text::TextLines(text::readFileBytes(*view.resultsFile)), pilot);
      view.standings = std::move(read.standings);
      view.own = read.own;
    } catch (const text::Error& e) {
      view.resultsError = e.failure();  // shown as an empty table
    }
  }

  std::optional<text::IniLookup> plan;
  try {
    plan.emplace(flightPlan);
  } catch (const text::Error& e) {
    view.planError = e.failure();
  }
  if (listed) {
    view.summary = listed->summary;
  } else if (plan) {
    view.summary = readRaceSummary(*plan);
  }
  // The results, and a listed summary, are already in the view; what follows needs the open plan.
  if (!plan)
    return view;
  view.link = listed ? listed->link : findCondorClubTask(view.summary.description);
  if (view.link.hasLink())
    view.url = condorClubUrl(condorClubHost(), view.link.taskId);
  view.taskPoints = taskPointNames(*plan);
  view.length = taskLength(*plan);
  return view;
}

}  // namespace races
