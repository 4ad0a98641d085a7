// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include "races/race_follow.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "support/temp_dir.h"
#ifdef _WIN32
#include "platform/win32_test_util.h"
#endif

namespace {

namespace fs = std::filesystem;

void write(const fs::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary) << bytes;
}

// The list as a load leaves it: every race the folder holds, read.
std::vector<races::ListedRace> listedNow(const fs::path& folder) {
  std::vector<races::ListedRace> listed;
  for (const races::RaceFile& file : races::listRaceFiles(folder))
    listed.push_back({file.name, file.stamp, true, file.folder});
  return listed;
}

std::vector<std::string> names(const std::vector<races::RaceFile>& files) {
  std::vector<std::string> found;
  for (const races::RaceFile& file : files)
    found.push_back(file.name);
  return found;
}

// The folder leaves its path. Wine removes a folder only once every handle on it is closed, the
// journal's too, so there it is moved away.
void takeAway(const fs::path& folder) {
#ifdef _WIN32
  if (testing_support::win32::runningUnderWine()) {
    fs::rename(folder, folder.parent_path() / "Moved");
    return;
  }
#endif
  fs::remove_all(folder);
}

class RaceFolderFollowTest : public ::testing::Test {
 protected:
  RaceFolderFollowTest() : races_(temp_.makeDir("RaceResults")) {
    write(races_ / "a.fpl", "[Task]\r\n");
    write(races_ / "b.fpl", "[Task]\r\n");
  }

  // A load of the folder: the journal before the scan, the folder followed after it.
  std::vector<races::ListedRace> load(bool everyRaceListed = true) {
    follow_.startJournal(races_);
    std::vector<races::ListedRace> listed = listedNow(races_);
    follow_.follow(races_, everyRaceListed);
    return listed;
  }

  testing_support::TempDir temp_;
  fs::path races_;
  races::RaceFolderFollow follow_;
};

TEST_F(RaceFolderFollowTest, TellsWhatWasSavedRemovedAndRewrittenSinceTheLoad) {
  const std::vector<races::ListedRace> listed = load();
  write(races_ / "c.fpl", "[Task]\r\n");
  fs::remove(races_ / "a.fpl");
  write(races_ / "b.fpl", "[Task]\r\nLandscape=AA3\r\n");  // written again in place

  const std::optional<races::RaceFolderChanges> changes = follow_.changes(listed);
  ASSERT_TRUE(changes);
  EXPECT_EQ(names(changes->added), std::vector<std::string>{"c.fpl"});
  EXPECT_EQ(changes->removed, std::vector<std::size_t>{0});  // a.fpl
  ASSERT_EQ(changes->changed.size(), 1u);
  EXPECT_EQ(changes->changed[0].first, 1u);  // b.fpl
  EXPECT_EQ(changes->planCount, 2);          // b and c
  // What was told is not told again.
  std::vector<races::ListedRace> after = listedNow(races_);
  const std::optional<races::RaceFolderChanges> again = follow_.changes(after);
  ASSERT_TRUE(again);
  EXPECT_TRUE(again->empty());
}

// A load that stopped at a plan it could not read listed less than it scanned: the races after
// it changed nothing, so only a read of the whole folder finds them.
TEST_F(RaceFolderFollowTest, AfterALoadThatStoppedTheFirstUpdateReadsTheWholeFolder) {
  std::vector<races::ListedRace> listed = load(false);
  listed.pop_back();  // b.fpl was never reached
  const std::optional<races::RaceFolderChanges> changes = follow_.changes(listed);
  ASSERT_TRUE(changes);
  EXPECT_EQ(names(changes->added), std::vector<std::string>{"b.fpl"});
  EXPECT_EQ(changes->planCount, 2);
}

// Whether the journal tells what changed or the whole folder is read, a race that could not be
// read is read again only once its own file changed.
TEST_F(RaceFolderFollowTest, ARaceThatCouldNotBeReadWaitsForItsOwnFileToChange) {
  for (const bool everyRaceListed : {true, false}) {
    SCOPED_TRACE(everyRaceListed ? "from the journal" : "from the whole folder");
    fs::remove(races_ / "c.fpl");
    std::vector<races::ListedRace> listed = load(everyRaceListed);
    listed[0].read = false;  // a.fpl
    write(races_ / "c.fpl", "[Task]\r\n");
    std::optional<races::RaceFolderChanges> changes = follow_.changes(listed);
    ASSERT_TRUE(changes);
    EXPECT_EQ(names(changes->added), std::vector<std::string>{"c.fpl"});
    EXPECT_TRUE(changes->changed.empty());

    listed = listedNow(races_);
    listed[0].read = false;
    write(races_ / "a.fpl", "[Task]\r\nLandscape=AA3\r\n");
    changes = follow_.changes(listed);
    ASSERT_TRUE(changes);
    ASSERT_EQ(changes->changed.size(), 1u);
    EXPECT_EQ(changes->changed[0].second.name, "a.fpl");
  }
}

#ifndef _WIN32  // Windows keeps no journal here
// Without a journal the follow still tells what changed, from the whole folder, and says that it
// has none, so that the caller checks the folder itself; a refusal after the load shows at the
// update that starts a journal again, and a journal given again shows too.
TEST_F(RaceFolderFollowTest, SaysWhenTheSystemRefusesTheJournalAndStillTellsWhatChanged) {
  std::vector<races::ListedRace> listed;
  {
    const platform::ScopedJournalRefusal refusal;
    listed = load();
  }
  EXPECT_TRUE(follow_.following());
  EXPECT_FALSE(follow_.journalled());
  write(races_ / "c.fpl", "[Task]\r\n");
  std::optional<races::RaceFolderChanges> changes = follow_.changes(listed);
  ASSERT_TRUE(changes);
  EXPECT_EQ(names(changes->added), std::vector<std::string>{"c.fpl"});
  EXPECT_TRUE(follow_.journalled());  // that update started one the system gave

  // A load that stopped leaves no journal; the update that starts one meets the refusal.
  listed = load(false);
  EXPECT_TRUE(follow_.journalled());
  const platform::ScopedJournalRefusal refusal;
  write(races_ / "d.fpl", "[Task]\r\n");
  changes = follow_.changes(listed);
  ASSERT_TRUE(changes);
  EXPECT_EQ(names(changes->added), std::vector<std::string>{"d.fpl"});
  EXPECT_FALSE(follow_.journalled());
}
#endif

TEST_F(RaceFolderFollowTest, AFolderThatIsGoneIsNoLongerFollowed) {
  const std::vector<races::ListedRace> listed = load();
  EXPECT_TRUE(follow_.following());
  takeAway(races_);
  EXPECT_EQ(follow_.changes(listed), std::nullopt);
  EXPECT_FALSE(follow_.following());
  fs::create_directories(races_);
  EXPECT_EQ(follow_.changes(listed), std::nullopt);  // until a load follows it again
}

TEST(ShownRaceAfter, ClearsAGoneOrUnreadableRaceAndShowsAChangedOneAgain) {
  races::RaceFolderChanges changes;
  changes.changed.push_back({1, races::RaceFile{"b.fpl", {}, false}});
  changes.removed.push_back(2);
  const platform::FileStamp before{10, 1, 7};
  const platform::FileStamp after{12, 2, 7};
  const struct {
    const char* name;
    races::ShownRaceState shown;
    races::ShownRace expected;
  } cases[] = {
      {"untouched", {0, true, before, before}, races::ShownRace::Unchanged},
      {"its plan changed", {1, true, before, before}, races::ShownRace::ShownAgain},
      {"its results were saved again", {0, true, after, before}, races::ShownRace::ShownAgain},
      {"its results appeared", {0, true, after, std::nullopt}, races::ShownRace::ShownAgain},
      {"its results are gone", {0, true, std::nullopt, before}, races::ShownRace::ShownAgain},
      {"its row is gone", {2, true, before, before}, races::ShownRace::Cleared},
      {"its plan cannot be read now", {1, false, before, before}, races::ShownRace::Cleared},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(races::shownRaceAfter(changes, c.shown), c.expected);
  }
}

}  // namespace
