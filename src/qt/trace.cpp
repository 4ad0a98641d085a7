// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include "qt/trace.h"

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

StampFormat stampFormatFor(const QLocale& locale) {
  StampFormat format;
  format.locale = locale;
  format.datePattern = locale.dateFormat(QLocale::ShortFormat);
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
  format.timeSeparator = QStringLiteral(":");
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
      format.timeSeparator = separator;
  }
  return format;
}

QString formatTimeStamp(const QDateTime& moment, const StampFormat& format) {
  const QString date = format.locale.toString(moment.date(), format.datePattern);
  const QTime time = moment.time();
  if (time.hour() == 0 && time.minute() == 0 && time.second() == 0)
    return date;
  const QLatin1Char zero('0');
  const QString hours = format.twoDigitHours ? QStringLiteral("%1").arg(time.hour(), 2, 10, zero)
                                             : QString::number(time.hour());
  return date + u' ' + hours + format.timeSeparator +
         QStringLiteral("%1").arg(time.minute(), 2, 10, zero) + format.timeSeparator +
         QStringLiteral("%1").arg(time.second(), 2, 10, zero);
}

QString formatTimeStamp(const QDateTime& moment, const QLocale& locale) {
  return formatTimeStamp(moment, stampFormatFor(locale));
}

}  // namespace qt
