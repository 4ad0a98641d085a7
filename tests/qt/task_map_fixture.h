// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
// The real window over a made-up landscape whose picture carries a mark at each turnpoint.
#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "qt/form_label.h"
#include "qt/main_window.h"
#include "qt/task_map_window.h"
#include "support/gui_helpers.h"
#include "support/marked_landscape.h"
#include "support/window_test.h"

namespace map_test {

using testing_support::PlanPoint;

// Builds the main window over three races and a marked landscape written to a temporary folder.
// The constructor writes the files; SetUp then points the window's state at them and clicks
// Image4, which fills the list, so the folders must be set before that click. Tests pick a race
// with clickRace, open its map with openByKey and measure the pixels from shown.
inline constexpr int kWidth = testing_support::kMarkedWidth;
inline constexpr int kHeight = testing_support::kMarkedHeight;
inline constexpr std::uint32_t kLand = testing_support::kMarkedLand;
inline constexpr std::uint32_t kMark = testing_support::kMarkedCross;
inline const std::vector<PlanPoint>& kTask = testing_support::kMarkedTask;

class TaskMapWindowTest : public testing_support::WindowTestBase {
 protected:
  TaskMapWindowTest() {
    install_ = temp_.makeDir("Condor");
    races_ = temp_.makeDir("Condor3/RaceResults");
    testing_support::writeMarkedRaces(install_, races_);
  }

  void SetUp() override {
    form_ =
        std::make_unique<TForm1>(QStringList{"thermalog", "/nl"}, testing_support::kShortDelays);
    // Stopped so that the deferred start cannot run and interfere with the folders set by hand
    // below.
    form_->Timer1->stop();
    form_->state().DirInstall = install_.string();
    form_->state().Dirraces = races_.string();
    form_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form_.get()));
    QTest::mouseClick(form_->Image4, Qt::LeftButton);
    ASSERT_EQ(form_->ListFiles->topLevelItemCount(), 3);
  }

  void TearDown() override { form_.reset(); }

  // A name not in the list clicks nothing and leaves the selection as it was.
  void clickRace(const QString& name) {
    for (int r = 0; r < form_->ListFiles->topLevelItemCount(); ++r) {
      if (testing_support::cellText(form_->ListFiles, r, 1) == name)
        testing_support::clickRow(form_->ListFiles, r);
    }
  }

  // Null until a map window exists; a closed one that still exists is found too.
  TaskMapWindow* mapWindow() const { return form_->findChild<TaskMapWindow*>("TaskMap"); }

  // Ctrl+M in the main window, and the map shown at a size of the test's own.
  TaskMapWindow* openByKey() {
    QTest::keyClick(form_->ListFiles, Qt::Key_M, Qt::ControlModifier);
    TaskMapWindow* map = mapWindow();
    if (map == nullptr || !map->isVisible()) {
      ADD_FAILURE() << "no map window shown";
      // ADD_FAILURE does not end the test, so callers must check for null before using the map.
      return nullptr;
    }
    map->resize(800, 600);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(map));
    return map;
  }

  // Grabs the view alone, in one fixed pixel format, so that pictures can be compared directly.
  static QImage shown(TaskMapWindow* map) {
    return map->view()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  }

  std::filesystem::path install_;
  std::filesystem::path races_;
  std::unique_ptr<TForm1> form_;
};

}  // namespace map_test
