// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include "cli/list_prefixes.h"

#include <ostream>
#include <string>

#include "text/line_escape.h"

namespace cli {
int listPrefixes(const platform::SearchHome& where, std::ostream& out, std::ostream& err) {
#ifdef _WIN32
  (void)where;
  (void)out;
  err << "thermalog: --list-prefixes: Windows has no Wine prefixes\n";
  return 1;
#else
  const platform::PrefixSearch search = platform::searchSimulatorPrefixes(where);
  for (const auto& candidate : search.found) {
    // Escaped, a name holding a tab or a line break stays one field of one line.
    out << text::escapedForLine(candidate.prefix.string()) << '\t'
        << text::escapedForLine(candidate.lastPlayer) << '\t' << platform::isoUtc(candidate.keyTime)
        << '\n';
  }
  if (search.found.empty()) {
    err << "thermalog: no Wine prefix holding Software\\Condor3 was found; searched:\n";
    for (const std::string& place : search.searched)
      err << "  " << text::escapedForLine(place) << '\n';
    return 1;
  }
  return 0;
#endif
}

}  // namespace cli
