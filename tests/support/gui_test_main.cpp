#include <gtest/gtest.h>

#include <QApplication>

// GoogleTest takes its flags first; the window tests then need one QApplication for the process.
int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
