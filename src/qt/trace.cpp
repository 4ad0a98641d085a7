// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include "qt/trace.h"

#include <cstddef>

namespace qt {
namespace {

// Literal text in a Qt pattern stands between single quotes; two quotes stand for one.
QString unquotePattern(const QString& text) {
  QString out;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] != u'\'') {
      out += text[i];
    } else if (i + 1 < text.size() && text[i + 1] == u'\'') {
      out += u'\'';
      ++i;
    }
  }
  return out;
}

}  // namespace

shell::StampFormat stampFormatFor(const QLocale& locale) {
  shell::StampFormat format;
  format.datePattern = locale.dateFormat(QLocale::ShortFormat).toStdString();
  // Qt writes a date in the region's digits: the one after zero is the next character, and so on.
  const char32_t zero = locale.zeroDigit().toUcs4().value(0, U'0');
  for (std::size_t i = 0; i < format.digits.size(); ++i) {
    const char32_t digit = zero + static_cast<char32_t>(i);
    format.digits[i] = QString::fromUcs4(&digit, 1).toStdString();
  }
  for (std::size_t i = 0; i < format.shortMonthNames.size(); ++i) {
    const int month = static_cast<int>(i) + 1;
    format.shortMonthNames[i] = locale.monthName(month, QLocale::ShortFormat).toStdString();
    format.longMonthNames[i] = locale.monthName(month, QLocale::LongFormat).toStdString();
  }
  for (std::size_t i = 0; i < format.shortDayNames.size(); ++i) {
    const int day = static_cast<int>(i) + 1;  // Monday first, as Qt counts
    format.shortDayNames[i] = locale.dayName(day, QLocale::ShortFormat).toStdString();
    format.longDayNames[i] = locale.dayName(day, QLocale::LongFormat).toStdString();
  }
  const QString timePattern = locale.timeFormat(QLocale::ShortFormat);

  // The hours are the first run of h or H; the separator is what lies between them and the
  // minutes.
  qsizetype hourStart = -1;
  for (qsizetype i = 0; i < timePattern.size(); ++i) {
    if (timePattern[i] == u'h' || timePattern[i] == u'H') {
      hourStart = i;
      break;
    }
  }
  format.twoDigitHours = true;
  if (hourStart < 0)
    return format;
  qsizetype hourEnd = hourStart;
  while (hourEnd < timePattern.size() && timePattern[hourEnd] == timePattern[hourStart]) {
    ++hourEnd;
  }
  format.twoDigitHours = hourEnd - hourStart >= 2;
  const qsizetype minuteStart = timePattern.indexOf(u'm', hourEnd);
  if (minuteStart > hourEnd) {
    const QString separator = unquotePattern(timePattern.mid(hourEnd, minuteStart - hourEnd));
    if (!separator.isEmpty())
      format.timeSeparator = separator.toStdString();
  }
  return format;
}

shell::LocalTime localTimeOf(const QDateTime& moment) {
  const QDate date = moment.date();
  const QTime time = moment.time();
  return {date.year(), date.month(), date.day(), time.hour(), time.minute(), time.second()};
}

QString formatTimeStamp(const QDateTime& moment, const QLocale& locale) {
  return QString::fromStdString(
      shell::formatTimeStamp(localTimeOf(moment), stampFormatFor(locale)));
}

}  // namespace qt
