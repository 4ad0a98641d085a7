// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "cli/list_races.h"
#include "races/flight_plan_copy.h"
#include "races/logbook_groups.h"

namespace cli {

// What the command line asks for. An argument that starts with "--" is an option, with its value
// as the next argument or after "=" (the options are declared in one table, kOptions in
// command_line.cpp); "-h" and "-V" are --help and --version. Every other argument (the window's
// /d and /nl, their look-alikes such as -d or /D, and anything else) is left for the window,
// which ignores what it does not know.
struct CommandLine {
  enum class Action {
    Window,
    Help,
    Version,
    ListPrefixes,
    ListRaces,
    Show,
    Copy,
    Logbook,
    UsageError
  };
  Action action = Action::Window;
  std::optional<std::filesystem::path> prefix;  // --prefix DIR
  // --format csv|json of --list-races (csv when not given), text|json of --show (text),
  // text|csv|json of --logbook (text)
  Format format = Format::Csv;
  std::string race;                                             // --show RACE, --copy RACE
  races::CopyTarget copyTo = races::CopyTarget::DefaultFlight;  // --to default|flightplans
  // --logbook: --by KEY (none: the races themselves), --from and --to DATE (YYYY-MM-DD, both
  // included), --landscape NAME, --class NAME
  std::optional<races::LogbookGrouping> logbookBy;
  std::string from;
  std::string to;
  std::string landscape;
  std::string planeClass;
  std::string error;  // for UsageError: what is wrong, one line
  // The arguments for the window: all but the options and their values, so a folder named "/d"
  // does not switch the trace on.
  std::vector<std::string> windowArguments;
};

// arguments: the program's arguments without its name.
CommandLine parseCommandLine(const std::vector<std::string>& arguments);

// The text of --help.
std::string usageText();
// "thermalog <version>\n".
std::string versionText();
// The second line of a usage error: "Try 'thermalog --help'.\n".
std::string usageHint();

}  // namespace cli
