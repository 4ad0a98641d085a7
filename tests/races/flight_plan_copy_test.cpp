#include "races/flight_plan_copy.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "support/wine_prefix.h"

namespace {

namespace fs = std::filesystem;

// Where a Windows path lands in the prefix, through its drive links.
fs::path onHost(const testing_support::FakeWinePrefix& prefix, const char* windowsPath) {
  return fs::weakly_canonical(prefix.hostPath(windowsPath));
}

std::optional<fs::path> resolved(std::optional<fs::path> path) {
  if (path)
    path = fs::weakly_canonical(*path);
  return path;
}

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

TEST(CopyTargetPath, DependsOnTheModeAndRefusesPilotNamesThatLeaveThePilotsFolder) {
  testing_support::FakeWinePrefix prefix;
  const std::string defaultFlight = races::copyDestination(1, kUser, true, "Kestrel", "Anna");
  EXPECT_EQ(resolved(races::copyTargetPath(1, defaultFlight, "Race.fpl", "Kestrel", "Anna")),
            onHost(prefix, defaultFlight.c_str()));
  EXPECT_EQ(resolved(races::copyTargetPath(2, "C:\\u\\FlightPlans\\", "Race.fpl", "K", "A")),
            onHost(prefix, "C:\\u\\FlightPlans\\Race.fpl"));
  EXPECT_EQ(races::copyTargetPath(1, "", "Race.fpl", "Kestrel", "Anna"), std::nullopt);
  EXPECT_EQ(races::copyTargetPath(2, "", "Race.fpl", "Kestrel", "Anna"), std::nullopt);

  const struct {
    const char* secondName;
    const char* firstName;
  } unsafe[] = {{"..\\..", "x"}, {"Kestrel", "..\\..\\FlightPlans"}, {"a/b", "c"}, {"a", "/b"}};
  for (const auto& names : unsafe) {
    SCOPED_TRACE(std::string(names.secondName) + "_" + names.firstName);
    const auto destination =
        races::copyDestination(1, kUser, true, names.secondName, names.firstName);
    EXPECT_EQ(races::copyTargetPath(1, destination, "Race.fpl", names.secondName, names.firstName),
              std::nullopt);
  }
}

TEST(CopyTargetPath, KeepsARaceFileNameAsOneNameInTheFlightPlansFolder) {
  testing_support::FakeWinePrefix prefix;
  const auto folder = onHost(prefix, "C:\\u\\FlightPlans");
  // A Linux name may hold backslashes; joined as bytes it still names one file in the folder.
  for (const char* name : {"..\\..\\x.fpl", "a\\b.fpl", "Race on 2026.06.10.fpl"}) {
    SCOPED_TRACE(name);
    const auto target = races::copyTargetPath(2, "C:\\u\\FlightPlans\\", name, "K", "A");
    ASSERT_TRUE(target.has_value());
    EXPECT_EQ(fs::weakly_canonical(target->parent_path()), folder);
    EXPECT_EQ(target->filename(), name);
  }
  // The default flight takes its own name, whatever the race's file is called.
  EXPECT_EQ(resolved(races::copyTargetPath(1, "C:\\u\\Flightplan.fpl", "a\\b.fpl", "K", "A")),
            onHost(prefix, "C:\\u\\Flightplan.fpl"));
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
