// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#pragma once

#include <string_view>
#include <vector>

#include "env/finding.h"

namespace env {

// The comparison of the per-user and the machine-wide installation paths.
struct InstallCheck {
  bool agree = false;             // the indicator shows Ok
  std::vector<Finding> findings;  // in the order they are traced
};

// Exact, case-sensitive comparison of the whole texts. A per-user path of "---" was never found:
// nothing is compared or traced and the paths do not agree. Two empty texts agree.
InstallCheck compareInstallPaths(std::string_view dirInstall, std::string_view dir64);

}  // namespace env
