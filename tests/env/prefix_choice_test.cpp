// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include "env/prefix_choice.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "support/temp_dir.h"

namespace {
namespace fs = std::filesystem;
using testing_support::TempDir;

// A home with no prefix of the simulator in it: the search finds nothing.
platform::SearchHome emptyHome(const TempDir& home) {
  return platform::SearchHome::from(home.path().string(), "", "");
}

TEST(ChooseWinePrefix, ReportsEachRuleInOneLine) {
  const TempDir home;
  const fs::path given = home.makeDir("given");
  const fs::path variable = home.path() / "from-variable";
  struct Case {
    const char* name;
    std::optional<fs::path> commandLine;
    std::string variable;
    fs::path prefix;
    std::string line;
  };
  const Case cases[] = {
      {"--prefix before WINEPREFIX", given, variable.string(), given,
       "thermalog: Wine prefix " + given.string() + " (--prefix)"},
      {"WINEPREFIX when no --prefix", std::nullopt, variable.string(), variable,
       "thermalog: Wine prefix " + variable.string() + " (WINEPREFIX)"},
      {"~/.wine when the search finds none", std::nullopt, "", home.path() / ".wine",
       "thermalog: Wine prefix " + (home.path() / ".wine").string() +
           " (default: the search found no prefix holding Software\\Condor3)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const env::ChosenPrefix chosen =
        env::chooseWinePrefix(c.commandLine, c.variable, emptyHome(home));
    EXPECT_FALSE(chosen.refused);
    EXPECT_EQ(chosen.prefix, c.prefix);
    EXPECT_EQ(chosen.line, c.line);
  }
}

// A --prefix that names no folder chooses nothing, whatever WINEPREFIX says, and the line names it
// as one line even when its name holds a line break.
TEST(ChooseWinePrefix, RefusesAPrefixOptionThatNamesNoFolder) {
  const TempDir home;
  const fs::path variable = home.makeDir("from-variable");
  struct Case {
    const char* name;
    fs::path given;
    std::string shown;
  };
  const Case cases[] = {
      {"missing", home.path() / "missing", (home.path() / "missing").string()},
      {"a file", home.write("file", "x"), (home.path() / "file").string()},
      {"a line break in its name", home.path() / "two\nlines",
       (home.path() / "two\\nlines").string()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const env::ChosenPrefix chosen =
        env::chooseWinePrefix(c.given, variable.string(), emptyHome(home));
    EXPECT_TRUE(chosen.refused);
    EXPECT_EQ(chosen.prefix, fs::path());
    EXPECT_EQ(chosen.line, "thermalog: --prefix " + c.shown + ": not a folder");
  }
}

// Without arguments the choice reads WINEPREFIX as the process has it at the call.
TEST(ChooseWinePrefix, ReadsTheVariableOfTheProcess) {
  const TempDir home;
  const testing_support::ScopedVariable homeVariable("HOME", home.path().string());
  const testing_support::ScopedVariable prefixVariable("WINEPREFIX",
                                                       (home.path() / "set").string());
  const env::ChosenPrefix chosen = env::chooseWinePrefix(std::nullopt);
  EXPECT_EQ(chosen.prefix, home.path() / "set");
  EXPECT_EQ(chosen.line,
            "thermalog: Wine prefix " + (home.path() / "set").string() + " (WINEPREFIX)");
}

}  // namespace
