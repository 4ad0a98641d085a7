// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include "races/standing_numbers.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <system_error>

#include "text/ascii.h"

namespace races {

namespace {

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

std::size_t digitsAt(std::string_view text, std::size_t from) {
  std::size_t end = from;
  while (end < text.size() && isDigit(text[end]))
    ++end;
  return end - from;
}

// A table cell "<value> <unit>" whose unit is one of `units` (any letter case; "" for none).
std::optional<double> withUnit(std::string_view cell,
                               std::initializer_list<std::string_view> units) {
  const std::size_t blank = cell.find(' ');
  const std::string_view value = cell.substr(0, blank);
  const std::string_view unit =
      blank == std::string_view::npos ? std::string_view() : cell.substr(blank + 1);
  for (const std::string_view known : units) {
    if (text::equalsIgnoringAsciiCase(unit, known))
      return decimalNumber(value);
  }
  return std::nullopt;
}

std::optional<double> wholeNumber(std::string_view text) {
  if (text.empty() || digitsAt(text, 0) != text.size())
    return std::nullopt;
  return decimalNumber(text);
}

// Hours, then minutes and seconds of two digits each, below 60.
std::optional<double> secondsOf(std::string_view time) {
  const std::size_t hours = digitsAt(time, 0);
  if (hours == 0 || time.size() != hours + 6 || time[hours] != ':' || time[hours + 3] != ':' ||
      digitsAt(time, hours + 1) != 2 || digitsAt(time, hours + 4) != 2)
    return std::nullopt;
  const std::optional<double> h = decimalNumber(time.substr(0, hours));
  const double minutes = (time[hours + 1] - '0') * 10 + (time[hours + 2] - '0');
  const double seconds = (time[hours + 4] - '0') * 10 + (time[hours + 5] - '0');
  if (!h || minutes >= 60 || seconds >= 60)
    return std::nullopt;
  return *h * 3600 + minutes * 60 + seconds;
}

}  // namespace

std::optional<double> decimalNumber(std::string_view text) {
  std::size_t at = !text.empty() && text[0] == '-' ? 1 : 0;
  const std::size_t whole = digitsAt(text, at);
  at += whole;
  std::size_t fraction = 0;
  if (at < text.size() && text[at] == '.') {
    fraction = digitsAt(text, at + 1);
    at += 1 + fraction;
  }
  if (at != text.size() || whole + fraction == 0)
    return std::nullopt;
  // from_chars reads the C locale's form whatever the process's locale says.
  double value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value, std::chars_format::fixed);
  if (error != std::errc() || stop != end || !std::isfinite(value))
    return std::nullopt;
  return value;
}

StandingNumbers standingNumbers(const ResultsRowTexts& row) {
  // The columns of ResultsRow: Rank, Status, Pilot, CN, RN, Plane, Distance, Time, Speed,
  // Penalties, Score.
  const std::initializer_list<std::string_view> points = {"", "p", "pt", "pts", "points"};
  StandingNumbers numbers;
  numbers.rank = wholeNumber(row[0]);
  numbers.distanceKm = withUnit(row[6], {"", "km"});
  numbers.seconds = secondsOf(row[7]);
  numbers.speedKmh = withUnit(row[8], {"", "km/h"});
  numbers.penalty = withUnit(row[9], points);
  numbers.score = withUnit(row[10], points);
  return numbers;
}

}  // namespace races
