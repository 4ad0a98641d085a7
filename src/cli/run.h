// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#pragma once

#include <iosfwd>
#include <optional>

#include "cli/command_line.h"
#include "cli/terminal_text.h"

namespace cli {

// Does what the command line asks, for the Linux entry and the Windows entry alike: prints the
// help, the version, the prefixes, a listing or a race, or makes a copy, writing to out and err,
// and returns the exit status. For the window it returns none, with the Wine prefix chosen and
// applied first on Linux, so the window reads the same registry as the options would have.
//
// On Windows the registry is the system's own: there is no prefix to choose, and --prefix and
// --list-prefixes are refused as a usage error (exit 2): a script written for Wine that meets
// them learns that the command, not the installation, is at fault, which 1 (nothing found) would
// hide.
//
// `output` says whether out is a terminal, where texts from files are written escaped.
std::optional<int> run(const CommandLine& line, std::ostream& out, std::ostream& err,
                       Output output);

}  // namespace cli
