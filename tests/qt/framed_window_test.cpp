// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
// The window under a real window manager, which draws a title bar and borders around it: the
// frame too must lie on the screen's free area and the status bar stay in sight. CTest runs this
// through framed_window_test.sh, on an X server and openbox of its own, at the screen sizes and
// scale factors pilots have. THERMALOG_TEST_SHOT, when set, names a PNG of the whole screen that
// the test writes once the window is framed.

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QWindow>
#include <memory>
#include <sstream>
#include <string>

#include "qt/main_window.h"
#include "support/gui_helpers.h"
#include "support/window_test.h"

namespace {

using testing_support::requireChild;

constexpr QSize kDesigned(1058, 811);
constexpr QPoint kDesignedPlace(467, 147);
constexpr int kFramedWithinMs = 5000;

std::string describe(const QRect& r) {
  std::ostringstream out;
  out << r.x() << ',' << r.y() << ' ' << r.width() << 'x' << r.height();
  return out.str();
}

class FramedWindowTest : public testing_support::WindowTestBase {
 protected:
  void SetUp() override {
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"))
        << "this test needs an X server with a window manager (framed_window_test.sh)";
    form_ = std::make_unique<TForm1>(QStringList{"thermalog"});
    form_->Timer1->stop();
    form_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form_.get()));
    // The window manager frames the window after it shows: the frame stands out of the client
    // area once the window knows of it.
    ASSERT_TRUE(QTest::qWaitFor([this] { return framed(); }, kFramedWithinMs))
        << "the window manager drew no frame around the window";
    room_ = form_->screen()->availableGeometry();
    across_ = requireChild<QScrollBar>(form_.get(), "ClientScrollH");
    down_ = requireChild<QScrollBar>(form_.get(), "ClientScrollV");
    const QString shot = qEnvironmentVariable("THERMALOG_TEST_SHOT");
    if (!shot.isEmpty())
      form_->screen()->grabWindow(0).save(shot);
  }
  void TearDown() override { form_.reset(); }

  bool framed() const { return form_->frameGeometry() != form_->geometry(); }
  bool frameInside() const { return room_.contains(form_->frameGeometry()); }
  // Whether the designed client area with the frame around it fits the free area.
  bool designedFits() const {
    const QMargins frame = form_->windowHandle()->frameMargins();
    return room_.width() >= kDesigned.width() + frame.left() + frame.right() &&
           room_.height() >= kDesigned.height() + frame.top() + frame.bottom();
  }

  std::unique_ptr<TForm1> form_;
  QRect room_;
  QScrollBar* across_ = nullptr;
  QScrollBar* down_ = nullptr;
};

TEST_F(FramedWindowTest, TheFrameLiesInsideTheFreeAreaAndTheStatusBarInSight) {
  // The window may settle after its frame appears: give it the time a window manager takes.
  const bool inside = QTest::qWaitFor([this] { return frameInside(); }, kFramedWithinMs);
  EXPECT_TRUE(inside) << "frame " << describe(form_->frameGeometry()) << ", client "
                      << describe(form_->geometry()) << ", free area " << describe(room_);

  QStatusBar* bar = form_->StatusBar1;
  ASSERT_TRUE(bar->isVisible());
  const QRect barOnScreen(bar->mapToGlobal(QPoint(0, 0)), bar->size());
  EXPECT_TRUE(room_.contains(barOnScreen)) << "status bar at " << describe(barOnScreen);
  EXPECT_EQ(bar->geometry(), QRect(0, form_->height() - 23, form_->width(), 23));
  // Its message panel, where a copy tells its outcome, shows within the screen too.
  QLabel* message = requireChild<QLabel>(form_.get(), "StatusPanel0");
  ASSERT_TRUE(message->isVisible());
  const QRect messageOnScreen(message->mapToGlobal(QPoint(0, 0)), message->size());
  EXPECT_TRUE(room_.contains(messageOnScreen)) << "message panel at " << describe(messageOnScreen);
}

TEST_F(FramedWindowTest, WhereTheDesignedWindowAndItsFrameFitNothingScrolls) {
  if (!designedFits())
    GTEST_SKIP() << "the designed window with its frame does not fit " << describe(room_);
  EXPECT_EQ(form_->size(), kDesigned);
  EXPECT_EQ(form_->minimumSize(), form_->maximumSize());
  EXPECT_FALSE(across_->isVisible());
  EXPECT_FALSE(down_->isVisible());
  EXPECT_EQ(form_->StatusBar1->geometry(), QRect(0, 788, 1058, 23));
  EXPECT_EQ(form_->ListClass->geometry(), QRect(24, 592, 780, 195));
  // The designed place is the frame's, as the window manager shows it.
  if (room_.contains(QRect(kDesignedPlace, form_->frameGeometry().size()))) {
    EXPECT_EQ(form_->frameGeometry().topLeft(), kDesignedPlace);
  }
}

TEST_F(FramedWindowTest, WhereTheyDoNotFitTheClientAreaScrollsAndTheFrameTakesTheFreeArea) {
  if (designedFits())
    GTEST_SKIP() << "the designed window with its frame fits " << describe(room_);
  ASSERT_TRUE(QTest::qWaitFor([this] { return frameInside(); }, kFramedWithinMs))
      << "frame " << describe(form_->frameGeometry()) << ", free area " << describe(room_);
  const QMargins frame = form_->windowHandle()->frameMargins();
  // Cut in the direction that does not fit, by no more than the frame needs; at a fractional
  // scale the device pixels may round the client a logical pixel short.
  const int rounding = form_->devicePixelRatioF() == 1 ? 0 : 1;
  if (room_.height() < kDesigned.height() + frame.top() + frame.bottom()) {
    EXPECT_TRUE(down_->isVisible());
    EXPECT_GE(form_->frameGeometry().height(), room_.height() - rounding);
  }
  if (room_.width() < kDesigned.width() + frame.left() + frame.right()) {
    EXPECT_TRUE(across_->isVisible());
    EXPECT_GE(form_->frameGeometry().width(), room_.width() - rounding);
  }
  // The bottom of the client area comes into sight above the status bar.
  down_->setValue(down_->maximum());
  across_->setValue(0);
  const QRect results = form_->ListClass->geometry();
  const int viewBottom = across_->isVisible() ? across_->y() : form_->StatusBar1->y();
  EXPECT_LE(results.y() + results.height(), viewBottom) << "results table at " << describe(results);
}

}  // namespace
