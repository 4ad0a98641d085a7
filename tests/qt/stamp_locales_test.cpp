// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include <gtest/gtest.h>

#include <QDateTime>
#include <QLocale>

#include "qt/trace.h"

namespace app_test {
namespace {

// Whatever region the pilot's desktop is set to (the C locale of a bare session among them, whose
// short date names the month), the stamp's date is the one Qt writes for it.
TEST(TimeStampLocales, TheDateIsQtsShortDateInEveryLocale) {
  const QDate day(2025, 12, 14);
  const QDateTime moment(day, QTime(13, 45, 7));
  const auto locales =
      QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
  ASSERT_GT(locales.size(), 100);
  for (const QLocale& locale : locales) {
    SCOPED_TRACE(locale.name().toStdString());
    const QString date = locale.toString(day, locale.dateFormat(QLocale::ShortFormat));
    const QString stamp = qt::formatTimeStamp(moment, locale);
    EXPECT_TRUE(stamp.startsWith(date + u' ')) << stamp.toStdString();
    EXPECT_EQ(qt::formatTimeStamp(QDateTime(day, QTime(0, 0)), locale), date);
  }
}

}  // namespace
}  // namespace app_test
