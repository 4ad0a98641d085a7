// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#pragma once

#include <iosfwd>

#include "cli/command_line.h"
#include "cli/terminal_text.h"
#include "races/logbook_rows.h"

namespace cli {

// thermalog --logbook: the pilot's races of the RaceResults folder found by the same discovery as
// the window, or with --by their groups, filtered by --from, --to, --landscape and --class, in
// the format asked, on the host's registry and drives. Returns the program's exit status: 3 when
// a flight plan could not be read (its row is printed without its texts).
int printLogbook(const platform::Host& host, const CommandLine& options, std::ostream& out,
                 std::ostream& err, Output output = standardOutput());

// The rows or groups of a logbook already read, as printLogbook writes them.
void writeLogbook(const races::Logbook& logbook, const CommandLine& options, std::ostream& out,
                  Output output);

}  // namespace cli
