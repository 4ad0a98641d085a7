// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
// Saves a picture of the window as a pilot sees it once the start is done and the race list is
// loaded, with the first race selected when there is one. scripts/screenshot runs it on a copy
// of the demo prefix to make the README's picture.
//
//   thermalog_window_grab <file.png> [switches of the program...]
// THERMALOG_GRAB_LOGBOOK=logbook.png also saves the logbook's window, THERMALOG_GRAB_MAP=map.png
// the task map's window on the selected race.
//
// With THERMALOG_GRAB_THEME=dark it shows the window under a dark desktop palette (Breeze Dark's
// colours), as a pilot with a dark theme sees it.

#include <QApplication>
#include <QLabel>
#include <QPalette>
#include <QPoint>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <cstdio>

#include "qt/main_window.h"

namespace {

// What shows that the window is still busy: the deferred start pending, the list or the status
// message changing. Nothing here names a handler, so it works whatever the handlers do.
QString busySignature(const TForm1& form) {
  return QStringLiteral("%1|%2|%3|%4")
      .arg(form.Timer1->isActive())
      .arg(form.ListFiles->topLevelItemCount())
      .arg(form.StatusPanel0->text())
      .arg(form.ListClass->isVisible());
}

// Runs the event loop until the window has looked the same for a second, at most `limitMs`.
bool waitUntilSettled(const TForm1& form, int limitMs) {
  QString last;
  int stableFor = 0;
  for (int waited = 0; waited < limitMs; waited += 250) {
    QTest::qWait(250);
    const QString now = busySignature(form);
    stableFor = (now == last && !form.Timer1->isActive()) ? stableFor + 250 : 0;
    last = now;
    if (stableFor >= 1000)
      return true;
  }
  return false;
}

QPalette darkPalette() {
  QPalette palette;
  const QColor window(0x31, 0x36, 0x3b);
  const QColor text(0xfc, 0xfc, 0xfc);
  palette.setColor(QPalette::Window, window);
  palette.setColor(QPalette::WindowText, text);
  palette.setColor(QPalette::Base, QColor(0x1b, 0x1e, 0x20));
  palette.setColor(QPalette::AlternateBase, QColor(0x23, 0x26, 0x29));
  palette.setColor(QPalette::Text, text);
  palette.setColor(QPalette::Button, window);
  palette.setColor(QPalette::ButtonText, text);
  palette.setColor(QPalette::Highlight, QColor(0x3d, 0xae, 0xe9));
  palette.setColor(QPalette::HighlightedText, text);
  palette.setColor(QPalette::ToolTipBase, window);
  palette.setColor(QPalette::ToolTipText, text);
  palette.setColor(QPalette::Light, QColor(0x40, 0x46, 0x4c));
  palette.setColor(QPalette::Midlight, QColor(0x3a, 0x40, 0x45));
  palette.setColor(QPalette::Mid, QColor(0x4d, 0x53, 0x59));
  palette.setColor(QPalette::Dark, QColor(0x1b, 0x1e, 0x20));
  palette.setColor(QPalette::Shadow, QColor(0x0e, 0x0f, 0x10));
  for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    palette.setColor(QPalette::Disabled, role, QColor(0x72, 0x75, 0x78));
  return palette;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(QString::fromLatin1(kApplicationTitle));
  QStringList arguments = QApplication::arguments();
  if (arguments.size() < 2) {
    std::fprintf(stderr, "usage: thermalog_window_grab <file.png> [switches...]\n");
    return 2;
  }
  const QString file = arguments.takeAt(1);
  if (qEnvironmentVariable("THERMALOG_GRAB_THEME") == QLatin1String("dark"))
    QApplication::setPalette(darkPalette());

  TForm1 form(arguments);
  form.show();
  if (!QTest::qWaitForWindowExposed(&form) || !waitUntilSettled(form, 30000)) {
    std::fprintf(stderr, "thermalog_window_grab: the window did not settle\n");
    return 1;
  }
  if (QTreeWidgetItem* first = form.ListFiles->topLevelItem(0)) {
    const QRect row = form.ListFiles->visualItemRect(first);
    QTest::mouseClick(form.ListFiles->viewport(), Qt::LeftButton, {}, row.center());
    waitUntilSettled(form, 10000);
  }
  if (!form.grab().save(file)) {
    std::fprintf(stderr, "thermalog_window_grab: cannot write %s\n", qPrintable(file));
    return 1;
  }
  // The logbook's window too, opened as Ctrl+L opens it.
  const QString logbookFile = qEnvironmentVariable("THERMALOG_GRAB_LOGBOOK");
  if (!logbookFile.isEmpty()) {
    QTest::keyClick(&form, Qt::Key_L, Qt::ControlModifier);
    auto* logbook = form.findChild<QWidget*>(QStringLiteral("Logbook"));
    if (logbook == nullptr || !QTest::qWaitForWindowExposed(logbook)) {
      std::fprintf(stderr, "thermalog_window_grab: the logbook did not open\n");
      return 1;
    }
    QTest::qWait(500);
    if (!logbook->grab().save(logbookFile)) {
      std::fprintf(stderr, "thermalog_window_grab: cannot write %s\n", qPrintable(logbookFile));
      return 1;
    }
    logbook->close();
  }
  // The task map's window, opened as Ctrl+M opens it, at the size it opens with.
  const QString mapFile = qEnvironmentVariable("THERMALOG_GRAB_MAP");
  if (!mapFile.isEmpty()) {
    form.activateWindow();
    // Offscreen, activation may not be reported; the shortcut is tried either way.
    static_cast<void>(QTest::qWaitForWindowActive(&form));
    QTest::keyClick(&form, Qt::Key_M, Qt::ControlModifier);
    auto* map = form.findChild<QWidget*>(QStringLiteral("TaskMap"));
    if (map == nullptr || !QTest::qWaitForWindowExposed(map)) {
      std::fprintf(stderr, "thermalog_window_grab: the task map did not open\n");
      return 1;
    }
    QTest::qWait(500);
    if (!map->grab().save(mapFile)) {
      std::fprintf(stderr, "thermalog_window_grab: cannot write %s\n", qPrintable(mapFile));
      return 1;
    }
  }
  return 0;
}
