// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#pragma once

#include <string>
#include <string_view>

namespace text {
class IniLookup;
}

namespace races {

// The texts of one race list row that come from the flight plan itself.
struct RaceSummary {
  std::string landscape;    // [Task] Landscape, as stored
  std::string planeClass;   // [Plane] Class, as stored
  std::string description;  // [Description] Text, converted from Windows-1252
};

// "---" stands for a key the flight plan does not have; a key with an empty value stays empty.
RaceSummary readRaceSummary(const text::IniLookup& flightPlan);

// The date the simulator writes into a saved race's name ("Race 157438007 on 2026.06.10.fpl"):
// the ten bytes after the first "on " (case-sensitive). A name without it gives its bytes 3 to 12,
// which is what the list has always shown for such names.
std::string raceDateText(std::string_view fileName);

}  // namespace races
