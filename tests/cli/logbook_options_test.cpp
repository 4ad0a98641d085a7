// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
// The options of --logbook, and the faults of their values.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "cli/command_line.h"

namespace {

using cli::CommandLine;
using Action = CommandLine::Action;
using races::LogbookGrouping;

// Passes argument lists to cli::parseCommandLine and looks at the CommandLine it returns, without
// reading races or writing output. A good line gives an action and its fields; a bad one gives
// Action::UsageError and a text in error. Since --to belongs to both --logbook and --copy, the
// tests check that the action decides how its value is read, in whichever of the two it stands.
TEST(LogbookOptions, EachOptionGivesItsField) {
  // Mixes the two spellings of a value, --by=glider in one argument and --from 2026-01-01 in two,
  // as both must give the same kind of field.
  const CommandLine line = cli::parseCommandLine({"--logbook", "--by=glider", "--from",
                                                  "2026-01-01", "--to", "2026-12-31", "--landscape",
                                                  "AA3", "--class=Club", "--format", "csv"});
  // Stops the test here if the action is wrong, since the fields below would then say nothing; the
  // parser's own error is printed.
  ASSERT_EQ(line.action, Action::Logbook) << line.error;
  EXPECT_EQ(line.logbookBy, LogbookGrouping::Glider);
  EXPECT_EQ(line.from, "2026-01-01");
  EXPECT_EQ(line.to, "2026-12-31");
  EXPECT_EQ(line.landscape, "AA3");
  EXPECT_EQ(line.planeClass, "Club");
  EXPECT_EQ(line.format, cli::Format::Csv);

  const CommandLine plain = cli::parseCommandLine({"--logbook"});
  ASSERT_EQ(plain.action, Action::Logbook);
  EXPECT_EQ(plain.format, cli::Format::Text);  // a pilot's own table when no format is asked
  // An unset grouping is what tells a plain list of races from a table of groups.
  EXPECT_EQ(plain.logbookBy, std::nullopt);

  struct Grouping {
    const char* word;
    LogbookGrouping grouping;
  };
  // The first element names its type so that the compiler can deduce the list's type; the bare
  // braces after it are converted to that.
  for (const Grouping g : {Grouping{"year", LogbookGrouping::Year},
                           {"month", LogbookGrouping::Month},
                           {"landscape", LogbookGrouping::Landscape},
                           {"class", LogbookGrouping::Class},
                           {"glider", LogbookGrouping::Glider},
                           {"task", LogbookGrouping::Task}}) {
    SCOPED_TRACE(g.word);
    // The field is optional, so a word that was not recognised leaves it empty and the comparison
    // fails.
    EXPECT_EQ(cli::parseCommandLine({"--logbook", "--by", g.word}).logbookBy, g.grouping);
  }
}

TEST(LogbookOptions, ABadValueIsAUsageError) {
  struct Case {
    const char* name;
    std::vector<std::string> arguments;
    std::string error;
  };
  // The grouping words are case-sensitive. A date needs the right shape and a real day: 2026-6-1
  // lacks its zeros, and 2026-02-30 is well formed but not in the calendar. The two ends of a
  // range are also compared with each other. For --to the same word can be right or wrong:
  // "default" is refused with --logbook, and a date is refused with --copy.
  const Case cases[] = {
      {"a grouping of its own",
       {"--logbook", "--by", "week"},
       "--by takes year, month, landscape, class, glider or task, not \"week\""},
      {"a grouping in capitals",
       {"--logbook", "--by", "Year"},
       "--by takes year, month, landscape, class, glider or task, not \"Year\""},
      {"a date written as the file names write it",
       {"--logbook", "--from", "2026.06.10"},
       "--from takes a date YYYY-MM-DD, not \"2026.06.10\""},
      {"a day the calendar lacks",
       {"--logbook", "--to", "2026-02-30"},
       "--to takes a date YYYY-MM-DD, not \"2026-02-30\""},
      {"a short date",
       {"--logbook", "--from", "2026-6-1"},
       "--from takes a date YYYY-MM-DD, not \"2026-6-1\""},
      {"a range that ends before it starts",
       {"--logbook", "--from", "2026-07-01", "--to", "2026-06-30"},
       "--from 2026-07-01 is after --to 2026-06-30"},
      {"no value", {"--logbook", "--class"}, "--class needs a value: --class NAME"},
      {"a logbook option without the logbook",
       {"--list-races", "--by", "year"},
       "--by goes with --logbook"},
      {"a copy's place for a logbook",
       {"--logbook", "--to", "default"},
       "--to takes a date YYYY-MM-DD, not \"default\""},
      {"a date for a copy",
       {"--copy", "R", "--to", "2026-06-10"},
       "--to takes default or flightplans, not \"2026-06-10\""},
      {"the logbook with another action",
       {"--logbook", "--list-races"},
       "--logbook and --list-races cannot be given together"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const CommandLine line = cli::parseCommandLine(c.arguments);
    EXPECT_EQ(line.action, Action::UsageError);
    // The whole message is compared, as it tells the pilot which values are accepted. It has
    // neither the program's name in front nor the hint to --help, which the printed form adds.
    EXPECT_EQ(line.error, c.error);
  }
}

TEST(LogbookOptions, TheCopyStillReadsItsPlace) {
  // The accepted side of the shared option: with --copy the word names a place, and no date is
  // expected.
  const CommandLine line = cli::parseCommandLine({"--copy", "R", "--to", "flightplans"});
  ASSERT_EQ(line.action, Action::Copy) << line.error;
  EXPECT_EQ(line.copyTo, races::CopyTarget::UserFlightPlans);
}

}  // namespace
