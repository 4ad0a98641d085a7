// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include "win32/race_rows.h"

#include <windows.h>

#include <algorithm>
#include <numeric>

#include "win32/wide.h"

namespace win32 {

namespace {

// The sort key of a text in the user's locale; the folded text itself where the system has none.
std::string sortKey(std::string_view text) {
  const std::wstring shown = wide(text);
  const DWORD flags = LCMAP_SORTKEY | NORM_IGNORECASE;
  const int size = LCMapStringEx(LOCALE_NAME_USER_DEFAULT, flags, shown.c_str(), int(shown.size()),
                                 nullptr, 0, nullptr, nullptr, 0);
  std::string key(std::size_t(std::max(size, 0)), '\0');
  if (size > 0 &&
      LCMapStringEx(LOCALE_NAME_USER_DEFAULT, flags, shown.c_str(), int(shown.size()),
                    reinterpret_cast<LPWSTR>(key.data()), size, nullptr, nullptr, 0) == size) {
    // The key ends with a zero byte, which compares as nothing.
    key.resize(std::size_t(size) - 1);
    return key;
  }
  std::wstring folded = shown;
  CharLowerBuffW(folded.data(), DWORD(folded.size()));
  return utf8(folded);
}

bool startsWithFolded(std::wstring_view text, std::wstring_view prefix) {
  return text.size() >= prefix.size() &&
         CompareStringEx(LOCALE_NAME_USER_DEFAULT, NORM_IGNORECASE, text.data(), int(prefix.size()),
                         prefix.data(), int(prefix.size()), nullptr, nullptr, 0) == CSTR_EQUAL;
}

}  // namespace

std::optional<std::string> cellCut(std::string_view text) {
  // Characters are counted as UTF-16 units, as the cell's buffer counts them; a byte that starts
  // no sequence shows as one.
  std::size_t units = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if ((byte & 0xC0) == 0x80)
      continue;
    const std::size_t width = byte >= 0xF0 ? 2 : 1;
    if (units + width > kCellCharacters)
      return utf8(wide(text.substr(0, i)));
    units += width;
  }
  return std::nullopt;
}

std::vector<std::size_t> collationPlaces(const std::vector<std::string_view>& texts) {
  std::vector<std::string> keys;
  keys.reserve(texts.size());
  for (const std::string_view text : texts)
    keys.push_back(sortKey(text));
  std::vector<std::size_t> order(texts.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(),
                   [&keys](std::size_t a, std::size_t b) { return keys[a] < keys[b]; });
  std::vector<std::size_t> places(texts.size());
  for (std::size_t i = 0; i < order.size(); ++i) {
    const bool same = i > 0 && keys[order[i]] == keys[order[i - 1]];
    places[order[i]] = same ? places[order[i - 1]] : i;
  }
  return places;
}

std::optional<std::size_t> rowWithName(const shell::RaceList& rows, std::wstring_view prefix,
                                       std::size_t start) {
  for (std::size_t step = 0; step < rows.size(); ++step) {
    const std::size_t i = (start + step) % rows.size();
    if (startsWithFolded(wide(rows.cellText(i, 1)), prefix))
      return i;
  }
  return std::nullopt;
}

}  // namespace win32
