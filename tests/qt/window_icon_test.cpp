// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
// The window's icon: the theme's for the application id, else the painted logo.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QButtonGroup>
#include <QDesktopServices>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QIcon>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStatusBar>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QUrl>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "qt/colours.h"
#include "qt/form_label.h"
#include "qt/main_window.h"
#include "qt/pictures.h"
#include "races/races_window_fixture.h"
#include "support/error_reports.h"
#include "support/gui_helpers.h"
#include "support/temp_dir.h"
#include "support/window_test.h"

namespace {

namespace fs = std::filesystem;
// Checks where the window's icon comes from: a theme that has the application id's icon, or else
// the painted logo. Theme name and search paths are settings of the whole process, so SetUp saves
// them and TearDown puts them back for later tests. Each test sets them before it builds the form,
// then reads the icon from windowIcon.
class IconTest : public testing_support::WindowTestBase {
 protected:
  void SetUp() override {
    paths_ = QIcon::themeSearchPaths();
    theme_ = QIcon::themeName();
    fallbackPaths_ = QIcon::fallbackSearchPaths();
  }
  void TearDown() override {
    QIcon::setThemeSearchPaths(paths_);
    QIcon::setFallbackSearchPaths(fallbackPaths_);
    QIcon::setThemeName(theme_);
  }

  QStringList paths_;
  QStringList fallbackPaths_;
  QString theme_;
};

TEST_F(IconTest, TheThemesIconOfTheApplicationIdIsTheWindowsIcon) {
  const fs::path icons = temp_.makeDir("icons/hicolor/48x48/apps");
  // Qt takes a folder for an icon theme by its index.theme, and looks for icons in the directories
  // listed there, so this entry must match the folder made above.
  temp_.write(temp_.path() / "icons/hicolor/index.theme",
              "[Icon Theme]\nName=Hicolor\nDirectories=48x48/apps\n\n"
              "[48x48/apps]\nSize=48\nType=Fixed\n");
  // A plain red square cannot be mistaken for the painted logo, so one pixel from the middle, at
  // 24, 24, is enough to tell which icon was used.
  QImage square(48, 48, QImage::Format_ARGB32);
  square.fill(Qt::red);
  ASSERT_TRUE(
      square.save(QString::fromStdString((icons / "io.github.thermalog.Thermalog.png").string())));
  QIcon::setThemeSearchPaths({QString::fromStdString((temp_.path() / "icons").string())});
  QIcon::setThemeName(QStringLiteral("hicolor"));

  TForm1 form(QStringList{"thermalog", "/nl"});
  form.Timer1->stop();
  EXPECT_EQ(form.windowIcon().name(), "io.github.thermalog.Thermalog");
  EXPECT_EQ(form.windowIcon().pixmap(48, 48).toImage().pixelColor(24, 24), QColor(Qt::red));
}

TEST_F(IconTest, ThePaintedLogoStandsInWhenNoThemeHasTheIcon) {
  QIcon::setThemeSearchPaths({QString::fromStdString(temp_.makeDir("no-icons").string())});
  // Without this, an icon installed on the machine could be found outside the theme and take the
  // logo's place.
  QIcon::setFallbackSearchPaths({});
  QIcon::setThemeName(QStringLiteral("hicolor"));
  TForm1 form(QStringList{"thermalog", "/nl"});
  form.Timer1->stop();
  const QIcon icon = form.windowIcon();
  ASSERT_FALSE(icon.isNull());
  // Only an icon taken from a theme carries a name, so an empty one shows the theme was not used.
  EXPECT_TRUE(icon.name().isEmpty());
  // Images of different formats can compare unequal even with the same pixels, so both are
  // converted first. The ratio of 1.0 on both sides keeps the screen's scale out of the
  // comparison.
  EXPECT_EQ(icon.pixmap(QSize(128, 128), 1.0).toImage().convertToFormat(QImage::Format_ARGB32),
            pictures::logo(1.0).toImage().convertToFormat(QImage::Format_ARGB32));
}

}  // namespace
