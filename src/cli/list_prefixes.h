// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#pragma once

#include <iosfwd>

#include "platform/prefix_search.h"

// The Wine prefixes the search finds (platform/prefix_search.h), for the pilot to choose from.
// Windows builds read the system's registry: there the option is refused as a usage error.
namespace cli {

// thermalog --list-prefixes: every prefix the search finds, newest first, one line each: folder,
// tab, LastPlayer, tab, the key's change time in ISO 8601 UTC ("unknown" when out of range); the
// folder and the name escaped (text::escapedForLine). Exit status 0, or 1 when there is none,
// with nothing on out and the places searched on err, one a line. On Windows: exit status 2,
// with the refusal on err.
int listPrefixes(const platform::SearchHome& where, std::ostream& out, std::ostream& err);

}  // namespace cli
