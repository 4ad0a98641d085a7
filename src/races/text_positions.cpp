// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include "races/text_positions.h"

namespace races {

int findFrom(std::string_view text, std::string_view needle, int start) {
  if (start < 1 || static_cast<std::size_t>(start) > text.size() + 1) {
    return 0;
  }
  const auto found = text.find(needle, static_cast<std::size_t>(start - 1));
  return found == std::string_view::npos ? 0 : static_cast<int>(found) + 1;
}

std::string copyBytes(std::string_view text, int start, int count) {
  if (count <= 0) {
    return {};
  }
  // A start before the first byte counts from the first byte, as the positions above never go
  // below 1 anyway.
  const std::size_t from = start < 1 ? 0 : static_cast<std::size_t>(start - 1);
  if (from >= text.size()) {
    return {};
  }
  return std::string(text.substr(from, static_cast<std::size_t>(count)));
}

}  // namespace races
