// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include "text/text_file.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "support/temp_dir.h"
#include "support/unopenable_file.h"

using namespace std::string_literals;

namespace {

using Lines = std::vector<std::string>;

// The bytes are a std::string rather than a char pointer because the UTF-16 rows contain NUL
// bytes, which the s suffix on their literals keeps.
struct SplitCase {
  const char* name;
  std::string bytes;
  Lines expected;
};

// U+FFFD, what undecodable UTF-16 becomes.
const std::string kReplacement = "\xEF\xBF\xBD";

// CR LF counts as one break, but LF CR as two: in "a\n\r" the LF closes "a" and the CR closes an
// empty line. A break ends a line rather than starting one, so "a\r\nb\r\n" has two lines, not
// three. A UTF-16 mark makes the text come out as UTF-8: the little-endian units D83D DE00 join
// into U+1F600, written F0 9F 98 80, and an unpaired unit becomes one U+FFFD. Without a mark even
// invalid bytes pass through.
TEST(SplitTextLines, CutsLinesAndDecodesByteOrderMarks) {
  const SplitCase cases[] = {
      {"empty input", "", {}},
      {"one line without break", "abc", {"abc"}},
      {"CR LF", "a\r\nb\r\n", {"a", "b"}},
      {"CR alone", "a\rb\r", {"a", "b"}},
      {"LF alone", "a\nb", {"a", "b"}},
      {"LF CR is two breaks", "a\n\rb", {"a", "", "b"}},
      {"CR CR LF is two breaks", "a\r\r\nb", {"a", "", "b"}},
      {"LF CR at the end", "a\n\r", {"a", ""}},
      {"a lone break", "\n", {""}},
      {"a lone CR LF", "\r\n", {""}},
      {"two breaks", "\n\n", {"", ""}},
      {"empty line inside", "a\r\n\r\nb", {"a", "", "b"}},
      {"blanks are kept", "  a \t\r\n", {"  a \t"}},
      {"UTF-8 mark dropped", "\xEF\xBB\xBF[A]\r\nk=v", {"[A]", "k=v"}},
      {"UTF-8 mark alone", "\xEF\xBB\xBF", {}},
      {"UTF-8 mark not at start is kept", "a\xEF\xBB\xBF", {"a\xEF\xBB\xBF"}},
      {"no mark: bytes untouched", "caf\xE9\0\x80"s, {"caf\xE9\0\x80"s}},
      {"no mark: bad UTF-8 untouched", "\xC3(\xFF", {"\xC3(\xFF"}},
      {"UTF-16 LE",
       "\xFF\xFE"
       "a\0\r\0\n\0\xE9\0\xAC\x20"s,
       {"a", "\xC3\xA9\xE2\x82\xAC"}},
      {"UTF-16 BE",
       "\xFE\xFF"
       "\0a\0\r\0b\x20\xAC"s,
       {"a", "b\xE2\x82\xAC"}},
      {"UTF-16 LE LF CR",
       "\xFF\xFE"
       "a\0\n\0\r\0b\0"s,
       {"a", "", "b"}},
      {"UTF-16 mark alone", "\xFF\xFE", {}},
      {"UTF-16 LE surrogate pair",
       "\xFF\xFE"
       "\x3D\xD8\x00\xDE"s,
       {"\xF0\x9F\x98\x80"}},
      {"UTF-16 BE surrogate pair",
       "\xFE\xFF"
       "\xD8\x3D\xDE\x00"s,
       {"\xF0\x9F\x98\x80"}},
      {"UTF-16 odd trailing byte",
       "\xFF\xFE"
       "a\0b"s,
       {"a" + kReplacement}},
      {"UTF-16 high surrogate then letter",
       "\xFF\xFE"
       "\x3D\xD8"
       "a\0"s,
       {kReplacement + "a"}},
      {"UTF-16 lone low surrogate",
       "\xFF\xFE"
       "\x00\xDE"
       "a\0"s,
       {kReplacement + "a"}},
      {"UTF-16 high surrogate at end",
       "\xFF\xFE"
       "a\0\x3D\xD8"s,
       {"a" + kReplacement}},
      {"UTF-16 two high surrogates then low",
       "\xFF\xFE"
       "\x3D\xD8\x3D\xD8\x00\xDE"s,
       {kReplacement + "\xF0\x9F\x98\x80"}},
      {"UTF-16 NUL kept",
       "\xFF\xFE"
       "a\0\0\0"s,
       {"a\0"s}},
  };
  // Each row checks both ways of finding the lines, so the count cannot drift from the cut when a
  // break rule changes.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(text::splitTextLines(c.bytes), c.expected);
    // The count the results table reports, taken without cutting the lines.
    EXPECT_EQ(text::TextLines(c.bytes).count(), c.expected.size());
  }
}

TEST(ReadTextLines, ReadsTheFileAsSplitTextLinesCutsIt) {
  testing_support::TempDir dir;
  // The literal is split before the 2 because "\02" would be read as a single octal escape, losing
  // both the NUL and the digit.
  const auto file = dir.write("results.csv",
                              "\xFF\xFE"
                              "1\0\r\0"
                              "2\0"s);
  EXPECT_EQ(text::readTextLines(file), (Lines{"1", "2"}));
}

// The fixture macro is pasted to the path by literal concatenation, so it must expand to a string
// literal.
TEST(ReadTextLines, ReadsARealFlightPlan) {
  const auto lines = text::readTextLines(THERMALOG_TEST_FIXTURES "/fpl/race_Slovenia3_6tp.fpl");
  // It ends "riding\r\n\r\n": 176 breaks, the last closing an empty last line.
  ASSERT_EQ(lines.size(), 176u);
  EXPECT_EQ(lines.front(), "[Version]");
  EXPECT_EQ(lines[2], "");
  EXPECT_EQ(lines[174], "Text=100 km of evening ridge riding");
  EXPECT_EQ(lines[175], "");
}

// Unlike the line readers, this keeps the byte order mark, the breaks and the NUL. The s suffix
// matters: without it the expected string would stop at the NUL, with 6 bytes instead of 8.
TEST(ReadFileBytes, KeepsTheBytesAsTheyAre) {
  testing_support::TempDir dir;
  const std::string bytes = "\xEF\xBB\xBFx\r\n\0y"s;
  EXPECT_EQ(text::readFileBytes(dir.write("f", bytes)), bytes);
  EXPECT_EQ(text::readFileBytes(dir.write("empty", "")), "");
}

// Passes only if reading throws a std::runtime_error whose message contains the path and, when a
// reason is given, that reason too. An exception of another type is not caught here and fails the
// calling test.
void expectThrowsNaming(const std::filesystem::path& file, const std::string& reason) {
  try {
    text::readTextLines(file);
    ADD_FAILURE() << "no error for " << file;
  } catch (const std::runtime_error& error) {
    const std::string message = error.what();
    EXPECT_NE(message.find(file.string()), std::string::npos) << message;
    if (!reason.empty()) {
      EXPECT_NE(message.find(reason), std::string::npos) << message;
    }
  }
}

TEST(ReadFileBytes, AFileHoldingMoreThanItClaimsIsReadWhole) {
  // Files of /proc claim size 0: what they hold past the first page is read into chunks that
  // are joined at the end. kallsyms holds megabytes and stays the same between two reads.
  const std::filesystem::path file = "/proc/kallsyms";
  // The expected bytes come from a plain stream, independent of the reader under test.
  std::ifstream in(file, std::ios::binary);
  // The extra parentheses around the first iterator keep this from being parsed as a function
  // declaration. Stream buffer iterators are used because they do not skip whitespace.
  const std::string expected((std::istreambuf_iterator<char>(in)),
                             std::istreambuf_iterator<char>());
  // A file that cannot be opened leaves the expected string empty, so that case is skipped here as
  // well.
  if (expected.size() < (std::size_t{2} << 20))
    GTEST_SKIP() << "no large /proc/kallsyms here";
  const std::string bytes = text::readFileBytes(file);
  EXPECT_EQ(bytes.size(), expected.size());
  EXPECT_TRUE(bytes == expected);  // not printed: megabytes
}

TEST(ReadTextLines, AMissingFileThrowsNamingPathAndReason) {
  testing_support::TempDir dir;
  // The expected reason is taken from the same errno text the system supplies, so no wording is
  // fixed in the test.
  expectThrowsNaming(dir.path() / "nothing.csv", std::generic_category().message(ENOENT));
}

TEST(ReadTextLines, AFolderThrowsNamingIt) {
  testing_support::TempDir dir;
  // The reason differs between systems (EISDIR here, access denied on Windows).
  expectThrowsNaming(dir.makeDir("folder.csv"), "");
}

TEST(ReadTextLines, AFileThatCannotBeOpenedThrowsNamingPathAndReason) {
  testing_support::TempDir dir;
  const auto file = dir.path() / "socket.csv";
  const testing_support::UnopenableFile unopenable(file);
  // The entry has to exist before the read, otherwise the error would be that of a missing file.
  if (!unopenable.made()) {
    GTEST_SKIP() << "cannot make a file that cannot be opened here";
  }
  expectThrowsNaming(file,
                     std::generic_category().message(testing_support::UnopenableFile::openError()));
}

// The size is made with resize_file: the file is sparse and none of its 32 MiB is written.
std::filesystem::path planOfSize(const testing_support::TempDir& dir, std::uintmax_t size) {
  // These two lines take 8 + 15 = 23 bytes; growing the file then fills the rest with NUL bytes.
  const auto file = dir.write("big.fpl", "[Task]\r\nLandscape=AA3\r\n");
  std::filesystem::resize_file(file, size);
  return file;
}

TEST(ReadTextLines, ReadsAFileOfExactlyTheCapAndRefusesOneByteMore) {
  // 33,554,432 bytes, the largest size still accepted.
  constexpr std::uintmax_t kCap = std::uintmax_t{32} << 20;
  testing_support::TempDir dir;
  const auto lines = text::readTextLines(planOfSize(dir, kCap));
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[1], "Landscape=AA3");
  // The NUL padding contains no break, so it forms one third line of the cap less the 23 bytes of
  // text before it.
  EXPECT_EQ(lines[2].size(), kCap - 23);

  const auto file = planOfSize(dir, kCap + 1);
  // The message is expected to hold the path in UTF-8 whatever the system's narrow encoding is.
  // Since u8string() yields char8_t, its characters are copied one by one into a std::string.
  const std::u8string name = file.u8string();
  const std::string expected = "Cannot read \"" + std::string(name.begin(), name.end()) +
                               "\": file too large (more than 32 MiB)";
  try {
    text::readTextLines(file);
    ADD_FAILURE() << "no error for " << file;
  } catch (const std::runtime_error& error) {
    // The whole message is compared here, not just the path and a reason within it.
    EXPECT_EQ(error.what(), expected);
  }
}

}  // namespace
