// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#pragma once

#include <gtest/gtest.h>

#include <QDateTime>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QStringList>

#include "qt/main_window.h"
#include "support/gui_helpers.h"
#include "support/temp_dir.h"

namespace testing_support {

// Delays for tests that wait for the window's own timers, far shorter than a pilot's; the quiet
// race folder's still gives a test that polls the time to see the window waiting.
inline constexpr WindowDelays kShortDelays{20, 100};

// What every test of the real window shares. HOME and WINEPREFIX point into the test's own
// temporary folder, so that nothing of the machine's simulator or files is seen or touched (a
// FakeWinePrefix made inside a test points them at its own folders while it lives).
class WindowTestBase : public ::testing::Test {
 protected:
  WindowTestBase()
      : home_("HOME", QByteArray::fromStdString(temp_.makeDir("home").string())),
        prefix_("WINEPREFIX", QByteArray::fromStdString(temp_.makeDir("prefix").string())) {}

  // A clock that always reads `at`, in a locale whose stamp every test can spell.
  static void fixClock(TForm1& form, const QDateTime& at) {
    form.setStampLocale(QLocale(QStringLiteral("en_GB")));
    form.setClock([at] { return at; });
  }

  // The trace panel's lines as they stand.
  static QStringList traceLines(const TForm1& form) {
    const QString text = form.Memo1->toPlainText();
    return text.isEmpty() ? QStringList() : text.split(u'\n');
  }

  // The trace's messages without the time stamp the window's clock gives now; a line that
  // carries no stamp comes back marked "[plain] ".
  static QStringList traceMessages(const TForm1& form) {
    const QString stamp = form.timeStamp() + QStringLiteral(" : ");
    QStringList messages;
    for (const QString& line : traceLines(form)) {
      messages << (line.startsWith(stamp) ? line.mid(stamp.size())
                                          : QStringLiteral("[plain] ") + line);
    }
    return messages;
  }

  static int indicator(const QLabel* label) { return label->property("indicatorState").toInt(); }

  // The two lines a folder change traces on `folder`: whether its sub-folders exist.
  static QStringList folderCheckLines(const QString& folder, bool flightPlans, bool raceResults) {
    return {folder + (flightPlans ? QStringLiteral("\\FlightPlans exists")
                                  : QStringLiteral("\\FlightPlans absent")),
            folder + (raceResults ? QStringLiteral("\\RaceResultsexists")
                                  : QStringLiteral("\\RaceResultsabsent"))};
  }

  // The two lines a load of the race folder `dirraces` traces when it lists `count` races.
  static QStringList loadLines(const QString& dirraces, int count = 0) {
    return {QStringLiteral("Loading races from ") + dirraces,
            QString::number(count) + QStringLiteral(" races  found ")};
  }

  // The trace's lines of folder changes and race loads, in their order, the others left out.
  static QStringList folderAndLoadLines(const TForm1& form) {
    QStringList lines;
    for (const QString& message : traceMessages(form)) {
      if (isFlightPlansLine(message) || message.endsWith(QStringLiteral("\\RaceResultsexists")) ||
          message.endsWith(QStringLiteral("\\RaceResultsabsent")) ||
          message.startsWith(QStringLiteral("Loading races from ")) ||
          message.endsWith(QStringLiteral(" races  found "))) {
        lines << message;
      }
    }
    return lines;
  }

  // The folder each folder change ran on, in order: every change traces, under /d, whether the
  // FlightPlans folder below the field's text exists.
  static QStringList checkedFolders(const TForm1& form) {
    QStringList folders;
    for (const QString& message : traceMessages(form)) {
      if (isFlightPlansLine(message))
        folders << message.left(message.lastIndexOf(QStringLiteral("\\FlightPlans ")));
    }
    return folders;
  }

  TempDir temp_;

 private:
  static bool isFlightPlansLine(const QString& message) {
    return message.endsWith(QStringLiteral("\\FlightPlans exists")) ||
           message.endsWith(QStringLiteral("\\FlightPlans absent"));
  }

  ScopedEnvironment home_;
  ScopedEnvironment prefix_;
};

}  // namespace testing_support
