// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include "text/line_escape.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct EscapeCase {
  std::string bytes;
  std::string written;
};

class Escape : public testing::TestWithParam<EscapeCase> {};

TEST_P(Escape, OneLineReadableBack) {
  const std::string written = text::escapedForLine(GetParam().bytes);
  EXPECT_EQ(written, GetParam().written);
  for (const char c : written) {
    const auto byte = static_cast<unsigned char>(c);
    EXPECT_TRUE(byte >= 0x20 && byte != 0x7F) << written;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Names, Escape,
    testing::Values(EscapeCase{"/home/anna/.wine", "/home/anna/.wine"},
                    EscapeCase{"a\tb\nc\rd", "a\\tb\\nc\\rd"},
                    EscapeCase{"C:\\Condor3", "C:\\\\Condor3"},
                    EscapeCase{"\x1b[31mred", "\\x1b[31mred"},
                    EscapeCase{std::string("nul\0x", 5), "nul\\x00x"},
                    EscapeCase{"del\x7f", "del\\x7f"},
                    // Valid UTF-8 stays; a C1 control (U+009B) and stray bytes do not.
                    EscapeCase{"Br\xc3\xa8ves \xe2\x82\xac \xf0\x9f\x9b\xa9",
                               "Br\xc3\xa8ves \xe2\x82\xac \xf0\x9f\x9b\xa9"},
                    EscapeCase{"\xc2\x9b"
                               "2J",
                               "\\xc2\\x9b2J"},
                    EscapeCase{"caf\xe9", "caf\\xe9"}, EscapeCase{"\xe2\x82", "\\xe2\\x82"},
                    EscapeCase{"\xed\xa0\x80", "\\xed\\xa0\\x80"},  // a surrogate
                    EscapeCase{"\xc0\xaf", "\\xc0\\xaf"},           // an overlong "/"
                    EscapeCase{"", ""}));

// For people rather than parsers: a Windows path keeps its single separators, and everything
// else is escaped as above.
TEST(Escape, KeptBackslashesLeaveWindowsPathsAsTheyAre) {
  EXPECT_EQ(text::escapedForLine("C:\\users\\pilot\tx\x1b", text::Backslash::Kept),
            "C:\\users\\pilot\\tx\\x1b");
}

}  // namespace
