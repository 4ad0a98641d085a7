// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>

#include "cli/terminal_text.h"
#include "env/discovery.h"
#include "platform/host.h"
#include "races/own_standing.h"

namespace cli {

enum class Format { Csv, Json, Text };

// The window's start without the window (env::discoverStart); none, with a message on err, when
// discovery stops where the window would report an error, or finds no race folder.
std::optional<env::Start> discoverStart(const platform::Host& host, std::ostream& err);

// The pilot's names for finding the pilot's own standing: empty when there is no profile.
races::PilotNames pilotNames(const env::Start& start);

// thermalog --list-races: the races of the user's RaceResults folder, found by the same discovery
// as the window, written to out without a window. Runs after the start-up has chosen and applied
// the Wine prefix (env/prefix_choice.h); needs no toolkit. Returns the program's exit status.
// Texts from the files are escaped where `output` is a terminal.
int listRaces(const platform::Host& host, Format format, std::ostream& out, std::ostream& err,
              Output output = standardOutput());

}  // namespace cli
