// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "cli/list_races.h"
#include "races/flight_plan_copy.h"

namespace cli {

// What the command line asks for. An argument that starts with "--" is an option, with its value
// as the next argument or after "=" (the options are declared in one table, kOptions in
// command_line.cpp); "-h" and "-V" are --help and --version. Every other argument (the window's
// /d and /nl, their look-alikes such as -d or /D, and anything else) is left for the window,
// which ignores what it does not know.
struct CommandLine {
  enum class Action { Window, Help, Version, ListPrefixes, ListRaces, Show, Copy, UsageError };
  Action action = Action::Window;
  std::optional<std::filesystem::path> prefix;  // --prefix DIR
  // --format csv|json of --list-races (csv when not given), text|json of --show (text)
  Format format = Format::Csv;
  std::string race;                                             // --show RACE, --copy RACE
  races::CopyTarget copyTo = races::CopyTarget::DefaultFlight;  // --to default|flightplans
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
