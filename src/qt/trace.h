// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

namespace qt {

// What the trace's time stamp takes from the regional settings. Read once at start: a later
// change of the settings is seen at the next start only.
struct StampFormat {
  QLocale locale;
  QString datePattern;        // the locale's short date pattern
  QString timeSeparator;      // between hours, minutes and seconds
  bool twoDigitHours = true;  // whether the locale writes hours with a leading zero
};

StampFormat stampFormatFor(const QLocale& locale);

// Short date, a blank and the 24-hour time; the date alone at exactly 00:00:00. Never
// milliseconds, never an AM/PM marker, whatever the locale says about a 12-hour clock.
QString formatTimeStamp(const QDateTime& moment, const StampFormat& format);
QString formatTimeStamp(const QDateTime& moment, const QLocale& locale);

}  // namespace qt
