// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>

#include "env/discovery.h"

namespace cli {

enum class Format { Csv, Json, Text };

// What the command line finds at start, as the window's start finds it.
struct CommandLineStart {
  std::filesystem::path raceFolder;  // on this host
  std::string Dirraces;              // as the window shows it
  std::string DirInstall;
  std::string PersoCondorDir;
  env::PilotProfile pilot;  // empty names when there is no profile
};

// Discovery of the installation, the pilot and the race folder; none, with a message on err,
// when discovery stops or finds no race folder.
std::optional<CommandLineStart> discoverStart(std::ostream& err);

// thermalog --list-races: the races of the user's RaceResults folder, found by the same discovery
// as the window, written to out without a window. Runs after the start-up has chosen and applied
// the Wine prefix (app/prefix_choice.h), under a QCoreApplication at most. Returns the program's
// exit status.
int listRaces(Format format, std::ostream& out, std::ostream& err);

}  // namespace cli
