// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include "races/race_view.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// A wanted name is matched exactly first, then with the extension added in either letter case:
// "Cup" finds "Cup.FPL", and "Twin" finds "Twin" before "Twin.fpl". The rest of the name is
// case-sensitive, so "race 1" finds nothing.
TEST(FindRace, ByItsFileNameWithOrWithoutTheExtension) {
  std::vector<races::RaceFile> files;
  for (const char* name : {"Race 1.fpl", "Cup.FPL", "Race 1.fpl.fpl", "Twin", "Twin.fpl"})
    files.push_back(races::RaceFile{name, {}, false});
  const struct {
    const char* wanted;
    std::optional<std::string> found;
  } cases[] = {
      {"Race 1.fpl", "Race 1.fpl"},
      {"Race 1", "Race 1.fpl"},
      {"Race 1.fpl.fpl", "Race 1.fpl.fpl"},
      {"Cup", "Cup.FPL"},
      {"Twin", "Twin"},  // the exact name first
      {"race 1", std::nullopt},
      {"Race", std::nullopt},
      {"", std::nullopt},
      {"../RaceResults/Race 1", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.wanted);
    const std::optional<races::RaceFile> race = races::findRace(files, c.wanted);
    // Comparing optionals covers both a wrong match and a match where none is expected.
    EXPECT_EQ(race ? std::optional<std::string>(race->name) : std::nullopt, c.found);
  }
}

}  // namespace
