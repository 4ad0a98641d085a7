// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include "races/own_standing.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "text/results_line.h"
#include "text/text_file.h"

namespace {

using Rows = std::vector<races::ResultsRowTexts>;

// Standings as the simulator writes them, one line each after the header.
Rows standings(const std::string& lines) {
  // The header line is put in front here, and the rows come back without it: index 0 is the first
  // standing.
  return races::readStandings(
             text::TextLines("Rank,Status,Player,CN,RN,Plane,Dist,Time,Speed,Penalty,Score\n" +
                             lines))
      .rows;
}

// Player and CN go in as given, without quoting, so a case that needs quotes brings its own. The
// remaining fields are the same on each line, which leaves the name and the CN to decide a match.
std::string line(const std::string& rank, const std::string& player, const std::string& cn) {
  return rank + ",Finished," + player + "," + cn +
         ",D-1,LS8,182.8 km,01:21:49,134.1 km/h,0.0 p,1000.0 p\n";
}

// The expected value is a zero-based index into the rows, not the rank written in the file.
struct StandingCase {
  const char* name;
  std::string lines;
  races::PilotNames pilot;
  std::optional<std::size_t> expected;
};

// What every view shows of a results file: its fields as UTF-8, a byte that is not UTF-8 as
// U+FFFD (the file has no code page of its own), with the pilot's line found on the file's bytes.
TEST(PilotStandings, FieldsComeAsValidUtf8AndTheOwnLineIsFoundOnTheBytes) {
  const std::string header = "Rank,Status,Player,CN,RN,Plane,Dist,Time,Speed,Penalty,Score\n";
  // In the third case \xE8 and \xE9 both show as U+FFFD, so a search on the shown text would pick
  // the wrong pilot. In the mixed case C3 A9 is a whole sequence and stays, the E9 after it has no
  // continuation and is replaced, and the C3 before S is replaced while the S is kept. That line
  // also stops after Plane, so a short row must still be read.
  const struct {
    const char* name;
    std::string line;
    races::PilotNames pilot;
    std::string pilotShown;
    std::string planeShown;
    std::optional<std::size_t> own;
  } cases[] = {
      {"utf-8 kept",
       line("1", "Jos\xC3\xA9.Silva", "JS"),
       {"Jos\xC3\xA9", "Silva", ""},
       "Jos\u00e9.Silva",
       "LS8",
       0},
      {"windows-1252 byte replaced, the line still the pilot's",
       line("1", "Jos\xE9.Silva", "JS"),
       {"Jos\xE9", "Silva", ""},
       "Jos\uFFFD.Silva",
       "LS8",
       0},
      {"another byte that reads alike is another pilot",
       line("1", "Jos\xE8.Silva", "JS"),
       {"Jos\xE9", "Silva", ""},
       "Jos\uFFFD.Silva",
       "LS8",
       std::nullopt},
      {"mixed: only the bytes that start no sequence are replaced",
       "1,Finished,\xC3\xA9\xE9,JS,D-1,L\xC3S8\n",
       {},
       "\u00e9\uFFFD",
       "L\uFFFDS8",
       std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const races::PilotStandings read =
        races::readPilotStandings(text::TextLines(header + c.line), c.pilot);
    ASSERT_EQ(read.standings.rows.size(), 1u);
    // Index 2 is Player and index 5 is Plane, counted from zero in the header's order.
    EXPECT_EQ(read.standings.rows[0][2], c.pilotShown);
    EXPECT_EQ(read.standings.rows[0][5], c.planeShown);
    EXPECT_EQ(read.own, c.own);
  }
}

TEST(OwnStanding, ByPlayerNameElseByTheOnlyCn) {
  const races::PilotNames anna{"Anna", "Kestrel", "AK"};
  // The name is tried over all rows before any CN counts, so a name in row 1 beats a matching CN
  // in row 0. Among equal names the first row wins, but a CN has to be unique. Case is ignored for
  // ASCII letters alone: "ak" finds AK, while C3 89 and C3 A9, the two cases of one accented
  // letter, stay different. In the case of the cut name the CN fails too, because the extra field
  // pushes AK out of the CN column.
  const StandingCase cases[] = {
      {"player written First.Last", line("1", "Eva.Novak", "24") + line("2", "Anna.Kestrel", "AK"),
       anna, 1},
      {"letters without case, blanks around ignored",
       line("1", "Eva.Novak", "24") + line("2", "\" aNNa.KESTREL \"", "X"), anna, 1},
      {"written with a blank inside quotes",
       line("1", "Eva.Novak", "24") + line("2", "\"Anna Kestrel\"", "X"), anna, 1},
      {"the profile's names are trimmed too", line("1", "Anna.Kestrel", "X"),
       races::PilotNames{" Anna ", "Kestrel\t", ""}, 0},
      {"the first of two name matches",
       line("1", "Anna.Kestrel", "A1") + line("2", "anna.kestrel", "A2"), anna, 0},
      {"the name wins over an earlier CN",
       line("1", "Eva.Novak", "AK") + line("2", "Anna.Kestrel", "X"), anna, 1},
      {"second name first is someone else", line("1", "Kestrel.Anna", "X"), anna, std::nullopt},
      {"no name: the only CN", line("1", "Eva.Novak", "24") + line("2", "A.Kestrel", "ak"), anna,
       1},
      {"a CN two lines share tells nothing",
       line("1", "Eva.Novak", "AK") + line("2", "Tom.Reed", "AK"), anna, std::nullopt},
      {"letters beyond ASCII compare exactly", line("1", "\xC3\x89va.Novak", "X"),
       races::PilotNames{"\xC3\xA9va", "Novak", ""}, std::nullopt},
      {"neither name nor CN", line("1", "Eva.Novak", "24"), anna, std::nullopt},
      {"missing names match no ---.--- player", line("1", "---.---", "X"),
       races::PilotNames{"---", "---", "---"}, std::nullopt},
      {"empty names match no bare dot", line("1", ".", ""), races::PilotNames{"", "", ""},
       std::nullopt},
      {"a CN of --- matches nothing", line("1", "Eva.Novak", "---"),
       races::PilotNames{"", "", "---"}, std::nullopt},
      // A two-word name unquoted fills Pilot and CN: the name is not found whole.
      {"a name cut by the blank", line("1", "Anna Kestrel", "AK"), anna, std::nullopt},
      {"no standings", "", anna, std::nullopt},
  };
  for (const StandingCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The comparison is between optionals, so finding row 0 and finding nothing are different
    // answers.
    EXPECT_EQ(races::ownStanding(standings(c.lines), c.pilot), c.expected);
  }
}

TEST(OwnStanding, PlaceIsTheRankOverTheStandings) {
  const Rows rows = standings(line("1", "Eva.Novak", "24") + line("2", "Tom.Reed", "T") +
                              line("3", "Anna.Kestrel", "AK"));
  const std::optional<std::size_t> own = races::ownStanding(rows, {"Anna", "Kestrel", "AK"});
  ASSERT_EQ(own, 2u);
  // The place is the rank text of the row, "3", and the total is the one passed in, 25, although
  // just three rows exist here. The index 2 plays no part in the text.
  EXPECT_EQ(races::placeText(rows[*own][0], 25), "3/25");
}

}  // namespace

namespace {

// The demo prefix's results are what a pilot first sees: the simulator's own header and fields,
// and the demo pilot (pilot.ini: Anna Kestrel, AK) placed in every race.
TEST(OwnStanding, TheDemoPrefixPlacesItsPilotInEveryRace) {
  // The macro has to expand to a string literal, since it is joined to the path by literal
  // concatenation.
  const std::filesystem::path races =
      THERMALOG_DEMO_PREFIX "/drive_c/users/pilot/Documents/Condor3/RaceResults";
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(races)) {
    if (entry.path().extension() != ".csv")
      continue;
    ++files;
    SCOPED_TRACE(entry.path().filename().string());
    const std::vector<std::string> lines = text::readTextLines(entry.path());
    // At least one standing must follow the header. Stopping here also keeps the access to the
    // first line below valid.
    ASSERT_GT(lines.size(), 1u);
    EXPECT_EQ(lines[0], "Rank,Status,Player,CN,RN,Plane,Dist,Time,Speed,Penalty,Score");
    for (std::size_t i = 1; i < lines.size(); ++i)
      EXPECT_EQ(text::SplitResultsLine(lines[i]).size(), races::kResultsFields) << lines[i];
    const races::Standings read =
        races::readStandings(text::TextLines(text::readFileBytes(entry.path())));
    const std::optional<std::size_t> own = races::ownStanding(read.rows, {"Anna", "Kestrel", "AK"});
    // The next line dereferences the index, so a race without the pilot ends the test at this
    // point.
    ASSERT_TRUE(own);
    EXPECT_EQ(read.rows[*own][2], "Anna.Kestrel");
  }
  // Without a fixed number, a folder with no results would pass, as the loop would check nothing.
  // Adding or removing a demo race means changing it.
  EXPECT_EQ(files, 9);
}

}  // namespace
