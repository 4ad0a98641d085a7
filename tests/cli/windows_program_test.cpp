// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
// thermalog.exe as a script or a prompt starts it, under Wine: its output through a pipe, its exit
// statuses, names beyond ASCII, and the race folder found through the registry the test writes.
#include <gtest/gtest.h>
#include <windows.h>
// after windows.h, which it needs
#include <shellapi.h>

#include <filesystem>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "platform/win32_text.h"
#include "support/temp_dir.h"
#include "win32/standard_streams.h"

namespace {

namespace fs = std::filesystem;
using platform::win32::utf8ToWide;
using platform::win32::wideToUtf8;

// What one run leaves behind: the exit status and the bytes of the two streams, kept apart. When
// the program cannot be started the members keep these initial values, so it is the expectation
// inside runProgram, not a status of 0, that tells the two outcomes apart.
struct Ran {
  DWORD status = 0;
  std::string out;
  std::string err;
};

// One argument as CommandLineToArgvW splits it back: quoted, with quotes and the backslashes
// before them escaped.
std::wstring quoted(const std::wstring& argument) {
  std::wstring result = L"\"";
  // Backslashes are counted rather than written, because what they mean depends on the character
  // after them: only a run that ends at a quote has to be doubled.
  std::size_t backslashes = 0;
  for (const wchar_t c : argument) {
    if (c == L'\\') {
      ++backslashes;
      continue;
    }
    // For a\"b the one backslash becomes 1 * 2 + 1 = 3 in front of the quote: two that read back
    // as one, and one that escapes the quote. In C:\wine the backslash stands before a letter and
    // stays single.
    result.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
    backslashes = 0;
    result += c;
  }
  result.append(backslashes * 2, L'\\');
  return result + L"\"";
}

std::wstring programPath() {
  std::wstring path = utf8ToWide(THERMALOG_EXE);
  if (!path.empty() && path[0] == L'/')
    path = L"Z:" + path;  // Wine's Z: is the host's root
  for (wchar_t& c : path)
    c = c == L'/' ? L'\\' : c;
  return path;
}

// Moves what the pipe holds now into `bytes`, without waiting for more.
void drain(HANDLE pipe, std::string& bytes) {
  DWORD available = 0;
  // Peeking with no buffer only asks how many bytes wait. ReadFile on an empty pipe would block
  // for as long as someone holds the write end, so it is called only when there is something to
  // read, and for no more than that.
  while (PeekNamedPipe(pipe, nullptr, 0, nullptr, &available, nullptr) != 0 && available > 0) {
    std::string block(available, '\0');
    DWORD got = 0;
    if (ReadFile(pipe, block.data(), available, &got, nullptr) == 0 || got == 0)
      return;
    // Only the bytes really read are kept; the block was sized by the earlier peek.
    bytes.append(block, 0, got);
  }
}

// Starts the program with its standard handles on pipes, as a script or PowerShell does.
Ran runProgram(const std::vector<std::string>& arguments) {
  // CreateProcessW gets no separate program name below, so it takes the first word of this line.
  // The quotes keep a path with blanks one word.
  std::wstring commandLine = quoted(programPath());
  for (const std::string& argument : arguments)
    commandLine += L" " + quoted(utf8ToWide(argument));
  // The TRUE makes both ends of each pipe inheritable; the read ends are taken out again below, so
  // that the child receives the write ends only.
  SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
  HANDLE outRead = nullptr, outWrite = nullptr, errRead = nullptr, errWrite = nullptr;
  EXPECT_TRUE(CreatePipe(&outRead, &outWrite, &inherit, 0));
  EXPECT_TRUE(CreatePipe(&errRead, &errWrite, &inherit, 0));
  SetHandleInformation(outRead, HANDLE_FLAG_INHERIT, 0);
  SetHandleInformation(errRead, HANDLE_FLAG_INHERIT, 0);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = INVALID_HANDLE_VALUE;
  startup.hStdOutput = outWrite;
  startup.hStdError = errWrite;
  PROCESS_INFORMATION process{};
  // The call may write into the command line, hence the modifiable buffer. The TRUE lets the
  // inheritable handles pass to the child; without it the standard handles set above would mean
  // nothing there.
  const BOOL started = CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE, 0,
                                      nullptr, nullptr, &startup, &process);
  // The child has its own copies by now. These are closed whether or not it started, so that the
  // test does not keep its own pipes open for writing.
  CloseHandle(outWrite);
  CloseHandle(errWrite);
  Ran ran;
  EXPECT_TRUE(started) << "cannot start " << THERMALOG_EXE;
  if (started) {
    // Read until the program ends, not until the pipes close: the first windowed program of a
    // Wine session starts the desktop's process, which keeps the handles it was given.
    for (bool ended = false; !ended;) {
      // The end is noted before the pipes are drained, so the last pass still collects what was
      // written just before the exit. Draining every 20 ms also keeps a program with more output
      // than a pipe holds from blocking in its write and never ending.
      ended = WaitForSingleObject(process.hProcess, 20) == WAIT_OBJECT_0;
      drain(outRead, ran.out);
      drain(errRead, ran.err);
    }
    // Asked for only after the wait has succeeded; a process still running would report
    // STILL_ACTIVE instead of its status.
    GetExitCodeProcess(process.hProcess, &ran.status);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
  }
  CloseHandle(outRead);
  CloseHandle(errRead);
  return ran;
}

// Wine's ntdll exports this function and the one of Windows does not. The library is loaded in
// every process, so its handle can be had without loading it.
bool underWine() {
  return GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
}

// Both streams are compared whole, so a message on the wrong stream or a changed line end fails.
// Success is status 0 with nothing on the error stream; a usage error is status 2 with nothing on
// the output.
TEST(WindowsProgram, HelpVersionAndUsageErrorsThroughAPipe) {
  struct Case {
    const char* name;
    std::vector<std::string> arguments;
    DWORD status;
    std::string out;
    std::string err;
  };
  // The tail shared by the refused options; each case puts the option's name before it. For
  // --prefix=C:\wine the name stands there without its value.
  const std::string refusal =
      " is for Wine; on Windows the simulator's registry is the system's own\n" + cli::usageHint();
  const Case cases[] = {
      {"help", {"--help"}, 0, cli::usageText(), ""},
      {"version", {"-V"}, 0, cli::versionText(), ""},
      {"unknown option",
       {"--bogus"},
       2,
       "",
       "thermalog: unknown option --bogus\n" + cli::usageHint()},
      {"prefix", {"--prefix", "C:\\wine"}, 2, "", "thermalog: --prefix" + refusal},
      {"prefix with a listing",
       {"--list-races", "--prefix=C:\\wine"},
       2,
       "",
       "thermalog: --prefix" + refusal},
      {"list prefixes", {"--list-prefixes"}, 2, "", "thermalog: --list-prefixes" + refusal},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Ran ran = runProgram(c.arguments);
    EXPECT_EQ(ran.status, c.status);
    EXPECT_EQ(ran.out, c.out);
    EXPECT_EQ(ran.err, c.err);
  }
}

// The simulator's keys written into the test's prefix, removed at the end. Only under Wine: on a
// pilot's own Windows the keys and the Documents folder are the pilot's.
class InstalledSimulator : public testing::Test {
 protected:
  // Whatever is found to exist already ends the set-up before anything is written. Each flag is
  // set only for something made here, as TearDown deletes by the flags.
  void SetUp() override {
    if (!underWine())
      GTEST_SKIP() << "writes the simulator's registry keys: run under Wine only";
    HKEY existing = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, L"Software\\Condor3", 0, KEY_READ, &existing) ==
        ERROR_SUCCESS) {
      RegCloseKey(existing);
      GTEST_SKIP() << "this prefix has a simulator of its own";
    }
    wchar_t documents[MAX_PATH] = {};
    HKEY folders = nullptr;
    // Counted in bytes, not characters, and replaced by the call with the length of the value.
    DWORD size = sizeof documents;
    ASSERT_EQ(
        RegOpenKeyExW(HKEY_CURRENT_USER,
                      L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders", 0,
                      KEY_READ, &folders),
        ERROR_SUCCESS);
    ASSERT_EQ(RegQueryValueExW(folders, L"Personal", nullptr, nullptr,
                               reinterpret_cast<BYTE*>(documents), &size),
              ERROR_SUCCESS);
    RegCloseKey(folders);
    user_ = fs::path(documents) / "Condor3";
    ASSERT_FALSE(fs::exists(user_)) << "this prefix has a Condor3 folder of its own";
    // Set before the first folder is made, so that a creation that fails halfway is still removed.
    madeUser_ = true;
    fs::create_directories(user_ / "RaceResults");
    fs::create_directories(user_ / "FlightPlans");
    // The landscape that the copied flight plan names; with this folder there, --show is expected
    // to call it installed.
    fs::create_directories(install_.path() / "Landscapes" / "Slovenia3");
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, L"Software\\Condor3", 0, nullptr, 0, KEY_WRITE,
                              nullptr, &key, nullptr),
              ERROR_SUCCESS);
    // Set only once the key exists: a failed creation ends the set-up above this line.
    madeKey_ = true;
    const std::wstring installDir = install_.path().wstring();
    // The size is in bytes and includes the closing zero: a folder of 10 characters is stored as
    // (10 + 1) * 2 = 22 bytes.
    RegSetValueExW(key, L"InstallDir", 0, REG_SZ, reinterpret_cast<const BYTE*>(installDir.c_str()),
                   static_cast<DWORD>((installDir.size() + 1) * sizeof(wchar_t)));
    RegCloseKey(key);
  }
  // GoogleTest calls this after a skipped or failed SetUp too, so without the flags it would
  // delete a key or folder that was there before the test.
  void TearDown() override {
    if (madeKey_)
      RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\Condor3");
    // With an error code the removal does not throw, so a folder that cannot be deleted does not
    // fail the test.
    std::error_code ignored;
    if (madeUser_)
      fs::remove_all(user_, ignored);
  }
  // A real flight plan saved under `name` (UTF-8) in the race folder.
  void saveRace(const std::string& name) {
    // The name is converted first, since a path made from narrow text is read in the system's code
    // page on Windows and not as UTF-8. An existing file of that name makes the copy throw.
    fs::copy_file(fs::path(THERMALOG_TEST_FIXTURES) / "fpl" / "race_Slovenia3_6tp.fpl",
                  user_ / "RaceResults" / utf8ToWide(name));
  }

  testing_support::TempDir install_;
  fs::path user_;
  bool madeKey_ = false;
  bool madeUser_ = false;
};

// The name holds an A with ring, an en dash and an e with diaeresis. It has to survive the command
// line as UTF-16, the file system, and the output as UTF-8, in each of the three commands.
TEST_F(InstalledSimulator, ListsShowsAndCopiesARaceNamedBeyondAscii) {
  const std::string name = "Race 157438007 on 2026.06.10 \xC3\x85lesund \xE2\x80\x93 Zo\xC3\xAB";
  saveRace(name + ".fpl");

  const Ran listing = runProgram({"--list-races"});
  EXPECT_EQ(listing.status, 0u) << listing.err;
  EXPECT_NE(listing.out.find(name + ".fpl"), std::string::npos) << listing.out;

  const Ran shown = runProgram({"--show", name});
  EXPECT_EQ(shown.status, 0u) << shown.err;
  // Searching backwards from position 0 can match only at the start, so this checks the first
  // line.
  EXPECT_EQ(shown.out.rfind("Race: " + name + ".fpl\n", 0), 0u) << shown.out;
  EXPECT_NE(shown.out.find("Landscape: Slovenia3 (installed)"), std::string::npos) << shown.out;

  const Ran copied = runProgram({"--copy", name, "--to", "flightplans"});
  EXPECT_EQ(copied.status, 0u) << copied.err;
  const fs::path copy = user_ / "FlightPlans" / utf8ToWide(name + ".fpl");
  EXPECT_TRUE(fs::is_regular_file(copy)) << copied.out;
  EXPECT_EQ(testing_support::readAll(copy),
            testing_support::readAll(user_ / "RaceResults" / utf8ToWide(name + ".fpl")));
  EXPECT_NE(copied.out.find(wideToUtf8(copy.wstring())), std::string::npos) << copied.out;

  // One digit away from the race saved above, so nothing matches. The status is 1, apart from the
  // 2 of a usage error, and the output stays empty for a script that reads it.
  const Ran missing = runProgram({"--show", "157438008"});
  EXPECT_EQ(missing.status, 1u);
  EXPECT_EQ(missing.out, "");
  EXPECT_NE(missing.err.find("no race \"157438008\""), std::string::npos) << missing.err;
}

// Explorer's properties and the installed programs read these: the project's version and the
// program's icon.
TEST(WindowsProgram, CarriesTheProjectsVersionAndAnIcon) {
  const std::wstring path = programPath();
  const DWORD size = GetFileVersionInfoSizeW(path.c_str(), nullptr);
  ASSERT_GT(size, 0u);
  std::vector<char> info(size);
  ASSERT_TRUE(GetFileVersionInfoW(path.c_str(), 0, size, info.data()));
  // VerQueryValueW points this into the info buffer: there is nothing to free, and it is valid
  // only as long as that buffer.
  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT length = 0;
  ASSERT_TRUE(VerQueryValueW(info.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
  // Each 32-bit field packs two numbers. 0x00010002 in the first and 0x00030000 in the second give
  // "1.2.3"; the fourth number, in the low half of the second, is not compared.
  const std::string version = std::to_string(HIWORD(fixed->dwFileVersionMS)) + "." +
                              std::to_string(LOWORD(fixed->dwFileVersionMS)) + "." +
                              std::to_string(HIWORD(fixed->dwFileVersionLS));
  EXPECT_EQ(version, THERMALOG_PROJECT_VERSION);
  wchar_t* text = nullptr;
  // The version as text is stored apart from the numbers above, in a string table, so the two
  // could differ; both are held against the project's version.
  ASSERT_TRUE(VerQueryValueW(info.data(), L"\\StringFileInfo\\040904B0\\ProductVersion",
                             reinterpret_cast<void**>(&text), &length));
  EXPECT_EQ(wideToUtf8(text), THERMALOG_PROJECT_VERSION);
  // With index -1 and no arrays the call only counts the icons, so there are no handles to
  // destroy.
  EXPECT_GE(ExtractIconExW(path.c_str(), -1, nullptr, nullptr, 0), 1u);
}

// The result is how many leading bytes can be passed on now. Of the three bytes of "Zo\xC3" two
// are whole, and the third waits for its second half. A stray continuation byte counts as whole,
// since no later byte could complete it.
TEST(WholeCharacters, ASequenceCutAtTheEndWaitsForTheNextBlock) {
  struct Case {
    const char* name;
    std::string bytes;
    std::size_t whole;
  };
  const Case cases[] = {
      {"ascii", "abc", 3},
      {"empty", "", 0},
      {"two bytes whole", "Zo\xC3\xAB", 4},
      {"two bytes cut", "Zo\xC3", 2},
      {"three bytes cut after one", "a\xE2", 1},
      {"three bytes cut after two", "a\xE2\x80", 1},
      {"three bytes whole", "a\xE2\x80\x93", 4},
      {"four bytes cut after three", "a\xF0\x9F\x98", 1},
      {"four bytes whole", "a\xF0\x9F\x98\x80", 5},
      {"a stray continuation byte", "a\x80", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(win32::wholeCharacters(c.bytes), c.whole);
  }
}

}  // namespace
