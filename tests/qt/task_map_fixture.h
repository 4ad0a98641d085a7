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
#include "support/bmp_file.h"
#include "support/gui_helpers.h"
#include "support/map_plan.h"
#include "support/window_test.h"

namespace map_test {

using testing_support::PlanPoint;

inline constexpr int kWidth = 400;
inline constexpr int kHeight = 300;
inline constexpr std::uint32_t kLand = 0x708C60;
inline constexpr std::uint32_t kMark = 0x0000FF;

// Each point at the middle of a pixel where a cross of the mark's colour meets, its arms reaching
// beyond the marker drawn over it.
inline const std::vector<PlanPoint> kTask = {
    {"Alpha", 61.5, 81.5, 0, 180},
    {"Bravo", 301.5, 71.5, 1500, 360},
    {"Charlie", 221.5, 231.5, 900, 90},
    {"Delta", 101.5, 221.5, 0, 180},
};

inline constexpr int kArm = 8;

inline std::uint32_t landscapeColour(int x, int y) {
  for (const PlanPoint& p : kTask) {
    const int column = static_cast<int>(p.column);
    const int row = static_cast<int>(p.row);
    if ((y == row && std::abs(x - column) <= kArm) || (x == column && std::abs(y - row) <= kArm))
      return kMark;
  }
  return kLand;
}

class TaskMapWindowTest : public testing_support::WindowTestBase {
 protected:
  TaskMapWindowTest() {
    install_ = temp_.makeDir("Condor");
    races_ = temp_.makeDir("Condor3/RaceResults");
    const auto marked = install_ / "Landscapes" / "Marked3";
    testing_support::writeBmp(marked / "Marked3.bmp", {kWidth, kHeight, 32}, landscapeColour);
    testing_support::writeTrn(marked / "Marked3.trn", kWidth, kHeight);
    // A landscape installed without its picture.
    testing_support::writeTrn(install_ / "Landscapes" / "Bare3" / "Bare3.trn", kWidth, kHeight);
    temp_.write(races_ / "a.fpl", testing_support::mapPlan("Marked3", kWidth, kHeight, kTask));
    temp_.write(races_ / "b.fpl", testing_support::mapPlan("Marked3", kWidth, kHeight,
                                                           {kTask[1], kTask[2], kTask[1]}));
    temp_.write(races_ / "c.fpl", testing_support::mapPlan("Bare3", kWidth, kHeight, kTask));
  }

  void SetUp() override {
    form_ =
        std::make_unique<TForm1>(QStringList{"thermalog", "/nl"}, testing_support::kShortDelays);
    form_->Timer1->stop();
    form_->state().DirInstall = install_.string();
    form_->state().Dirraces = races_.string();
    form_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form_.get()));
    QTest::mouseClick(form_->Image4, Qt::LeftButton);
    ASSERT_EQ(form_->ListFiles->topLevelItemCount(), 3);
  }

  void TearDown() override { form_.reset(); }

  void clickRace(const QString& name) {
    for (int r = 0; r < form_->ListFiles->topLevelItemCount(); ++r) {
      if (testing_support::cellText(form_->ListFiles, r, 1) == name)
        testing_support::clickRow(form_->ListFiles, r);
    }
  }

  TaskMapWindow* mapWindow() const { return form_->findChild<TaskMapWindow*>("TaskMap"); }

  // Ctrl+M in the main window, and the map shown at a size of the test's own.
  TaskMapWindow* openByKey() {
    QTest::keyClick(form_->ListFiles, Qt::Key_M, Qt::ControlModifier);
    TaskMapWindow* map = mapWindow();
    if (map == nullptr || !map->isVisible()) {
      ADD_FAILURE() << "no map window shown";
      return nullptr;
    }
    map->resize(800, 600);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(map));
    return map;
  }

  static QImage shown(TaskMapWindow* map) {
    return map->view()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  }

  std::filesystem::path install_;
  std::filesystem::path races_;
  std::unique_ptr<TForm1> form_;
};

}  // namespace map_test
