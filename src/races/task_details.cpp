// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include "races/task_details.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "env/simulator_places.h"
#include "races/text_positions.h"
#include "text/ini_lookup.h"
#include "text/windows1252.h"

namespace races {

namespace {

// A damaged Count (anything up to 2^31) would otherwise fill the panel for minutes; the simulator's
// tasks have a few dozen points at most, so this bound never cuts a real one.
constexpr long long kMaxTurnpointLines = 1000;

std::string turnpointKey(long long index) {
  return "TPName" + std::to_string(index);
}

}  // namespace

std::vector<std::string> taskPointNames(const text::IniLookup& flightPlan) {
  // Widened so that a Count near the 32-bit limits cannot overflow the index arithmetic.
  const long long count = flightPlan.readInteger("Task", "Count", -1);
  const long long lastTurnpoint = std::min(count - 2, kMaxTurnpointLines + 1);
  // All names in one pass over the task: a thousand lookups in a task section of millions of
  // lines would otherwise walk it a thousand times.
  std::vector<std::string> keys{turnpointKey(0), turnpointKey(1)};
  for (long long i = 2; i <= lastTurnpoint; ++i) {
    keys.push_back(turnpointKey(i));
  }
  keys.push_back(turnpointKey(count - 1));
  std::vector<std::string> names = flightPlan.readTexts("Task", keys, env::kUnknown);
  // Downloaded tasks keep their names in Windows-1252, as the simulator writes its texts.
  for (std::string& name : names)
    name = text::utf8OrWindows1252(name);
  return names;
}

CondorClubTask findCondorClubTask(std::string_view description) {
  CondorClubTask task;
  task.taskMarker = findFrom(description, "Task #");
  task.foundMarker = findFrom(description, "found", task.taskMarker);
  if (task.hasLink()) {
    const int start = task.taskMarker + 6;
    task.taskId = copyBytes(description, start, task.foundMarker - start);
  }
  return task;
}

std::string condorClubUrl(std::string_view host, std::string_view taskId) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string url = "http://";
  url += host;
  url += "/showtask/0/?netid=";
  for (const char c : taskId) {
    const auto byte = static_cast<unsigned char>(c);
    const bool unreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                            (byte >= '0' && byte <= '9') || c == '-' || c == '.' || c == '_' ||
                            c == '~';
    if (unreserved) {
      url += c;
    } else {
      url += '%';
      url += kHex[byte >> 4];
      url += kHex[byte & 0x0F];
    }
  }
  url += "&x=0&y=0";
  return url;
}

std::string condorClubHost() {
  // The program's own setting, from its process environment: not a Windows variable, so the
  // prefix's registry is not read for it at every click.
  const char* host = std::getenv("THERMALOG_CONDORCLUB_HOST");
  return host == nullptr || *host == '\0' ? std::string(THERMALOG_DEFAULT_CONDORCLUB_HOST)
                                          : std::string(host);
}

}  // namespace races
