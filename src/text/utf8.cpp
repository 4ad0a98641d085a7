// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include "text/utf8.h"

namespace text {

// Checks, decodes and repairs text, with UTF-8 as the output form. The length check here is the
// gate: zero makes the repair loop emit a replacement, any other length is copied whole. The code
// point decoder checks nothing itself and relies on that result. The UTF-16 converter pairs
// surrogates on its own.
std::size_t utf8SequenceLength(std::string_view bytes, std::size_t at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
  const unsigned char lead = byte(at);
  if (lead < 0x80) {
    return 1;
  }
  std::size_t length = 0;
  // The range the second byte may take is what rules out overlong forms, surrogates and code
  // points above U+10FFFF.
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    // After E0 a second byte below A0 would encode a value under U+0800, and after ED one above 9F
    // would land in the surrogates from U+D800.
    low = lead == 0xE0 ? 0xA0 : 0x80;
    high = lead == 0xED ? 0x9F : 0xBF;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    low = lead == 0xF0 ? 0x90 : 0x80;
    high = lead == 0xF4 ? 0x8F : 0xBF;
  } else {
    return 0;
  }
  // The size test comes first so that byte(at + 1) is not read past the end of a cut sequence.
  if (bytes.size() - at < length || byte(at + 1) < low || byte(at + 1) > high) {
    return 0;
  }
  for (std::size_t i = 2; i < length; ++i) {
    if (byte(at + i) < 0x80 || byte(at + i) > 0xBF) {
      return 0;
    }
  }
  return length;
}

char32_t utf8CodePoint(std::string_view sequence) {
  const auto lead = static_cast<unsigned char>(sequence[0]);
  if (sequence.size() == 1) {
    return lead;
  }
  // The shift leaves the lead byte's payload bits: for E2 82 AC the mask is 0F, giving 2, then 82,
  // then 20AC hexadecimal.
  char32_t code = lead & (0x7F >> sequence.size());
  for (std::size_t i = 1; i < sequence.size(); ++i) {
    code = (code << 6) | (static_cast<unsigned char>(sequence[i]) & 0x3F);
  }
  return code;
}

std::string utf8OrReplacement(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  std::size_t i = 0;
  while (i < bytes.size()) {
    const std::size_t length = utf8SequenceLength(bytes, i);
    if (length == 0) {
      appendUtf8(out, kReplacementCharacter);
      // One byte only, so a valid character after the bad bytes is kept: E2 82 41 gives two
      // replacements and then A.
      ++i;
    } else {
      out.append(bytes.substr(i, length));
      i += length;
    }
  }
  return out;
}

std::string utf16ToUtf8(std::string_view bytes, bool bigEndian) {
  const std::size_t units = bytes.size() / 2;
  auto unitAt = [&](std::size_t i) -> char16_t {
    const auto a = static_cast<unsigned char>(bytes[2 * i]);
    const auto b = static_cast<unsigned char>(bytes[2 * i + 1]);
    return static_cast<char16_t>(bigEndian ? (a << 8) | b : (b << 8) | a);
  };
  std::string out;
  out.reserve(units * 3 / 2 + 3);
  for (std::size_t i = 0; i < units; ++i) {
    const char16_t u = unitAt(i);
    if (u >= 0xD800 && u <= 0xDBFF) {
      if (i + 1 < units) {
        const char16_t low = unitAt(i + 1);
        if (low >= 0xDC00 && low <= 0xDFFF) {
          // D83D DE00 gives 10000 + F400 + 200 = 1F600 hexadecimal; the extra ++i below skips the
          // low half just used.
          appendUtf8(out, 0x10000 + ((char32_t{u} - 0xD800) << 10) + (char32_t{low} - 0xDC00));
          ++i;
          continue;
        }
      }
      appendUtf8(out, kReplacementCharacter);
    } else if (u >= 0xDC00 && u <= 0xDFFF) {
      appendUtf8(out, kReplacementCharacter);
    } else {
      appendUtf8(out, u);
    }
  }
  if (bytes.size() % 2 != 0) {
    appendUtf8(out, kReplacementCharacter);
  }
  return out;
}

}  // namespace text
