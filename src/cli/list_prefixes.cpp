// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include "cli/list_prefixes.h"

#include <ostream>
#include <string>

#include "cli/command_line.h"
#include "shell/texts.h"
#include "text/line_escape.h"

namespace cli {
int listPrefixes(const platform::SearchHome& where, std::ostream& out, std::ostream& err) {
#ifdef _WIN32
  (void)where;
  (void)out;
  err << "thermalog: " << shell::format(shell::Text::CliWineOnlyOption, {"--list-prefixes"}) << '\n'
      << usageHint();
  return 2;
#else
  const platform::PrefixSearch search = platform::searchSimulatorPrefixes(where);
  for (const auto& candidate : search.found) {
    // Escaped, a name holding a tab or a line break stays one field of one line.
    out << text::escapedForLine(candidate.prefix.string()) << '\t'
        << text::escapedForLine(candidate.lastPlayer) << '\t' << platform::isoUtc(candidate.keyTime)
        << '\n';
  }
  if (search.found.empty()) {
    err << "thermalog: " << shell::text(shell::Text::CliNoPrefixFound) << '\n';
    for (const std::string& place : search.searched)
      err << "  " << text::escapedForLine(place) << '\n';
    return 1;
  }
  return 0;
#endif
}

}  // namespace cli
