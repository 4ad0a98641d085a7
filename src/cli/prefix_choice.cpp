// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include "cli/prefix_choice.h"

#include <cstdlib>
#include <ostream>
#include <string>
#include <system_error>

#include "platform/paths.h"
#include "text/line_escape.h"

namespace cli {
namespace fs = std::filesystem;

// Settles which Wine prefix the program reads and lists the prefixes a search finds. The choice is
// stored in the platform layer through setWinePrefix, so it must come before whatever depends on
// it. On Windows the choice does nothing and the listing only reports an error.
std::optional<int> applyPrefixChoice(const std::optional<fs::path>& commandLinePrefix,
                                     std::ostream& err) {
#ifdef _WIN32
  (void)commandLinePrefix;
  (void)err;
  return std::nullopt;
#else
  // Checked before the search, so a mistyped folder ends the run instead of falling through to
  // another prefix.
  if (commandLinePrefix && !platform::isHostFolder(*commandLinePrefix)) {
    err << "thermalog: --prefix " << text::escapedForLine(commandLinePrefix->string())
        << ": not a folder\n";
    return 2;
  }
  const char* variable = std::getenv("WINEPREFIX");
  // An unset WINEPREFIX is passed as an empty text, the same as one set to nothing.
  const auto choice = platform::choosePrefix(commandLinePrefix, variable != nullptr ? variable : "",
                                             platform::SearchHome::fromEnvironment());
  platform::setWinePrefix(choice.prefix);
  err << platform::prefixChoiceLine(choice) << '\n';
  return std::nullopt;
#endif
}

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
  // The explanation goes to err, so a script reading out gets no lines.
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
