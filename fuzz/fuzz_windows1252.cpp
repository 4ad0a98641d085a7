// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
// Windows-1252 to UTF-8: every byte string converts, and the result is always valid UTF-8 with
// one character per input byte.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "text/windows1252.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes = fuzz::asText(data, size);
  const std::string out = text::windows1252ToUtf8(bytes);

  FUZZ_CHECK(fuzz::isValidUtf8(out));
  FUZZ_CHECK(out.size() >= size && out.size() <= 3 * size);

  // Valid UTF-8, so every character starts with a byte that is no continuation byte.
  std::size_t characters = 0;
  for (char c : out) {
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
      ++characters;
    }
  }
  FUZZ_CHECK(characters == size);

  // ASCII maps to itself, in place among the characters.
  std::size_t k = 0;
  for (char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    FUZZ_CHECK(k < out.size());
    if (byte < 0x80) {
      FUZZ_CHECK(out[k] == c);
    } else {
      FUZZ_CHECK(static_cast<unsigned char>(out[k]) >= 0xC2);
    }
    ++k;
    while (k < out.size() && (static_cast<unsigned char>(out[k]) & 0xC0) == 0x80) {
      ++k;
    }
  }
  FUZZ_CHECK(k == out.size());
  return 0;
}
