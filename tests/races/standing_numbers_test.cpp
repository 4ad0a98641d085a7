// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include "races/standing_numbers.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "races/results_table.h"
#include "text/results_line.h"

namespace {

using Number = std::optional<double>;
// Untyped on purpose: std::nullopt converts to each optional of a row. It stands for a field that
// must be refused, which is not the same as an expected 0.
constexpr std::nullopt_t kNone = std::nullopt;

// Lines as the results file holds them, cut and joined as the table shows them.
TEST(StandingNumbers, ReadTheValuesBehindTheUnits) {
  const struct {
    const char* name;
    std::string line;
    // Seconds hold the whole time: 01:35:40 is 3600 + 35 * 60 + 40 = 5740, and 26:00:01 is 93601,
    // as hours may pass 24. Minutes or seconds of 60 give nothing.
    Number rank, distanceKm, seconds, speedKmh, penalty, score;
  } cases[] = {
      {"finished",
       "2,Finished,Anna.Kestrel,AK,D-4711,JS3-15,213.6,km,01:35:40,134.0,km/h,0.0,p,951.7,p", 2,
       213.6, 5740, 134.0, 0, 951.7},
      {"units in the same field",
       "1,Finished,E,EN,D-1,JS3-15,289.0 km,1:23:45,95.3 km/h,10 pts,1000", 1, 289.0, 5025, 95.3,
       10, 1000},
      {"hours past a day", "3,Finished,T,TR,D-3,ASG29,500,km,26:00:01,19.2,km/h,-25.5,p,0,p", 3,
       500, 93601, 19.2, -25.5, 0},
      {"not finished", "DNF,Landed,T,TR,D-3,JS3-15,80.1,km,--:--:--,---,km/h,,,0,p", kNone, 80.1,
       kNone, kNone, kNone, 0},
      {"other units and forms", "2.,Finished,T,TR,D-3,X,50,mi,1:5:00,60,mph,1e2,p,1.2.3,p", kNone,
       kNone, kNone, kNone, kNone, kNone},
      {"a decimal comma is no number", "1,F,T,TR,D,X,\"213,6\",km,1:00:60,.5,KM/H,\"1 000\",p,5.,P",
       1, kNone, kNone, 0.5, kNone, 5},
      {"minutes past sixty", "1,F,T,TR,D,X,1,km,1:60:00,1,km/h,1,p,1,p", 1, 1, kNone, 1, 1, 1},
      {"too large for a number",
       "1,F,T,TR,D,X," + std::string(400, '9') + ",km,0:00:00,1,km/h,1,p,1,p", 1, kNone, 0, 1, 1,
       1},
      {"missing fields", "4,Finished,Pilot", 4, kNone, kNone, kNone, kNone, kNone},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The real splitter runs first, so the quoted "213,6" arrives as one field and the fields
    // after it keep their places.
    const races::StandingNumbers numbers =
        races::standingNumbers(races::ResultsRow(text::SplitResultsLine(c.line)));
    // Rank is stricter than the decimal fields: "2." gives no rank, while a score of "5." counts
    // as 5.
    EXPECT_EQ(numbers.rank, c.rank);
    EXPECT_EQ(numbers.distanceKm, c.distanceKm);
    EXPECT_EQ(numbers.seconds, c.seconds);
    EXPECT_EQ(numbers.speedKmh, c.speedKmh);
    EXPECT_EQ(numbers.penalty, c.penalty);
    EXPECT_EQ(numbers.score, c.score);
  }
}

// The whole text must fit: an optional minus, then digits with at most one point and at least one
// digit. Spaces are not trimmed, and the exponent, hexadecimal, inf and nan forms that strtod
// accepts are refused.
TEST(DecimalNumber, TakesOnlyThePlainDecimalForm) {
  const struct {
    const char* text;
    Number number;
  } cases[] = {
      {"213.6", 213.6}, {"-0.5", -0.5},   {"7", 7},       {"7.", 7},       {".25", 0.25},
      {"", kNone},      {"-", kNone},     {".", kNone},   {"+1", kNone},   {"1,5", kNone},
      {"1e3", kNone},   {"inf", kNone},   {"nan", kNone}, {"0x10", kNone}, {" 1", kNone},
      {"1 ", kNone},    {"1.2.3", kNone}, {"--1", kNone},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(races::decimalNumber(c.text), c.number);
  }
}

}  // namespace
