// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#pragma once

#include <string>
#include <string_view>

namespace races {

// Positions in texts count bytes from 1, and 0 means "not there": the CondorClub markers the race
// list shows are such positions. Keeping that convention here saves off-by-one translations at
// every call site.

// Position of the first `needle` in `text` that begins at `start` or later; 0 when there is none.
// A start of 0 or below finds nothing.
int findFrom(std::string_view text, std::string_view needle, int start = 1);

// At most `count` bytes of `text` from position `start`; shorter when the text ends earlier,
// empty when `start` lies past its end or `count` is not positive.
std::string copyBytes(std::string_view text, int start, int count);

}  // namespace races
