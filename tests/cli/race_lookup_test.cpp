// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
// A race named as a pilot types it: in another letter case, without ".fpl", or by the number the
// simulator gave it; a number that two races carry asks which one is meant.
#include <string>
#include <vector>

#include "race_command_fixture.h"

namespace {

using namespace race_command;

class RaceLookup : public RaceCommand {
 protected:
  RaceLookup() {
    prefix_->writeFile(races_ + "\\Race 157438007 on 2026.06.12.fpl", kPlan);
    // The same race saved twice under one number, the second copy by a file manager.
    prefix_->writeFile(races_ + "\\Race 555 on 2026.06.13.fpl", kPlan);
    prefix_->writeFile(races_ + "\\Race 555 on 2026.06.13 (copy).FPL", kPlan);
  }

  static constexpr const char* kPlan =
      "[Task]\r\nLandscape=AA3\r\nCount=2\r\nTPName0=Samedan\r\nTPName1=Chur\r\n";
};

TEST_F(RaceLookup, ShowFindsARaceByNameInAnyCaseOrByItsNumber) {
  const struct {
    const char* name;
    const char* wanted;
    int status;
    const char* race;  // the "Race: " line shown, or what the error names
  } cases[] = {
      {"exact", "Race 157438007 on 2026.06.12.fpl", 0, "Race 157438007 on 2026.06.12.fpl"},
      {"without .fpl", "Race 157438007 on 2026.06.12", 0, "Race 157438007 on 2026.06.12.fpl"},
      {"other case", "race 157438007 ON 2026.06.12", 0, "Race 157438007 on 2026.06.12.fpl"},
      {"extension in capitals", "RACE 2 ON 2026.06.11.FPL", 0, "Race 2 on 2026.06.11.fpl"},
      {"number alone", "157438007", 0, "Race 157438007 on 2026.06.12.fpl"},
      {"number of a short name", "2", 0, "Race 2 on 2026.06.11.fpl"},
      {"exact name beside its copy", "Race 555 on 2026.06.13.fpl", 0, "Race 555 on 2026.06.13.fpl"},
      {"none", "157438", 1, "thermalog: no race \"157438\" in "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Outcome shown = run({"--show", c.wanted});
    EXPECT_EQ(shown.status, c.status) << shown.err;
    if (c.status == 0) {
      EXPECT_EQ(shown.out.substr(0, shown.out.find('\n')), std::string("Race: ") + c.race);
    } else {
      EXPECT_EQ(shown.out, "");
      EXPECT_NE(shown.err.find(c.race), std::string::npos) << shown.err;
    }
  }
}

TEST_F(RaceLookup, SeveralRacesOfOneNumberAreAUsageErrorThatListsThem) {
  const std::string listed = "thermalog: \"555\" names 2 races in " + races_ +
                             ": \"Race 555 on 2026.06.13 (copy).FPL\", "
                             "\"Race 555 on 2026.06.13.fpl\"\nTry 'thermalog --help'.\n";
  for (const std::vector<std::string>& arguments : {std::vector<std::string>{"--show", "555"},
                                                    {"--copy", "555", "--to", "flightplans"},
                                                    {"--show", "race 555 on 2026.06.13 (COPY)"}}) {
    SCOPED_TRACE(arguments[1]);
    const Outcome outcome = run(arguments);
    if (arguments[1] == "555") {
      EXPECT_EQ(outcome.status, 2);
      EXPECT_EQ(outcome.out, "");
      ASSERT_GE(outcome.err.size(), listed.size());
      EXPECT_EQ(outcome.err.substr(outcome.err.size() - listed.size()), listed) << outcome.err;
    } else {
      // Its full name in another case still means one race.
      EXPECT_EQ(outcome.status, 0) << outcome.err;
      EXPECT_EQ(outcome.out.substr(0, outcome.out.find('\n')),
                "Race: Race 555 on 2026.06.13 (copy).FPL");
    }
  }
  EXPECT_EQ(names(host(user_ + "\\FlightPlans")), std::vector<std::string>{});
}

TEST_F(RaceLookup, CopyFindsTheRaceByItsNumber) {
  const Outcome copied = run({"--copy", "157438007", "--to", "default"});
  ASSERT_EQ(copied.status, 0) << copied.err;
  EXPECT_EQ(copied.out.substr(0, copied.out.find('\n')),
            "Copy of \"Race 157438007 on 2026.06.12.fpl\" to " + user_ +
                "\\Pilots\\Kestrel_Anna\\Flightplan.fpl : succeeded");
  EXPECT_EQ(readAll(host(user_ + "\\Pilots\\Kestrel_Anna\\Flightplan.fpl")), kPlan);
}

}  // namespace
