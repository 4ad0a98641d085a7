// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include "races/task_length.h"

#include <charconv>
#include <cmath>
#include <numeric>
#include <system_error>

#include "races/task_points.h"

namespace races {

// Turns a flight plan's task into leg lengths and prints them in kilometres. taskLength reads the
// position texts, makes points of them and measures between neighbours; a single bad point drops
// the whole task, not just its legs. The text functions round each figure by itself, so printed
// legs need not add up to the printed total.
double TaskLength::metres() const {
  return std::accumulate(legs.begin(), legs.end(), 0.0);
}

std::optional<TaskLength> taskLength(const text::IniLookup& flightPlan) {
  const std::optional<std::vector<std::string>> values =
      taskPointValues(flightPlan, {"TPPosX", "TPPosY"});
  if (!values)
    return std::nullopt;
  std::vector<TaskPosition> points;
  // The values come as X, Y of one point after another, so the step must equal the number of names
  // asked for above.
  for (std::size_t k = 0; k < values->size(); k += 2) {
    const std::optional<TaskPosition> point = taskPosition((*values)[k], (*values)[k + 1]);
    if (!point)
      return std::nullopt;
    points.push_back(*point);
  }
  TaskLength length;
  for (std::size_t i = 1; i < points.size(); ++i)
    length.legs.push_back(legMetres(points[i - 1], points[i]));
  // Finite coordinates can still lie so far apart, as 1e308 and -1e308 do, that a leg or the sum
  // overflows to infinity.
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
  // Rounds by way of the text, so 51849 m gives 51.8 and not 51.849; an empty text leaves 0.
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
