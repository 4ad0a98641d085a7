// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include "races/race_view.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "support/temp_dir.h"
#include "support/unopenable_file.h"

namespace {

TEST(RacesNamed, ByNameInAnyCaseWithOrWithoutTheExtensionOrByRaceNumber) {
  std::vector<races::RaceFile> files;
  for (const char* name :
       {"Race 157438007 on 2026.06.10.fpl", "Race 1.fpl", "Cup.FPL", "Race 1.fpl.fpl", "Twin",
        "Twin.fpl", "Race 42 on 2026.06.11.fpl", "race 42 on 2026.06.12.fpl", "Duo.fpl", "duo.FPL",
        "Race 7x on 2026.06.13.fpl", "Race 8.fpl", "Racer 9 on 2026.06.14.fpl"})
    files.push_back(races::RaceFile{name, {}, false});
  using Names = std::vector<std::string>;
  const struct {
    const char* wanted;
    Names found;
  } cases[] = {
      {"Race 1.fpl", {"Race 1.fpl"}},
      {"Race 1", {"Race 1.fpl"}},
      {"Race 1.fpl.fpl", {"Race 1.fpl.fpl"}},
      {"Cup", {"Cup.FPL"}},
      {"Twin", {"Twin"}},  // the exact name first
      {"race 1", {"Race 1.fpl"}},
      {"RACE 1.FPL", {"Race 1.fpl"}},  // not also "Race 1.fpl.fpl" without its extension
      {"race 157438007 ON 2026.06.10", {"Race 157438007 on 2026.06.10.fpl"}},
      {"157438007", {"Race 157438007 on 2026.06.10.fpl"}},
      {"8", {"Race 8.fpl"}},
      {"42", {"Race 42 on 2026.06.11.fpl", "race 42 on 2026.06.12.fpl"}},
      {"Duo", {"Duo.fpl"}},  // its letters exactly, before those in another case
      {"duo", {"duo.FPL"}},
      {"DUO", {"Duo.fpl", "duo.FPL"}},
      {"15743800", {}},  // part of a number
      {"7", {}},         // digits that run on into letters are no race number
      {"9", {}},
      {"Race", {}},
      {"", {}},
      {"../RaceResults/Race 1", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.wanted);
    Names found;
    for (const races::RaceFile& race : races::racesNamed(files, c.wanted))
      found.push_back(race.name);
    EXPECT_EQ(found, c.found);
  }
}

TEST(RaceNumber, IsTheDigitsAfterRace) {
  const struct {
    const char* name;
    const char* number;
  } cases[] = {
      {"Race 157438007 on 2026.06.10.fpl", "157438007"},
      {"RACE 5.FPL", "5"},
      {"Race 12", "12"},
      {"Race 0012 on 2026.06.10.fpl", "0012"},
      {"Race  12.fpl", ""},
      {"Race x1.fpl", ""},
      {"My Race 12.fpl", ""},
      {"Race 12a.fpl", ""},
      {"Race ", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(races::raceNumber(c.name), c.number);
  }
}

namespace fs = std::filesystem;

void write(const fs::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary) << bytes;
}

const char kPlan[] =
    "[Task]\r\nLandscape=AA3\r\nCount=2\r\nTPName0=Start\r\nTPName1=Goal\r\n"
    "[Plane]\r\nClass=Club\r\n[Description]\r\nText=Task #AAAAAA found\r\n";
const char kResults[] =
    "Rank,Status,Player,CN,RN,Plane,Dist,Time,Speed,Penalty,Score\r\n"
    "1,Finished,Jan.Flyer,JF,1,ASG 29,182.8 km,01:21:47,134.1 km/h,0.0 p,1000\r\n";

// The window shows a race from what its row holds, the link the row found; the command line,
// which has no row, reads them from the plan.
TEST(ViewRace, TakesTheListedTextsWhenGivenAndThePlansOtherwise) {
  testing_support::TempDir folder;
  const fs::path plan = folder.path() / "Cup on 2026.06.10.fpl";
  write(plan, kPlan);
  write(folder.path() / "Cup on 2026.06.10.csv", kResults);
  const races::PilotNames pilot{"Jan", "Flyer", "JF"};

  const races::RaceView read =
      races::viewRace(plan, "Cup on 2026.06.10.fpl", "C:\\u\\RaceResults", pilot);
  EXPECT_FALSE(read.planError);
  EXPECT_EQ(read.summary.landscape, "AA3");
  EXPECT_EQ(read.link.taskId, "AAAAAA ");  // up to "found", its blank included
  EXPECT_EQ(read.date, "2026.06.10");
  EXPECT_EQ(read.resultsText, "C:\\u\\RaceResults\\Cup on 2026.06.10.csv");
  ASSERT_TRUE(read.standings);
  EXPECT_EQ(read.own, std::optional<std::size_t>(0));
  EXPECT_EQ(read.place(), "1/1");
  EXPECT_FALSE(read.taskPoints.empty());

  // The row's description may be cut short of the task it holds: the link is the row's own.
  const races::ListedSummary listed{{"Slovenia3", "Open", "A long text\xE2\x80\xA6"},
                                    races::findCondorClubTask("Task #BBBBBB found")};
  const races::RaceView shown =
      races::viewRace(plan, "Cup on 2026.06.10.fpl", "C:\\u\\RaceResults", pilot, listed);
  EXPECT_EQ(shown.summary.landscape, "Slovenia3");
  EXPECT_EQ(shown.link.taskId, "BBBBBB ");
  EXPECT_EQ(shown.taskPoints, read.taskPoints);  // the task is always the plan's
}

// A plan that cannot be read ends the window's routine after the standings were shown: they
// are read first and stay, and the error waits for the caller to raise it.
TEST(ViewRace, APlanThatCannotBeReadKeepsTheStandingsReadBeforeIt) {
  testing_support::TempDir folder;
  const fs::path plan = folder.path() / "Cup.fpl";
  const testing_support::UnopenableFile locked(plan);
  ASSERT_TRUE(locked.made());
  write(folder.path() / "Cup.csv", kResults);

  const races::RaceView view = races::viewRace(plan, "Cup.fpl", "C:\\r", {});
  ASSERT_TRUE(view.planError);
  EXPECT_EQ(view.planError->operation, text::Operation::OpenFile);
  EXPECT_EQ(view.planError->hostPath, plan);
  EXPECT_TRUE(view.hasResults());
  ASSERT_TRUE(view.standings);
  EXPECT_EQ(view.standings->rows.size(), 1u);
  EXPECT_TRUE(view.taskPoints.empty());
  EXPECT_FALSE(view.link.hasLink());
}

}  // namespace
