// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include "races/task_points.h"

#include <charconv>
#include <cmath>
#include <system_error>

#include "text/ini_lookup.h"

namespace races {

namespace {

// Reads the numbers of a task's points from [Task]. taskPointCount bounds the count before
// taskPointValues builds a key for each point and name, and callers then pass the texts to
// taskNumber or taskPosition, where a bad value becomes none instead of a default.
constexpr int kMaxTaskPoints = 1000;

}  // namespace

std::optional<int> taskPointCount(const text::IniLookup& flightPlan) {
  // A missing Count becomes -1 and is refused by the same test as one that is too small.
  const int count = flightPlan.readInteger("Task", "Count", -1);
  if (count < 3 || count > kMaxTaskPoints)
    return std::nullopt;
  return count;
}

std::optional<std::vector<std::string>> taskPointValues(
    const text::IniLookup& flightPlan, std::initializer_list<std::string_view> names) {
  const std::optional<int> count = taskPointCount(flightPlan);
  if (!count)
    return std::nullopt;
  std::vector<std::string> keys;
  keys.reserve(static_cast<std::size_t>(*count - 1) * names.size());
  // Starts at 1 because point 0 is the take-off. A Count of 3 with TPPosX and TPPosY gives
  // TPPosX1, TPPosY1, TPPosX2, TPPosY2.
  for (int i = 1; i < *count; ++i) {
    for (const std::string_view name : names)
      keys.push_back(std::string(name) + std::to_string(i));
  }
  return flightPlan.readTexts("Task", keys, "");
}

std::optional<double> taskNumber(std::string_view value) {
  double number = 0;
  const char* const end = value.data() + value.size();
  const auto [stop, error] = std::from_chars(value.data(), end, number);
  // from_chars accepts "inf" and "nan" and stops quietly at trailing text, hence the tests beyond
  // its error code.
  if (value.empty() || error != std::errc() || stop != end || !std::isfinite(number))
    return std::nullopt;
  return number;
}

std::optional<TaskPosition> taskPosition(std::string_view x, std::string_view y) {
  const std::optional<double> west = taskNumber(x);
  const std::optional<double> north = taskNumber(y);
  if (!west || !north)
    return std::nullopt;
  return TaskPosition{*west, *north};
}

double legMetres(const TaskPosition& from, const TaskPosition& to) {
  return std::hypot(to.x - from.x, to.y - from.y);
}

}  // namespace races
