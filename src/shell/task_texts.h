// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#pragma once

#include <string>
#include <vector>

namespace shell {

// The turnpoint panel's lines for a task's point names (take-off, start, turnpoints, arrival):
// "Takeoff from : ", "Start: ", "TP1 : " ... and "Arrival: ". No names, no lines.
std::vector<std::string> taskLines(const std::vector<std::string>& pointNames);

}  // namespace shell
