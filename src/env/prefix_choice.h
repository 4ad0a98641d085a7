// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/prefix_search.h"

// Which Wine prefix the program reads, chosen once at the start, for the window and the command
// line alike. Windows reads the system's registry: there no prefix is chosen.
namespace env {

struct ChosenPrefix {
  std::filesystem::path prefix;  // empty on Windows, and when refused
  // The one line for standard error: "thermalog: Wine prefix <path> (<reason>)", or, refused,
  // why. Empty on Windows.
  std::string line;
  // --prefix names no folder: nothing is chosen and the program stops.
  bool refused = false;
};

// --prefix (when given, and then it must be a folder), else WINEPREFIX (when not empty), else the
// newest prefix of the search, else HOME/.wine.
ChosenPrefix chooseWinePrefix(const std::optional<std::filesystem::path>& commandLinePrefix,
                              std::string_view winePrefixVariable,
                              const platform::SearchHome& where);

// The same with WINEPREFIX and the search's home folders read from the process's environment.
ChosenPrefix chooseWinePrefix(const std::optional<std::filesystem::path>& commandLinePrefix);

}  // namespace env
