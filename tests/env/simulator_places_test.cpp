// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include "env/simulator_places.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// Checks the functions that build the simulator's folder and file paths, as pure text work with no
// prefix and no disk. Each table row holds a call and the exact text it must give, and one loop
// runs them all.
struct PathCase {
  const char* name;
  // A callable, so that functions taking one or two arguments fit in the same table; it runs
  // inside the loop, under the trace that names the case.
  std::function<std::string()> build;
  std::string expected;
};

// An empty piece is neither skipped nor replaced, and separators are not merged. For
// pilotIniPath("", "") the two empty texts leave "\Pilots\", then "\pilot.ini", hence the doubled
// separator in the middle. A Linux-style folder gets a backslash before its sub-folder too.
TEST(SimulatorPlaces, PathsArePlainJoinsOfTheirPieces) {
  const PathCase cases[] = {
      {"user folder", [] { return env::userCondorFolder("C:\\users\\pilot\\Documents"); },
       "C:\\users\\pilot\\Documents\\Condor3"},
      {"user folder without Personal", [] { return env::userCondorFolder(""); }, "\\Condor3"},
      {"pilot file",
       [] { return env::pilotIniPath("C:\\users\\pilot\\Documents\\Condor3", "Jan Flyer"); },
       "C:\\users\\pilot\\Documents\\Condor3\\Pilots\\Jan Flyer\\pilot.ini"},
      {"pilot file without shell folders or player", [] { return env::pilotIniPath("", ""); },
       "\\Pilots\\\\pilot.ini"},
      {"documents folder", [] { return env::documentsCondorFolder("C:", "users\\pilot"); },
       "C:\\users\\pilot\\Documents\\Condor3"},
      {"documents folder keeps the doubled separator of an empty field",
       [] { return env::documentsCondorFolder("C:", ""); }, "C:\\\\Documents\\Condor3"},
      {"documents folder without HOMEDRIVE", [] { return env::documentsCondorFolder("", ""); },
       "\\\\Documents\\Condor3"},
      {"race folder", [] { return env::raceResultsFolder("D:\\Condor3"); },
       "D:\\Condor3\\RaceResults"},
      {"race folder of a text ending in a separator",
       [] { return env::raceResultsFolder("D:\\Condor3\\"); }, "D:\\Condor3\\\\RaceResults"},
      {"race folder of nothing found", [] { return env::raceResultsFolder("---"); },
       "---\\RaceResults"},
      {"race folder of an empty text", [] { return env::raceResultsFolder(""); }, "\\RaceResults"},
      {"flight plans", [] { return env::flightPlansFolder("/home/pilot/Condor3"); },
       "/home/pilot/Condor3\\FlightPlans"},
      {"flight plans of an empty text", [] { return env::flightPlansFolder(""); }, "\\FlightPlans"},
  };
  for (const PathCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.build(), c.expected);
  }
}

}  // namespace
