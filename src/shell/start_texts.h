// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#pragma once

#include <string>
#include <vector>

#include "env/finding.h"

// The start's findings in the pilot's words, as the trace shows them.
namespace shell {

std::string traceLine(const env::Finding& finding);
std::vector<std::string> traceLines(const std::vector<env::Finding>& findings);

}  // namespace shell
