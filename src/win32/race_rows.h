// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/race_rows.h"

// What the Win32 race list adds to the shell's rows: how much of a text its cells can show, the
// user's locale's order of texts, and the type-ahead on the race name.
namespace win32 {

// The list view hands a cell's text a buffer of 260 characters: a row keeps no more than that of
// a long text, with U+FFFD where the bytes are not UTF-8 as the cell shows them.
inline constexpr std::size_t kCellCharacters = 259;
std::optional<std::string> cellCut(std::string_view text);

// For each text its place in the order of the user's locale, case ignored, digits as characters,
// from the system's own sort keys (LCMapStringEx): Windows' twin of the collator the Linux window
// sorts with. Texts of equal keys share a place.
std::vector<std::size_t> collationPlaces(const std::vector<std::string_view>& texts);

// The first row from `start` on, wrapping round, whose race name starts with `prefix`, case
// ignored as the system ignores it; none when no row does.
std::optional<std::size_t> rowWithName(const shell::RaceList& rows, std::wstring_view prefix,
                                       std::size_t start);

}  // namespace win32
