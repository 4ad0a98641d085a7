// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
// The command line's parser: which action the arguments ask for and what each option gives.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "cli/command_line.h"

namespace {

namespace fs = std::filesystem;
using cli::CommandLine;
using cli::parseCommandLine;
using Action = CommandLine::Action;

// Runs the command line parser over a table of argument lists and compares the whole result: the
// action, the arguments passed on to the window and the value of each option. Every row becomes a
// test of its own, named by its first field. The fields after windowArguments have defaults, so a
// row states them only where the result differs or a later field has to be reached. Rows that
// expect a usage error are checked for the action and the presence of a message alone.
struct ParseCase {
  const char* name;
  std::vector<std::string> arguments;
  Action action;
  // What is left for the window, in the order given. An option's value is not passed on: "/d
  // --prefix /d /nl" leaves "/d" and "/nl", since the second "/d" is the prefix. A bare "--" is
  // dropped and everything after it is passed on, even "--help".
  std::vector<std::string> windowArguments;
  // Empty when the option is absent, and the last one counts when it is repeated. As a separate
  // argument the value may not look like an option, so "--prefix --help" and "--prefix -h" are
  // errors, while "--prefix=--x" is accepted. The path is kept as typed, so "rel" stays relative.
  std::optional<fs::path> prefix = std::nullopt;
  // Csv is also what a line holds when no format applies, as for the window or a copy. With --show
  // the default is Text, so those rows must name the format. Each action takes its own set: csv is
  // refused for --show and text for --list-races.
  cli::Format format = cli::Format::Csv;
  // Kept as typed, with or without the ".fpl" ending; the parser does not look for the race.
  std::string race = "";
  // Also the value when nothing is to be copied. Even so --copy does not fall back on it: without
  // --to the line is a usage error.
  races::CopyTarget copyTo = races::CopyTarget::DefaultFlight;
};

class Parse : public testing::TestWithParam<ParseCase> {};

TEST_P(Parse, ActionOptionsAndWhatTheWindowGets) {
  const ParseCase& c = GetParam();
  const CommandLine line = parseCommandLine(c.arguments);
  // The parser's message is printed on a mismatch, which shows why an expected action was refused.
  EXPECT_EQ(line.action, c.action) << line.error;
  // A message must be there for a usage error and for no other action.
  EXPECT_EQ(line.error.empty(), c.action != Action::UsageError);
  // After an error the other fields are not compared. That is why a row such as "/d --prefix" can
  // leave windowArguments empty although "/d" was given.
  if (c.action == Action::UsageError) {
    return;
  }
  EXPECT_EQ(line.windowArguments, c.windowArguments);
  EXPECT_EQ(line.prefix, c.prefix);
  EXPECT_EQ(line.format, c.format);
  EXPECT_EQ(line.race, c.race);
  EXPECT_EQ(line.copyTo, c.copyTo);
}

// Several rows fix which action wins when more than one is asked for. A usage error comes before
// help, so "--help --prefix" fails; help comes before version in either order of typing, and
// version before a listing. Two listings together, or --show with --copy, are errors. Case and
// spelling are exact, but the outcome depends on the dashes: "-H" goes to the window untouched,
// while "--HELP" is an unknown option and an error. The names in the first field become test
// names, so they must be unique and hold no spaces or dashes.
INSTANTIATE_TEST_SUITE_P(
    CommandLine, Parse,
    testing::Values(
        ParseCase{"Nothing", {}, Action::Window, {}},
        ParseCase{"WindowSwitches", {"/d", "/nl"}, Action::Window, {"/d", "/nl"}},
        ParseCase{"LookAlikesGoToTheWindowUntouched",
                  {"-d", "/D", "/NL", "-nl", "/d ", "-help", "-H", "-v", "-version", "-hV", "-h=1",
                   "/nl/d", ""},
                  Action::Window,
                  {"-d", "/D", "/NL", "-nl", "/d ", "-help", "-H", "-v", "-version", "-hV", "-h=1",
                   "/nl/d", ""}},
        ParseCase{"EndOfOptionsLeavesTheRestToTheWindow",
                  {"/d", "--", "--help", "--bogus", "/nl"},
                  Action::Window,
                  {"/d", "--help", "--bogus", "/nl"}},
        ParseCase{"ShortHelp", {"/d", "-h"}, Action::Help, {"/d"}},
        ParseCase{"ShortVersion", {"-V"}, Action::Version, {}},
        ParseCase{
            "PrefixWithEquals", {"--prefix=/p", "/nl"}, Action::Window, {"/nl"}, fs::path("/p")},
        ParseCase{"PrefixValueMayHoldEqualsAndLookLikeAnOption",
                  {"--prefix=/a=b"},
                  Action::Window,
                  {},
                  fs::path("/a=b")},
        ParseCase{"PrefixValueAfterEqualsMayStartWithDashes",
                  {"--prefix=--x"},
                  Action::Window,
                  {},
                  fs::path("--x")},
        ParseCase{"PrefixValueThatIsAWindowSwitch",
                  {"--prefix", "/nl"},
                  Action::Window,
                  {},
                  fs::path("/nl")},
        ParseCase{"FormatWithEquals",
                  {"--list-races", "--format=json"},
                  Action::ListRaces,
                  {},
                  std::nullopt,
                  cli::Format::Json},
        ParseCase{"PrefixAndItsFolderAreNotTheWindows",
                  {"/d", "--prefix", "/d", "/nl"},
                  Action::Window,
                  {"/d", "/nl"},
                  fs::path("/d")},
        ParseCase{"LastPrefixCounts",
                  {"--prefix", "/a", "--prefix", "rel"},
                  Action::Window,
                  {},
                  fs::path("rel")},
        ParseCase{"ListRacesCsvByDefault", {"--list-races"}, Action::ListRaces, {}},
        ParseCase{"ListRacesJson",
                  {"--format", "json", "--list-races", "--prefix", "/p"},
                  Action::ListRaces,
                  {},
                  fs::path("/p"),
                  cli::Format::Json},
        ParseCase{"ListPrefixesTakesAPrefixWithoutUsingIt",
                  {"--list-prefixes", "--prefix", "/nonexistent"},
                  Action::ListPrefixes,
                  {},
                  fs::path("/nonexistent")},
        ParseCase{"HelpBeforeVersion", {"--version", "/d", "--help"}, Action::Help, {"/d"}},
        ParseCase{"Version", {"--version", "--list-prefixes"}, Action::Version, {}},
        ParseCase{"PrefixWithoutFolder", {"/d", "--prefix"}, Action::UsageError, {}},
        ParseCase{"PrefixFollowedByAnOption", {"--prefix", "--help"}, Action::UsageError, {}},
        ParseCase{"FormatWithoutValue", {"--list-races", "--format"}, Action::UsageError, {}},
        ParseCase{"FormatOtherValue", {"--list-races", "--format", "xml"}, Action::UsageError, {}},
        ParseCase{"FormatInOtherCase", {"--list-races", "--format", "CSV"}, Action::UsageError, {}},
        ParseCase{"FormatWithoutListRaces", {"--format", "csv"}, Action::UsageError, {}},
        ParseCase{"BothListings", {"--list-prefixes", "--list-races"}, Action::UsageError, {}},
        ParseCase{"UsageErrorOverHelp", {"--help", "--prefix"}, Action::UsageError, {}},
        ParseCase{"ShowPrintsTextByDefault",
                  {"--show", "Race 1", "/d"},
                  Action::Show,
                  {"/d"},
                  std::nullopt,
                  cli::Format::Text,
                  "Race 1"},
        ParseCase{"ShowJson",
                  {"--format", "json", "--show=Race 1.fpl"},
                  Action::Show,
                  {},
                  std::nullopt,
                  cli::Format::Json,
                  "Race 1.fpl"},
        ParseCase{"CopyToTheFlightPlans",
                  {"--copy", "R", "--to=flightplans", "--prefix", "/p"},
                  Action::Copy,
                  {},
                  fs::path("/p"),
                  cli::Format::Csv,
                  "R",
                  races::CopyTarget::UserFlightPlans},
        ParseCase{"CopyAsTheDefaultFlight",
                  {"--to", "default", "--copy=R"},
                  Action::Copy,
                  {},
                  std::nullopt,
                  cli::Format::Csv,
                  "R",
                  races::CopyTarget::DefaultFlight},
        ParseCase{"ShowWithoutRace", {"--show"}, Action::UsageError, {}},
        ParseCase{"ShowAsCsv", {"--show", "R", "--format", "csv"}, Action::UsageError, {}},
        ParseCase{"ListRacesAsText", {"--list-races", "--format=text"}, Action::UsageError, {}},
        ParseCase{"CopyWithoutTo", {"--copy", "R"}, Action::UsageError, {}},
        ParseCase{"CopyToAnotherPlace", {"--copy", "R", "--to", "Default"}, Action::UsageError, {}},
        ParseCase{"ToWithoutCopy", {"--show", "R", "--to", "default"}, Action::UsageError, {}},
        ParseCase{"FormatWithCopy",
                  {"--copy", "R", "--to", "default", "--format", "json"},
                  Action::UsageError,
                  {}},
        ParseCase{"ShowAndCopy",
                  {"--show", "a", "--copy", "b", "--to", "default"},
                  Action::UsageError,
                  {}},
        ParseCase{"UnknownOption", {"/d", "--bogus"}, Action::UsageError, {}},
        ParseCase{"UnknownOptionNearAKnownOne", {"--helpme"}, Action::UsageError, {}},
        ParseCase{"UnknownOptionInOtherCase", {"--HELP"}, Action::UsageError, {}},
        ParseCase{"UnknownOptionWithUnderscore", {"--list_races"}, Action::UsageError, {}},
        ParseCase{"UnknownOptionWithValue", {"--bogus=1"}, Action::UsageError, {}},
        ParseCase{"FlagWithValue", {"--help=x"}, Action::UsageError, {}},
        ParseCase{"ListingWithValue", {"--list-races=yes"}, Action::UsageError, {}},
        ParseCase{"PrefixWithEmptyValue", {"--prefix="}, Action::UsageError, {}},
        ParseCase{
            "FormatEqualsOtherValue", {"--list-races", "--format=xml"}, Action::UsageError, {}},
        ParseCase{"PrefixFollowedByShortHelp", {"--prefix", "-h"}, Action::UsageError, {}}),
    [](const testing::TestParamInfo<ParseCase>& info) { return std::string(info.param.name); });

}  // namespace
