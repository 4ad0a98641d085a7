// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#pragma once

#include <iosfwd>
#include <string_view>

#include "cli/list_races.h"
#include "cli/terminal_text.h"
#include "races/flight_plan_copy.h"

namespace cli {

// thermalog --show RACE: one race of the race folder as a click shows it, with its date, whether
// its landscape is installed, its CondorClub page, the leg to each task point and the task's
// length, the standings with the pilot's own line marked and the pilot's place. RACE names a race
// of the race folder as races::racesNamed finds it: its file name in any letter case, with or
// without ".fpl", or its race number. Format::Text or Format::Json; texts from the files are
// escaped where `output` is a terminal. Returns the exit status: 0; 1 when discovery fails, the
// race is not in the folder or its plan cannot be read; 2 when RACE names several races.
int showRace(const platform::Host& host, std::string_view race, Format format, std::ostream& out,
             std::ostream& err, Output output = standardOutput());

// thermalog --copy RACE --to default|flightplans: the copy a double-click makes once the pilot
// answered "yes", by the same rules (the destination built from the user folder and the pilot's
// names, a temporary file renamed over the target, the same refusals). Prints the window's status
// text, then where the file was written or why it was not. RACE as for showRace. Returns 0 when
// copied, 2 when RACE names several races, else 1.
int copyRace(const platform::Host& host, std::string_view race, races::CopyTarget target,
             std::ostream& out, std::ostream& err);

}  // namespace cli
