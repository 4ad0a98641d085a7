// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
// What the logbook's chart draws, the same in every window.

#include <algorithm>
#include <string>
#include <string_view>

#include "shell/logbook.h"

namespace shell {

namespace {

// Turns the selected races into the chart's months, kilometres and places. chart() passes over the
// selection twice: first for the earliest and latest month, then to add up each month's kilometres
// and place the points. Months are counted as one running number, so a bar's index is a plain
// subtraction, even across a new year. Races without a day are left out of both passes.
struct Day {
  int year = 0;
  int month = 0;
  int day = 0;
};

int number(std::string_view digits) {
  int value = 0;
  for (const char c : digits)
    value = value * 10 + (c - '0');
  return value;
}

// races::isoDay gives YYYY-MM-DD or nothing.
Day dayOf(const std::string& iso) {
  return {number(std::string_view(iso).substr(0, 4)), number(std::string_view(iso).substr(5, 2)),
          number(std::string_view(iso).substr(8, 2))};
}

// The month must be 1 to 12, as it indexes the table. 2000 is a leap year, 1900 is not.
int daysIn(int year, int month) {
  constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : kDays[month - 1];
}

// March 2024 is 2024 * 12 + 2 = 24290; monthName turns that back into "2024-03".
int monthNumber(const Day& day) {
  return day.year * 12 + day.month - 1;
}

std::string monthName(int number) {
  const int month = number % 12 + 1;
  return std::to_string(number / 12) + (month < 10 ? "-0" : "-") + std::to_string(month);
}

}  // namespace

LogbookChart Logbook::chart() const {
  LogbookChart chart;
  // last below first means that no dated race has been found yet. The loop relies on this to start
  // the range, so first has to be set before last.
  int first = 0;
  int last = -1;
  for (const std::size_t i : selection_) {
    const races::LogbookRow& row = rows()[i];
    if (row.day.empty())
      continue;
    const int month = monthNumber(dayOf(row.day));
    first = last < first ? month : std::min(first, month);
    last = std::max(last, month);
  }
  if (last < first)
    return chart;
  for (int month = first; month <= last; ++month)
    chart.months.push_back(monthName(month));
  chart.flownKm.assign(chart.months.size(), 0.0);
  for (const std::size_t i : selection_) {
    const races::LogbookRow& row = rows()[i];
    if (row.day.empty())
      continue;
    const Day day = dayOf(row.day);
    const auto month = static_cast<std::size_t>(monthNumber(day) - first);
    if (row.withYou)
      chart.flownKm[month] += row.distanceKm.value_or(0);
    // The winner's share is 0 and third of five gets 2 / 4 = 0.5. A field of one is given 0 below,
    // which avoids dividing by zero.
    if (!row.withYou || !row.place || !row.field || *row.place < 1 ||
        static_cast<std::size_t>(*row.place) > *row.field)
      continue;
    const double share =
        *row.field > 1 ? static_cast<double>(*row.place - 1) / static_cast<double>(*row.field - 1)
                       : 0.0;
    // The day's middle within its month, the month centred on its bar.
    const double within = (day.day - 0.5) / daysIn(day.year, day.month);
    chart.places.push_back({static_cast<double>(month) - 0.5 + within, share, i});
  }
  // The selection follows the logbook's order, so the points still have to be put in order of day;
  // races on one day keep their order.
  std::stable_sort(
      chart.places.begin(), chart.places.end(),
      [](const LogbookChart::Point& a, const LogbookChart::Point& b) { return a.x < b.x; });
  return chart;
}

}  // namespace shell
