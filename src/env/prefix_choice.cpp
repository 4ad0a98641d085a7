// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include "env/prefix_choice.h"

#include <cstdlib>

#include "platform/paths.h"
#include "text/line_escape.h"

namespace env {
namespace fs = std::filesystem;

// Settles the Wine prefix before the registry is read from it: a command-line path that is no
// folder is refused before platform::choosePrefix is called, and otherwise that call decides and
// its result also supplies the line to print. The overload below only gathers the environment and
// passes it on here.
ChosenPrefix chooseWinePrefix(const std::optional<fs::path>& commandLinePrefix,
                              std::string_view winePrefixVariable,
                              const platform::SearchHome& where) {
#ifdef _WIN32
  (void)commandLinePrefix;
  (void)winePrefixVariable;
  (void)where;
  return {};
#else
  ChosenPrefix chosen;
  if (commandLinePrefix && !platform::isHostFolder(*commandLinePrefix)) {
    chosen.refused = true;
    // Escaped so that control characters in the path cannot break up the message.
    chosen.line = "thermalog: --prefix " + text::escapedForLine(commandLinePrefix->string()) +
                  ": not a folder";
    return chosen;
  }
  const auto choice = platform::choosePrefix(commandLinePrefix, winePrefixVariable, where);
  chosen.line = platform::prefixChoiceLine(choice);
  chosen.prefix = choice.prefix;
  return chosen;
#endif
}

ChosenPrefix chooseWinePrefix(const std::optional<fs::path>& commandLinePrefix) {
  const char* variable = std::getenv("WINEPREFIX");
  // getenv gives null for an unset variable, and a string_view must not be built from null. Unset
  // and empty therefore look the same to the other overload.
  return chooseWinePrefix(commandLinePrefix, variable != nullptr ? variable : "",
                          platform::SearchHome::fromEnvironment());
}

}  // namespace env
