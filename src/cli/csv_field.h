// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#pragma once

#include <string>

namespace cli {

// A CSV field as the listings write it: as it is, or in double quotes (a quote doubled) when it
// holds a comma, a quote or a line break.
std::string csvField(const std::string& text);

}  // namespace cli
