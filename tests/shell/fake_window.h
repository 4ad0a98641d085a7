// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "shell/window.h"

namespace shell_test {

// A window that records what the shell asked of it. Events a test queues run when the shell
// lets pending events run, as a toolkit's would.
class FakeWindow : public shell::Window {
 public:
  void appendTraceLine(const std::string& line) override { traceLines.push_back(line); }
  void reportError(const std::string& text) override { reports.push_back(text); }
  void runPendingEvents() override {
    ++eventRuns;
    auto events = std::exchange(pendingEvents, {});
    for (const auto& event : events)
      event();
  }

  std::vector<std::string> traceLines;
  std::vector<std::string> reports;
  std::vector<std::function<void()>> pendingEvents;
  int eventRuns = 0;
};

}  // namespace shell_test
