// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include "shell/colours.h"

#include <gtest/gtest.h>

namespace {

using shell::Rgb;

constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kBlue{0, 0, 255};

TEST(Colours, ContrastIsWcagsRatio) {
  EXPECT_NEAR(shell::contrastRatio(kBlack, kWhite), 21.0, 1e-9);
  EXPECT_NEAR(shell::contrastRatio(kWhite, kBlack), 21.0, 1e-9);
  EXPECT_NEAR(shell::contrastRatio(kBlue, kBlue), 1.0, 1e-9);
  // Pure blue on white, as the WCAG tables give it.
  EXPECT_NEAR(shell::contrastRatio(kBlue, kWhite), 8.59, 0.01);
}

struct PairCase {
  const char* what;
  Rgb text;
  Rgb background;
};

// Title bars' colours the race list is drawn on: light, mid and dark ones.
class ReadablePair : public testing::TestWithParam<PairCase> {};

TEST_P(ReadablePair, ReadsAboveTheDrawnFloorAndKeepsBlueWherePossible) {
  const PairCase& c = GetParam();
  const shell::ColourPair pair = shell::readablePair(c.text, c.background);
  EXPECT_GE(shell::contrastRatio(pair.text, pair.background), shell::kDrawnContrast) << c.what;
  // Blue stays the blue dominant channel whichever way it was shaded.
  EXPECT_GE(pair.text.blue, pair.text.red) << c.what;
  EXPECT_GE(pair.text.blue, pair.text.green) << c.what;
}

INSTANTIATE_TEST_SUITE_P(TitleBars, ReadablePair,
                         testing::Values(PairCase{"white", kBlue, kWhite},
                                         PairCase{"light blue", kBlue, {153, 180, 209}},
                                         PairCase{"mid grey", kBlue, {128, 128, 128}},
                                         PairCase{"Windows 10 accent", kBlue, {0, 120, 215}},
                                         PairCase{"dark navy", kBlue, {0, 0, 64}},
                                         PairCase{"black", kBlue, kBlack}));

TEST(Colours, APairThatReadsIsKeptAsItIs) {
  const shell::ColourPair pair = shell::readablePair(kBlack, kWhite);
  EXPECT_EQ(pair.text, kBlack);
  EXPECT_EQ(pair.background, kWhite);
}

TEST(Colours, ALightBackgroundIsLightenedBehindBlueRatherThanTheBlueChanged) {
  // Blue on light steel blue reads too little; the background, on the light side of middle
  // grey, moves to white while the blue stays pure.
  const shell::ColourPair pair = shell::readablePair(kBlue, {153, 180, 209});
  EXPECT_EQ(pair.text, kBlue);
  EXPECT_NE(pair.background, (Rgb{153, 180, 209}));
}

TEST(Colours, BlueIsLightenedOnADarkBackground) {
  const Rgb shaded = shell::readableAgainst(kBlue, kBlack, shell::kDrawnContrast);
  EXPECT_NE(shaded, kBlue);
  EXPECT_GT(shaded.red, 0);
  EXPECT_GE(shell::contrastRatio(shaded, kBlack), shell::kDrawnContrast);
}

}  // namespace
