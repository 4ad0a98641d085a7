// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
// Docks and task bars put the desktop entry's icon on the window only when the two name each
// other: Wayland through the desktop file name the window gives, X11 through the window's class
// (the application's name, which main gives it) and the entry's StartupWMClass.

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTextStream>

#include "qt/main_window.h"
#include "support/gui_helpers.h"
#include "support/temp_dir.h"

namespace {

using testing_support::ScopedEnvironment;
using testing_support::TempDir;

// The value of `key` in the [Desktop Entry] group; empty when it is not there.
QString desktopEntryValue(const QString& file, const QString& key) {
  QFile entry(file);
  if (!entry.open(QIODevice::ReadOnly | QIODevice::Text))
    return {};
  QTextStream lines(&entry);
  bool inGroup = false;
  while (!lines.atEnd()) {
    const QString line = lines.readLine();
    if (line.startsWith(u'['))
      inGroup = line == QStringLiteral("[Desktop Entry]");
    else if (inGroup && line.startsWith(key + u'='))
      return line.mid(key.size() + 1);
  }
  return {};
}

TEST(DesktopEntryTest, WindowAndEntryNameEachOther) {
  TempDir temp;
  ScopedEnvironment home("HOME", QByteArray::fromStdString(temp.makeDir("home").string()));
  ScopedEnvironment prefix("WINEPREFIX",
                           QByteArray::fromStdString(temp.makeDir("prefix").string()));
  const QString entry = QStringLiteral(THERMALOG_DESKTOP_ENTRY);
  ASSERT_TRUE(QFileInfo::exists(entry)) << entry.toStdString();

  QGuiApplication::setDesktopFileName(QString());
  TForm1 form(QStringList{QStringLiteral("thermalog")});
  EXPECT_EQ(QGuiApplication::desktopFileName() + QStringLiteral(".desktop"),
            QFileInfo(entry).fileName());
  EXPECT_EQ(desktopEntryValue(entry, QStringLiteral("StartupWMClass")),
            QString::fromLatin1(kApplicationTitle));
  EXPECT_EQ(desktopEntryValue(entry, QStringLiteral("Icon")), QGuiApplication::desktopFileName());
}

}  // namespace
