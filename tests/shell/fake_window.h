// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#pragma once

#include <string>
#include <vector>

#include "shell/window.h"

namespace shell_test {

// A window that only records what the shell asked of it.
class FakeWindow : public shell::Window {
 public:
  void appendTraceLine(const std::string& line) override { traceLines.push_back(line); }

  std::vector<std::string> traceLines;
};

}  // namespace shell_test
