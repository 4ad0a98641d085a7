// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include "text/ini_lookup.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

using namespace std::string_literals;

namespace {

// Pins down the rules text::IniLookup follows, using texts held in memory. One table covers how
// lines, sections, keys and quotes are read, and a second covers which values count as integers
// and how large ones wrap. Each row is a small INI text or value with the answer it must give, and
// a row's name appears in the failure message. The last tests check ownership: a lookup must stay
// valid after it is copied or moved and after the caller's buffer changes.
constexpr const char* kDefault = "<default>";

// ini and expected are std::string because some rows hold NUL bytes, as in UTF-16 text. Those rows
// need the s suffix: a plain literal would be cut at its first NUL.
struct TextCase {
  const char* name;
  std::string ini;
  const char* section;
  const char* key;
  std::string expected;
};

// A line is trimmed first and is a header only if it then starts with "[" and ends with "]". So
// [A=]1] names the section A=]1, while [B]x=2 is a key line with the key [B]x. Only the first
// section of a name is searched, and in it the first line with the key wins. One pair of equal
// quotes is removed after trimming, so blanks inside the quotes stay. An empty section or key
// name, or one that starts with ";", is never found.
TEST(IniLookupReadText, FollowsTheLineSectionAndKeyRules) {
  const TextCase cases[] = {
      {"plain lookup", "[Task]\r\nLandscape=AA3\r\n", "Task", "Landscape", "AA3"},
      {"missing key", "[Task]\r\nLandscape=AA3\r\n", "Task", "Count", kDefault},
      {"missing section", "[Task]\r\nLandscape=AA3\r\n", "Plane", "Landscape", kDefault},
      {"empty input", "", "Task", "Landscape", kDefault},
      {"key before the first section", "Landscape=AA3\r\n[Task]\r\n", "Task", "Landscape",
       kDefault},
      {"key before any section, empty section asked", "Landscape=AA3\r\n", "", "Landscape",
       kDefault},
      {"ASCII names fold", "[TASK]\nLANDSCAPE=x", "task", "landscape", "x"},
      {"non-ASCII bytes do not fold", "[\xC9T\xC9]\nk=v", "\xE9t\xE9", "k", kDefault},
      {"non-ASCII bytes equal", "[\xC9T\xC9]\nk=v", "\xC9t\xC9", "k", "v"},
      {"first of a repeated key", "[A]\nk=1\nk=2", "A", "k", "1"},
      {"first of a repeated section", "[A]\nk=1\n[B]\nk=0\n[A]\nk=2\nj=3", "A", "k", "1"},
      {"later section of the same name not searched", "[A]\nk=1\n[a]\nj=3", "A", "j", kDefault},
      {"found empty value beats the default", "[A]\nk=\n", "A", "k", ""},
      {"value keeps further equals signs", "[A]\nk=a=b=", "A", "k", "a=b="},
      {"key and value trimmed", "[A]\n \t k \t = \t v w \t \r\n", "A", "k", "v w"},
      {"control bytes and NUL trimmed", "[A]\n\0\x01k\x1f=\x1fv\0"s, "A", "k", "v"},
      {"header name is not trimmed", "[ A ]\nk=v", "A", "k", kDefault},
      {"header name with its blanks", "[ A ]\nk=v", " A ", "k", "v"},
      {"header line is trimmed", " \t[A] \t\nk=v", "A", "k", "v"},
      {"header name may hold '=' and ']'", "[A=]1]\nk=v", "A=]1", "k", "v"},
      {"text after ']' makes a key line", "[A]\n[B]x=2\n", "A", "[B]x", "2"},
      {"no closing bracket makes a key line", "[A]\n[B=2\nk=v", "A", "[B", "2"},
      {"bracket inside a value is no header", "[A]\nk=[B]\n", "A", "k", "[B]"},
      {"...and opens no section", "[A]\nk=[B]\nj=1", "B", "j", kDefault},
      {"lone '[' line", "[A]\n[\nk=v", "A", "k", "v"},
      {"empty header name never found", "[]\nk=v", "", "k", kDefault},
      {"comment line skipped", "[A]\n;k=v\nk=w", "A", "k", "w"},
      {"indented comment skipped", "[A]\n  ;k=v", "A", "k", kDefault},
      {"wanted key starting with ';'", "[A]\n;k=v", "A", ";k", kDefault},
      {"wanted section starting with ';'", "[;A]\nk=v", ";A", "k", kDefault},
      {"empty wanted key", "[A]\n=v", "A", "", kDefault},
      {"semicolon inside a value kept", "[A]\nk=a ; b", "A", "k", "a ; b"},
      {"line without '=' skipped", "[A]\nk\nk=v", "A", "k", "v"},
      {"backslash means nothing", "[A]\nk=a\\\nb=c", "A", "k", "a\\"},
      {"no continuation line", "[A]\nk=a\\\nb=c", "A", "b", "c"},
      {"CR-only line ends", "[A]\rk=v\r[B]\rk=w", "B", "k", "w"},
      {"LF CR line ends", "[A]\n\rk=v\n\r", "A", "k", "v"},
      {"UTF-8 mark before the first header", "\xEF\xBB\xBF[A]\r\nk=v", "A", "k", "v"},
      {"UTF-16 LE text", "\xFF\xFE[\0A\0]\0\r\0\n\0k\0=\0\xE9\0"s, "A", "k", "\xC3\xA9"},
      {"UTF-16 BE text", "\xFE\xFF\0[\0A\0]\0\r\0k\0=\0v"s, "A", "k", "v"},
      {"value bytes returned untouched", "[A]\nk=caf\xE9", "A", "k", "caf\xE9"},
      {"double quotes removed", "[A]\nk=\"a b\"", "A", "k", "a b"},
      {"single quotes removed", "[A]\nk='a b'", "A", "k", "a b"},
      {"inner blanks of quotes kept", "[A]\nk=\" a \"", "A", "k", " a "},
      {"only one pair removed", "[A]\nk=\"\"x\"\"", "A", "k", "\"x\""},
      {"empty quoted value", "[A]\nk=''", "A", "k", ""},
      {"mixed quotes kept", "[A]\nk=\"abc'", "A", "k", "\"abc'"},
      {"lone quote kept", "[A]\nk=\"", "A", "k", "\""},
      {"quote of the other kind inside", "[A]\nk='\"'", "A", "k", "\""},
      {"quote at one end only", "[A]\nk=x\"y\"", "A", "k", "x\"y\""},
  };
  // Hundreds of sections before the text put its own past those listed when the file is opened,
  // where they are looked for as they are asked for; the rules must not change there. (Not with
  // a byte-order mark, which only counts at the very start.)
  std::string filler;
  // The filler holds the key k, which most rows ask for, so a lookup that strays into the wrong
  // section gives "filler" and fails. It ends with a line end, so the row's own text still starts
  // on a new line.
  for (int i = 0; i < 300; ++i) {
    filler += "[filler]\r\nk=filler\r\n";
  }
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each row is read as it stands and, where allowed, once more behind the filler. Both lookups
    // must give the same answer.
    std::vector<text::IniLookup> lookups{text::IniLookup::fromBytes(c.ini)};
    // front() must not be called on an empty string. NUL is none of the three marks below, so the
    // empty row is also tried behind the filler.
    const char first = c.ini.empty() ? '\0' : c.ini.front();
    // First bytes of the UTF-8, UTF-16 LE and UTF-16 BE marks. Written as char literals, they
    // compare correctly whether char is signed or not.
    if (first != '\xEF' && first != '\xFF' && first != '\xFE') {
      lookups.push_back(text::IniLookup::fromBytes(filler + c.ini));
    }
    for (const auto& lookup : lookups) {
      EXPECT_EQ(lookup.readText(c.section, c.key, kDefault), c.expected);
      // Many keys of one section in one pass, a key asked for twice among them.
      EXPECT_EQ(lookup.readTexts(c.section, {c.key, "unasked", c.key}, kDefault),
                (std::vector<std::string>{c.expected, kDefault, c.expected}));
    }
  }
}

struct IntegerCase {
  const char* name;
  std::string value;
  std::int32_t expected;
};

// No accepted row gives 77, so this result can only mean that the value was refused.
constexpr std::int32_t kDefaultInteger = 77;

// An accepted value is one optional sign, one optional base mark ($, x or 0x for hex, % for
// binary, & for octal) and at least one digit of that base. The number before its sign must fit in
// 64 bits, and the result is its low 32 bits read as signed: 4294967295 gives -1 and $100000001
// gives 1. The sign is applied before the cut, so -$FFFFFFFFFFFFFFFF is 1 modulo 2^64 and gives 1.
// From 2^64 on the default is returned.
TEST(IniLookupReadInteger, AcceptsOneSignOneBaseMarkAndDigits) {
  // 254 zeros and a 1 make 255 bytes, the longest value accepted. The row with one more zero has
  // the same numeric value and is refused for its length alone.
  const std::string zeros255 = std::string(254, '0') + "1";
  const IntegerCase cases[] = {
      {"zero", "0", 0},
      {"decimal", "123", 123},
      {"plus sign", "+5", 5},
      {"minus sign", "-5", -5},
      {"leading zeros", "007", 7},
      {"trimmed by the line rule", "  12  ", 12},
      {"dollar hex", "$1F", 31},
      {"lower-case hex digits", "$ff", 255},
      {"x hex", "x10", 16},
      {"X hex", "X10", 16},
      {"0x hex", "0x10", 16},
      {"0X hex with mixed digits", "0X1fA", 506},
      {"negative hex", "-$10", -16},
      {"plus 0x hex", "+0x10", 16},
      {"binary", "%101", 5},
      {"negative binary", "-%1", -1},
      {"octal", "&17", 15},
      {"quoted", "'42'", 42},
      {"double-quoted negative", "\"-7\"", -7},
      {"int32 max", "2147483647", 2147483647},
      {"2^31 wraps to int32 min", "2147483648", INT32_MIN},
      {"int32 min", "-2147483648", INT32_MIN},
      {"2^32 - 1 is -1", "4294967295", -1},
      {"2^32 keeps low bits 0", "4294967296", 0},
      {"$FFFFFFFF is -1", "$FFFFFFFF", -1},
      {"past 32 bits keeps low bits", "$100000001", 1},
      {"2^64 - 1 decimal", "18446744073709551615", -1},
      {"64 hex bits", "$FFFFFFFFFFFFFFFF", -1},
      {"-2^63", "-$8000000000000000", 0},
      {"-(2^64 - 1) wraps to 1", "-$FFFFFFFFFFFFFFFF", 1},
      {"64 binary ones", "%" + std::string(64, '1'), -1},
      {"255 bytes", zeros255, 1},
      {"2^64 decimal", "18446744073709551616", kDefaultInteger},
      {"65 hex bits", "$10000000000000000", kDefaultInteger},
      {"65 binary ones", "%" + std::string(65, '1'), kDefaultInteger},
      {"256 bytes", "0" + zeros255, kDefaultInteger},
      {"empty", "", kDefaultInteger},
      {"blank inside quotes", "' 5'", kDefaultInteger},
      {"blank among digits", "1 2", kDefaultInteger},
      {"decimal point", "1.5", kDefaultInteger},
      {"letter after digits", "12a", kDefaultInteger},
      {"exponent", "1e3", kDefaultInteger},
      {"sign alone", "-", kDefaultInteger},
      {"plus alone", "+", kDefaultInteger},
      {"dollar alone", "$", kDefaultInteger},
      {"0x alone", "0x", kDefaultInteger},
      {"percent alone", "%", kDefaultInteger},
      {"ampersand alone", "&", kDefaultInteger},
      {"sign then mark alone", "-$", kDefaultInteger},
      {"two signs", "--5", kDefaultInteger},
      {"plus minus", "+-5", kDefaultInteger},
      {"two marks", "$$1", kDefaultInteger},
      {"dollar then 0x", "$0x1", kDefaultInteger},
      {"sign after mark", "$-1", kDefaultInteger},
      {"binary digit 2", "%102", kDefaultInteger},
      {"octal digit 8", "&18", kDefaultInteger},
      {"hex digit g", "$1g", kDefaultInteger},
      {"hex digits without mark", "1F", kDefaultInteger},
      {"zero before x mark", "00x5", kDefaultInteger},
      {"0b is no mark", "0b1", kDefaultInteger},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The value passes through the line rules before it is read as a number. That is why "  12  "
    // and '42' are accepted, while ' 5' still has its blank once the quotes are gone and is
    // refused.
    const auto lookup = text::IniLookup::fromBytes("[A]\r\nk=" + c.value + "\r\n");
    EXPECT_EQ(lookup.readInteger("A", "k", kDefaultInteger), c.expected);
  }
}

// The last check finds the key in the same text, which shows that the two defaults before it come
// from the missing name and not from a text that failed to load.
TEST(IniLookupReadInteger, MissingKeyOrSectionGivesTheDefault) {
  const auto lookup = text::IniLookup::fromBytes("[A]\nk=1\n");
  EXPECT_EQ(lookup.readInteger("A", "j", -3), -3);
  EXPECT_EQ(lookup.readInteger("B", "k", -3), -3);
  EXPECT_EQ(lookup.readInteger("A", "k", -3), 1);
}

TEST(IniLookup, ACopyOrMoveOutlivesTheOriginal) {
  // Short enough to live inside std::string itself: views into it would dangle after a move.
  text::IniLookup moved = text::IniLookup::fromBytes("[A]\nk=v");
  // Taken before moved gets new content, so copy must go on giving "v" from text of its own.
  text::IniLookup copy = moved;
  {
    // The inner block ends the life of original before moved is read. A short std::string keeps
    // its bytes inside the object, so a move copies them to a new address, and views carried over
    // unchanged would point into the destroyed object.
    text::IniLookup original = text::IniLookup::fromBytes("[B]\nj=w");
    moved = std::move(original);
  }
  EXPECT_EQ(moved.readText("B", "j", kDefault), "w");
  EXPECT_EQ(copy.readText("A", "k", kDefault), "v");
}

TEST(IniLookup, FromBytesDoesNotKeepTheCallersBuffer) {
  std::string bytes = "[A]\nk=value long enough to live on the heap\n";
  const auto lookup = text::IniLookup::fromBytes(bytes);
  // The new text has the same length and fits the storage the string already has, so the old bytes
  // are overwritten in place. A lookup that only pointed at the caller's buffer would now see
  // nothing but x and give the default.
  bytes.assign(bytes.size(), 'x');
  EXPECT_EQ(lookup.readText("A", "k", kDefault), "value long enough to live on the heap");
}

}  // namespace
