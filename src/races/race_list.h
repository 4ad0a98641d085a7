// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "races/task_length.h"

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

// One race list row's texts from its flight plan, or why the plan could not be read (it exists
// but cannot be opened, or is over the size a reader takes). A load stops at such a plan and
// reports the reason; the list's update, and the command line, go on without it.
struct RaceRowRead {
  std::optional<RaceSummary> summary;  // none: the plan could not be read
  std::optional<TaskLength> length;    // with RowDetail::WithLength, when it is known
  std::string reason;                  // when the plan could not be read
};

enum class RowDetail { Summary, WithLength };

RaceRowRead readRaceRow(const std::filesystem::path& flightPlan,
                        RowDetail detail = RowDetail::Summary);

// The date the simulator writes into a saved race's name ("Race 157438007 on 2026.06.10.fpl"):
// the ten bytes after the first "on " (case-sensitive). A name without it gives its bytes 3 to 12,
// which is what the list has always shown for such names.
std::string raceDateText(std::string_view fileName);

}  // namespace races
