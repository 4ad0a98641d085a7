// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include "platform/wine_registry.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

using platform::wine::findKey;
using platform::wine::parseValueLine;
using platform::wine::valueText;

// Feeds registry text in the form Wine writes it to the parser and checks what comes back. Single
// lines go through parseValueLine and then valueText; whole files, held in strings, go through
// findKey or findKeyWithStamp, which take the key's path without the file's escapes. Tables of
// cases drive the parameterized tests, and kSmallFile serves several of the others. The damage
// tests cut or overwrite a file and compare each lookup with the one on the intact text: values
// may get lost, but none may be added.
struct LineCase {
  const char* name;
  std::string line;
  std::string valueName;
  std::uint32_t type;
  std::string text;  // what valueText gives
};

class ValueLineTest : public testing::TestWithParam<LineCase> {};

TEST_P(ValueLineTest, DecodesNameKindAndText) {
  const auto& c = GetParam();
  const auto value = parseValueLine(c.line);
  // A failure has to stop the test here, because the lines below dereference the optional.
  ASSERT_TRUE(value.has_value()) << c.line;
  EXPECT_EQ(value->name, c.valueName);
  EXPECT_EQ(value->value.type, c.type);
  EXPECT_EQ(valueText(value->value, value->name), c.text);
}

using namespace std::string_literals;

// The raw literals hold the bytes of the file, so a backslash in them is one the parser sees,
// while the expected text is plain C++. Octal \351 is 3*64 + 5*8 + 1 = 233, U+00E9, expected as
// the UTF-8 bytes c3 a9. The pair \xd83d\xde00 joins to U+1F600, four bytes. Expected texts are
// split into adjacent literals where a following digit or letter would be read into the escape
// before it. In the hex(1) and hex(2) cases the bytes are UTF-16, low byte first, and the closing
// NUL is dropped.
INSTANTIATE_TEST_SUITE_P(
    Lines, ValueLineTest,
    testing::Values(
        LineCase{"Plain", R"("LastPlayer"="Jane_Doe")", "LastPlayer", 1, "Jane_Doe"},
        LineCase{"Default", R"(@="C:\\Condor3\\Condor.exe,0")", "", 1, "C:\\Condor3\\Condor.exe,0"},
        LineCase{"StrPrefix", R"("a"=str:"b")", "a", 1, "b"},
        LineCase{"Expand", R"("e"=str(2):"%USERPROFILE%\\Documents")", "e", 2,
                 "%USERPROFILE%\\Documents"},
        LineCase{"Empty", R"("Empty"="")", "Empty", 1, ""},
        LineCase{"TrailingBlankKept", R"("t"="trailing space ")", "t", 1, "trailing space "},
        LineCase{"BlanksAroundEquals", "  \"a\" =  \"b\"", "a", 1, "b"},
        LineCase{"QuoteAndBackslash", R"("q"="say \"hi\" a\\b\\\\c")", "q", 1,
                 "say \"hi\" a\\b\\\\c"},
        LineCase{"ControlEscapes", R"("c"="\a\b\t\n\v\f\r\e")", "c", 1, "\a\b\t\n\v\f\r\x1b"},
        LineCase{"OctalOneToThreeDigits", R"("o"="\1\0007\12\101")", "o", 1,
                 "\x01\0"s
                 "7\n"
                 "A"},
        LineCase{"OctalAboveByte", R"("o"="\351")", "o", 1, "\xc3\xa9"},
        LineCase{"HexUnits", R"("x"="caf\xe9 \x20ac \x4e2d")", "x", 1,
                 "caf\xc3\xa9 \xe2\x82\xac \xe4\xb8\xad"},
        LineCase{"HexFourDigitsAtMost", R"("x"="\x00e9a1")", "x", 1,
                 "\xc3\xa9"
                 "a1"},
        LineCase{"HexWithoutDigitIsX", R"("x"="\xz")", "x", 1, "xz"},
        LineCase{"SurrogatePairJoined", R"("s"="\xd83d\xde00")", "s", 1, "\xf0\x9f\x98\x80"},
        LineCase{"LoneSurrogateReplaced", R"("s"="\xd83dA")", "s", 1,
                 "\xef\xbf\xbd"
                 "A"},
        LineCase{"OtherEscapeIsTheChar", R"("s"="\q\[\]")", "s", 1, "q[]"},
        LineCase{"RawUtf8Kept", "\"s\"=\"caf\xc3\xa9\"", "s", 1, "caf\xc3\xa9"},
        LineCase{"EmbeddedNulKept", R"("n"="a\0b")", "n", 1, "a\0b"s},
        LineCase{"EscapedName", R"("name with \"quote\" \\ and \xe9"="v")",
                 "name with \"quote\" \\ and \xc3\xa9", 1, "v"},
        LineCase{"HexSzUtf16", R"("h"=hex(1):61,00,62,00,00,00)", "h", 1, "ab"},
        LineCase{"HexExpandUtf16", R"("h"=hex(2):25,00,41,00,25,00,00,00)", "h", 2, "%A%"},
        LineCase{"HexSzOddLength", R"("Odd"=hex(1):61,00,00,00,00)", "Odd", 1, "a"},
        LineCase{"HexSzNoNul", R"("h"=hex(1):61,00)", "h", 1, "a"},
        LineCase{"HexSzEmpty", R"("EmptySzNoData"=hex(1):)", "EmptySzNoData", 1, ""},
        LineCase{"BinaryEmpty", R"("EmptyBinary"=hex:)", "EmptyBinary", 3, ""},
        LineCase{"HexUpperCaseType", R"("h"=hex(A):)", "h", 10, ""}),
    [](const testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

// Holds no value name: the test takes it from the parsed line, which also covers the default value
// with its empty name.
struct NotTextCase {
  const char* name;
  std::string line;
};

class NotTextTest : public testing::TestWithParam<NotTextCase> {};

// The line has to parse; only the request for text may fail. The message quotes the name, so the
// default value gives: Registry value "" is not text.
TEST_P(NotTextTest, ThrowsNamingTheValue) {
  const auto value = parseValueLine(GetParam().line);
  ASSERT_TRUE(value.has_value());
  try {
    valueText(value->value, value->name);
    // Reached only when valueText returns; without it a value wrongly taken as text would pass
    // unnoticed.
    FAIL() << "no exception";
  } catch (const std::runtime_error& error) {
    EXPECT_EQ(std::string(error.what()), "Registry value \"" + value->name + "\" is not text");
  }
}

// The type decides, not the bytes: None holds the same 61,00,62,00,00,00 that reads as "ab" under
// hex(1), and Multi is refused although it is written as a quoted string. ShortDword has two bytes
// instead of four and still parses.
INSTANTIATE_TEST_SUITE_P(
    Lines, NotTextTest,
    testing::Values(NotTextCase{"Dword", R"("InstallDir"=dword:0000002a)"},
                    NotTextCase{"Binary", R"("Binary"=hex:de,ad,be,ef)"},
                    NotTextCase{"Multi", R"("Multi"=str(7):"one\0two\0three\0")"},
                    NotTextCase{"Qword", R"("Qword"=hex(b):f0,de,bc,9a,78,56,34,12)"},
                    NotTextCase{"None", R"("NoneVal"=hex(0):61,00,62,00,00,00)"},
                    NotTextCase{"ShortDword", R"("DwordShort"=hex(4):01,02)"},
                    NotTextCase{"DefaultValue", R"(@=dword:00000001)"}),
    [](const testing::TestParamInfo<NotTextCase>& info) { return std::string(info.param.name); });

// Mostly one broken rule per line: a missing quote, a missing value or equals sign, a name without
// quotes, a bad type. The nine digits of dword:123456789 do not fit in 32 bits, and the last line
// ends in a backslash with nothing left to escape.
TEST(ValueLine, BrokenLinesGiveNothing) {
  for (const std::string line :
       {R"("unterminated="x")", R"("a"="unterminated)", R"("a"=)", R"("a" "b")", R"(a="b")",
        R"("a"=dword:xyz)", R"("a"=dword:123456789)", R"("a"=str(7:"x")", R"("a"=hex(zz):00)",
        R"("a"=nonsense)", "", "\"a\"=\"b\\"}) {
    SCOPED_TRACE(line);
    EXPECT_FALSE(parseValueLine(line).has_value());
  }
}

TEST(ValueLine, DwordAndHexKeepTheirBytes) {
  const auto dword = parseValueLine(R"("d"=dword:deadbeef)");
  ASSERT_TRUE(dword.has_value());
  // A dword is kept low byte first, so deadbeef becomes ef be ad de; the hex list further down
  // keeps the order it is written in.
  EXPECT_EQ(dword->value.data, "\xef\xbe\xad\xde");
  const auto binary = parseValueLine(R"("b"=hex:de,ad,00,ff)");
  ASSERT_TRUE(binary.has_value());
  // The s suffix keeps the zero byte inside the text; a plain literal would be compared only up to
  // it, as two bytes.
  EXPECT_EQ(binary->value.data, "\xde\xad\x00\xff"s);
}

// Four backslashes here are two in the file and one separator in the key's path. DefaultIcon has a
// block but none of its parents has one, the value Long runs over three lines, and the last line
// has no line end, so its value must be closed by the end of the text.
constexpr std::string_view kSmallFile =
    "WINE REGISTRY Version 2\n"
    ";; All keys relative to REGISTRY\\\\Machine\n"
    "\n"
    "#arch=win64\n"
    "\n"
    "[Software\\\\Classes\\\\Cndr3\\\\DefaultIcon] 1797345785\n"
    "#time=1dd8ca29803849a\n"
    "@=\"C:\\\\Condor3\\\\Condor.exe,0\"\n"
    "\n"
    "[Software\\\\Long] 1797345785\n"
    "#time=1dd8ca29803849a\n"
    "\"Long\"=hex:00,01,02,03,\\\n"
    "  04,05,\\\n"
    "  06\n"
    "\"After\"=\"x\"\n"
    "\n"
    "[Software\\\\Key \\xe9 \\[br\\] \"q\" x] 1797345788\n"
    "\"a\"=\"b\"";

TEST(FindKey, JoinsContinuationLinesOfAHexValue) {
  const auto key = findKey(kSmallFile, "Software\\Long");
  ASSERT_TRUE(key.has_value());
  // Two values, not four: the two indented lines belong to Long, and After shows that reading
  // resumes at the right line.
  ASSERT_EQ(key->size(), 2u);
  // The expected text starts with a zero byte, so without the s suffix it would compare as empty.
  EXPECT_EQ((*key)[0].value.data, "\x00\x01\x02\x03\x04\x05\x06"s);
  EXPECT_EQ((*key)[1].name, "After");
}

TEST(FindKey, KeyWithoutBlockExistsThroughItsSubkeys) {
  // Case and a backslash at the front of the path make no difference; the lookup of DefaultIcon
  // below adds one at the end.
  const auto parent = findKey(kSmallFile, "\\SOFTWARE\\classes\\CNDR3");
  ASSERT_TRUE(parent.has_value());
  // The key exists only because DefaultIcon lies below it, so it is found but has no values of its
  // own.
  EXPECT_TRUE(parent->empty());
  // Names are compared as whole parts: Cndr is merely the beginning of Cndr3.
  EXPECT_FALSE(findKey(kSmallFile, "Software\\Classes\\Cndr").has_value());
  // A path that goes deeper than a block in the file does not exist, even though its parent does.
  EXPECT_FALSE(findKey(kSmallFile, "Software\\Classes\\Cndr3\\DefaultIcon\\More").has_value());
  const auto icon = findKey(kSmallFile, "software\\classes\\cndr3\\defaulticon\\");
  ASSERT_TRUE(icon.has_value());
  ASSERT_EQ(icon->size(), 1u);
  EXPECT_EQ(valueText((*icon)[0].value, ""), "C:\\Condor3\\Condor.exe,0");
}

TEST(FindKey, EscapedKeyNameIsFound) {
  // The path holds the decoded name: \xe9 in the header is the two bytes c3 a9 here, and \[br\] is
  // plain brackets, matched without regard to case.
  const auto key = findKey(kSmallFile, "Software\\KEY \xc3\xa9 [BR] \"q\" X");
  ASSERT_TRUE(key.has_value());
  EXPECT_EQ(key->size(), 1u);
}

// Damaged files: nothing may crash; what can be read is read.
TEST(FindKey, DamagedFilesNeverCrash) {
  const std::string file(kSmallFile);
  // The empty path is the root, which exists in the intact file because there are keys below it.
  const char* const keys[] = {"Software\\Classes\\Cndr3\\DefaultIcon", "Software\\Long",
                              "Software\\Key \xc3\xa9 [br] \"q\" x", ""};
  // Runs from the empty text up to and including the whole file, so a cut falls inside every
  // escape, header and continuation.
  for (std::size_t cut = 0; cut <= file.size(); ++cut) {
    const std::string_view part = std::string_view(file).substr(0, cut);
    for (const char* path : keys) {
      const auto whole = findKey(file, path);
      ASSERT_TRUE(whole.has_value()) << path;
      const auto key = findKey(part, path);
      // A cut may hide the key or drop values, but it must not produce more than the whole file
      // has.
      EXPECT_LE(key ? key->size() : 0u, whole->size()) << path << " cut at " << cut;
    }
  }
  // The same bytes on every run. The factor 7919 is odd, so each run of 256 bytes holds every byte
  // value once, line ends, quotes, brackets and backslashes among them.
  std::string garbage;
  for (int i = 0; i < 4096; ++i) {
    garbage += static_cast<char>((i * 7919 + 13) % 256);
  }
  EXPECT_FALSE(findKey(garbage, "").has_value());
  const auto found = findKey("WINE REGISTRY Version 2\n" + garbage, "");
  // What the noise yields after a proper first line is left open; only a bound on the number of
  // values is checked.
  EXPECT_LT(found ? found->size() : 0u, 4096u);
  // A header without its closing bracket opens no block, and the value after it does not bring the
  // root into being either.
  EXPECT_FALSE(findKey("WINE REGISTRY Version 2\n[unterminated\n\"a\"=\"b\"\n", "").has_value());
}

TEST(Parse, FileCutMidValueKeepsEarlierValues) {
  const std::string file =
      "WINE REGISTRY Version 2\n[Software\\\\Condor3] 1\n\"InstallDir\"=\"C:\\\\Condor3\"\n"
      "\"LastPlayer\"=\"Jane_D";
  const auto key = findKey(file, "Software\\Condor3");
  ASSERT_TRUE(key.has_value());
  // The last value has no closing quote and is dropped as a broken line, without taking InstallDir
  // with it.
  ASSERT_EQ(key->size(), 1u);
  EXPECT_EQ((*key)[0].name, "InstallDir");
}

// The first line is what marks the text as a registry file. A well-formed block without it is
// ignored, and an empty text gives no key rather than an error.
TEST(Parse, WithoutWineHeaderNoKeyExists) {
  EXPECT_FALSE(findKey("[Software\\\\Condor3] 1\n\"a\"=\"b\"\n", "Software\\Condor3").has_value());
  EXPECT_FALSE(findKey("", "Software").has_value());
}

// The carriage return must not stay on the header or the value line, nor end up in the text, which
// has to be exactly "x".
TEST(Parse, CrLfLineEndsAreAccepted) {
  const auto key = findKey("WINE REGISTRY Version 2\r\n[A\\\\B] 1\r\n\"v\"=\"x\"\r\n", "a\\b");
  ASSERT_TRUE(key.has_value());
  ASSERT_EQ(key->size(), 1u);
  EXPECT_EQ(valueText((*key)[0].value, "v"), "x");
}

// A hex value's continuation line that looks like a header is data, whichever key is asked for:
// findKey must see the blocks a full read of the file sees.
struct ContinuationCase {
  const char* name;
  std::string file;
  const char* key;
  bool exists;
  // Compared only when the key exists; the cases without a key leave it 0.
  std::size_t values;
  // googletest finds this through the argument's type and prints the name of the case; without it
  // a failure would show the raw bytes of the struct.
  friend void PrintTo(const ContinuationCase& c, std::ostream* os) { *os << c.name; }
};

class ContinuationTest : public testing::TestWithParam<ContinuationCase> {};

TEST_P(ContinuationTest, FindKeyTakesContinuationLinesAsData) {
  const ContinuationCase& c = GetParam();
  const auto found = findKey(c.file, c.key);
  ASSERT_EQ(found.has_value(), c.exists);
  if (found) {
    EXPECT_EQ(found->size(), c.values);
  }
}

// In the first two cases the backslash after 01, makes the line [B] 2 part of v. B then does not
// exist, and x falls into A, which ends up with v and x, two values. After a single backslash a
// blank line ends the value, so B is a header again; after a doubled one the value runs on past
// the blank line. The last case shows that a value ahead of any header swallows the next line too.
INSTANTIATE_TEST_SUITE_P(
    HeaderLikeLines, ContinuationTest,
    testing::Values(
        ContinuationCase{"HeaderLikeLineIsData",
                         "WINE REGISTRY Version 2\n[A] 1\n\"v\"=hex:01,\\\n[B] 2\n\"x\"=\"1\"\n",
                         "B", false, 0},
        ContinuationCase{"ValueAfterItStaysInTheBlock",
                         "WINE REGISTRY Version 2\n[A] 1\n\"v\"=hex:01,\\\n[B] 2\n\"x\"=\"1\"\n",
                         "A", true, 2},
        ContinuationCase{"TwoContinuationLines",
                         "WINE REGISTRY Version 2\n[A] 1\n\"v\"=hex:01,\\\n  02,\\\n[B] 2\n", "B",
                         false, 0},
        ContinuationCase{"DoubledBackslashContinuesPastBlankLine",
                         "WINE REGISTRY Version 2\n[A] 1\n\"v\"=hex:01,\\\\\n\n[B] 2\n", "B", false,
                         0},
        ContinuationCase{"BlankLineEndsTheValue",
                         "WINE REGISTRY Version 2\n[A] 1\n\"v\"=hex:01,\\\n\n[B] 2\n\"x\"=\"1\"\n",
                         "B", true, 1},
        ContinuationCase{"ValueBeforeFirstHeader",
                         "WINE REGISTRY Version 2\n\"v\"=hex:01,\\\n[B] 2\n\"x\"=\"1\"\n[C] 3\n",
                         "B", false, 0}),
    [](const testing::TestParamInfo<ContinuationCase>& info) { return info.param.name; });

// Binary mode keeps the line ends as they are in the file. A file that cannot be opened gives an
// empty string, which the caller's size check catches.
std::string realUserFile() {
  std::ifstream in(std::filesystem::path(THERMALOG_TEST_FIXTURES) / "wine" / "user.reg.excerpt",
                   std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Every cut of a real file, and the file with bytes overwritten at random, are read without harm;
// keys before the damage stay readable.
TEST(FindKey, RealFileCutOrGarbledAnywhere) {
  const std::string file = realUserFile();
  ASSERT_GT(file.size(), 5000u);
  const char* const keys[] = {"Software\\Condor3", "Software\\Condor3\\Awkward",
                              "Volatile Environment"};
  std::size_t wholeValues[std::size(keys)];
  for (std::size_t k = 0; k < std::size(keys); ++k) {
    const auto whole = findKey(file, keys[k]);
    ASSERT_TRUE(whole.has_value()) << keys[k];
    wholeValues[k] = whole->size();
  }
  // With no values in the intact key the comparisons below would prove nothing.
  ASSERT_GT(wholeValues[0], 0u);
  for (std::size_t cut = 0; cut <= file.size(); ++cut) {
    for (std::size_t k = 0; k < std::size(keys); ++k) {
      const auto key = findKey(std::string_view(file).substr(0, cut), keys[k]);
      ASSERT_LE(key ? key->size() : 0u, wholeValues[k]) << cut;
    }
  }
  // A fixed seed, and mt19937 gives the same numbers on every platform, so a failing round can be
  // repeated.
  std::mt19937 random(3100);
  for (int round = 0; round < 500; ++round) {
    std::string garbled = file;
    // Damage starts at byte 30 at the earliest, past the 23 characters of "WINE REGISTRY Version
    // 2", without which no key would be found at all.
    const std::size_t at = 30 + random() % (garbled.size() - 30);
    for (int i = 0; i < 8 && at + static_cast<std::size_t>(i) < garbled.size(); ++i) {
      garbled[at + static_cast<std::size_t>(i)] = static_cast<char>(random() % 256);
    }
    for (const char* path : keys) {
      const auto key = findKey(garbled, path);
      // The conditional makes a temporary vector, which the range-for keeps alive until the loop
      // ends.
      for (const auto& named : key ? *key : std::vector<platform::wine::NamedValue>{}) {
        try {
          // The text itself does not matter here: either it is returned or a runtime_error is
          // thrown, and any other exception fails the test.
          valueText(named.value, named.name);
        } catch (const std::runtime_error&) {
          // A value garbled into another kind is no text; it says so and nothing else.
        }
      }
    }
    // Damage that starts behind the opening bracket of this header leaves the Condor3 block before
    // it untouched, so all of its values must still be there.
    if (at > file.find("[Software\\\\Condor3\\\\Awkward]")) {
      const auto condor = findKey(garbled, "Software\\Condor3");
      ASSERT_TRUE(condor.has_value()) << at;
      EXPECT_EQ(condor->size(), wholeValues[0]) << at;
    }
  }
}

}  // namespace

// The time after a key's header tells which of several prefixes the simulator used last.
struct StampCase {
  const char* name;
  const char* file;
  const char* key;
  // Empty when the key exists but its header carries no readable time.
  std::optional<std::int64_t> stamp;
};

class KeyStampTest : public testing::TestWithParam<StampCase> {};

TEST_P(KeyStampTest, ReadsTheTimeAfterTheHeader) {
  const auto key = platform::wine::findKeyWithStamp(GetParam().file, GetParam().key);
  ASSERT_TRUE(key.has_value());
  EXPECT_EQ(key->stamp, GetParam().stamp);
}

// A block of its own counts before anything below it: 1797345925 is taken although the subkey has
// the later 1797349999. Without one the newest subkey counts, 1800000000; Condor3x is newer still
// but is a different key. Of two blocks for the same key, 5 and 7, the later time wins, and
// neither the #time line nor the 9 of another key plays a part.
INSTANTIATE_TEST_SUITE_P(
    FindKeyWithStamp, KeyStampTest,
    testing::Values(
        StampCase{"OwnBlock",
                  "WINE REGISTRY Version 2\n[Software\\\\Condor3] 1797345925\n#time=1\n"
                  "\"LastPlayer\"=\"A\"\n[Software\\\\Condor3\\\\Sub] 1797349999\n",
                  "software\\condor3", 1797345925},
        StampCase{"NoBlockOfItsOwnTakesTheNewestBelow",
                  "WINE REGISTRY Version 2\n[Software\\\\Condor3\\\\A] 1700000000\n"
                  "[Software\\\\Condor3\\\\B] 1800000000\n[Software\\\\Condor3x] 1900000000\n",
                  "Software\\Condor3", 1800000000},
        StampCase{"TwoBlocksTheNewer",
                  "WINE REGISTRY Version 2\n[Software\\\\Condor3] 5\n[Other] 9\n"
                  "[Software\\\\Condor3] 7\n",
                  "Software\\Condor3", 7},
        StampCase{"NoTime", "WINE REGISTRY Version 2\n[Software\\\\Condor3]\n\"a\"=\"b\"\n",
                  "Software\\Condor3", std::nullopt},
        StampCase{"GarbageAfterTheHeader", "WINE REGISTRY Version 2\n[Software\\\\Condor3] soon\n",
                  "Software\\Condor3", std::nullopt}),
    [](const testing::TestParamInfo<StampCase>& info) { return std::string(info.param.name); });

TEST(FindKeyWithStamp, KeepsTheValuesFindKeyGives) {
  const auto key =
      platform::wine::findKeyWithStamp(kSmallFile, "Software\\Classes\\Cndr3\\DefaultIcon");
  const auto values = findKey(kSmallFile, "Software\\Classes\\Cndr3\\DefaultIcon");
  ASSERT_TRUE(key.has_value() && values.has_value());
  ASSERT_EQ(key->values.size(), values->size());
  // Both calls of front() below need at least one value; the sizes were already found equal.
  ASSERT_FALSE(values->empty());
  EXPECT_EQ(key->values.front().value.data, values->front().value.data);
}
