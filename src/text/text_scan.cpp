// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include "text/text_scan.h"

#include <algorithm>
#include <cstring>

namespace text::detail {

ByteOrderMark detectByteOrderMark(std::string_view bytes) {
  if (bytes.size() >= 3 && bytes.substr(0, 3) == "\xEF\xBB\xBF") {
    return {Encoding::Bytes, 3};
  }
  if (bytes.size() >= 2 && bytes.substr(0, 2) == "\xFF\xFE") {
    return {Encoding::Utf16Le, 2};
  }
  if (bytes.size() >= 2 && bytes.substr(0, 2) == "\xFE\xFF") {
    return {Encoding::Utf16Be, 2};
  }
  return {Encoding::Bytes, 0};
}

std::size_t findLineBreak(std::string_view text, std::size_t from) {
  // Short lines, which most are, byte by byte: two memchr calls cost more than the line.
  constexpr std::size_t kShortLine = 64;
  const std::size_t shortEnd = std::min(text.size(), from + kShortLine);
  for (std::size_t pos = from; pos < shortEnd; ++pos) {
    if (text[pos] == '\r' || text[pos] == '\n') {
      return pos;
    }
  }
  // Then memchr in bounded windows: fast on long lines, and a file without LF (CR-only line
  // ends) does not make every line search the whole rest of the text.
  constexpr std::size_t kWindow = 256;
  std::size_t pos = shortEnd;
  while (pos < text.size()) {
    const std::size_t length = std::min(text.size() - pos, kWindow);
    const char* window = text.data() + pos;
    const void* lf = std::memchr(window, '\n', length);
    const std::size_t limit =
        lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - window) : length;
    if (const void* cr = std::memchr(window, '\r', limit)) {
      return pos + static_cast<std::size_t>(static_cast<const char*>(cr) - window);
    }
    if (lf) {
      return pos + limit;
    }
    pos += length;
  }
  return text.size();
}

}  // namespace text::detail
