// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include "shell/time_stamp.h"

#include <gtest/gtest.h>

namespace shell_test {
namespace {

using shell::LocalTime;
using shell::StampFormat;

// Checks the date and time stamps the shell writes, as a function of a moment and a region's
// format. This helper builds a format with fixed English names, so results do not depend on the
// machine's settings; the case table varies the date pattern, the time separator and the width of
// the hour. A further test replaces the digits.
StampFormat format(const char* datePattern, const char* separator = ":", bool twoDigits = true) {
  StampFormat f;
  f.datePattern = datePattern;
  f.timeSeparator = separator;
  f.twoDigitHours = twoDigits;
  f.shortMonthNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  f.longMonthNames = {"January", "February", "March",     "April",   "May",      "June",
                      "July",    "August",   "September", "October", "November", "December"};
  // Day names start at Monday. The moments carry no weekday, so it has to be worked out from the
  // date: 14 December 2025 must pick the last name, Sunday.
  f.shortDayNames = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
  f.longDayNames = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};
  return f;
}

// One moment, the format to write it in and the exact stamp expected.
struct StampCase {
  const char* name;
  StampFormat format;
  LocalTime moment;
  const char* expected;
};

// The time is left out only when hour, minute and second are all zero; one second past midnight
// brings it back in full. The number of letters picks the form: in March, M gives 3 and MM gives
// 03, while MMM and MMMM give the short and long names. The hour's width is a separate setting,
// and minutes and seconds keep two digits even when the hour has one, as in 9:05:03.
TEST(TimeStamp, ShortDateAndA24HourClock) {
  // 14 December 2025 was a Sunday; 3 March 2025 a Monday.
  const StampCase cases[] = {
      {"day/month/year", format("dd/MM/yyyy"), {2025, 12, 14, 13, 45, 7}, "14/12/2025 13:45:07"},
      {"leading zeros", format("dd/MM/yyyy"), {2025, 3, 3, 9, 5, 3}, "03/03/2025 09:05:03"},
      {"midnight gives the date alone",
       format("dd/MM/yyyy"),
       {2025, 12, 14, 0, 0, 0},
       "14/12/2025"},
      {"a second after midnight",
       format("dd/MM/yyyy"),
       {2025, 12, 14, 0, 0, 1},
       "14/12/2025 00:00:01"},
      {"a minute after midnight",
       format("dd/MM/yyyy"),
       {2025, 12, 14, 0, 1, 0},
       "14/12/2025 00:01:00"},
      // A region that writes h:mm AP: one-digit hours, no marker, and 13 rather than 1.
      {"12-hour region, afternoon",
       format("M/d/yy", ":", false),
       {2025, 12, 14, 13, 45, 7},
       "12/14/25 13:45:07"},
      {"12-hour region, morning",
       format("M/d/yy", ":", false),
       {2025, 3, 3, 9, 5, 3},
       "3/3/25 9:05:03"},
      {"12-hour region, noon hour",
       format("M/d/yy", ":", false),
       {2025, 3, 3, 12, 0, 0},
       "3/3/25 12:00:00"},
      {"dotted date", format("dd.MM.yy"), {2025, 12, 14, 9, 5, 3}, "14.12.25 09:05:03"},
      {"dotted time separator",
       format("d.M.yyyy", ".", false),
       {2025, 12, 14, 9, 5, 3},
       "14.12.2025 9.05.03"},
      {"year first", format("yyyy-MM-dd"), {2025, 3, 3, 23, 59, 59}, "2025-03-03 23:59:59"},
      {"two-digit year of a new century", format("dd/MM/yy"), {2000, 1, 1, 0, 0, 0}, "01/01/00"},
      {"short month name", format("d MMM yyyy"), {2025, 12, 14, 13, 45, 7}, "14 Dec 2025 13:45:07"},
      {"long month and day names",
       format("dddd d MMMM"),
       {2025, 12, 14, 0, 0, 0},
       "Sunday 14 December"},
      {"short day name", format("ddd dd/MM"), {2025, 3, 3, 0, 0, 0}, "Mon 03/03"},
      {"quoted text", format("d.MM.yy 'г'."), {2025, 12, 14, 0, 0, 0}, "14.12.25 г."},
      {"quoted letters stay letters", format("'day' d"), {2025, 12, 14, 0, 0, 0}, "day 14"},
      {"two quotes give one", format("d''MM"), {2025, 12, 14, 0, 0, 0}, "14'12"},
      {"a quote inside quoted text", format("'it''s' d"), {2025, 12, 14, 0, 0, 0}, "it's 14"},
      {"three y give two digits and a y", format("yyy"), {2025, 12, 14, 0, 0, 0}, "25y"},
      {"a lone y stands for itself", format("y d"), {2025, 12, 14, 0, 0, 0}, "y 14"},
      {"a long separator",
       format("dd/MM/yyyy", " h "),
       {2025, 12, 14, 9, 5, 3},
       "14/12/2025 09 h 05 h 03"},
  };
  for (const StampCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Longer runs and quotes are read from the left. In "yyy" the first two letters give 25 and
    // the third is left as a plain y. In 'it''s' the doubled quote gives one quote without ending
    // the quoted text.
    EXPECT_EQ(shell::formatTimeStamp(c.moment, c.format), c.expected);
  }
}

// Only the date's numbers go through the digit table; its slashes and the whole time stay plain.
TEST(TimeStamp, DateInTheRegionsDigitsTimeInPlainOnes) {
  StampFormat f = format("d/M/yyyy");
  // Arabic-Indic digits, U+0660 to U+0669.
  for (int i = 0; i < 10; ++i)
    f.digits[static_cast<std::size_t>(i)] = std::string{'\xD9', static_cast<char>(0xA0 + i)};
  // Each date digit is a two-byte UTF-8 sequence, D9 followed by A0 plus the digit, so the day 14
  // is D9 A1 D9 A4.
  EXPECT_EQ(shell::formatTimeStamp({2025, 12, 14, 9, 5, 3}, f),
            "\xD9\xA1\xD9\xA4/\xD9\xA1\xD9\xA2/\xD9\xA2\xD9\xA0\xD9\xA2\xD9\xA5 09:05:03");
}

}  // namespace
}  // namespace shell_test
