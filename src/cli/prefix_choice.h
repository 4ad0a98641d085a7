// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string_view>

#include "platform/prefix_search.h"

// The start-up's use of the Wine prefix search (platform/prefix_search.h). Windows builds read
// the system's registry: there these do nothing.
namespace cli {

// Chooses the Wine prefix (--prefix, WINEPREFIX, the search, ~/.wine), makes the platform layer
// read it from now on (platform::setWinePrefix) and writes the choice to err in one line. Call it
// once, before anything reads the registry or maps a path. A --prefix that is no folder: a
// message naming it on err, nothing set, and the exit status 2 to return; otherwise nullopt.
std::optional<int> applyPrefixChoice(const std::optional<std::filesystem::path>& commandLinePrefix,
                                     std::ostream& err);

// thermalog --list-prefixes: every prefix the search finds, newest first, one line each: folder,
// tab, LastPlayer, tab, the key's change time in ISO 8601 UTC ("unknown" when out of range); the
// folder and the name escaped (text::escapedForLine). Exit status 0, or 1 when there is none,
// with nothing on out and the places searched on err, one a line.
int listPrefixes(const platform::SearchHome& where, std::ostream& out, std::ostream& err);

}  // namespace cli
