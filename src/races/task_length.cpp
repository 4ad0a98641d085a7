// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include "races/task_length.h"

#include <charconv>
#include <cmath>
#include <numeric>
#include <string_view>
#include <system_error>

#include "text/ini_lookup.h"

namespace races {

namespace {

// The simulator's tasks have a few dozen points; a damaged Count must not make the reader look
// up millions of keys.
constexpr int kMaxTaskPoints = 1000;

struct Point {
  double x = 0;
  double y = 0;
};

std::optional<double> coordinate(std::string_view value) {
  double number = 0;
  const char* const end = value.data() + value.size();
  const auto [stop, error] = std::from_chars(value.data(), end, number);
  // The whole value must be the number: "12.5 m" or "1,5" is no position. from_chars also takes
  // "inf" and "nan", which are none either.
  if (value.empty() || error != std::errc() || stop != end || !std::isfinite(number))
    return std::nullopt;
  return number;
}

}  // namespace

double TaskLength::metres() const {
  return std::accumulate(legs.begin(), legs.end(), 0.0);
}

std::optional<TaskLength> taskLength(const text::IniLookup& flightPlan) {
  const int count = flightPlan.readInteger("Task", "Count", -1);
  if (count < 3 || count > kMaxTaskPoints)
    return std::nullopt;
  std::vector<std::string> keys;
  for (int i = 1; i < count; ++i) {
    keys.push_back("TPPosX" + std::to_string(i));
    keys.push_back("TPPosY" + std::to_string(i));
  }
  // An empty value and a missing key both read as empty, and neither is a number.
  const std::vector<std::string> values = flightPlan.readTexts("Task", keys, "");
  std::vector<Point> points;
  for (std::size_t k = 0; k < values.size(); k += 2) {
    const std::optional<double> x = coordinate(values[k]);
    const std::optional<double> y = coordinate(values[k + 1]);
    if (!x || !y)
      return std::nullopt;
    points.push_back({*x, *y});
  }
  TaskLength length;
  for (std::size_t i = 1; i < points.size(); ++i)
    length.legs.push_back(std::hypot(points[i].x - points[i - 1].x, points[i].y - points[i - 1].y));
  if (!std::isfinite(length.metres()))
    return std::nullopt;
  return length;
}

std::string kilometresText(double metres) {
  char buffer[512];  // the fixed form of the largest double has 309 digits
  const auto [end, error] =
      std::to_chars(buffer, buffer + sizeof buffer, metres / 1000.0, std::chars_format::fixed, 1);
  return error == std::errc() ? std::string(buffer, end) : std::string();
}

double kilometresShown(double metres) {
  const std::string text = kilometresText(metres);
  double value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

std::string taskLengthText(const TaskLength& length) {
  std::string text = "Task " + kilometresText(length.metres()) + " km";
  const char* separator = ": ";
  for (const double leg : length.legs) {
    text += separator;
    text += kilometresText(leg);
    separator = " + ";
  }
  return text;
}

}  // namespace races
