// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
// Contrast measured on the pixels the styles pilots have really draw: the lists' column captions,
// their rows and the selected row, under Debian's Adwaita and Adwaita-Dark (adwaita-qt6) and
// under Fusion.

#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <QTreeWidget>
#include <map>
#include <memory>
#include <string>

#include "app/colours.h"
#include "app/main_window.h"
#include "support/gui_helpers.h"
#include "support/temp_dir.h"

namespace {

// The contrast of the text drawn in `area`: its strongest pixel against each colour that fills
// a good part of the area's background (a gradient gives several), the weakest of these.
double drawnContrast(const QImage& image, const QRect& area) {
  std::map<QRgb, int> counts;
  // Only pixels inside the image may be read, and a cell can reach past the visible part. If
  // nothing is left, no colour is counted and the result is 21.
  const QRect inside = area.intersected(image.rect());
  for (int y = inside.top(); y <= inside.bottom(); ++y) {
    for (int x = inside.left(); x <= inside.right(); ++x)
      ++counts[image.pixel(x, y) & 0xFFFFFF];
  }
  // The most frequent colour is taken as the background. On a tie the lower colour value wins,
  // because the map is sorted and only a larger count replaces the first.
  QRgb most = 0;
  int mostCount = 0;
  for (const auto& [colour, count] : counts) {
    if (count > mostCount) {
      most = colour;
      mostCount = count;
    }
  }
  // The text's colour is the one furthest in contrast from that background. Smoothed edge pixels
  // are blends of the two and so give lower ratios than the full strokes.
  QColor text = QColor::fromRgb(most);
  double strongest = 1;
  for (const auto& [colour, count] : counts) {
    const double ratio = app::contrastRatio(QColor::fromRgb(colour), QColor::fromRgb(most));
    if (ratio > strongest) {
      strongest = ratio;
      text = QColor::fromRgb(colour);
    }
  }
  // 21 is the highest ratio there is, black on white, so a blank cell can never fall below the
  // minimum.
  if (strongest < 1.5)
    return 21;  // no text here
  const int total = inside.width() * inside.height();
  double weakest = 21;
  for (const auto& [colour, count] : counts) {
    // A colour counts as background from 4 percent of the area: in 1000 pixels it needs at least
    // 40. This leaves out colours that only appear on a few edge pixels.
    if (count * 100 >= total * 4)
      weakest = std::min(weakest, app::contrastRatio(text, QColor::fromRgb(colour)));
  }
  return weakest;
}

// Builds the real window under one named style on the demo prefix, and puts the application's
// style and palette back afterwards, as both are shared by all tests in the process.
class StyleContrastTest : public ::testing::TestWithParam<const char*> {
 protected:
  StyleContrastTest()
      : home_("HOME", QByteArray::fromStdString(temp_.makeDir("home").string())),
        prefix_("WINEPREFIX", THERMALOG_DEMO_PREFIX) {}
  void SetUp() override {
    const QString name = QString::fromLatin1(GetParam());
    if (!QStyleFactory::keys().contains(name, Qt::CaseInsensitive)) {
      // The skip leaves before anything is saved, yet TearDown still runs; it knows this case by
      // the empty savedStyle_.
      GTEST_SKIP() << "the style " << GetParam()
                   << " is not installed (Debian: apt-get install adwaita-qt6)";
    }
    savedStyle_ = QApplication::style()->name();
    savedPalette_ = QApplication::palette();
    QApplication::setStyle(QStyleFactory::create(name));
    // Set explicitly so that the window is drawn in the new style's own colours and not in a
    // palette set earlier.
    QApplication::setPalette(QApplication::style()->standardPalette());
    form_ = std::make_unique<TForm1>(QStringList{"thermalog"});
    // Stopped so that the start runs once, from the direct call below, when the window is already
    // on screen.
    form_->Timer1->stop();
    form_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form_.get()));
    form_->Timer1Timer();
    ASSERT_GT(form_->ListFiles->topLevelItemCount(), 1) << "the demo prefix's races were listed";
  }
  void TearDown() override {
    // The window goes before the style is changed back, and while the temporary home still exists.
    form_.reset();
    if (!savedStyle_.isEmpty()) {
      QApplication::setStyle(QStyleFactory::create(savedStyle_));
      QApplication::setPalette(savedPalette_);
    }
  }

  // Every caption and every cell of the first rows of `list`, measured where they are drawn.
  void measure(QTreeWidget* list, QStringList& tooLow) {
    QHeaderView* header = list->header();
    const QImage heading = header->grab().toImage();
    const qreal ratio = heading.devicePixelRatio();
    for (int section = 1; section < header->count(); ++section) {
      const QRect cell(header->sectionViewportPosition(section), 0, header->sectionSize(section),
                       header->height());
      // The grabbed image is in device pixels. At a ratio of 2, a caption at x 100 and 60 wide is
      // read from x 200, 120 wide.
      const QRect pixels(QPointF(cell.topLeft()).toPoint() * ratio, cell.size() * ratio);
      // The margin keeps the borders between captions out of the measurement.
      const double contrast = drawnContrast(heading, pixels.adjusted(2, 2, -2, -2));
      if (contrast < app::kMinimumContrast) {
        tooLow << QStringLiteral("%1 caption \"%2\": %3:1")
                      .arg(list->objectName(), list->headerItem()->text(section))
                      .arg(contrast, 0, 'f', 2);
      }
    }
    const QImage rows = list->viewport()->grab().toImage();
    for (int row = 0; row < std::min(3, list->topLevelItemCount()); ++row) {
      for (int column = 1; column < list->columnCount(); ++column) {
        // visualRect is relative to the viewport, which is why the viewport is grabbed and not the
        // whole list.
        const QRect cell = list->visualRect(list->model()->index(row, column));
        const double contrast = drawnContrast(
            rows, QRect(cell.topLeft() * ratio, cell.size() * ratio).adjusted(1, 1, -2, -2));
        if (contrast < app::kMinimumContrast) {
          tooLow << QStringLiteral("%1 row %2%3 column %4: %5:1")
                        .arg(list->objectName())
                        .arg(row)
                        .arg(list->topLevelItem(row)->isSelected() ? QStringLiteral(" (selected)")
                                                                   : QString())
                        .arg(column)
                        .arg(contrast, 0, 'f', 2);
        }
      }
    }
  }

  std::unique_ptr<TForm1> form_;
  // Must stand before home_, whose initialiser already makes a folder in it. Members are destroyed
  // in reverse, so the environment is restored before the folder goes.
  testing_support::TempDir temp_;

 private:
  testing_support::ScopedEnvironment home_;
  testing_support::ScopedEnvironment prefix_;
  QString savedStyle_;
  QPalette savedPalette_;
};

TEST_P(StyleContrastTest, CaptionsRowsAndTheSelectedRowRead) {
  // The click selects the row and also fills the standings that are measured next.
  testing_support::clickRow(form_->ListFiles, 0);
  ASSERT_GT(form_->ListClass->topLevelItemCount(), 0) << "the demo's first race has standings";
  form_->ListClass->topLevelItem(0)->setSelected(true);
  QCoreApplication::processEvents();
  QStringList tooLow;
  measure(form_->ListFiles, tooLow);
  measure(form_->ListClass, tooLow);
  EXPECT_TRUE(tooLow.isEmpty()) << GetParam() << ":\n" << tooLow.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Styles, StyleContrastTest,
                         ::testing::Values("Adwaita", "Adwaita-Dark", "Fusion"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           std::string name = info.param;
                           for (char& c : name) {
                             // Test names may hold only letters, digits and underscores, so
                             // "Adwaita-Dark" becomes "Adwaita_Dark".
                             if (c == '-')
                               c = '_';
                           }
                           return name;
                         });

}  // namespace
