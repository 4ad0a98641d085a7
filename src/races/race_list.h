// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "races/task_length.h"
#include "text/failure.h"

namespace text {
class IniLookup;
}

namespace races {

// The texts of one race list row that come from the flight plan itself, as UTF-8 for every view.
struct RaceSummary {
  std::string landscape;    // [Task] Landscape: as stored when UTF-8, else from Windows-1252
  std::string planeClass;   // [Plane] Class, likewise
  std::string description;  // [Description] Text, converted from Windows-1252 whatever it holds
  // The landscape's own bytes where they are not UTF-8, empty otherwise: the installation's
  // folder of the landscape is looked for under the name as the plan stores it.
  std::string landscapeBytes{};

  const std::string& landscapeFolder() const {
    return landscapeBytes.empty() ? landscape : landscapeBytes;
  }
};

// "---" stands for a key the flight plan does not have; a key with an empty value stays empty.
// The simulator writes its texts in Windows-1252, while a plan edited by hand or made by another
// tool may hold UTF-8: a name that is valid UTF-8 is kept, any other is read as Windows-1252.
RaceSummary readRaceSummary(const text::IniLookup& flightPlan);

// One race list row's texts from its flight plan, or why the plan could not be read (it exists
// but cannot be opened, or is over the size a reader takes). A load stops at such a plan and
// reports the failure; the list's update, and the command line, go on without it.
struct RaceRowRead {
  std::optional<RaceSummary> summary;    // none: the plan could not be read
  std::optional<TaskLength> length;      // with RowDetail::WithLength, when it is known
  std::optional<text::Failure> failure;  // when the plan could not be read
};

enum class RowDetail { Summary, WithLength };

RaceRowRead readRaceRow(const std::filesystem::path& flightPlan,
                        RowDetail detail = RowDetail::Summary);

// The date the simulator writes into a saved race's name ("Race 157438007 on 2026.06.10.fpl"):
// the ten bytes after the first "on " (case-sensitive). A name without it gives its bytes 3 to 12,
// which is what the list has always shown for such names.
std::string raceDateText(std::string_view fileName);

}  // namespace races
