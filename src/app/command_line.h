// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/list_races.h"

namespace app {

// What the command line asks for. The long options count only when spelt exactly so; every other
// argument (the window's /d and /nl, and anything else) is left for the window, which ignores
// what it does not know.
struct CommandLine {
  enum class Action { Window, Help, Version, ListPrefixes, ListRaces, UsageError };
  Action action = Action::Window;
  std::optional<std::filesystem::path> prefix;  // --prefix DIR
  Format format = Format::Csv;                  // --format csv|json
  std::string error;                            // for UsageError: what is wrong
  // The arguments for the window: all but --prefix and its folder, so a folder named "/d" does
  // not switch the trace on.
  std::vector<std::string> windowArguments;
};

// arguments: the program's arguments without its name.
CommandLine parseCommandLine(const std::vector<std::string>& arguments);

// The text of --help.
std::string usageText();
// "thermalog <version>\n".
std::string versionText();

}  // namespace app
