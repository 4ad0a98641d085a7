// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace text {
class IniLookup;
}

namespace races {

// [Task] Count, the points from the take-off to the arrival, when it is one a task can have: 3 or
// more (a start, an arrival and a leg between them) and at most 1000. The simulator's tasks have
// a few dozen points; a damaged Count must not make a reader look up millions of keys.
std::optional<int> taskPointCount(const text::IniLookup& flightPlan);

// The values of `names` ("TPPosX", "TPRadius", ...) of the points 1 to Count-1, point by point
// (the names of point 1, then those of point 2, ...), read in one pass over [Task]. A missing
// key and an empty value both read as empty. None when taskPointCount gives none.
std::optional<std::vector<std::string>> taskPointValues(
    const text::IniLookup& flightPlan, std::initializer_list<std::string_view> names);

// A number of a task's point: the whole value must be a finite number, so "12.5 m", "1,5",
// "inf" and "nan" are none.
std::optional<double> taskNumber(std::string_view value);

// Where a point lies on its landscape, in metres.
struct TaskPosition {
  double x = 0;  // west of the landscape's south-east corner
  double y = 0;  // north of it
};

// The point whose TPPosX and TPPosY read `x` and `y`; none when either is no taskNumber.
std::optional<TaskPosition> taskPosition(std::string_view x, std::string_view y);

// The straight leg between two points in the landscape's plane.
double legMetres(const TaskPosition& from, const TaskPosition& to);

}  // namespace races
