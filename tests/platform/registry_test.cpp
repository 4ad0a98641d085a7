// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include "platform/registry.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "support/wine_prefix.h"
#include "text/failure.h"

namespace {

using platform::RegistryKey;
using platform::RegistryRoot;
using testing_support::FakeWinePrefix;
using testing_support::Hive;
using testing_support::RegValue;
using namespace std::string_literals;

// Checks that text values can be read out of the registry files of a Wine prefix. The fixture
// tests copy in excerpts written by Wine, while the others write their own values into a fake
// prefix, then damage, remove or relocate the files. In both groups the files are put in place
// first, then a RegistrySnapshot is built from a Host and handed to RegistryKey::open, and
// readText fetches a value from the opened key. Text comes back as UTF-8, a missing value as an
// empty string, and a value of another kind as an exception.
const std::filesystem::path kFixtures = std::filesystem::path(THERMALOG_TEST_FIXTURES) / "wine";

// A prefix whose registry files are the ones real Wine 8 wrote.
class RealWineRegistry : public testing::Test {
 protected:
  // GoogleTest builds a new fixture object for each test, so each one starts from newly copied
  // files. The prefix member is fully constructed before this body runs, which gives the copies a
  // folder to go to. Without overwrite_existing, copy_file would throw if the prefix already held
  // a file of that name.
  RealWineRegistry() {
    std::filesystem::copy_file(kFixtures / "user.reg.excerpt", prefix.prefix() / "user.reg",
                               std::filesystem::copy_options::overwrite_existing);
    std::filesystem::copy_file(kFixtures / "system.reg.excerpt", prefix.prefix() / "system.reg",
                               std::filesystem::copy_options::overwrite_existing);
  }

  // A fatal ASSERT cannot be used in a function that returns a value, so a failed open is recorded
  // and the read goes on. That record matters for cases that expect an empty string, because a key
  // that isn't open can read as empty too.
  std::string read(RegistryRoot root, const char* path, const char* name) {
    RegistryKey key;
    EXPECT_TRUE(key.open(platform::RegistrySnapshot(prefix.host()), root, path)) << path;
    return key.readText(name);
  }

  FakeWinePrefix prefix;
};

TEST_F(RealWineRegistry, ReadsTheSimulatorValues) {
  EXPECT_EQ(read(RegistryRoot::CurrentUser, "\\Software\\Condor3", "InstallDir"), "C:\\Condor3");
  EXPECT_EQ(read(RegistryRoot::CurrentUser, "\\Software\\Condor3", "LastPlayer"), "Jane_Doe");
  EXPECT_EQ(
      read(RegistryRoot::CurrentUser,
           "\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders", "Personal"),
      "C:\\users\\root\\Documents");
  // An empty value name asks for the default value of the key.
  EXPECT_EQ(read(RegistryRoot::LocalMachine, "\\SOFTWARE\\Classes\\Cndr3\\DefaultIcon", ""),
            "C:\\Condor3\\Condor.exe,0");
  EXPECT_EQ(read(RegistryRoot::LocalMachine, "\\SOFTWARE\\Wow6432Node\\Condor3", "InstallDir"),
            "C:\\Condor3");
}

TEST_F(RealWineRegistry, KeyAndValueNamesIgnoreCase) {
  // The path also drops its leading backslash here, so both spellings of a path must open the same
  // key.
  EXPECT_EQ(read(RegistryRoot::CurrentUser, "SOFTWARE\\CONDOR3", "installdir"), "C:\\Condor3");
  EXPECT_EQ(read(RegistryRoot::CurrentUser, "software\\condor3LOWER\\sub", "V"), "2");
}

TEST_F(RealWineRegistry, RootsReadTheirOwnFile) {
  RegistryKey key;
  // This path opens under CurrentUser in the other tests, so finding it here would mean the two
  // roots share their data. The next check does the same in the other direction.
  EXPECT_FALSE(key.open(platform::RegistrySnapshot(prefix.host()), RegistryRoot::LocalMachine,
                        "\\Software\\Condor3"));
  EXPECT_FALSE(key.open(platform::RegistrySnapshot(prefix.host()), RegistryRoot::CurrentUser,
                        "\\SOFTWARE\\Wow6432Node\\Condor3"));
  // Two failed opens on the same object must leave it closed.
  EXPECT_FALSE(key.isOpen());
}

TEST_F(RealWineRegistry, ThirtyTwoBitClassKeysAreSeenThroughTheSharedView) {
  // The path is asked for without a Wow6432Node part and must still open. The same path under
  // CurrentUser must fail, so the hit belongs to the machine root alone.
  EXPECT_EQ(read(RegistryRoot::LocalMachine, "\\SOFTWARE\\Classes\\Cndr3Via32\\DefaultIcon", ""),
            "C:\\Condor3\\Condor.exe,0");
  RegistryKey key;
  EXPECT_FALSE(key.open(platform::RegistrySnapshot(prefix.host()), RegistryRoot::CurrentUser,
                        "\\Software\\Classes\\Cndr3Via32\\DefaultIcon"));
}

TEST_F(RealWineRegistry, TextOfEveryShape) {
  struct Case {
    const char* path;
    const char* name;
    // A std::string rather than a char pointer, because some expected texts contain NUL characters
    // that have to take part in the comparison.
    std::string expected;
  };
  // The s suffix keeps embedded NULs: the "Esc" text is 11 bytes long and would otherwise be cut
  // to 1. Split literals stop an escape from swallowing the next character, as "\0" followed by
  // "7" would become the single octal escape \07, and "\xa9" followed by "a1" one oversized hex
  // escape. "Missing" and "Empty" both expect an empty string, since readText does not tell them
  // apart. "Expand" expects its %USERPROFILE% left as it is.
  const Case cases[] = {
      {"Software\\Condor3\\Awkward", "", "default of awkward"},
      {"Software\\Condor3\\Awkward", "Backslash", "a\\b\\\\c"},
      {"Software\\Condor3\\Awkward", "Ctrl", "tab\there\nnewline\rcr"},
      {"Software\\Condor3\\Awkward", "Empty", ""},
      {"Software\\Condor3\\Awkward", "Expand", "%USERPROFILE%\\Documents\\Condor3"},
      {"Software\\Condor3\\Awkward", "HexAfter",
       "\xc3\xa9"
       "a1"},
      {"Software\\Condor3\\Awkward", "name with \"quote\" \\ and \xc3\xa9", "v"},
      {"Software\\Condor3\\Awkward", "NonAscii",
       "caf\xc3\xa9 \xe2\x82\xac \xe4\xb8\xad \xf0\x9f\x98\x80 end"},
      {"Software\\Condor3\\Awkward", "Quote", "say \"hi\" ok"},
      {"Software\\Condor3\\Awkward", "Trailing", "trailing space "},
      {"Software\\Condor3\\Awkward", "Missing", ""},
      {"Software\\Condor3\\Awkward\\Imported", "\\Slash", "\\"},
      {"Software\\Condor3\\Awkward\\Imported", "EmptyBinary", ""},
      {"Software\\Condor3\\Awkward\\Imported", "EmptySzNoData", ""},
      {"Software\\Condor3\\Awkward\\Imported", "Eq=and[br]/slash", "x"},
      {"Software\\Condor3\\Awkward\\Imported", "Esc", "\x1b\0\a\0\b\0\v\0\f\0\0"s},
      {"Software\\Condor3\\Awkward\\Imported", "Oct",
       "\x01\0"
       "7\0\x02\0\0"s},
      {"Software\\Condor3\\Awkward\\Imported", "ExpandNoNul", "a"},
      {"Software\\Condor3\\Awkward\\Imported\\a/b = c", "", "fwd"},
      {"Software\\Condor3\\Awkward\\Imported2", "Odd", "a"},
      {"Software\\Condor3\\Awkward\\Imported2", "Utf16Sz", "\xc3\xa9\xe2\x82\xac\xe4\xb8\xad"},
      {"Software\\Condor3\\DefaultEmpty", "", ""},
      {"Software\\Condor3\\Key \xc3\xa9 [br] \"q\" x", "a", "b"},
      {"Volatile Environment", "HOMEDRIVE", "C:"},
      {"Volatile Environment", "LOGONSERVER", "\\\\VM"},
  };
  for (const auto& c : cases) {
    // The trace adds the value name, as the message in read() gives only the path.
    SCOPED_TRACE(std::string(c.path) + " / " + c.name);
    EXPECT_EQ(read(RegistryRoot::CurrentUser, c.path, c.name), c.expected);
  }
}

// The failure names the value as it was asked for, whichever of the two readers met it.
TEST(WineRegistry, AValueOfAnotherKindFailsWithItsNameAndNoFile) {
  FakeWinePrefix prefix;
  prefix.set(Hive::User, "Software\\Condor3", "InstallDir", RegValue::dword(1));
  RegistryKey key;
  ASSERT_TRUE(key.open(platform::RegistrySnapshot(prefix.host()), RegistryRoot::CurrentUser,
                       "Software\\Condor3"));
  // Runs the same expectations on readText with a length limit and without one.
  for (const bool bounded : {false, true}) {
    SCOPED_TRACE(bounded ? "bounded" : "whole");
    try {
      // The casts discard the results and give both branches of the conditional the same type,
      // void.
      bounded ? static_cast<void>(key.readText("installdir", 100))
              : static_cast<void>(key.readText("installdir"));
      ADD_FAILURE() << "no failure";
    } catch (const text::Error& e) {
      EXPECT_EQ(e.failure().operation, text::Operation::ReadRegistryText);
      // The value was stored as "InstallDir". Lookup ignores case, but the failure must carry the
      // caller's spelling.
      EXPECT_EQ(e.failure().name, "installdir");
      EXPECT_TRUE(e.failure().hostPath.empty());
      EXPECT_EQ(std::string(e.what()), "Registry value \"installdir\" is not text");
    }
  }
}

TEST_F(RealWineRegistry, OtherKindsWithDataThrowNamingTheValue) {
  RegistryKey key;
  ASSERT_TRUE(key.open(platform::RegistrySnapshot(prefix.host()), RegistryRoot::CurrentUser,
                       "\\Software\\Condor3\\Awkward"));
  for (const char* name : {"Binary", "Dword", "DwordHex", "Long", "Multi", "NoneVal", "Qword"}) {
    SCOPED_TRACE(name);
    try {
      key.readText(name);
      // Reached only when readText returned normally. It is not fatal, so the remaining names are
      // still tried.
      ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error& error) {
      EXPECT_EQ(std::string(error.what()),
                "Registry value \"" + std::string(name) + "\" is not text");
    }
  }
  RegistryKey machine;
  ASSERT_TRUE(machine.open(platform::RegistrySnapshot(prefix.host()), RegistryRoot::LocalMachine,
                           "System\\CurrentControlSet\\Enum\\ROOT\\WINE\\WINEBUS"));
  EXPECT_THROW(machine.readText("HardwareId"), std::runtime_error);
  EXPECT_THROW(machine.readText("ConfigFlags"), std::runtime_error);
}

TEST_F(RealWineRegistry, AKeyWithOnlySubkeysOpensAndHasNoValues) {
  RegistryKey key;
  ASSERT_TRUE(key.open(platform::RegistrySnapshot(prefix.host()), RegistryRoot::LocalMachine,
                       "\\SOFTWARE\\Classes\\Cndr3"));
  // The key has no default value, which reads as empty text and is not an error.
  EXPECT_EQ(key.readText(""), "");
  // "Cndr" is only the beginning of the existing name "Cndr3", so this fails if names are matched
  // by prefix instead of as a whole.
  EXPECT_FALSE(key.open(platform::RegistrySnapshot(prefix.host()), RegistryRoot::LocalMachine,
                        "\\SOFTWARE\\Classes\\Cndr"));
}

TEST_F(RealWineRegistry, CloseAndMove) {
  RegistryKey key;
  ASSERT_TRUE(key.open(platform::RegistrySnapshot(prefix.host()), RegistryRoot::CurrentUser,
                       "\\Software\\Condor3"));
  // The open key passes to the new object, and only that object is used from here on.
  RegistryKey moved(std::move(key));
  EXPECT_TRUE(moved.isOpen());
  EXPECT_EQ(moved.readText("LastPlayer"), "Jane_Doe");
  moved.close();
  EXPECT_FALSE(moved.isOpen());
  // Reading after close gives an empty string and does not throw.
  EXPECT_EQ(moved.readText("LastPlayer"), "");
}

TEST(WineRegistry, NoPrefixOrNoFileOpensNoKey) {
  {
    FakeWinePrefix prefix;
    // The value is written before the files are removed, so the failed open can only come from
    // their absence.
    prefix.set(Hive::User, "Software\\Condor3", "InstallDir", "C:\\Condor3");
    prefix.removeRegistryFiles();
    RegistryKey key;
    EXPECT_FALSE(key.open(platform::RegistrySnapshot(prefix.host()), RegistryRoot::CurrentUser,
                          "\\Software\\Condor3"));
  }
  FakeWinePrefix prefix;
  prefix.set(Hive::User, "Software\\Condor3", "InstallDir", "C:\\Condor3");
  RegistryKey key;
  EXPECT_FALSE(key.open(platform::RegistrySnapshot(platform::Host(prefix.prefix() / "nowhere")),
                        RegistryRoot::CurrentUser, "\\Software\\Condor3"));
  // A host with no prefix reads no file at all, not one of the current folder.
  const testing_support::ScopedCurrentPath inPrefix(prefix.prefix());
  // The current folder is now the prefix itself, whose user.reg holds this very key. A lookup
  // relative to the current folder would therefore find it and fail the test.
  EXPECT_FALSE(key.open(platform::RegistrySnapshot(platform::Host()), RegistryRoot::CurrentUser,
                        "\\Software\\Condor3"));
}

TEST(WineRegistry, WithoutWineprefixHomeDotWineIsRead) {
  FakeWinePrefix prefix;
  // The variable must be gone before Host::fromEnvironment runs, so that the .wine folder under
  // the home directory is the one chosen.
  unsetenv("WINEPREFIX");
  std::filesystem::create_directories(prefix.home() / ".wine");
  std::filesystem::copy_file(kFixtures / "user.reg.excerpt", prefix.home() / ".wine" / "user.reg");
  RegistryKey key;
  ASSERT_TRUE(key.open(platform::RegistrySnapshot(platform::Host::fromEnvironment()),
                       RegistryRoot::CurrentUser, "\\Software\\Condor3"));
  EXPECT_EQ(key.readText("LastPlayer"), "Jane_Doe");
}

// The fake prefix writes what the reader reads back, escapes included.
TEST(WineRegistry, FakePrefixValuesRoundTrip) {
  FakeWinePrefix prefix;
  // The breaks in the literal matter: "\x01" directly followed by "7" would be read as the one
  // character 0x17, and "\x80" followed by "a" as an oversized escape. Both places put a hex digit
  // right after a character that may be written as an escape, where a careless writer or reader
  // would merge the two.
  const std::string awkward =
      "C:\\d\xc3\xa9j\xc3\xa0 \"q\" [b] \t\x01"
      "7 \xf0\x9f\x98\x80"
      "a";
  prefix.set(Hive::User, "Software\\Condor3 [x]", "Na\"me", awkward);
  prefix.set(Hive::User, "Software\\Condor3 [x]", "E", RegValue::expand("%HOME%"));
  prefix.set(Hive::User, "Software\\Condor3 [x]", "D", RegValue::dword(7));
  prefix.set(Hive::Machine, "Software\\Wow6432Node\\Condor3", "InstallDir", "C:\\Condor3");
  // Raw text skips the escaping done by set(). The bytes 41,00,00,00 are two little-endian UTF-16
  // units, the letter A and a terminating NUL, so the value reads back as "A" without the NUL.
  prefix.appendUserRaw("[Software\\\\Raw] 1\n\"r\"=hex(1):41,00,00,00\n");
  RegistryKey key;
  ASSERT_TRUE(key.open(platform::RegistrySnapshot(prefix.host()), RegistryRoot::CurrentUser,
                       "\\Software\\Condor3 [x]"));
  EXPECT_EQ(key.readText("na\"me"), awkward);
  EXPECT_EQ(key.readText("E"), "%HOME%");
  EXPECT_THROW(key.readText("D"), std::runtime_error);
  ASSERT_TRUE(key.open(platform::RegistrySnapshot(prefix.host()), RegistryRoot::CurrentUser,
                       "Software\\Raw"));
  EXPECT_EQ(key.readText("r"), "A");
  ASSERT_TRUE(key.open(platform::RegistrySnapshot(prefix.host()), RegistryRoot::LocalMachine,
                       "\\SOFTWARE\\Wow6432Node\\Condor3"));
  EXPECT_EQ(key.readText("InstallDir"), "C:\\Condor3");
}

TEST(WineRegistry, DamagedFileOpensWhatItCan) {
  FakeWinePrefix prefix;
  prefix.set(Hive::User, "Software\\Condor3", "InstallDir", "C:\\Condor3");
  // Adds a value with no closing quote, a line of stray bytes, a sound value, and a key header cut
  // off before its bracket. The s suffix is needed because the stray bytes begin with a NUL, which
  // would end a plain literal there.
  prefix.appendUserRaw("[Software\\\\Bad] 1\n\"a\"=\"no end\n\x00\xff\xfe garbage\n"s +
                       "\"b\"=\"ok\"\n[Software\\\\Cut");
  RegistryKey key;
  ASSERT_TRUE(key.open(platform::RegistrySnapshot(prefix.host()), RegistryRoot::CurrentUser,
                       "\\Software\\Condor3"));
  EXPECT_EQ(key.readText("InstallDir"), "C:\\Condor3");
  ASSERT_TRUE(key.open(platform::RegistrySnapshot(prefix.host()), RegistryRoot::CurrentUser,
                       "\\Software\\Bad"));
  // The unterminated value reads as empty, yet the sound one after the stray bytes is still found,
  // so one bad line must not end the key.
  EXPECT_EQ(key.readText("a"), "");
  EXPECT_EQ(key.readText("b"), "ok");
  // A header without its closing bracket creates no key.
  EXPECT_FALSE(key.open(platform::RegistrySnapshot(prefix.host()), RegistryRoot::CurrentUser,
                        "\\Software\\Cut"));
}

}  // namespace
