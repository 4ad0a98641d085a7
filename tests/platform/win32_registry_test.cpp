// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
// The Win32 registry backend against keys that reg.exe and RegSetValueExW write into the real
// registry (the Wine prefix's, when run under Wine). Every key lives below
// HKCU\Software\ThermalogTest-<process id> (HKLM for the 32-bit view case) and is deleted again.
#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/registry.h"
#include "platform/win32_text.h"
#include "text/failure.h"
#include "win32_test_util.h"

namespace {

using platform::RegistryKey;
using platform::RegistryRoot;
using namespace std::string_literals;

// Runs reg.exe with the arguments given, without a shell (cmd would expand %...% itself).
// Returns its exit code, or -1 when it could not be started.
int runReg(const std::wstring& arguments) {
  // CreateProcessW may write into its command line, so it gets the buffer of a local string and
  // not a literal. With no application name given, it takes reg.exe from this line and searches
  // for it.
  std::wstring commandLine = L"reg.exe " + arguments;
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW,
                      nullptr, nullptr, &startup, &process)) {
    return -1;
  }
  // Without the wait, GetExitCodeProcess would report STILL_ACTIVE (259) for a process still
  // running, and the tests could read keys not yet written.
  WaitForSingleObject(process.hProcess, INFINITE);
  DWORD code = 0;
  GetExitCodeProcess(process.hProcess, &code);
  // CreateProcessW hands over both the thread and the process handle, and each has to be closed by
  // the caller.
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return static_cast<int>(code);
}

// The process id keeps runs going on at the same time out of each other's keys. The same name
// comes back throughout one process, so setup, tests and deletion agree on it.
std::wstring testKeyName() {
  return L"Software\\ThermalogTest-" + std::to_wstring(GetCurrentProcessId());
}

// The keys reg.exe writes are made once for the suite: each reg.exe run costs a process start,
// which under Wine is a good part of a second.
class Win32Registry : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The quotes stay part of the argument because no shell removes them; reg.exe splits the line
    // itself.
    const std::wstring key = L"\"HKCU\\" + testKeyName() + L"\"";
    // The switch /f overwrites without asking. A question from reg.exe would never be answered,
    // and runReg waits without a limit. The switch /ve writes the key's default value, which the
    // tests read under an empty name.
    const std::wstring additions[] = {
        L" /v InstallDir /t REG_SZ /d \"C:\\Condor3\" /f",
        L" /ve /t REG_SZ /d \"C:\\Condor3\\Condor.exe,0\" /f",
        L" /v Personal /t REG_EXPAND_SZ /d \"%USERPROFILE%\\Documents\" /f",
        L" /v Count /t REG_DWORD /d 42 /f",
    };
    for (const auto& addition : additions) {
      // Stops at the first failure and leaves the flag false, so SetUp fails every test with one
      // clear message.
      suiteReady = runReg(L"add " + key + addition) == 0;
      if (!suiteReady) {
        return;
      }
    }
    // With no /t given, reg.exe stores REG_SZ. This also creates the subkey Sub.
    suiteReady = runReg(L"add \"HKCU\\" + testKeyName() + L"\\Sub\" /v Name /d inside /f") == 0;
  }
  static void TearDownTestSuite() {
    // Removes the key with everything below it, including the values and subkeys that single tests
    // add.
    EXPECT_EQ(runReg(L"delete \"HKCU\\" + testKeyName() + L"\" /f"), 0);
  }
  void SetUp() override {
    ASSERT_TRUE(suiteReady) << "reg.exe could not write the test keys";
    // This handle can only set values; reading goes through RegistryKey, the class under test. The
    // flag for the 64-bit view makes both look at the same key.
    ASSERT_EQ(
        RegOpenKeyExW(HKEY_CURRENT_USER, keyName.c_str(), 0, KEY_SET_VALUE | KEY_WOW64_64KEY, &raw),
        ERROR_SUCCESS);
  }
  void TearDown() override {
    // TearDown also runs after a failed ASSERT in SetUp, when the key may not have been opened.
    if (raw != nullptr) {
      RegCloseKey(raw);
    }
  }

  // Static because SetUpTestSuite runs before any fixture object exists, while each test gets a
  // new object.
  static inline bool suiteReady = false;

  // Stores bytes as they are, with no terminator added: what reg.exe cannot write.
  void setRaw(const std::wstring& name, DWORD type, const std::vector<BYTE>& bytes) {
    // An empty vector gives a null pointer and size 0, which stores a value that has a kind but no
    // data.
    ASSERT_EQ(RegSetValueExW(raw, name.c_str(), 0, type, bytes.empty() ? nullptr : bytes.data(),
                             static_cast<DWORD>(bytes.size())),
              ERROR_SUCCESS);
  }
  // Stores the text followed by exactly nulsStored terminators. C:\Condor3 has 10 characters, so
  // with one NUL it takes 11 units of two bytes, 22 bytes in all.
  void setWide(const std::wstring& name, DWORD type, const std::wstring& text, int nulsStored) {
    std::wstring stored = text + std::wstring(static_cast<std::size_t>(nulsStored), L'\0');
    std::vector<BYTE> bytes(stored.size() * sizeof(wchar_t));
    std::memcpy(bytes.data(), stored.data(), bytes.size());
    setRaw(name, type, bytes);
  }

  // Opens a new key for each read. EXPECT is used because ASSERT cannot leave a function that
  // returns a value; if the open fails, the read of the closed key gives empty text and the
  // caller's comparison fails too.
  std::string read(std::string_view path, std::string_view name) {
    RegistryKey key;
    EXPECT_TRUE(
        key.open(platform::RegistrySnapshot(platform::Host()), RegistryRoot::CurrentUser, path))
        << path;
    return key.readText(name);
  }

  const std::wstring keyName = testKeyName();
  // Begins with a backslash, as in \Software\ThermalogTest-1234. Declared after keyName, from
  // which it is made.
  const std::string path = "\\" + platform::win32::wideToUtf8(keyName);
  HKEY raw = nullptr;
};

TEST_F(Win32Registry, ValuesWrittenByRegExe) {
  struct Case {
    const char* name;
    std::string valueName;
    std::string expected;
  };
  // Personal must keep its percent signs, so expanding is left to the caller. A missing value
  // gives empty text and does not throw.
  const Case cases[] = {
      {"text", "InstallDir", "C:\\Condor3"},
      {"name in other letter case", "INSTALLDIR", "C:\\Condor3"},
      {"default value", "", "C:\\Condor3\\Condor.exe,0"},
      {"expandable text comes back unexpanded", "Personal", "%USERPROFILE%\\Documents"},
      {"missing value", "LastPlayer", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(read(path, c.valueName), c.expected);
  }
}

TEST_F(Win32Registry, PathsIgnoreCaseAndALeadingBackslash) {
  std::string upper = path;
  for (char& c : upper) {
    // Changes only a to z, independent of the locale; digits, the hyphen and backslashes stay as
    // they are.
    c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
  }
  EXPECT_EQ(read(upper + "\\SUB", "Name"), "inside");
  // Cuts off the one leading backslash, so the same key is named without it.
  EXPECT_EQ(read(path.substr(1) + "\\Sub", "name"), "inside");
}

TEST_F(Win32Registry, TerminatorsAsStored) {
  struct Case {
    const char* name;
    DWORD type;
    std::wstring text;
    int nulsStored;
    std::string expected;
  };
  // One NUL at the end is dropped if there is one, and nothing more: two stored leave one in the
  // result. The s suffix is needed where a NUL belongs to the text, since a plain literal would
  // end at it when made into a string.
  const Case cases[] = {
      {"text without its NUL", REG_SZ, L"C:\\Condor3", 0, "C:\\Condor3"},
      {"text with one NUL: dropped", REG_SZ, L"C:\\Condor3", 1, "C:\\Condor3"},
      {"text with two NULs: one dropped", REG_SZ, L"C:\\Condor3", 2, "C:\\Condor3\0"s},
      {"empty text with its NUL", REG_SZ, L"", 1, ""},
      {"expandable text without its NUL", REG_EXPAND_SZ, L"%HOMEDRIVE%", 0, "%HOMEDRIVE%"},
      {"expandable text with one NUL", REG_EXPAND_SZ, L"%HOMEDRIVE%", 1, "%HOMEDRIVE%"},
      {"a NUL inside the text stays", REG_SZ, L"a\0b"s, 1, "a\0b"s},
      {"letters beyond Latin-1 come back as UTF-8", REG_SZ, L"Caf\u00e9 \u4e2d \U0001F600", 1,
       "Caf\xc3\xa9 \xe4\xb8\xad \xf0\x9f\x98\x80"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The same value is overwritten in each pass, its kind included, so no case sees the data of
    // the one before.
    setWide(L"Stored", c.type, c.text, c.nulsStored);
    EXPECT_EQ(read(path, "Stored"), c.expected);
  }
}

TEST_F(Win32Registry, ValuesWithoutDataAreEmptyWhateverTheirKind) {
  // The casts give the list one element type, which the loop needs to deduce it.
  for (const DWORD type : {static_cast<DWORD>(REG_SZ), static_cast<DWORD>(REG_EXPAND_SZ),
                           static_cast<DWORD>(REG_DWORD), static_cast<DWORD>(REG_BINARY),
                           static_cast<DWORD>(REG_NONE)}) {
    SCOPED_TRACE(type);
    // The kinds that are rejected when they hold data must be accepted here, so the check for no
    // data has to come before the check of the kind.
    setRaw(L"Empty", type, {});
    EXPECT_EQ(read(path, "Empty"), "");
  }
}

TEST_F(Win32Registry, OtherKindsWithDataThrowNamingTheValue) {
  setRaw(L"Binary", REG_BINARY, {1, 2, 3});
  // In UTF-16 these bytes are the letter a, its NUL and the NUL that ends the list: a well-formed
  // list of one text, refused for its kind and not for its content.
  setRaw(L"Multi", REG_MULTI_SZ, {'a', 0, 0, 0, 0, 0});
  RegistryKey key;
  ASSERT_TRUE(
      key.open(platform::RegistrySnapshot(platform::Host()), RegistryRoot::CurrentUser, path));
  for (const char* name : {"Count", "Binary", "Multi"}) {
    SCOPED_TRACE(name);
    try {
      key.readText(name);
      // Reached only if readText returns normally; without it a missing exception would pass
      // unnoticed.
      ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error& error) {
      EXPECT_EQ(std::string(error.what()),
                "Registry value \"" + std::string(name) + "\" is not text");
    }
  }
}

TEST_F(Win32Registry, AValueOfAnotherKindFailsWithItsName) {
  RegistryKey key;
  ASSERT_TRUE(
      key.open(platform::RegistrySnapshot{platform::Host()}, RegistryRoot::CurrentUser, path));
  try {
    key.readText("count");
    ADD_FAILURE() << "no failure";
  } catch (const text::Error& e) {
    // Count is caught here as text::Error and in the test above as std::runtime_error, so what
    // readText throws has to match both.
    EXPECT_EQ(e.failure().operation, text::Operation::ReadRegistryText);
    // The value is stored as Count; the failure carries the spelling the caller asked for.
    EXPECT_EQ(e.failure().name, "count");
    EXPECT_TRUE(e.failure().hostPath.empty());
  }
}

TEST_F(Win32Registry, NonAsciiKeyAndValueNames) {
  // These names reach reg.exe as UTF-16 and are read back below through UTF-8 texts. The subkey
  // goes with the suite's key at the end.
  const std::wstring sub = L"\\Caf\u00e9 \u4e2d \U0001F600";
  ASSERT_EQ(
      runReg(L"add \"HKCU\\" + keyName + sub + L"\" /v \"Nom \u00e9\" /t REG_SZ /d \"\u4e2d\" /f"),
      0);
  EXPECT_EQ(read(path + "\\Caf\xc3\xa9 \xe4\xb8\xad \xf0\x9f\x98\x80", "Nom \xc3\xa9"),
            "\xe4\xb8\xad");
}

TEST_F(Win32Registry, MissingKeysDoNotOpenAndAClosedKeyReadsNothing) {
  RegistryKey key;
  EXPECT_FALSE(key.open(platform::RegistrySnapshot(platform::Host()), RegistryRoot::CurrentUser,
                        path + "\\Missing"));
  EXPECT_FALSE(key.isOpen());
  // A key that is not open answers with empty text and does not throw.
  EXPECT_EQ(key.readText("InstallDir"), "");
  ASSERT_TRUE(
      key.open(platform::RegistrySnapshot(platform::Host()), RegistryRoot::CurrentUser, path));
  EXPECT_FALSE(key.open(platform::RegistrySnapshot(platform::Host()), RegistryRoot::LocalMachine,
                        path));  // the old key is closed first
  // If the failed open had kept the earlier key, this would still read C:\Condor3 from the current
  // user's key.
  EXPECT_EQ(key.readText("InstallDir"), "");
  ASSERT_TRUE(
      key.open(platform::RegistrySnapshot(platform::Host()), RegistryRoot::CurrentUser, path));
  // The open key passes to the new object, which can read at once without opening it again.
  RegistryKey moved = std::move(key);
  EXPECT_EQ(moved.readText("InstallDir"), "C:\\Condor3");
  moved.close();
  EXPECT_FALSE(moved.isOpen());
  EXPECT_EQ(moved.readText("InstallDir"), "");
}

// The program is 64-bit and reads the 64-bit view; the machine-wide key of 32-bit programs is
// reached only through its explicit Wow6432Node path.
TEST(Win32RegistryView, ThirtyTwoBitKeysOnlyThroughWow6432Node) {
  const std::wstring key = L"\"HKLM\\" + testKeyName() + L"\"";
  // With /reg:32, HKLM\Software is redirected to HKLM\Software\Wow6432Node. The first write also
  // tells whether the account may write there; if not, the test is skipped with nothing to delete.
  if (runReg(L"add " + key + L" /v InstallDir /d \"C:\\Condor3\" /reg:32 /f") != 0) {
    GTEST_SKIP() << "cannot write below HKLM (not an administrator)";
  }
  // The prefix is 9 characters with its backslash, so what remains is ThermalogTest- and the
  // process id.
  const std::string name = platform::win32::wideToUtf8(testKeyName().substr(9));  // "Software\\"
  RegistryKey wow;
  EXPECT_TRUE(wow.open(platform::RegistrySnapshot(platform::Host()), RegistryRoot::LocalMachine,
                       "\\SOFTWARE\\Wow6432Node\\" + name));
  EXPECT_EQ(wow.readText("InstallDir"), "C:\\Condor3");
  RegistryKey native;
  // The same name without Wow6432Node must be missing; a reader using the 32-bit view would find
  // it. Being an EXPECT, a failure still lets the deletion below run.
  EXPECT_FALSE(native.open(platform::RegistrySnapshot(platform::Host()), RegistryRoot::LocalMachine,
                           "\\SOFTWARE\\" + name));
  EXPECT_EQ(runReg(L"delete " + key + L" /reg:32 /f"), 0);
}

}  // namespace
