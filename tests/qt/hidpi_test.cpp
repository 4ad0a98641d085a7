// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
// The window's pictures on a scaled screen: CTest runs this at QT_SCALE_FACTOR 1, 1.5 and 2 and
// names the ratio it set in THERMALOG_TEST_RATIO.

#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <memory>

#include "qt/form_label.h"
#include "qt/main_window.h"
#include "support/gui_helpers.h"
#include "support/window_test.h"

namespace {

class HiDpiTest : public testing_support::WindowTestBase {
 protected:
  void SetUp() override {
    ratio_ = qEnvironmentVariable("THERMALOG_TEST_RATIO", QStringLiteral("1")).toDouble();
    form_ = std::make_unique<TForm1>(QStringList{"thermalog", "/nl"});
    form_->Timer1->stop();
    form_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form_.get()));
    ASSERT_DOUBLE_EQ(form_->devicePixelRatioF(), ratio_) << "QT_SCALE_FACTOR was not applied";
  }

  qreal ratio_ = 1;
  std::unique_ptr<TForm1> form_;
};

TEST_F(HiDpiTest, PicturesArePaintedAtTheScreensRatioAndKeepTheirSizesAndPlaces) {
  form_->setIndicator(form_->IsDirOK, 0);
  form_->setIndicator(form_->RacesExist, 1);
  const struct {
    const char* name;
    QSize picture;  // logical size of the picture
    QRect place;    // the label's place in the window
  } pictures[] = {
      {"Image1", {128, 128}, {504, 4, 128, 128}}, {"Image2", {96, 96}, {776, 40, 110, 94}},
      {"Image3", {83, 75}, {392, 3, 110, 76}},    {"Image4", {16, 16}, {7, 141, 16, 16}},
      {"Image5", {32, 32}, {360, 16, 32, 32}},    {"onCC", {60, 26}, {980, 162, 60, 26}},
      {"IsDirOK", {20, 20}, {24, 112, 20, 20}},   {"RacesExist", {20, 20}, {152, 112, 20, 20}},
  };
  for (const auto& expected : pictures) {
    SCOPED_TRACE(expected.name);
    const auto* label = testing_support::requireChild<QLabel>(form_.get(), expected.name);
    const QPixmap pixmap = label->pixmap();
    EXPECT_DOUBLE_EQ(pixmap.devicePixelRatio(), ratio_);
    // Every device pixel painted: the picture is as sharp as the screen allows.
    EXPECT_EQ(pixmap.size(),
              QSize(static_cast<int>(std::ceil(expected.picture.width() * ratio_)),
                    static_cast<int>(std::ceil(expected.picture.height() * ratio_))));
    EXPECT_EQ(pixmap.deviceIndependentSize().toSize(), expected.picture);
    EXPECT_EQ(label->geometry(), expected.place);
  }
}

TEST_F(HiDpiTest, AnIndicatorSetLaterTakesTheScreensRatioToo) {
  form_->setIndicator(form_->IsDirOK1, 1);
  EXPECT_DOUBLE_EQ(form_->IsDirOK1->pixmap().devicePixelRatio(), ratio_);
  form_->setIndicator(form_->IsDirOK1, 0);
  EXPECT_DOUBLE_EQ(form_->IsDirOK1->pixmap().devicePixelRatio(), ratio_);
  EXPECT_EQ(form_->IsDirOK1->pixmap().deviceIndependentSize().toSize(), QSize(20, 20));
}

}  // namespace
