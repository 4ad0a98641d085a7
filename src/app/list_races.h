// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#pragma once

#include <iosfwd>

namespace app {

enum class Format { Csv, Json };

// thermalog --list-races: the races of the user's RaceResults folder, found by the same discovery
// as the window, written to out without a window. Runs after the start-up has chosen and applied
// the Wine prefix (app/prefix_choice.h), under a QCoreApplication at most. Returns the program's
// exit status.
int listRaces(Format format, std::ostream& out, std::ostream& err);

}  // namespace app
