// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include <gtest/gtest.h>

#include <QApplication>

// GoogleTest takes its flags first; the window tests then need one QApplication for the process.
int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  // Listing the cases for ctest happens outside the test's environment: never look for a display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
