// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include "text/results_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Fields = std::vector<std::string>;

// Each row holds one input line and the exact fields it must give, empty ones included. The name
// only reaches the trace, so a failing row can be told from the others in its loop.
struct SplitCase {
  const char* name;
  std::string line;
  Fields expected;
};

// A comma closes a field even when nothing stands before it, while a run of blanks separates
// fields without adding an empty one: "a, \t,b" gives "a", "", "b", but "a  " gives just "a". A
// quote opens a quoted field only where a field starts, so a"b keeps its quote.
TEST(SplitResultsLine, CutsFieldsAtCommasAndBlanks) {
  const SplitCase cases[] = {
      {"empty line", "", {}},
      {"blanks alone", " \t ", {}},
      {"one field", "a", {"a"}},
      {"three fields", "a,b,c", {"a", "b", "c"}},
      {"two commas in a row", "a,,b", {"a", "", "b"}},
      {"comma, blanks, comma", "a, \t,b", {"a", "", "b"}},
      {"blanks around a comma", "a , b", {"a", "b"}},
      {"tabs around a comma", "a\t,\tb", {"a", "b"}},
      {"leading comma", ",a", {"", "a"}},
      {"blanks then leading comma", "  ,a", {"", "a"}},
      {"trailing comma", "a,", {"a", ""}},
      {"trailing comma then blanks", "a,  ", {"a", ""}},
      {"trailing comma then CR", "a,\r", {"a", ""}},
      {"trailing blanks add nothing", "a  ", {"a"}},
      {"trailing CR adds nothing", "a,b\r", {"a", "b"}},
      {"leading blanks skipped", "  a", {"a"}},
      {"blank separates words", "John Smith,JS", {"John", "Smith", "JS"}},
      {"control byte is a blank",
       "a\x01"
       "b",
       {"a", "b"}},
      {"DEL is no blank",
       "a\x7F"
       "b",
       {"a\x7F"
        "b"}},
      {"byte 0xA0 is no blank",
       "a\xA0"
       "b",
       {"a\xA0"
        "b"}},
      {"quoted field keeps commas and blanks", "\"Smith, John\",JS", {"Smith, John", "JS"}},
      {"doubled quotes inside", "\"a \"\"q\"\" b\"", {"a \"q\" b"}},
      {"empty quoted field", "\"\"", {""}},
      {"empty quoted field then more", "\"\",x", {"", "x"}},
      {"only a doubled quote inside", "\"\"\"\"", {"\""}},
      {"unclosed quote runs to the end", "\"ab, c", {"ab, c"}},
      {"unclosed quote after a doubled one", "\"ab\"\"", {"ab\""}},
      {"text glued after the closing quote", "\"ab\"cd,e", {"ab", "cd", "e"}},
      {"quote glued after the closing quote", "\"a\"\"b\"\"", {"a\"b\""}},
      {"quote inside a plain field", "a\"b,c", {"a\"b", "c"}},
      {"blanks around a quoted field", "\"a\" , b", {"a", "b"}},
      {"quoted field then trailing comma", "1,\"x\",", {"1", "x", ""}},
      {"quoted blanks kept", "\"  \"", {"  "}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(text::SplitResultsLine(c.line), c.expected);
  }
}

// The line has 15 columns by its commas but gives 16 fields, because the blank in ASW 28 separates
// too. The distance 213.4 therefore lands at index 7 instead of 6, while the quoted pilot name
// stays in one piece.
TEST(SplitResultsLine, CutsAStandingIntoItsColumns) {
  const std::string line =
      "1,Finished,\"Jane Doe\",JD,12,ASW 28,213.4,km,02:31:07,84.7,km/h,0,pts,1000,pts";
  const Fields expected = {"1",  "Finished", "Jane Doe", "JD",   "12", "ASW", "28",   "213.4",
                           "km", "02:31:07", "84.7",     "km/h", "0",  "pts", "1000", "pts"};
  // The unquoted plane name shifts every later column one place on.
  EXPECT_EQ(text::SplitResultsLine(line), expected);
}

// Reaching the limit drops the rest of the line; it is not joined to the last field. The empty
// field after a trailing comma counts as well, so "a," gives one field at limit 1 and two at limit
// 2.
TEST(SplitResultsLine, KeepsNoMoreFieldsThanAsked) {
  struct LimitCase {
    const char* name;
    std::string line;
    std::size_t maxFields;
    Fields expected;
  };
  const LimitCase cases[] = {
      {"none asked", "a,b", 0, {}},
      {"fewer than the line holds", "a,b c,\"d,e\"", 2, {"a", "b"}},
      {"a quoted field at the limit", "a,\"b \"\"c\"\"\",d", 2, {"a", "b \"c\""}},
      {"the limit is not reached", "a,b", 15, {"a", "b"}},
      {"a trailing comma's empty field within the limit", "a,", 2, {"a", ""}},
      {"a trailing comma's empty field past the limit", "a,", 1, {"a"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(text::SplitResultsLine(c.line, c.maxFields), c.expected);
  }
}

TEST(SplitResultsLine, ALineOfAMillionWordsKeepsOnlyTheFieldsAsked) {
  std::string line;
  for (int i = 0; i < 1000000; ++i) {
    // The blank after each word is what separates the fields here, as the line holds no comma.
    line += "w" + std::to_string(i) + " ";
  }
  const Fields fields = text::SplitResultsLine(line, 15);
  // A fatal check, since front() and back() below must not be called on an empty vector.
  ASSERT_EQ(fields.size(), 15u);
  EXPECT_EQ(fields.front(), "w0");
  EXPECT_EQ(fields.back(), "w14");
  // Room for the fields asked, not for the million the line holds.
  EXPECT_LE(fields.capacity(), 16u);
}

}  // namespace
