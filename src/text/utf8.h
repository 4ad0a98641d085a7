// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace text {

// Appends the UTF-8 form of a code point up to U+10FFFF.
inline void appendUtf8(std::string& out, char32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// The length of the valid UTF-8 sequence that starts at bytes[at]: 1 for an ASCII byte, 2 to 4
// for a well-formed sequence, 0 where none starts (a stray continuation byte, a cut sequence, an
// overlong form, a surrogate, a code point above U+10FFFF). `at` must be inside bytes.
std::size_t utf8SequenceLength(std::string_view bytes, std::size_t at);

// The code point of a sequence that utf8SequenceLength measured as valid.
char32_t utf8CodePoint(std::string_view sequence);

// The bytes as valid UTF-8: kept where they are, each byte that starts no valid sequence replaced
// by U+FFFD, as a toolkit shows such bytes. For texts with no code page of their own to fall back
// on: a race's file name, a path, a results file's fields.
std::string utf8OrReplacement(std::string_view bytes);

// UTF-16 text, little- or big-endian, as UTF-8. Unpaired surrogates and an odd trailing byte
// become U+FFFD.
std::string utf16ToUtf8(std::string_view bytes, bool bigEndian);

}  // namespace text
