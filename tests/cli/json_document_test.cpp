// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
// A document built whole and written indented, and the forms of its numbers.
#include "cli/json_document.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <sstream>
#include <string>

#include "cli/json_text.h"

namespace {

using cli::JsonArray;
using cli::JsonNode;
using cli::JsonObject;

// Builds JsonNode trees from nested initializer lists, writes each through cli::writeIndentedJson
// and compares the complete text, so a change in indentation, key order, escaping or the closing
// line feed shows up. The number tests leave the tree out and call shortestNumberText,
// writeJsonNumber and writeJsonInteger directly, where the rounding and the choice of form can be
// seen alone. The tests share no state; written() gives each document a stream of its own.
std::string written(const JsonNode& document) {
  std::ostringstream out;
  cli::writeIndentedJson(out, document);
  return out.str();
}

TEST(JsonDocument, EmptyContainersOpenAndCloseOnLinesOfTheirOwn) {
  // An empty container is not shortened to {} or []: its closing bracket takes a new line,
  // indented like the line that opened it. The last case has two empty objects side by side, to
  // show the comma after the first closing bracket.
  const struct {
    const char* name;
    JsonNode document;
    std::string expected;
  } cases[] = {
      {"EmptyObject", JsonObject{}, "{\n}\n"},
      {"EmptyArray", JsonArray{}, "[\n]\n"},
      {"EmptyArrayInAnObject", JsonObject{{"standings", JsonArray{}}},
       "{\n    \"standings\": [\n    ]\n}\n"},
      {"EmptyObjectsInAnArrayInAnObject", JsonObject{{"a", JsonArray{JsonObject{}, JsonObject{}}}},
       "{\n    \"a\": [\n        {\n        },\n        {\n        }\n    ]\n}\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(written(c.document), c.expected);
  }
}

TEST(JsonDocument, NestedValuesAreIndentedAndKeysSortedAtEveryLevel) {
  // The keys are listed out of order so that sorting is visible, in the outer object and in those
  // inside the array. The array itself keeps its order: "Start" stays before "TP1".
  const JsonNode document = JsonObject{
      {"task", JsonArray{JsonObject{{"line", "Start"}, {"leg_km", nullptr}},
                         JsonObject{{"line", "TP1"}, {"leg_km", 52.5}}}},
      {"file", "a.fpl"},
      {"yours", true},
      {"installed", false},
      {"count", std::int64_t{12}},
  };
  EXPECT_EQ(written(document),
            "{\n"
            "    \"count\": 12,\n"
            "    \"file\": \"a.fpl\",\n"
            "    \"installed\": false,\n"
            "    \"task\": [\n"
            "        {\n"
            "            \"leg_km\": null,\n"
            "            \"line\": \"Start\"\n"
            "        },\n"
            "        {\n"
            "            \"leg_km\": 52.5,\n"
            "            \"line\": \"TP1\"\n"
            "        }\n"
            "    ],\n"
            "    \"yours\": true\n"
            "}\n");
}

// Keys sort by their bytes, as unsigned: "é" after "z", "B" before "a".
TEST(JsonDocument, KeysSortByTheirBytes) {
  // The first byte of "é" is 0xC3, 195 as unsigned. Compared as a signed char it would be -61 and
  // come before "B" (66), "a" (97) and "z" (122).
  const JsonNode document = JsonObject{{"\xC3\xA9", 1.0}, {"z", 2.0}, {"a", 3.0}, {"B", 4.0}};
  EXPECT_EQ(written(document),
            "{\n    \"B\": 4,\n    \"a\": 3,\n    \"z\": 2,\n    \"\xC3\xA9\": 1\n}\n");
}

TEST(JsonDocument, TextsAreEscapedAndMadeValidUtf8) {
  // The length 9 keeps the NUL at the end, which a plain literal would lose. "Para\xED" is split
  // from "ba" because a hex escape takes in the hex digits that follow it. The lone 0xED begins a
  // sequence that never continues, so it becomes U+FFFD, the bytes EF BF BD; 0x7F passes
  // unescaped.
  const JsonNode document = JsonArray{std::string("q\"b\\s\t\x01\x7F\0", 9),
                                      "Para\xED"
                                      "ba",
                                      "caf\xC3\xA9"};
  EXPECT_EQ(written(document),
            "[\n"
            "    \"q\\\"b\\\\s\\t\\u0001\x7F\\u0000\",\n"
            "    \"Para\xEF\xBF\xBD"
            "ba\",\n"
            "    \"caf\xC3\xA9\"\n"
            "]\n");
}

TEST(JsonNumber, WholeNumbersPlainOthersInTheirShorterForm) {
  // Fractions take the shorter of two forms, and a tie goes to the plain one: 0.0001 is longer
  // than 1e-04, but 0.00012 and 1.2e-04 both have seven characters. Whole numbers up to 9e15 stay
  // plain even where an exponent would be shorter, as with 100000. At 1e16 length decides again,
  // so 2^63 is plain with its shortest digits padded by zeros.
  const struct {
    double number;
    const char* expected;
  } cases[] = {
      {0.0, "0"},
      {-0.0, "0"},
      {269.0, "269"},
      {213.6, "213.6"},
      {-1.5, "-1.5"},
      {0.1 + 0.2, "0.30000000000000004"},
      {0.001, "0.001"},
      {0.0001, "1e-04"},
      {0.00012, "0.00012"},
      {0.000012, "1.2e-05"},
      {-1e-7, "-1e-07"},
      {100000.0, "100000"},
      {1200000.0, "1200000"},
      {1e15, "1000000000000000"},
      {9e15, "9000000000000000"},
      {1e16, "1e+16"},
      {0x1p63, "9223372036854776000"},
      {1e21, "1e+21"},
      {1.5e21, "1.5e+21"},
      {1234567.5, "1234567.5"},
      {1e100, "1e+100"},
      {std::numeric_limits<double>::max(), "1.7976931348623157e+308"},
      {std::numeric_limits<double>::denorm_min(), "5e-324"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expected);
    EXPECT_EQ(cli::shortestNumberText(c.number), c.expected);
  }
}

TEST(JsonNumber, InfinityAndNanAreNull) {
  // JSON has no form for these values. The blanks keep the three results apart in one stream.
  std::ostringstream out;
  cli::writeJsonNumber(out, std::numeric_limits<double>::infinity());
  out << ' ';
  cli::writeJsonNumber(out, -std::numeric_limits<double>::infinity());
  out << ' ';
  cli::writeJsonNumber(out, std::numeric_limits<double>::quiet_NaN());
  EXPECT_EQ(out.str(), "null null null");
}

TEST(JsonNumber, WholeNumbersToTheirLimits) {
  std::ostringstream out;
  // Integers have a writer of their own because a double cannot hold these digits: the maximum
  // would round to 2^63, which shortestNumberText gives as 9223372036854776000.
  cli::writeJsonInteger(out, std::numeric_limits<std::int64_t>::min());
  out << ' ';
  cli::writeJsonInteger(out, std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(out.str(), "-9223372036854775808 9223372036854775807");
}

}  // namespace
