// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
// Times the logbook on a race folder, without a window:
//
//   logbook_timer FOLDER [FIRST SECOND CN]
//
// the logbook read whole (every plan and results file, the pilot's line found in each); the
// filter a search field runs at each keystroke, for searches typed a letter at a time (median
// and worst); the totals and the task groups of the whole logbook; and the peak resident memory.
// Prints "key=value" pairs, times in seconds.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <numeric>
#include <string>
#include <vector>

#include "races/logbook_groups.h"
#include "races/logbook_rows.h"
#include "races/logbook_totals.h"

namespace {

using Clock = std::chrono::steady_clock;

double seconds(const std::function<void()>& work) {
  const auto start = Clock::now();
  work();
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// The peak resident memory of this program (VmHWM: its own, unlike ru_maxrss, which a process
// started from a large one inherits).
long peakResidentKilobytes() {
  std::FILE* status = std::fopen("/proc/self/status", "r");
  long kilobytes = -1;
  char line[256];
  while (status != nullptr && std::fgets(line, sizeof line, status) != nullptr) {
    if (std::strncmp(line, "VmHWM:", 6) == 0 && std::sscanf(line + 6, " %ld kB", &kilobytes) == 1)
      break;
  }
  if (status != nullptr)
    std::fclose(status);
  return kilobytes;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 && argc != 5) {
    std::fprintf(stderr, "usage: logbook_timer FOLDER [FIRST SECOND CN]\n");
    return 2;
  }
  const races::PilotNames pilot =
      argc == 5 ? races::PilotNames{argv[2], argv[3], argv[4]} : races::PilotNames{};
  races::Logbook logbook;
  const double read = seconds([&] { logbook = races::readLogbook(argv[1], pilot); });
  const auto withYou = std::count_if(logbook.rows.begin(), logbook.rows.end(),
                                     [](const races::LogbookRow& row) { return row.withYou; });

  // What a pilot types into the search field, each prefix one keystroke.
  std::vector<double> keystrokes;
  std::size_t kept = 0;
  for (const std::string typed : {"ridge", "Slovenia", "discus", "evening", "zzz"}) {
    for (std::size_t n = 1; n <= typed.size(); ++n) {
      races::LogbookFilter filter;
      filter.search = typed.substr(0, n);
      keystrokes.push_back(seconds([&] {
        const std::vector<std::size_t> rows = races::filterLogbook(logbook.rows, filter);
        kept += rows.size();
        const races::LogbookTotals totals = races::totalsOf(logbook.rows, rows);
        kept += totals.races;
      }));
    }
  }
  std::vector<double> sorted = keystrokes;
  std::sort(sorted.begin(), sorted.end());

  std::vector<std::size_t> all(logbook.rows.size());
  std::iota(all.begin(), all.end(), 0);
  std::size_t groups = 0;
  const double grouped = seconds([&] {
    groups = races::groupLogbook(logbook.rows, all, races::LogbookGrouping::Task).size();
  });

  std::printf(
      "rows=%zu with_you=%ld unreadable=%zu read_seconds=%.6f keystroke_median_seconds=%.6f "
      "keystroke_worst_seconds=%.6f task_groups=%zu group_seconds=%.6f peak_rss_kb=%ld "
      "(kept %zu)\n",
      logbook.rows.size(), static_cast<long>(withYou), logbook.unreadable.size(), read,
      sorted[sorted.size() / 2], sorted.back(), groups, grouped, peakResidentKilobytes(), kept);
  return 0;
}
