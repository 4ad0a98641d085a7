// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include "app/prefix_choice.h"

#include <cstdlib>
#include <ostream>
#include <string>
#include <system_error>

#include "platform/paths.h"

namespace app {
namespace fs = std::filesystem;

namespace {

// One line per prefix: a tab or line break in a pilot's name would split it.
std::string oneField(std::string text) {
  for (char& c : text) {
    // Each character is swapped one for one in the function's own copy, so "A\tB" becomes "A B"
    // and the caller's string keeps its tab.
    if (c == '\t' || c == '\n' || c == '\r') {
      c = ' ';
    }
  }
  return text;
}

}  // namespace

std::optional<int> applyPrefixChoice(const std::optional<fs::path>& commandLinePrefix,
                                     std::ostream& err) {
#ifdef _WIN32
  (void)commandLinePrefix;
  (void)err;
  return std::nullopt;
#else
  // This check comes before setWinePrefix, so a rejected folder returns 2 with the prefix setting
  // untouched; without a command-line prefix it is skipped.
  if (commandLinePrefix && !platform::isHostFolder(*commandLinePrefix)) {
    err << "thermalog: --prefix " << commandLinePrefix->string() << ": not a folder\n";
    return 2;
  }
  const char* variable = std::getenv("WINEPREFIX");
  // getenv gives null for an unset variable, so the null is replaced before choosePrefix sees it.
  const auto choice = platform::choosePrefix(commandLinePrefix, variable != nullptr ? variable : "",
                                             platform::SearchHome::fromEnvironment());
  platform::setWinePrefix(choice.prefix);
  err << platform::prefixChoiceLine(choice) << '\n';
  return std::nullopt;
#endif
}

int listPrefixes(const platform::SearchHome& where, std::ostream& out) {
#ifdef _WIN32
  (void)where;
  (void)out;
  // The same result as a search that finds nothing, with no output written.
  return 1;
#else
  const auto found = platform::findSimulatorPrefixes(where);
  for (const auto& candidate : found) {
    // Cleaning both texts first leaves the two tabs written here as their only separators, so a
    // reader can split on them.
    out << oneField(candidate.prefix.string()) << '\t' << oneField(candidate.lastPlayer) << '\t'
        << platform::isoUtc(candidate.keyTime) << '\n';
  }
  return found.empty() ? 1 : 0;
#endif
}

}  // namespace app
