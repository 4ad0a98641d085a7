// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include "races/race_list.h"

#include "env/simulator_places.h"
#include "races/text_positions.h"
#include "text/ini_lookup.h"
#include "text/windows1252.h"

namespace races {

RaceSummary readRaceSummary(const text::IniLookup& flightPlan) {
  return RaceSummary{
      flightPlan.readText("Task", "Landscape", env::kUnknown),
      flightPlan.readText("Plane", "Class", env::kUnknown),
      text::windows1252ToUtf8(flightPlan.readText("Description", "Text", env::kUnknown)),
  };
}

std::string raceDateText(std::string_view fileName) {
  const int on = findFrom(fileName, "on ");
  // In "Race 157438007 on 2026.06.10.fpl" the marker is at 16, so the copy starts at 19, the first
  // digit of the year. Without a marker findFrom gives 0 and the same sum starts at 3.
  return copyBytes(fileName, on + 3, 10);
}

}  // namespace races
