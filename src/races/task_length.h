// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace text {
class IniLookup;
}

namespace races {

// How far a task is flown: the straight legs from the start point through each turnpoint to the
// arrival, in the landscape's plane. The take-off point is no part of it.
struct TaskLength {
  std::vector<double> legs;  // metres; legs[0] runs from the start point to the next point

  double metres() const;
};

// The legs from [Task] TPPosX<i> and TPPosY<i> (metres) of the points 1 to Count-1. None when the
// task has no leg (Count below 3, or missing) or when a point's position is missing or not a
// finite number: a length made up from a default would mislead a pilot choosing a task.
std::optional<TaskLength> taskLength(const text::IniLookup& flightPlan);

// Metres as kilometres with one decimal and a point, whatever the locale: "213.6".
std::string kilometresText(double metres);
// The same kilometres as a number: the text read back, locale-free.
double kilometresShown(double metres);

// "Task 213.6 km: 51.8 + 52.9 + 81.4 + 27.5".
std::string taskLengthText(const TaskLength& length);

}  // namespace races
