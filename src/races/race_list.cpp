// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include "races/race_list.h"

#include <utility>

#include "env/simulator_places.h"
#include "races/text_positions.h"
#include "text/ini_lookup.h"
#include "text/windows1252.h"

namespace races {

// Turns one flight plan into the texts of a list row and cuts the date out of a race's file name.
// readRaceRow opens the plan and passes it to readRaceSummary; a text::Error on the way becomes a
// stored failure instead of leaving the function.
RaceSummary readRaceSummary(const text::IniLookup& flightPlan) {
  RaceSummary summary;
  std::string landscape = flightPlan.readText("Task", "Landscape", env::kUnknown);
  if (text::isValidUtf8(landscape)) {
    summary.landscape = std::move(landscape);
  } else {
    summary.landscape = text::windows1252ToUtf8(landscape);
    // Moved only after the conversion above has read it; landscapeBytes being non-empty is what
    // makes landscapeFolder() choose the stored name.
    summary.landscapeBytes = std::move(landscape);
  }
  summary.planeClass =
      text::utf8OrWindows1252(flightPlan.readText("Plane", "Class", env::kUnknown));
  summary.description =
      text::windows1252ToUtf8(flightPlan.readText("Description", "Text", env::kUnknown));
  return summary;
}

RaceRowRead readRaceRow(const std::filesystem::path& flightPlan, RowDetail detail) {
  RaceRowRead read;
  try {
    const text::IniLookup plan(flightPlan);
    read.summary = readRaceSummary(plan);
    if (detail == RowDetail::WithLength)
      read.length = taskLength(plan);
  } catch (const text::Error& e) {
    // The reader's own refusal: a plan that exists but cannot be read, or is too large.
    read.summary.reset();
    // The error may come after the summary was filled, so both results are dropped: a failure
    // never comes with half a row.
    read.length.reset();
    read.failure = e.failure();
  }
  return read;
}

std::string raceDateText(std::string_view fileName) {
  const int on = findFrom(fileName, "on ");
  // The 3 is the length of "on ". A missing marker is not tested for, so the fallback bytes depend
  // on what findFrom returns then.
  return copyBytes(fileName, on + 3, 10);
}

}  // namespace races
