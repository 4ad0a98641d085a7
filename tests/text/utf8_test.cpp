// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include "text/utf8.h"

#include <gtest/gtest.h>

#include <string>

using namespace std::string_literals;

namespace {

// Checks text::decodedUtf8 against a table of byte strings: valid sequences stay, each byte
// outside one becomes U+FFFD, and a byte order mark is dropped only at the very start.
constexpr const char* kReplacement = "\xEF\xBF\xBD";

TEST(DecodedUtf8, EachByteThatStartsNoSequenceIsOneReplacementCharacter) {
  // A std::string, so that + joins text in the rows; two char pointers cannot be added.
  const std::string r = kReplacement;
  // Marks count bytes, not broken sequences: E2 82 before "A" gives two, F4 90 80 80 gives four.
  const struct {
    const char* name;
    std::string bytes;
    std::string expected;
  } cases[] = {
      {"Empty", "", ""},
      {"ValidStaysWithNulAndNonCharacters", "a\0\xC3\xA9\xEF\xBF\xBE\xF4\x8F\xBF\xBF"s,
       "a\0\xC3\xA9\xEF\xBF\xBE\xF4\x8F\xBF\xBF"s},
      {"Windows1252Byte",
       "Para\xED"
       "ba",
       "Para" + r + "ba"},
      {"SequenceCutShortBeforeALetter",
       "\xE2\x82"
       "A",
       r + r + "A"},
      {"SequenceCutShortAtTheEnd", "a\xF0\x9F\x98", "a" + r + r + r},
      {"StrayContinuationBytes", "\x80\xBF", r + r},
      {"OverlongForms", "\xC0\x80\xE0\x80\x80", r + r + r + r + r},
      {"Surrogate", "\xED\xA0\x80", r + r + r},
      {"AboveU10FFFF", "\xF4\x90\x80\x80", r + r + r + r},
      {"ByteOrderMarkAtTheStartDropped",
       "\xEF\xBB\xBF"
       "x",
       "x"},
      {"OnlyOneByteOrderMarkDropped", "\xEF\xBB\xBF\xEF\xBB\xBF", "\xEF\xBB\xBF"},
      {"ByteOrderMarkLaterKept", "x\xEF\xBB\xBF", "x\xEF\xBB\xBF"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(text::decodedUtf8(c.bytes), c.expected);
  }
}

}  // namespace
