// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include "cli/terminal_text.h"

#include <cstddef>
#include <cstdio>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

#include "text/line_escape.h"

namespace cli {

// Tests whether stdout is a terminal; the resulting Output value makes shownText and shownJson
// choose between an unchanged copy and an escaped one.
Output standardOutput() {
#ifdef _WIN32
  const bool terminal = _isatty(_fileno(stdout)) != 0;
#else
  const bool terminal = isatty(STDOUT_FILENO) == 1;
#endif
  return terminal ? Output::Terminal : Output::Stored;
}

std::string shownText(const std::string& utf8, Output output) {
  return output == Output::Terminal ? text::escapedForLine(utf8, text::Backslash::Kept) : utf8;
}

std::string shownJson(const std::string& json, Output output) {
  if (output == Output::Stored)
    return json;
  static constexpr char kDigits[] = "0123456789abcdef";
  const auto escape = [](std::string& to, unsigned code) {
    to += "\\u00";
    to += kDigits[code >> 4];
    to += kDigits[code & 15];
  };
  std::string shown;
  shown.reserve(json.size());
  for (std::size_t i = 0; i < json.size(); ++i) {
    const auto byte = static_cast<unsigned char>(json[i]);
    // Past the end this is 0, which fails the range test below, so the lookahead never reads
    // outside the text.
    const auto next = i + 1 < json.size() ? static_cast<unsigned char>(json[i + 1]) : 0u;
    if (byte == 0x7F) {
      escape(shown, byte);
    } else if (byte == 0xC2 && next >= 0x80 && next <= 0x9F) {
      // U+0080 to U+009F in UTF-8; the writer gives only valid UTF-8, so C2 starts a character.
      escape(shown, next);
      // The escape stands for both bytes; without this step the second would be copied as a stray
      // continuation byte.
      ++i;
    } else {
      shown += json[i];
    }
  }
  return shown;
}

}  // namespace cli
