// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#pragma once

// Checks shared by the fuzz targets. They stay on in every build type: NDEBUG must not turn an
// oracle into a no-op.

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

// The do/while (false) wrapper makes the check a single statement, so it can stand in an unbraced
// if/else. A failure aborts, which a fuzzer records as a crash.
#define FUZZ_CHECK(condition)                                                            \
  do {                                                                                   \
    if (!(condition)) {                                                                  \
      std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition); \
      std::abort();                                                                      \
    }                                                                                    \
  } while (false)

namespace fuzz {

// Well-formed UTF-8: shortest forms only, no surrogates, nothing above U+10FFFF.
inline bool isValidUtf8(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size()) {
    const auto b = static_cast<unsigned char>(s[i]);
    std::size_t length = 0;
    char32_t code = 0;
    if (b < 0x80) {
      ++i;
      // Starting at 0xC2 leaves out 0xC0 and 0xC1, which could only begin overlong forms, so
      // two-byte codes need no minimum check below.
      continue;
    } else if (b >= 0xC2 && b <= 0xDF) {
      length = 2;
      code = b & 0x1F;
    } else if (b >= 0xE0 && b <= 0xEF) {
      length = 3;
      code = b & 0x0F;
    } else if (b >= 0xF0 && b <= 0xF4) {
      length = 4;
      code = b & 0x07;
    } else {
      return false;
    }
    // i is below s.size() here, so the subtraction cannot wrap; a sequence cut off by the end is
    // invalid.
    if (s.size() - i < length) {
      return false;
    }
    for (std::size_t k = 1; k < length; ++k) {
      const auto c = static_cast<unsigned char>(s[i + k]);
      if ((c & 0xC0) != 0x80) {
        return false;
      }
      // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
      code = (code << 6) | (c & 0x3F);
    }
    // The lead byte alone cannot rule these out: E0 80 80 decodes to 0, ED A0 80 to 0xD800 and F4
    // 90 80 80 to 0x110000.
    if ((length == 3 && code < 0x800) || (length == 4 && code < 0x10000) || code > 0x10FFFF ||
        (code >= 0xD800 && code <= 0xDFFF)) {
      return false;
    }
    i += length;
  }
  return true;
}

// Changes only a to z, whatever the locale, so the length and all bytes from 0x80 up are kept.
inline std::string foldAsciiUpper(std::string_view s) {
  std::string out(s);
  for (char& c : out) {
    if (c >= 'a' && c <= 'z') {
      c = static_cast<char>(c - 'a' + 'A');
    }
  }
  return out;
}

// Borrows the input without copying, so the view must not outlive data.
inline std::string_view asText(const unsigned char* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

}  // namespace fuzz
