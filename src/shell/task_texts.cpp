// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include "shell/task_texts.h"

#include <cstddef>

#include "shell/texts.h"

namespace shell {

// Labels each point name by its place in the list (first, last, second or in between) and fills
// that label's text through format.
std::vector<std::string> taskLines(const std::vector<std::string>& pointNames) {
  std::vector<std::string> lines;
  lines.reserve(pointNames.size());
  // With no names this wraps to the largest std::size_t, but the loop then makes no pass that
  // would use it.
  const std::size_t last = pointNames.size() - 1;
  for (std::size_t i = 0; i < pointNames.size(); ++i) {
    const std::string& name = pointNames[i];
    if (i == 0) {
      lines.push_back(format(Text::TaskTakeoff, {name}));
    } else if (i == last) {
      // Tested before the start, so the second of two names is the arrival.
      lines.push_back(format(Text::TaskArrival, {name}));
    } else if (i == 1) {
      lines.push_back(format(Text::TaskStart, {name}));
    } else {
      // The first turnpoint has i at 2, which gives TP1.
      lines.push_back(format(Text::TaskTurnpoint, {std::to_string(i - 1), name}));
    }
  }
  return lines;
}

}  // namespace shell
