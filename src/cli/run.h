// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#pragma once

#include <iosfwd>
#include <optional>

#include "cli/command_line.h"
#include "cli/terminal_text.h"
#include "platform/host.h"

namespace cli {

// Does what the command line asks, for the Linux entry and the Windows entry alike: prints the
// help, the version, the prefixes, a listing or a race, or makes a copy, writing to out and err,
// and returns the exit status. For the window it returns no status but the host the window reads:
// on Linux the Wine prefix chosen as the options would have chosen it, so the window reads the
// same registry as they would.
//
// On Windows the registry is the system's own: there is no prefix to choose, and --prefix and
// --list-prefixes are refused as a usage error (exit 2): a script written for Wine that meets
// them learns that the command, not the installation, is at fault, which 1 (nothing found) would
// hide.
//
// `output` says whether out is a terminal, where texts from files are written escaped.
struct Outcome {
  std::optional<int> exitStatus;  // none: the window opens
  platform::Host host;
};
Outcome run(const CommandLine& line, std::ostream& out, std::ostream& err, Output output);

}  // namespace cli
