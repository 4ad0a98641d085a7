// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
// Files too large to read, and files that never end, met by every reader of the core: the text
// readers (flight plans, results files, pilot.ini) and the Wine registry reader with the
// environment lookup built on it. Also files under the cap made of nothing but short lines or
// section headers, which must cost a few times their size, not tens of bytes a line.

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>

#include "platform/environment.h"
#include "platform/registry.h"
#include "races/race_list.h"
#include "races/task_details.h"
#include "support/temp_dir.h"
#include "support/wine_prefix.h"
#include "text/ini_lookup.h"
#include "text/text_file.h"

namespace {

namespace fs = std::filesystem;
using testing_support::FakeWinePrefix;

// A file that claims size 0 and holds 8 bytes for every page of the address space.
const fs::path kEndless = "/proc/self/pagemap";

enum Outcome {
  kAsExpected = 0,
  kOtherOutcome = 1,
  kOtherError = 2,
  kOutOfMemory = 3,
  kNoLimit = 4
};

constexpr std::size_t kMiB = std::size_t{1} << 20;
// The caps of the text files and of the registry files, written out like the bounds below.
constexpr std::size_t kTextCapMiB = 32;
constexpr std::size_t kRegistryCapMiB = 256;

// Runs `check` in a child process whose address space is limited to `bound` bytes, so a reader
// that reads on past its cap runs out of memory there (reported as such) instead of taking the
// machine's.
int runBounded(std::size_t bound, const std::function<bool()>& check) {
  std::fflush(nullptr);
  const pid_t child = ::fork();
  if (child < 0) {
    return -1;
  }
  if (child == 0) {
    const rlimit limit{bound, bound};
    if (::setrlimit(RLIMIT_AS, &limit) != 0) {
      ::_exit(kNoLimit);
    }
    std::set_new_handler([] { ::_exit(kOutOfMemory); });
    try {
      ::_exit(check() ? kAsExpected : kOtherOutcome);
    } catch (const std::exception& error) {
      std::fprintf(stderr, "%s\n", error.what());
      ::_exit(kOtherError);
    } catch (...) {
      ::_exit(kOtherError);
    }
  }
  int status = 0;
  if (::waitpid(child, &status, 0) != child) {
    return -1;
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

std::string tooLargeText(const char* what, const fs::path& file) {
  return std::string(what) + " \"" + file.string() + "\": file too large (more than 32 MiB)";
}

// True when `read` throws a std::runtime_error with exactly `expected` as its text.
bool throwsText(const std::function<void()>& read, const std::string& expected) {
  try {
    read();
    std::fprintf(stderr, "no error\n");
    return false;
  } catch (const std::runtime_error& error) {
    if (error.what() != expected) {
      std::fprintf(stderr, "%s\n", error.what());
      return false;
    }
    return true;
  }
}

// Reads the file the case points at and tells whether the reader treated it as unreadable.
struct ReaderCase {
  const char* name;
  std::size_t capMiB;
  const char* content;  // what the file holds before it is made larger than the cap
  std::function<bool(const fs::path& file)> refuses;
};

class EndlessFiles : public testing::Test {
 protected:
  void SetUp() override {
#if defined(__SANITIZE_ADDRESS__)
    // AddressSanitizer reserves terabytes of address space for its shadow memory and cannot run
    // under the limit these checks set; the build without sanitizers runs them.
    GTEST_SKIP() << "address space cannot be limited under AddressSanitizer";
#endif
  }

  // Where a case's file lives: a plan or results file anywhere, the registry at its one place.
  fs::path fileFor(const ReaderCase& c) const {
    return c.capMiB == kRegistryCapMiB ? prefix.prefix() / "user.reg"
                                       : prefix.prefix() / "drive_c" / "race.fpl";
  }

  // Three times the cap, plus room for the test program itself. Written out rather than taken
  // from the readers' constants, so that a reader without a cap cannot raise its own bound.
  static std::size_t boundFor(std::size_t capMiB) {
    return (3 * capMiB + 256) * kMiB;
  }

  FakeWinePrefix prefix;
  // The environment lookup's case reads HOMEDRIVE from the registry alone.
  testing_support::ScopedVariable homeDrive_{"HOMEDRIVE", std::nullopt};
  const ReaderCase cases_[4] = {
      {"readTextLines", kTextCapMiB, "[Task]\r\nLandscape=AA3\r\n",
       [](const fs::path& file) {
         return throwsText([&] { text::readTextLines(file); }, tooLargeText("Cannot read", file));
       }},
      {"IniLookup", kTextCapMiB, "[Task]\r\nLandscape=AA3\r\n",
       [](const fs::path& file) {
         return throwsText([&] { text::IniLookup lookup(file); },
                           tooLargeText("Cannot open", file));
       }},
      {"registry key", kRegistryCapMiB,
       "WINE REGISTRY Version 2\n\n[Software\\\\Condor3] 1797345785\n\"InstallDir\"=\"C:\\\\C3\"\n",
       [this](const fs::path&) {
         platform::RegistryKey key;
         return !key.open(platform::RegistrySnapshot(prefix.host()),
                          platform::RegistryRoot::CurrentUser, "Software\\Condor3");
       }},
      {"environment lookup", kRegistryCapMiB,
       "WINE REGISTRY Version 2\n\n[Volatile Environment] 1797345785\n\"HOMEDRIVE\"=\"C:\"\n",
       [this](const fs::path&) {
         return platform::environmentVariable("HOMEDRIVE",
                                              platform::RegistrySnapshot(prefix.host()))
             .empty();
       }},
  };
};

TEST_F(EndlessFiles, AFileOneByteOverTheCapIsNotRead) {
  for (const auto& c : cases_) {
    SCOPED_TRACE(c.name);
    const fs::path file = fileFor(c);
    fs::create_directories(file.parent_path());
    fs::remove(file);
    {
      std::FILE* out = std::fopen(file.c_str(), "wb");
      ASSERT_NE(out, nullptr);
      std::fputs(c.content, out);
      std::fclose(out);
    }
    // Sparse: the file claims the size without a byte of it written.
    fs::resize_file(file, c.capMiB * kMiB + 1);
    EXPECT_EQ(runBounded(boundFor(c.capMiB), [&] { return c.refuses(file); }), kAsExpected);
  }
}

TEST_F(EndlessFiles, ALinkToAFileThatNeverEndsStopsAtTheCap) {
  std::error_code error;
  if (!fs::exists(kEndless, error))
    GTEST_SKIP() << kEndless << " does not exist here: no file that never ends to link to";
  for (const auto& c : cases_) {
    SCOPED_TRACE(c.name);
    const fs::path file = fileFor(c);
    fs::remove(file);
    fs::create_symlink(kEndless, file);
    EXPECT_EQ(runBounded(boundFor(c.capMiB), [&] { return c.refuses(file); }), kAsExpected);
  }
}

TEST_F(EndlessFiles, AFileOfMillionsOfLinesOrHeadersTakesAFewTimesItsSize) {
  // Each file as large as the cap allows, written for real: the cost is in its lines.
  const auto written = [&](const char* name, const std::string& head, const std::string& line) {
    const fs::path file = prefix.prefix() / name;
    std::ofstream out(file, std::ios::binary);
    out << head;
    std::string block;
    while (block.size() < kMiB) {
      block += line;
    }
    for (std::size_t size = head.size(); size + block.size() <= kTextCapMiB * kMiB;
         size += block.size()) {
      out << block;
    }
    return file;
  };
  struct LinesCase {
    const char* name;
    fs::path file;
    std::function<bool(const fs::path& file)> reads;
  };
  const LinesCase cases[] = {
      {"results file of line breaks, as the results table reads it",
       written("breaks.csv", "", "\n"),
       [](const fs::path& file) {
         text::TextLines lines(text::readFileBytes(file));
         std::string_view line;
         return lines.count() > 30'000'000 && lines.next(line) && line.empty();
       }},
      {"flight plan of empty section headers, as the race list reads it",
       written("headers.fpl", "", "[]\n"),
       [](const fs::path& file) {
         return races::readRaceSummary(text::IniLookup(file)).landscape == "---";
       }},
      {"flight plan of headers of one name", written("named.fpl", "", "[Task]\n"),
       [](const fs::path& file) {
         return races::readRaceSummary(text::IniLookup(file)).landscape == "---";
       }},
      {"task of short keys, as a click reads it",
       written("keys.fpl", "[Task]\r\nCount=1002\r\n", "a=\n"),
       [](const fs::path& file) {
         return races::taskPointNames(text::IniLookup(file)).size() == 1002;
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(runBounded(boundFor(kTextCapMiB), [&] { return c.reads(c.file); }), kAsExpected);
    fs::remove(c.file);
  }
}

}  // namespace
