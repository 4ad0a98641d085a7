// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include "text/line_escape.h"

#include <cstddef>

#include "text/utf8.h"

namespace text {

namespace {

// Always two lowercase digits, so a reader knows where the escape ends: 0x1B gives \x1b and 0x07
// gives \x07. The unsigned parameter keeps both digit indexes within 0 to 15.
void appendHex(std::string& out, unsigned char byte) {
  static constexpr char kDigits[] = "0123456789abcdef";
  out += "\\x";
  out += kDigits[byte >> 4];
  out += kDigits[byte & 15];
}

}  // namespace

std::string escapedForLine(std::string_view bytes, Backslash backslash) {
  std::string out;
  out.reserve(bytes.size());
  std::size_t i = 0;
  while (i < bytes.size()) {
    const auto c = static_cast<unsigned char>(bytes[i]);
    if (c == '\\') {
      // With Kept, a real tab and a backslash followed by 't' come out the same, so that output
      // cannot be parsed back.
      out += backslash == Backslash::Escaped ? "\\\\" : "\\";
    } else if (c == '\t') {
      out += "\\t";
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c < 0x20 || c == 0x7F) {
      appendHex(out, c);
    } else if (c < 0x80) {
      out += static_cast<char>(c);
    } else {
      const std::size_t length = utf8SequenceLength(bytes, i);
      // U+0080 to U+009F, the C1 controls, are C2 80 to C2 9F.
      const bool c1Control =
          length == 2 && c == 0xC2 && static_cast<unsigned char>(bytes[i + 1]) <= 0x9F;
      if (length == 0 || c1Control) {
        // An invalid byte is escaped alone and decoding resumes at the very next byte; a C1
        // control has both bytes escaped, so C2 85 becomes \xc2\x85.
        const std::size_t count = length == 0 ? 1 : length;
        for (std::size_t k = 0; k < count; ++k) {
          appendHex(out, static_cast<unsigned char>(bytes[i + k]));
        }
        i += count;
      } else {
        out.append(bytes.substr(i, length));
        i += length;
      }
      // Both branches above have already moved i past what they wrote; the shared ++i would skip a
      // byte.
      continue;
    }
    ++i;
  }
  return out;
}

}  // namespace text
