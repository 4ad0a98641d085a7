// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
// --logbook run as a pilot runs it, on the simulator of a fake home.
#include <gtest/gtest.h>

#include <string>

#include "race_command_fixture.h"

namespace race_command {

namespace {

using LogbookCommand = RaceCommand;

// Starts the built program as a child process on the simulator that the RaceCommand fixture lays
// out, and checks exit status, output and errors together. No race folder is named on the command
// line, so the program has to find it from its environment. Success exits 0, a bad value 2 and a
// missing folder 1, the last two with nothing on standard output.
TEST_F(LogbookCommand, PrintsThePilotsRacesFromTheDiscoveredFolder) {
  const Outcome csv = run({"--logbook", "--format", "csv"});
  EXPECT_EQ(csv.status, 0) << csv.err;
  // The time 01:35:40 is also given as 5740 seconds. Race 2 has no results file and no turnpoint
  // positions, so its task length and result columns are empty.
  EXPECT_EQ(csv.out,
            "file,date,landscape,class,glider,task_km,turnpoints,place,field,status,distance_km,"
            "time,seconds,speed_kmh,penalty,score\r\n"
            "Race 1 on 2026.06.10.fpl,2026.06.10,LakeKeepitC3,15-meter,JS3-15,213.6,3,2,3,"
            "Finished,213.6,01:35:40,5740,134,0,951.7\r\n"
            "Race 2 on 2026.06.11.fpl,2026.06.11,AA3,Club,---,,0,,,,,,,,,\r\n");

  // The start date drops Race 1, flown a day earlier, so its name must not appear even as a group.
  const Outcome byTask = run({"--logbook", "--by=task", "--format=json", "--from=2026-06-11"});
  EXPECT_EQ(byTask.status, 0) << byTask.err;
  EXPECT_NE(byTask.out.find("\"group\": \"Race 2 on 2026.06.11.fpl\""), std::string::npos)
      << byTask.out;
  EXPECT_EQ(byTask.out.find("Race 1"), std::string::npos) << byTask.out;
}

TEST_F(LogbookCommand, ABadValueExitsTwoWithTheHint) {
  const Outcome bad = run({"--logbook", "--by", "week"});
  EXPECT_EQ(bad.status, 2);
  EXPECT_EQ(bad.out, "");
  EXPECT_EQ(bad.err,
            "thermalog: --by takes year, month, landscape, class, glider or task, not \"week\"\n"
            "Try 'thermalog --help'.\n");
}

TEST_F(LogbookCommand, NoRaceFolderExitsOne) {
  // Removes the folder the constructor made; the next test gets a fixture of its own.
  std::filesystem::remove_all(host(races_));
  const Outcome missing = run({"--logbook"});
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(missing.out, "");
  EXPECT_NE(missing.err, "");
}

}  // namespace

}  // namespace race_command
