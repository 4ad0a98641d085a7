// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
// Contrast measured on the pixels the styles pilots have really draw: the lists' column captions,
// their rows and the selected row, the labels and the text panels, under Debian's Adwaita and
// Adwaita-Dark (adwaita-qt6) with their own palettes and under Fusion with light and dark ones.

#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <QTreeWidget>
#include <algorithm>
#include <cctype>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "qt/colours.h"
#include "qt/form_label.h"
#include "qt/main_window.h"
#include "support/desktop_palettes.h"
#include "support/gui_helpers.h"
#include "support/temp_dir.h"

namespace {

// The contrast of the text drawn in `area`: its strongest pixel against the background of every
// pixel row that text crosses (a gradient changes it from row to row). Rows and columns of one
// colour (borders, grid lines, empty rows) are no text.
double drawnContrast(const QImage& image, const QRect& area) {
  const QRect inside = area.intersected(image.rect());
  const auto colour = [&image](int x, int y) { return QColor::fromRgb(image.pixel(x, y)); };
  const auto mostCommon = [](const std::map<QRgb, int>& counts) {
    return std::max_element(counts.begin(), counts.end(),
                            [](const auto& a, const auto& b) { return a.second < b.second; });
  };
  std::vector<QColor> rowBackground;
  std::vector<bool> flatRow;
  for (int y = inside.top(); y <= inside.bottom(); ++y) {
    std::map<QRgb, int> counts;
    for (int x = inside.left(); x <= inside.right(); ++x)
      ++counts[image.pixel(x, y)];
    const auto most = mostCommon(counts);
    rowBackground.push_back(QColor::fromRgb(most->first));
    flatRow.push_back(most->second * 10 >= inside.width() * 9);
  }
  std::vector<bool> flatColumn;
  for (int x = inside.left(); x <= inside.right(); ++x) {
    std::map<QRgb, int> counts;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
      ++counts[image.pixel(x, y)];
    flatColumn.push_back(mostCommon(counts)->second * 10 >= inside.height() * 9);
  }
  const auto textPixels = [&](int row, const std::function<void(const QColor&)>& each) {
    for (int x = inside.left(); x <= inside.right(); ++x) {
      if (!flatColumn[static_cast<std::size_t>(x - inside.left())])
        each(colour(x, inside.top() + row));
    }
  };
  double strongest = 1;
  QColor text;
  for (int row = 0; row < inside.height(); ++row) {
    if (flatRow[static_cast<std::size_t>(row)])
      continue;
    textPixels(row, [&](const QColor& pixel) {
      const double ratio = qt::contrastRatio(pixel, rowBackground[static_cast<std::size_t>(row)]);
      if (ratio > strongest) {
        strongest = ratio;
        text = pixel;
      }
    });
  }
  if (strongest < 1.5)
    return 21;  // no text here
  double weakest = 21;
  for (int row = 0; row < inside.height(); ++row) {
    const QColor& background = rowBackground[static_cast<std::size_t>(row)];
    bool crossed = false;
    if (!flatRow[static_cast<std::size_t>(row)]) {
      textPixels(row, [&](const QColor& pixel) {
        crossed = crossed || qt::contrastRatio(pixel, background) >= 1.5;
      });
    }
    if (crossed)
      weakest = std::min(weakest, qt::contrastRatio(text, background));
  }
  return weakest;
}

// The contrast of a text drawn on one flat colour (a label, a text panel): its strongest pixel
// against the colour most of `area` shows.
double flatContrast(const QImage& image, const QRect& area) {
  const QRect inside = area.intersected(image.rect());
  std::map<QRgb, int> counts;
  for (int y = inside.top(); y <= inside.bottom(); ++y) {
    for (int x = inside.left(); x <= inside.right(); ++x)
      ++counts[image.pixel(x, y)];
  }
  if (counts.size() < 2)
    return 21;  // no text here
  const QColor background = QColor::fromRgb(
      std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
        return a.second < b.second;
      })->first);
  double strongest = 1;
  for (const auto& [pixel, count] : counts)
    strongest = std::max(strongest, qt::contrastRatio(QColor::fromRgb(pixel), background));
  return strongest;
}

// A style with the palette the desktop gives it: its own (index -1) or one of desktopPalettes().
struct Look {
  const char* style;
  int palette;
  const char* paletteName;  // named here: tests are named before the application exists
};

// A name for the test's parameter: letters, digits and underscores only.
std::string lookName(const Look& look) {
  std::string name = look.style;
  if (look.palette >= 0)
    name += std::string(" with ") + look.paletteName;
  for (char& c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c)))
      c = '_';
  }
  return name;
}

class StyleContrastTest : public ::testing::TestWithParam<Look> {
 protected:
  StyleContrastTest()
      : home_("HOME", QByteArray::fromStdString(temp_.makeDir("home").string())),
        prefix_("WINEPREFIX", THERMALOG_DEMO_PREFIX) {}
  void SetUp() override {
    const QString name = QString::fromLatin1(GetParam().style);
    if (!QStyleFactory::keys().contains(name, Qt::CaseInsensitive)) {
      GTEST_SKIP() << "the style " << GetParam().style
                   << " is not installed (Debian: apt-get install adwaita-qt6)";
    }
    savedStyle_ = QApplication::style()->name();
    savedPalette_ = QApplication::palette();
    QApplication::setStyle(QStyleFactory::create(name));
    QApplication::setPalette(GetParam().palette < 0
                                 ? QApplication::style()->standardPalette()
                                 : testing_support::desktopPalettes()
                                       .at(static_cast<size_t>(GetParam().palette))
                                       .palette);
    form_ = std::make_unique<TForm1>(QStringList{"thermalog"});
    form_->Timer1->stop();
    form_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form_.get()));
    form_->Timer1Timer();
    ASSERT_GT(form_->ListFiles->topLevelItemCount(), 1) << "the demo prefix's races were listed";
  }
  void TearDown() override {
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
      const QRect pixels(QPointF(cell.topLeft()).toPoint() * ratio, cell.size() * ratio);
      const double contrast = drawnContrast(heading, pixels.adjusted(2, 2, -2, -2));
      if (contrast < qt::kMinimumContrast) {
        tooLow << QStringLiteral("%1 caption \"%2\": %3:1")
                      .arg(list->objectName(), list->headerItem()->text(section))
                      .arg(contrast, 0, 'f', 2);
      }
    }
    const QImage rows = list->viewport()->grab().toImage();
    for (int row = 0; row < std::min(3, list->topLevelItemCount()); ++row) {
      for (int column = 1; column < list->columnCount(); ++column) {
        const QRect cell = list->visualRect(list->model()->index(row, column));
        const double contrast = drawnContrast(
            rows, QRect(cell.topLeft() * ratio, cell.size() * ratio).adjusted(1, 1, -2, -2));
        if (contrast < qt::kMinimumContrast) {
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

  // Every label with a text and every text panel, measured on the window as drawn.
  void measureTexts(QStringList& tooLow) {
    const QImage window = form_->grab().toImage();
    const qreal ratio = window.devicePixelRatio();
    const auto check = [&](const QWidget* widget, const QRect& area, const QString& what) {
      const QRect place(widget->mapTo(form_.get(), area.topLeft()), area.size());
      const double contrast = flatContrast(
          window, QRect(place.topLeft() * ratio, place.size() * ratio).adjusted(-2, -2, 2, 2));
      if (contrast < qt::kMinimumContrast)
        tooLow << QStringLiteral("%1: %2:1").arg(what).arg(contrast, 0, 'f', 2);
    };
    for (const QLabel* label : form_->findChildren<QLabel*>()) {
      if (!label->isVisibleTo(form_.get()) || label->text().isEmpty() || !label->isEnabled())
        continue;
      check(label, label->contentsRect(),
            label->objectName() + QStringLiteral(" \"") + label->text() + u'"');
    }
    for (const QPlainTextEdit* panel : form_->findChildren<QPlainTextEdit*>()) {
      if (!panel->isVisibleTo(form_.get()) || panel->toPlainText().isEmpty())
        continue;
      check(panel->viewport(), panel->viewport()->rect(), panel->objectName());
    }
  }

  std::unique_ptr<TForm1> form_;
  testing_support::TempDir temp_;

 private:
  testing_support::ScopedEnvironment home_;
  testing_support::ScopedEnvironment prefix_;
  QString savedStyle_;
  QPalette savedPalette_;
};

TEST_P(StyleContrastTest, CaptionsRowsAndTheSelectedRowRead) {
  testing_support::clickRow(form_->ListFiles, 0);
  ASSERT_GT(form_->ListClass->topLevelItemCount(), 0) << "the demo's first race has standings";
  form_->ListClass->topLevelItem(0)->setSelected(true);
  QCoreApplication::processEvents();
  // Set THERMALOG_SCREENSHOT to a folder to look at the window under each style.
  const QString shots = qEnvironmentVariable("THERMALOG_SCREENSHOT");
  if (!shots.isEmpty())
    form_->grab().save(shots + u'/' + QString::fromStdString(lookName(GetParam())) +
                       QStringLiteral(".png"));
  QStringList tooLow;
  measure(form_->ListFiles, tooLow);
  measure(form_->ListClass, tooLow);
  measureTexts(tooLow);
  EXPECT_TRUE(tooLow.isEmpty()) << lookName(GetParam()) << ":\n"
                                << tooLow.join(u'\n').toStdString();
}

// Desktop themes as pilots have them: Adwaita and Adwaita-Dark each with its own palette, Fusion
// with its own and with those of desktopPalettes() (Breeze, Breeze Dark, Adwaita-dark).
INSTANTIATE_TEST_SUITE_P(Styles, StyleContrastTest,
                         ::testing::Values(Look{"Adwaita", -1, ""}, Look{"Adwaita-Dark", -1, ""},
                                           Look{"Fusion", -1, ""}, Look{"Fusion", 1, "Breeze"},
                                           Look{"Fusion", 2, "Breeze Dark"},
                                           Look{"Fusion", 3, "Adwaita-dark"}),
                         [](const ::testing::TestParamInfo<Look>& info) {
                           return lookName(info.param);
                         });

}  // namespace
