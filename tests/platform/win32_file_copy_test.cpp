// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
// The Win32 flight plan copy with other handles holding the files, as the simulator or an editor
// may hold them.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_copy.h"
#include "platform/paths.h"
#include "support/temp_dir.h"
#include "win32_test_util.h"

namespace {

namespace fs = std::filesystem;
using testing_support::readAll;
using testing_support::win32::attributesOf;
using testing_support::win32::HeldOpen;
using testing_support::win32::utf8;

// The copy as the window makes it: both ends are host paths, here mapped from the Windows-form
// texts a pilot's files hold; an empty text is no path at all.
bool copyFile(std::string_view source, std::string_view destination) {
  // Empty text is turned into an empty path here and does not reach toHostPath, so the failure
  // cases below hand copyHostFile a path with nothing in it.
  const auto host = [](std::string_view text) {
    return text.empty() ? std::filesystem::path() : platform::toHostPath(platform::Host(), text);
  };
  return platform::copyHostFile(host(source), host(destination));
}

// More than one block of 4096 bytes, and not a multiple of it.
std::string bigContent() {
  // 70000 bytes are 17 blocks of 4096 and 368 more. The pattern repeats after 251 bytes, which
  // does not divide 4096, so neighbouring blocks differ and a block left out or written twice
  // shows in the comparison. The values run from 0 to 250 and so include NUL, line ends and bytes
  // above 127, which a copy in text mode could change.
  std::string bytes;
  for (int i = 0; i < 70000; ++i) {
    bytes += static_cast<char>(i * 31 % 251);
  }
  return bytes;
}

// Lists what lies directly in the folder, sorted because directory_iterator promises no order. The
// tests compare the whole list, so a helper file left beside the destination fails them as surely
// as a missing one.
std::vector<std::string> namesIn(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    names.push_back(utf8(entry.path().filename()));
  }
  std::sort(names.begin(), names.end());
  return names;
}

// Starts with a source file and an empty pilot folder. The destination does not exist until a test
// writes it, so a failed copy can be checked by finding the folder still empty.
class Win32FileCopy : public testing::Test {
 protected:
  Win32FileCopy() {
    sourcePath = dir.write("RaceResults\\Race 1.fpl", bigContent());
    pilotFolder = dir.makeDir("Pilots\\Kestrel_Anna");
  }
  // Runs before the member dir is destroyed, so the read-only bit some tests set is gone when the
  // folder is removed. The results are ignored because the destination often does not exist.
  ~Win32FileCopy() override {
    SetFileAttributesW(destinationPath.c_str(), FILE_ATTRIBUTE_NORMAL);
    SetFileAttributesW(sourcePath.c_str(), FILE_ATTRIBUTE_NORMAL);
  }

  // Must stay the first member: the initialisers of destinationPath and source below call
  // dir.path(), and members are initialised in the order they are declared.
  testing_support::TempDir dir;
  fs::path sourcePath;
  fs::path pilotFolder;
  const fs::path destinationPath = dir.path() / "Pilots\\Kestrel_Anna\\Flightplan.fpl";
  const std::string source = utf8(dir.path()) + "\\RaceResults\\Race 1.fpl";
  const std::string destination = utf8(destinationPath);
};

// The source is made read-only and two days old, two properties that a plain CopyFileW would carry
// over to the copy. The checks require that neither arrives.
TEST_F(Win32FileCopy, CopiesEveryByteWithTheTimeOfTheCopy) {
  ASSERT_TRUE(SetFileAttributesW(sourcePath.c_str(), FILE_ATTRIBUTE_READONLY));
  fs::last_write_time(sourcePath, fs::file_time_type::clock::now() - std::chrono::hours(48));
  // Five seconds of slack absorb differences between the clock and the file system's times, and
  // still lie far from the 48 hours that an inherited time would show.
  const auto before = fs::file_time_type::clock::now() - std::chrono::seconds(5);
  ASSERT_TRUE(copyFile(source, destination));
  EXPECT_EQ(readAll(destinationPath), bigContent());
  EXPECT_GT(fs::last_write_time(destinationPath), before);
  EXPECT_EQ(attributesOf(destinationPath) & FILE_ATTRIBUTE_READONLY, 0u);
  EXPECT_EQ(namesIn(pilotFolder), std::vector<std::string>{"Flightplan.fpl"});
}

TEST_F(Win32FileCopy, ReplacesAnExistingDestination) {
  // Longer than the 70000 bytes of the source: overwriting in place without cutting the file would
  // leave 30000 letters at its end.
  dir.write("Pilots\\Kestrel_Anna\\Flightplan.fpl", std::string(100000, 'o'));
  ASSERT_TRUE(copyFile(source, destination));
  EXPECT_EQ(readAll(destinationPath), bigContent());
  EXPECT_EQ(namesIn(pilotFolder), std::vector<std::string>{"Flightplan.fpl"});
}

TEST_F(Win32FileCopy, AReaderThatLetsOthersReadDoesNotStopIt) {
  // Windows checks sharing both ways. This handle lets others read, and its own read access fits
  // the read sharing with which the copy opens the source, so both can be open together.
  const HeldOpen reader(sourcePath, GENERIC_READ, FILE_SHARE_READ);
  ASSERT_TRUE(reader.valid());
  EXPECT_TRUE(copyFile(source, destination));
  EXPECT_EQ(readAll(destinationPath), bigContent());
}

// The source is opened for reading with others allowed to read only: a handle that may write
// it, or that shares nothing, keeps every one of the three attempts out (10 ms apart).
TEST_F(Win32FileCopy, ASourceHeldBySomeoneElseFailsAfterThreeAttempts) {
  struct Case {
    const char* name;
    DWORD access;
    DWORD share;
  };
  // The two writers are refused because the copy does not share writing, whatever they allow
  // themselves. The last holder only reads, but its share mode of 0 refuses the copy's read
  // access.
  const Case cases[] = {
      {"writer sharing everything", GENERIC_WRITE,
       FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE},
      {"writer letting others read", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ},
      {"reader sharing nothing", GENERIC_READ, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Closed at the end of each pass; a holder left open would stop the next case from opening its
    // own handle.
    const HeldOpen holder(sourcePath, c.access, c.share);
    ASSERT_TRUE(holder.valid());
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(copyFile(source, destination));
    // Three pauses of 10 ms; a little less allowed for the timer's granularity.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(25));
    // A source that cannot be opened must not leave an empty or partial destination behind.
    EXPECT_TRUE(namesIn(pilotFolder).empty());
  }
}

TEST_F(Win32FileCopy, ADestinationInUseFailsAndKeepsItsContent) {
  struct Case {
    const char* name;
    DWORD access;
    DWORD share;
  };
  // Ordered from no sharing to full sharing. Even a reader that permits writing and deleting is
  // expected to make the replacement fail.
  const Case cases[] = {
      {"held with no sharing", GENERIC_READ, 0},
      {"read by someone who lets others only read", GENERIC_READ, FILE_SHARE_READ},
      {"written by someone who lets others read and write", GENERIC_WRITE,
       FILE_SHARE_READ | FILE_SHARE_WRITE},
      {"read by someone who shares everything", GENERIC_READ,
       FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE},
  };
  // Written once before the loop, so each later case also depends on the earlier failures having
  // left the content alone.
  dir.write("Pilots\\Kestrel_Anna\\Flightplan.fpl", "old content");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    {
      // The inner block closes this handle before readAll opens the file, which the holder without
      // sharing would otherwise prevent.
      const HeldOpen holder(destinationPath, c.access, c.share);
      ASSERT_TRUE(holder.valid());
      EXPECT_FALSE(copyFile(source, destination));
    }
    EXPECT_EQ(readAll(destinationPath), "old content");
    EXPECT_EQ(namesIn(pilotFolder), std::vector<std::string>{"Flightplan.fpl"});
  }
}

TEST_F(Win32FileCopy, AReadOnlyDestinationFailsAndKeepsItsContent) {
  dir.write("Pilots\\Kestrel_Anna\\Flightplan.fpl", "old content");
  // The attribute alone must stop the copy, with no handle open. The fixture's destructor clears
  // it again.
  ASSERT_TRUE(SetFileAttributesW(destinationPath.c_str(), FILE_ATTRIBUTE_READONLY));
  EXPECT_FALSE(copyFile(source, destination));
  EXPECT_EQ(readAll(destinationPath), "old content");
  EXPECT_EQ(namesIn(pilotFolder), std::vector<std::string>{"Flightplan.fpl"});
}

TEST_F(Win32FileCopy, FailuresLeaveNoTrace) {
  struct Case {
    const char* name;
    std::string source;
    std::string destination;
  };
  const std::string base = utf8(dir.path());
  // The source and destination named without a base are the fixture's valid ones, so each case has
  // a single wrong end and its failure can be traced to that end.
  const Case cases[] = {
      {"missing source", base + "\\RaceResults\\Gone.fpl", destination},
      {"source is a folder", base + "\\RaceResults", destination},
      {"destination folder missing", source, base + "\\Pilots\\---_---\\Flightplan.fpl"},
      {"destination is a folder", source, base + "\\Pilots\\Kestrel_Anna"},
      {"destination ends with a separator", source, base + "\\Pilots\\Kestrel_Anna\\"},
      {"empty destination", source, ""},
      {"empty source", "", destination},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(copyFile(c.source, c.destination));
    EXPECT_TRUE(namesIn(pilotFolder).empty());
  }
  // The copy must not create a missing destination folder, not even on the way to failing.
  EXPECT_FALSE(fs::exists(dir.path() / "Pilots\\---_---"));
}

TEST_F(Win32FileCopy, CopyOntoItselfKeepsTheContent) {
  EXPECT_TRUE(copyFile(source, source));
  // The same file under another spelling, which comparing the two texts exactly would not reveal.
  // Opening the destination for truncation would empty the source before it was read.
  EXPECT_TRUE(copyFile(source, utf8(dir.path()) + "\\raceresults\\RACE 1.FPL"));
  EXPECT_EQ(readAll(sourcePath), bigContent());
  // The folder must still show the first spelling: copying to RACE 1.FPL does not rename the file.
  EXPECT_EQ(namesIn(dir.path() / "RaceResults"), std::vector<std::string>{"Race 1.fpl"});
}

TEST_F(Win32FileCopy, ForwardSlashesAndRelativePaths) {
  const auto old = fs::current_path();
  // The current folder belongs to the whole process. It is restored before the fixture removes the
  // directory, since Windows does not delete a folder that is some process's current one. EXPECT
  // is used for the copy so that a failure still reaches the restoring line.
  fs::current_path(dir.path());
  EXPECT_TRUE(copyFile("RaceResults/Race 1.fpl", "Pilots\\Kestrel_Anna\\Flightplan.fpl"));
  fs::current_path(old);
  EXPECT_EQ(readAll(destinationPath), bigContent());
}

}  // namespace
