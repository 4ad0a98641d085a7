// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include <gtest/gtest.h>

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

namespace {

// The offscreen platform's own screen is 800 x 800, smaller than any desktop the window is
// designed for. Unless the test names its own configuration, it gets one screen of a desktop's
// size: THERMALOG_TEST_SCREEN ("1366x768") when given, else 3840 x 2400, which stays larger than
// the window at the scale factors the tests use.
std::unique_ptr<QTemporaryDir> configureOffscreenScreen() {
  if (qgetenv("QT_QPA_PLATFORM") != "offscreen")
    return nullptr;
  QByteArray size = qgetenv("THERMALOG_TEST_SCREEN");
  if (size.isEmpty())
    size = "3840x2400";
  const QList<QByteArray> sides = size.split('x');
  if (sides.size() != 2)
    return nullptr;
  auto folder = std::make_unique<QTemporaryDir>();
  const QString config = folder->filePath(QStringLiteral("screens.json"));
  QFile file(config);
  if (!file.open(QIODevice::WriteOnly))
    return nullptr;
  file.write("{\"screens\": [{\"name\": \"Desktop\", \"x\": 0, \"y\": 0, \"width\": " + sides[0] +
             ", \"height\": " + sides[1] + ", \"logicalDpi\": 96, \"logicalBaseDpi\": 96}]}\n");
  file.close();
  qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(config));
  return folder;
}

}  // namespace

// GoogleTest takes its flags first; the window tests then need one QApplication for the process.
int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  // Listing the cases for ctest happens outside the test's environment: never look for a display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  const std::unique_ptr<QTemporaryDir> screens = configureOffscreenScreen();
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
