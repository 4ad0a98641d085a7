#include "races/flight_plan_copy.h"

#include <gtest/gtest.h>

namespace {

constexpr const char* kUser = "C:\\users\\pilot\\Documents\\Condor3";

TEST(CopyDestination, DefaultFlightNamesSecondNameFirst) {
  EXPECT_EQ(races::copyDestination(1, kUser, true, "Kestrel", "Anna"),
            "C:\\users\\pilot\\Documents\\Condor3\\Pilots\\Kestrel_Anna\\Flightplan.fpl");
  EXPECT_EQ(races::copyDestination(1, kUser, true, "", ""),
            "C:\\users\\pilot\\Documents\\Condor3\\Pilots\\_\\Flightplan.fpl");
}

TEST(CopyDestination, UserFlightPlansIsAFolderWithItsSeparator) {
  EXPECT_EQ(races::copyDestination(2, kUser, true, "Kestrel", "Anna"),
            "C:\\users\\pilot\\Documents\\Condor3\\FlightPlans\\");
}

TEST(CopyDestination, EmptyWithoutTheUsersFolder) {
  EXPECT_EQ(races::copyDestination(1, kUser, false, "Kestrel", "Anna"), "");
  EXPECT_EQ(races::copyDestination(2, kUser, false, "Kestrel", "Anna"), "");
}

TEST(CopyTargetFile, DependsOnTheModeAndRefusesPathsOutOfThePilotsFolder) {
  const std::string defaultFlight = races::copyDestination(1, kUser, true, "Kestrel", "Anna");
  EXPECT_EQ(races::copyTargetFile(1, defaultFlight, "Race.fpl", "Kestrel", "Anna"), defaultFlight);
  EXPECT_EQ(races::copyTargetFile(2, "C:\\u\\FlightPlans\\", "Race.fpl", "Kestrel", "Anna"),
            "C:\\u\\FlightPlans\\Race.fpl");
  EXPECT_EQ(races::copyTargetFile(1, "", "Race.fpl", "Kestrel", "Anna"), "");
  EXPECT_EQ(races::copyTargetFile(2, "", "Race.fpl", "Kestrel", "Anna"), "");

  const struct {
    const char* secondName;
    const char* firstName;
  } unsafe[] = {{"..\\..", "x"}, {"Kestrel", "..\\..\\FlightPlans"}, {"a/b", "c"}, {"a", "/b"}};
  for (const auto& names : unsafe) {
    SCOPED_TRACE(std::string(names.secondName) + "_" + names.firstName);
    const auto destination =
        races::copyDestination(1, kUser, true, names.secondName, names.firstName);
    EXPECT_EQ(races::copyTargetFile(1, destination, "Race.fpl", names.secondName, names.firstName),
              "");
  }
}

TEST(CopyTargetFile, RefusesARaceFileNameThatWouldLeaveTheFlightPlansFolder) {
  // Linux file names may hold a backslash, which the path mapping turns into a separator.
  EXPECT_EQ(races::copyTargetFile(2, "C:\\u\\FlightPlans\\", "..\\..\\x.fpl", "K", "A"), "");
  EXPECT_EQ(races::copyTargetFile(2, "C:\\u\\FlightPlans\\", "a/b.fpl", "K", "A"), "");
  // The default flight takes its own name, whatever the race's file is called.
  EXPECT_EQ(races::copyTargetFile(1, "C:\\u\\Flightplan.fpl", "a\\b.fpl", "K", "A"),
            "C:\\u\\Flightplan.fpl");
}

TEST(CopySourceFile, IsTheListedFileOrNothing) {
  EXPECT_EQ(races::copySourceFile("C:\\u\\RaceResults", "Race on 2026.fpl"),
            "C:\\u\\RaceResults\\Race on 2026.fpl");
  // Mapped onto the host, a backslash in a Linux name would name another file.
  for (const char* name : {"..\\Flightplan.fpl", "x\\y.fpl", "a/b.fpl"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(races::copySourceFile("C:\\u\\RaceResults", name), "");
  }
}

TEST(CopyTexts, ReadAsThePilotSeesThem) {
  EXPECT_EQ(races::copyOutcomeWord(1, true), "succeeded");
  EXPECT_EQ(races::copyOutcomeWord(2, true), "done");
  EXPECT_EQ(races::copyOutcomeWord(1, false), "failed");
  EXPECT_EQ(races::copyOutcomeWord(2, false), "failed");

  EXPECT_EQ(races::copyQuestion("Race.fpl", "C:\\d\\"),
            "Do you confirm to copy Race.fpl to C:\\d\\ ?");
  EXPECT_EQ(races::copyQuestion("Race.fpl", ""), "Do you confirm to copy Race.fpl to  ?");
  EXPECT_EQ(races::copyStatus("Race.fpl", "C:\\d\\", "done"),
            "Copy of \"Race.fpl\" to C:\\d\\ : done");
  EXPECT_EQ(races::copyStatus("Race.fpl", "", "failed"), "Copy of \"Race.fpl\" to  : failed");
  EXPECT_EQ(races::copyCancelledStatus("Race.fpl", "C:\\d\\"),
            "Copy of \"Race.fpl\" to C:\\d\\ cancelled ");
}

}  // namespace
