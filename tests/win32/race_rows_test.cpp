// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
// The system's order of the race list's texts, and how much of a text a cell keeps.
#include "win32/race_rows.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

TEST(Win32RaceOrder, CaseIsIgnoredAndDigitsCompareAsCharacters) {
  const std::vector<std::string_view> texts{"beta", "Alpha", "alpha",
                                            "10",   "9",     "\xc3\xa9t\xc3\xa9"};
  const std::vector<std::size_t> places = win32::collationPlaces(texts);
  ASSERT_EQ(places.size(), texts.size());
  EXPECT_EQ(places[1], places[2]) << "Alpha and alpha share a place";
  EXPECT_LT(places[3], places[4]) << "10 before 9";
  EXPECT_LT(places[4], places[1]) << "digits before letters";
  EXPECT_LT(places[2], places[0]);
  EXPECT_LT(places[0], places[5]) << "the accented e sorts among the e's, not after every letter";
}

TEST(Win32RaceOrder, AnEmptyListHasNoPlaces) {
  EXPECT_TRUE(win32::collationPlaces({}).empty());
}

struct Cut {
  std::string text;
  std::optional<std::string> kept;
};

class Win32CellCut : public testing::TestWithParam<Cut> {};

TEST_P(Win32CellCut, KeepsWhatTheCellShows) {
  EXPECT_EQ(win32::cellCut(GetParam().text), GetParam().kept);
}

std::string times(std::string_view part, std::size_t count) {
  std::string text;
  for (std::size_t i = 0; i < count; ++i)
    text += part;
  return text;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, Win32CellCut,
    testing::Values(Cut{"short", std::nullopt}, Cut{times("a", 259), std::nullopt},
                    Cut{times("a", 300), times("a", 259)},
                    // Two bytes, one character: 259 of them fit.
                    Cut{times("\xc3\xa9", 259), std::nullopt},
                    Cut{times("\xc3\xa9", 260), times("\xc3\xa9", 259)},
                    // A character beyond the first plane takes two of the cell's units.
                    Cut{times("a", 258) + "\xf0\x9f\x98\x80", times("a", 258)}));

}  // namespace
