// Saves a picture of the window as a pilot sees it once the start is done and the race list is
// loaded, with the first race selected when there is one. scripts/screenshot runs it on a copy
// of the demo prefix to make the README's picture.
//
//   thermalog_window_grab <file.png> [switches of the program...]

#include <QApplication>
#include <QLabel>
#include <QPoint>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <cstdio>

#include "app/main_window.h"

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
  return 0;
}
