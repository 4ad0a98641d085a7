// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include "text/windows1252.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "text/utf8.h"

using namespace std::string_literals;

namespace {

// Checks the conversion from Windows-1252 to UTF-8 and the helpers that validate, measure, decode
// and repair UTF-8. The converter is tested against characters written out in kBytes, then over
// all 128 high bytes with decodeSingle, a decoder of the test's own, so that the two cannot share
// a mistake in the code under test. The later tables give similar malformed input to
// utf8OrWindows1252, which reads it as Windows-1252, and to utf8OrReplacement, which marks the bad
// bytes.
struct ByteCase {
  unsigned char byte;
  const char* utf8;
};

// Every byte 0x80..0x9F, and a spread of 0xA0..0xFF, with its UTF-8 form written out.
const ByteCase kBytes[] = {
    {0x80, "€"},        {0x81, "\xC2\x81"}, {0x82, "‚"}, {0x83, "ƒ"},
    {0x84, "„"},        {0x85, "…"},        {0x86, "†"}, {0x87, "‡"},
    {0x88, "ˆ"},        {0x89, "‰"},        {0x8A, "Š"}, {0x8B, "‹"},
    {0x8C, "Œ"},        {0x8D, "\xC2\x8D"}, {0x8E, "Ž"}, {0x8F, "\xC2\x8F"},
    {0x90, "\xC2\x90"}, {0x91, "‘"},        {0x92, "’"}, {0x93, "“"},
    {0x94, "”"},        {0x95, "•"},        {0x96, "–"}, {0x97, "—"},
    {0x98, "˜"},        {0x99, "™"},        {0x9A, "š"}, {0x9B, "›"},
    {0x9C, "œ"},        {0x9D, "\xC2\x9D"}, {0x9E, "ž"}, {0x9F, "Ÿ"},
    {0xA0, "\xC2\xA0"}, {0xA3, "£"},        {0xA9, "©"}, {0xB0, "°"},
    {0xBF, "¿"},        {0xC0, "À"},        {0xC4, "Ä"}, {0xD7, "×"},
    {0xDF, "ß"},        {0xE9, "é"},        {0xF6, "ö"}, {0xF7, "÷"},
    {0xFF, "ÿ"},
};

TEST(Windows1252ToUtf8, ConvertsEachHighByteToItsCharacter) {
  for (const auto& c : kBytes) {
    // Cast to int so that the trace prints a number, not a raw character.
    SCOPED_TRACE(static_cast<int>(c.byte));
    EXPECT_EQ(text::windows1252ToUtf8(std::string(1, static_cast<char>(c.byte))), c.utf8);
  }
}

// The converter does not look for UTF-8 in its input: "é" is the bytes C3 A9, and each is
// converted by itself, to "Ã" and "©".
TEST(Windows1252ToUtf8, KeepsAsciiAndConvertsEverythingElse) {
  const struct {
    const char* name;
    std::string input;
    std::string expected;
  } cases[] = {
      {"empty", "", ""},
      {"the usual default", "---", "---"},
      {"ASCII with NUL and DEL", "a\0\x7F~"s, "a\0\x7F~"s},
      {"a description", "Caf\xE9 \x80 5 \x96 6", "Café € 5 – 6"},
      {"UTF-8 is converted again", "é", "Ã©"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(text::windows1252ToUtf8(c.input), c.expected);
  }
}

// Decodes one UTF-8 sequence that must fill `s`, rejecting overlong forms; -1 when it is not one.
long decodeSingle(const std::string& s) {
  const auto b = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  auto continuation = [&](std::size_t i) { return (b(i) & 0xC0) == 0x80; };
  // The size is compared first, so no index passes the end, and it must match exactly, so bytes
  // after the sequence are refused too.
  if (s.size() == 2 && (b(0) & 0xE0) == 0xC0 && continuation(1)) {
    // C2 81 gives (0x02 << 6) | 0x01 = 0x81.
    const long c = ((b(0) & 0x1F) << 6) | (b(1) & 0x3F);
    // Anything below 0x80 fits in one byte, so C1 BF, which comes to 0x7F, is overlong.
    return c >= 0x80 ? c : -1;
  }
  if (s.size() == 3 && (b(0) & 0xF0) == 0xE0 && continuation(1) && continuation(2)) {
    // E2 82 AC gives 0x2000 | 0x80 | 0x2C = 0x20AC, the euro sign.
    const long c = ((b(0) & 0x0F) << 12) | ((b(1) & 0x3F) << 6) | (b(2) & 0x3F);
    // Below 0x800 two bytes would do, and D800 to DFFF are surrogates, which UTF-8 may not hold.
    return c >= 0x800 && (c < 0xD800 || c > 0xDFFF) ? c : -1;
  }
  // One-byte and four-byte sequences end here too. No high byte of Windows-1252 stands for an
  // ASCII character or for one above U+FFFF, so neither length is a right answer.
  return -1;
}

TEST(Windows1252ToUtf8, EveryHighByteGivesOneDistinctWellFormedCharacter) {
  std::set<long> seen;
  std::string all;
  std::string joined;
  // The counter is an int because an unsigned char would wrap from 0xFF to 0 and the loop would
  // not end.
  for (int byte = 0x80; byte <= 0xFF; ++byte) {
    SCOPED_TRACE(byte);
    const std::string in(1, static_cast<char>(byte));
    const std::string out = text::windows1252ToUtf8(in);
    const long code = decodeSingle(out);
    ASSERT_NE(code, -1);
    if (byte >= 0xA0) {
      EXPECT_EQ(code, byte);  // the upper half is Latin-1
    } else {
      // A byte from 0x80 to 0x9F either keeps its number as a control character, as 0x81 does, or
      // becomes a character from U+0100 up, as 0x80 becomes U+20AC. The range between belongs to
      // the upper half.
      EXPECT_TRUE(code < 0xA0 ? code == byte : code >= 0x100) << code;
    }
    // insert reports false in second when the code point is already in the set, so two bytes
    // cannot share a character.
    EXPECT_TRUE(seen.insert(code).second) << "code point given twice: " << code;
    all += in;
    joined += out;
  }
  // Converting all the bytes in one string must equal the single results joined, so no byte may
  // change how its neighbours are read.
  EXPECT_EQ(text::windows1252ToUtf8(all), joined);
}

}  // namespace

namespace {

TEST(Utf8OrWindows1252, ValidUtf8StaysAndAnythingElseIsTakenAsWindows1252) {
  // In the rows marked valid, shown equals input. In the others each byte becomes a character of
  // its own: ED A0 80 turns into U+00ED, U+00A0 and U+20AC.
  const struct {
    const char* name;
    std::string input;
    bool valid;
    std::string shown;
  } cases[] = {
      {"ascii", "Bovec", true, "Bovec"},
      {"empty", "", true, ""},
      {"utf-8 accent", "Santa B\xC3\xA1rbara", true, "Santa B\xC3\xA1rbara"},
      {"utf-8 four bytes", "\xF0\x9F\x9B\xA9", true, "\xF0\x9F\x9B\xA9"},
      {"windows-1252 accent", "Pejussara Tr\xEAvo", false, "Pejussara Tr\xC3\xAAvo"},
      {"windows-1252 euro", "\x80", false, "\xE2\x82\xAC"},
      {"sequence cut at the end", "Caf\xC3", false, "Caf\xC3\x83"},
      {"overlong slash", "\xC0\xAF", false, "\xC3\x80\xC2\xAF"},
      {"overlong three bytes", "\xE0\x80\xAF", false, "\xC3\xA0\xE2\x82\xAC\xC2\xAF"},
      {"surrogate", "\xED\xA0\x80", false, "\xC3\xAD\xC2\xA0\xE2\x82\xAC"},
      {"above U+10FFFF", "\xF4\x90\x80\x80", false, "\xC3\xB4\xC2\x90\xE2\x82\xAC\xE2\x82\xAC"},
      {"stray continuation", "a\xA9", false, "a\xC2\xA9"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(text::isValidUtf8(c.input), c.valid);
    EXPECT_EQ(text::utf8OrWindows1252(c.input), c.shown);
  }
}

// File names and paths are shown as a toolkit shows bytes that are not UTF-8: one U+FFFD for
// each byte that starts no valid sequence, the rest kept.
TEST(Utf8OrReplacement, ReplacesEachByteThatStartsNoSequence) {
  const struct {
    const char* name;
    std::string input;
    std::string shown;
  } cases[] = {
      {"ascii", "Race.fpl", "Race.fpl"},
      {"empty", "", ""},
      {"utf-8 kept", "S\xC3\xA3o Paulo \xF0\x9F\x9B\xA9", "S\xC3\xA3o Paulo \xF0\x9F\x9B\xA9"},
      {"windows-1252 accent",
       "Para\xED"
       "ba",
       "Para\xEF\xBF\xBD"
       "ba"},
      {"sequence cut at the end", "Caf\xC3", "Caf\xEF\xBF\xBD"},
      {"sequence cut before ascii",
       "\xE2\x82"
       "A",
       "\xEF\xBF\xBD\xEF\xBF\xBD"
       "A"},
      {"four bytes cut", "\xF0\x9F\x9Bx", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBDx"},
      {"overlong slash", "\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"surrogate", "\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"stray continuation", "a\xA9", "a\xEF\xBF\xBD"},
      {"byte-order-mark-like name", "\xFF\xFE.fpl", "\xEF\xBF\xBD\xEF\xBF\xBD.fpl"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string out = text::utf8OrReplacement(c.input);
    EXPECT_EQ(out, c.shown);
    // The replaced text has to be valid UTF-8 itself, whatever bytes went in.
    EXPECT_TRUE(text::isValidUtf8(out));
  }
}

TEST(Utf8Sequence, MeasuresAndDecodesOneCodePointAtATime) {
  const struct {
    const char* name;
    std::string bytes;
    std::size_t at;
    // 0 means that no valid sequence starts at this position.
    std::size_t length;
    char32_t code;  // of bytes[at, at + length) where length > 0
  } cases[] = {
      {"ascii", "Bovec", 1, 1, U'o'},
      {"two bytes", "B\xC3\xA1r", 1, 2, U'\u00E1'},
      {"three bytes", "\xE2\x82\xAC", 0, 3, U'\u20AC'},
      {"four bytes", "x\xF0\x9F\x9B\xA9", 1, 4, U'\U0001F6E9'},
      {"stray continuation", "\xA9", 0, 0, 0},
      {"cut at the end", "\xE2\x82", 0, 0, 0},
      {"overlong", "\xC0\xAF", 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(text::utf8SequenceLength(c.bytes, c.at), c.length);
    // Rows of length 0 have no character to decode, so their code is not compared.
    if (c.length > 0) {
      // Only the bytes of the one sequence are passed: at 1 with length 4 takes F0 9F 9B A9 and
      // leaves out the "x" before it.
      EXPECT_EQ(text::utf8CodePoint(std::string_view(c.bytes).substr(c.at, c.length)), c.code);
    }
  }
}

}  // namespace
