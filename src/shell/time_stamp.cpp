// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include "shell/time_stamp.h"

#include <chrono>
#include <cstddef>
#include <ctime>
#include <string_view>

namespace shell {
namespace {

std::string number(int value, std::size_t width, const std::array<std::string, 10>& digits) {
  std::string plain = std::to_string(value);
  if (plain.size() < width)
    plain.insert(0, width - plain.size(), '0');
  std::string out;
  for (const char c : plain)
    out += c >= '0' && c <= '9' ? digits[static_cast<std::size_t>(c - '0')] : std::string(1, c);
  return out;
}

// A name from the region's list, or the pattern's letters where the window gave no name.
std::string name(const std::string& given, char letter, std::size_t count) {
  return given.empty() ? std::string(count, letter) : given;
}

// Monday 0 to Sunday 6.
std::size_t weekdayIndex(const LocalTime& moment) {
  using namespace std::chrono;
  const year_month_day date{year{moment.year}, month{static_cast<unsigned>(moment.month)},
                            day{static_cast<unsigned>(moment.day)}};
  return (weekday{sys_days{date}}.iso_encoding() + 6) % 7;
}

// Text between quotes from `i`, which stands on the opening quote; `i` ends past the closing one.
std::string quoted(std::string_view pattern, std::size_t& i) {
  ++i;
  if (i < pattern.size() && pattern[i] == '\'') {
    ++i;
    return "'";
  }
  std::string out;
  while (i < pattern.size()) {
    if (pattern[i] != '\'') {
      out += pattern[i++];
    } else if (i + 1 < pattern.size() && pattern[i + 1] == '\'') {
      out += '\'';
      i += 2;
    } else {
      ++i;
      break;
    }
  }
  return out;
}

std::string formatDate(const LocalTime& moment, const StampFormat& format) {
  const std::string_view pattern = format.datePattern;
  const auto& digits = format.digits;
  const auto month = static_cast<std::size_t>(moment.month - 1) % 12;
  std::string out;
  std::size_t i = 0;
  while (i < pattern.size()) {
    const char c = pattern[i];
    if (c == '\'') {
      out += quoted(pattern, i);
      continue;
    }
    std::size_t run = 1;
    while (i + run < pattern.size() && pattern[i + run] == c)
      ++run;
    if (c == 'y') {
      // Four letters or more give the full year, two or three its last two digits; the rest
      // of a run is read again as a run of its own.
      run = run >= 4 ? 4 : run >= 2 ? 2 : 1;
      if (run == 4)
        out += number(moment.year, 4, digits);
      else if (run == 2)
        out += number(moment.year % 100, 2, digits);
      else
        out += c;
    } else if (c == 'M' || c == 'd') {
      run = run > 4 ? 4 : run;
      if (run <= 2)
        out += number(c == 'M' ? moment.month : moment.day, run, digits);
      else if (c == 'M')
        out +=
            name(run == 4 ? format.longMonthNames[month] : format.shortMonthNames[month], c, run);
      else
        out += name(run == 4 ? format.longDayNames[weekdayIndex(moment)]
                             : format.shortDayNames[weekdayIndex(moment)],
                    c, run);
    } else {
      out.append(run, c);
    }
    i += run;
  }
  return out;
}

std::string twoDigits(int value) {
  return number(value, 2, StampFormat{}.digits);
}

}  // namespace

std::string formatTimeStamp(const LocalTime& moment, const StampFormat& format) {
  std::string stamp = formatDate(moment, format);
  if (moment.hour == 0 && moment.minute == 0 && moment.second == 0)
    return stamp;
  // The time is written in plain digits whatever the date's are.
  stamp += ' ';
  stamp += format.twoDigitHours ? twoDigits(moment.hour) : std::to_string(moment.hour);
  stamp += format.timeSeparator + twoDigits(moment.minute) + format.timeSeparator +
           twoDigits(moment.second);
  return stamp;
}

LocalTime localTimeNow() {
  const std::time_t now = std::time(nullptr);
  std::tm parts{};
#ifdef _WIN32
  localtime_s(&parts, &now);
#else
  localtime_r(&now, &parts);
#endif
  return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday,
          parts.tm_hour,        parts.tm_min,     parts.tm_sec};
}

}  // namespace shell
