// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#pragma once

#include <array>
#include <string>

namespace shell {

// A moment on the pilot's clock, in local time, to the second.
struct LocalTime {
  int year = 1970;
  int month = 1;  // 1 to 12
  int day = 1;    // 1 to 31
  int hour = 0;
  int minute = 0;
  int second = 0;
};

// What the trace's time stamp takes from the regional settings, as the window reads them once
// at start: a later change of the settings is seen at the next start only. Texts are UTF-8.
struct StampFormat {
  // The short date pattern: d, dd, M, MM, yy, yyyy for the numbers, ddd and dddd for the day's
  // name, MMM and MMMM for the month's, text between single quotes as it stands ('' for one
  // quote). Any other character stands for itself.
  std::string datePattern = "dd/MM/yyyy";
  std::string timeSeparator = ":";  // between hours, minutes and seconds
  bool twoDigitHours = true;        // whether hours are written with a leading zero
  // The ten digits the date is written with (some regions have digits of their own).
  std::array<std::string, 10> digits{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
  // January first; Monday first. Empty names leave those patterns' letters as they stand.
  std::array<std::string, 12> shortMonthNames;
  std::array<std::string, 12> longMonthNames;
  std::array<std::string, 7> shortDayNames;
  std::array<std::string, 7> longDayNames;
};

// Short date, a blank and the 24-hour time; the date alone at exactly 00:00:00. Never
// milliseconds, never an AM/PM marker, whatever the region says about a 12-hour clock.
std::string formatTimeStamp(const LocalTime& moment, const StampFormat& format);

// The system's clock now, in local time.
LocalTime localTimeNow();

}  // namespace shell
