// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include "shell/task_map_shown.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "fake_window.h"
#include "shell/shell.h"
#include "support/bmp_file.h"
#include "support/map_plan.h"
#include "support/temp_dir.h"

namespace shell_test {
namespace {

using testing_support::PlanPoint;

// Each pixel's colour says where it is: its column in the upper bits, its row in the lower.
std::uint32_t where(int x, int y) {
  // Twelve bits are kept for the row, so rows and columns below 4096 never mix and the result fits
  // a 24-bit colour. Column 200, row 200 gives 0xC80C8.
  return static_cast<std::uint32_t>(x) << 12 | static_cast<std::uint32_t>(y);
}

// A race folder of three races, two on a landscape with its picture and one on a landscape with
// none, and the shell over a fake window with the map's changes counted.
class TaskMapShownTest : public ::testing::Test {
 protected:
  TaskMapShownTest() {
    const auto flat = install_.path() / "Landscapes" / "Flat3";
    testing_support::writeBmp(flat / "Flat3.bmp", {400, 300}, where);
    testing_support::writeTrn(flat / "Flat3.trn", 400, 300);
    // Bare3 gets its size file but no picture, which is what sends the map to its grid.
    testing_support::writeTrn(install_.path() / "Landscapes" / "Bare3" / "Bare3.trn", 400, 300);
    // The plan ends at the point where it began, and the repeated A still counts: this race has
    // three points.
    races_.write("a.fpl", testing_support::mapPlan("Flat3", 400, 300,
                                                   {{"A", 20, 30}, {"B", 120, 30}, {"A", 20, 30}}));
    races_.write("b.fpl",
                 testing_support::mapPlan("Flat3", 400, 300, {{"C", 200, 200}, {"D", 390, 290}}));
    races_.write("c.fpl",
                 testing_support::mapPlan("Bare3", 400, 300, {{"E", 10, 10}, {"F", 300, 200}}));
    // The folders must be filled and both paths set before Loadraces, which builds the list that
    // click() searches.
    shell_.state().DirInstall = install_.path().string();
    shell_.state().setDirraces(races_.path().string(), races_.path());
    shell_.Loadraces();
    // The counter is attached before the resize, and the tests still expect zero changes at first:
    // resizing a closed map reports nothing.
    shell_.taskMap().setChanged([this] { ++changes_; });
    shell_.taskMap().resize(640, 480);
  }

  // Selects the row by file name, so the tests do not depend on the list's order, then runs the
  // same handler as a click in the window. A name that is not in the list leaves the earlier
  // selection in place.
  void click(const std::string& name) {
    for (std::size_t i = 0; i < shell_.raceList().size(); ++i) {
      if (shell_.raceList()[i].fileName == name)
        window_.selectedRow = i;
    }
    shell_.ListFilesClick();
  }

  // The folders are declared before the shell, so they outlive it when the fixture is torn down.
  testing_support::TempDir install_;
  testing_support::TempDir races_;
  FakeWindow window_;
  shell::Shell shell_{window_, platform::Host()};
  int changes_ = 0;
};

// Follows the change counter through open, click and close. Opening with a.fpl already selected is
// the first change and clicking b.fpl the second; neither the click without a row nor the click
// after closing adds a third.
TEST_F(TaskMapShownTest, TheMapFollowsTheSelectionOnlyWhileOpen) {
  click("a.fpl");
  EXPECT_EQ(changes_, 0);
  EXPECT_EQ(shell_.taskMap().raceName(), "") << "a closed map reads nothing";
  EXPECT_EQ(shell_.taskMap().caption(), "Task map");

  // Opening reads the race that was selected while the map was closed, with no new click needed.
  shell_.openTaskMap();
  EXPECT_EQ(shell_.taskMap().raceName(), "a.fpl");
  EXPECT_EQ(shell_.taskMap().caption(), "Task map: a.fpl");
  EXPECT_EQ(shell_.taskMap().map().points.size(), 3U);

  click("b.fpl");
  EXPECT_EQ(shell_.taskMap().raceName(), "b.fpl");
  EXPECT_EQ(changes_, 2);

  // A click that leaves no row selected leaves the map as it is.
  window_.selectedRow.reset();
  shell_.ListFilesClick();
  EXPECT_EQ(shell_.taskMap().raceName(), "b.fpl");
  EXPECT_EQ(changes_, 2);

  // Closing does not clear the map: it still names b.fpl after a.fpl is clicked.
  shell_.taskMap().close();
  click("a.fpl");
  EXPECT_EQ(shell_.taskMap().raceName(), "b.fpl");
  EXPECT_EQ(changes_, 2);
}

TEST_F(TaskMapShownTest, AnOpenMapWithNoRaceSelectedIsEmptyUntilOneIsClicked) {
  shell_.openTaskMap();
  // Opening reports a change even when there is no race to show.
  EXPECT_EQ(changes_, 1);
  EXPECT_TRUE(shell_.taskMap().map().points.empty());
  click("c.fpl");
  EXPECT_EQ(shell_.taskMap().raceName(), "c.fpl");
}

// Races a and b share Flat3's picture, so three selections leave one kept picture. Race c has
// none, and its failed lookup must not add an entry.
TEST_F(TaskMapShownTest, ALandscapesPictureIsOpenedOnceForAllItsRaces) {
  click("a.fpl");
  shell_.openTaskMap();
  ASSERT_TRUE(shell_.taskMap().hasPicture());
  click("b.fpl");
  click("a.fpl");
  EXPECT_EQ(shell_.taskMap().pictures().size(), 1U);

  click("c.fpl");
  EXPECT_FALSE(shell_.taskMap().hasPicture()) << "its landscape has no picture";
  EXPECT_TRUE(shell_.taskMap().drawing().grid);
  // Without a picture the region holds no pixels, so a caller has to check for that before reading
  // a sample.
  EXPECT_TRUE(shell_.taskMap().region(1).pixels.empty());
  EXPECT_EQ(shell_.taskMap().pictures().size(), 1U);
}

// Six different files pass through the store, with p0 opened again after each one so that it is
// always the most recently used. The store must end exactly at its limit, kKept.
TEST_F(TaskMapShownTest, KeptPicturesStayFewAndTheLastUsedStays) {
  shell::MapPictures pictures;
  for (int i = 0; i < 6; ++i) {
    const auto file = install_.path() / ("p" + std::to_string(i) + ".bmp");
    testing_support::writeBmp(file, {4, 4}, where);
    ASSERT_NE(pictures.open(file), nullptr);
    // The first stays in use throughout.
    ASSERT_NE(pictures.open(install_.path() / "p0.bmp"), nullptr);
  }
  EXPECT_EQ(pictures.size(), shell::MapPictures::kKept);
  // A file that cannot be opened gives null and takes no place in the store.
  EXPECT_EQ(pictures.open(install_.path() / "missing.bmp"), nullptr);
  EXPECT_EQ(pictures.size(), shell::MapPictures::kKept);
}

TEST_F(TaskMapShownTest, ANewRaceIsFittedAndTheSameRaceKeepsThePilotsView) {
  click("a.fpl");
  shell_.openTaskMap();
  // The step right after opening is the fitted one, kept to compare with after the zoom and after
  // the return to this race.
  const double fitted = shell_.taskMap().view().step();
  shell_.taskMap().view().zoomAt(3, 10, 10);
  const double zoomed = shell_.taskMap().view().step();
  // If the zoom changed nothing, the later checks could not tell a kept view from a fitted one.
  ASSERT_NE(zoomed, fitted);

  // Clicking the race already shown must not fit it again, so the step is compared exactly.
  click("a.fpl");
  EXPECT_EQ(shell_.taskMap().view().step(), zoomed);
  // Passing through b.fpl makes a.fpl a new race again, so the pilot's zoom is dropped. The fit is
  // calculated afresh, hence the small tolerance.
  click("b.fpl");
  click("a.fpl");
  EXPECT_NEAR(shell_.taskMap().view().step(), fitted, 1e-12);
}

TEST_F(TaskMapShownTest, TheRegionIsThePictureUnderTheViewAtTheScreensRatio) {
  click("b.fpl");
  shell_.openTaskMap();
  const shell::MapView& view = shell_.taskMap().view();
  for (const double ratio : {1.0, 2.0}) {
    SCOPED_TRACE(ratio);
    const races::PictureRegion region = shell_.taskMap().region(ratio);
    // The region is counted in screen pixels, not view units: the 640 by 480 view gives 1280 by
    // 960 samples at ratio 2.
    ASSERT_EQ(region.columns, static_cast<int>(640 * ratio));
    ASSERT_EQ(region.rows, static_cast<int>(480 * ratio));
    // Each sample is the picture's pixel under its place in the view, C's among them.
    for (const auto& [x, y] : {std::pair{view.viewX(200.2), view.viewY(200.2)}, std::pair{0.1, 0.1},
                               std::pair{320.0, 240.0}}) {
      // Goes from a view position to the sample that covers it, then from that sample's centre
      // back to the picture. At ratio 2, x = 320 falls in sample 640, whose centre is at 640.5 / 2
      // = 320.25 in the view.
      const int c = static_cast<int>(x * ratio);
      const int r = static_cast<int>(y * ratio);
      const auto column = static_cast<int>(view.columnAt((c + 0.5) / ratio));
      const auto row = static_cast<int>(view.rowAt((r + 0.5) / ratio));
      // The region's pixels carry a full alpha byte above the 24-bit colour, so it is added to the
      // value that where() wrote to the file.
      EXPECT_EQ(region.at(c, r), 0xFF000000U | where(column, row)) << x << ", " << y;
    }
  }
}

}  // namespace
}  // namespace shell_test
