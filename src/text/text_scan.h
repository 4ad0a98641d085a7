// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#pragma once

// Pieces shared by the line reader and IniLookup; not part of the text layer's interface.

#include <cstddef>
#include <string_view>

namespace text::detail {

enum class Encoding { Bytes, Utf16Le, Utf16Be };

struct ByteOrderMark {
  Encoding encoding;
  std::size_t length;  // bytes the mark takes at the start, 0 when there is none
};

ByteOrderMark detectByteOrderMark(std::string_view bytes);

// Index of the first CR or LF at or after `from`, or text.size().
std::size_t findLineBreak(std::string_view text, std::size_t from);

// Index just after the break found at `breakAt`; CR LF is one break.
inline std::size_t skipLineBreak(std::string_view text, std::size_t breakAt) {
  if (breakAt + 1 < text.size() && text[breakAt] == '\r' && text[breakAt + 1] == '\n') {
    return breakAt + 2;
  }
  return breakAt + 1;
}

}  // namespace text::detail
