#include "platform/file_copy.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <string>

#include "support/wine_prefix.h"

namespace {

namespace fs = std::filesystem;
using platform::copyFile;
using testing_support::FakeWinePrefix;
using testing_support::readAll;

constexpr const char* kSource = "C:\\users\\pilot\\Documents\\Condor3\\RaceResults\\Race 1.fpl";
constexpr const char* kDefaultFlight =
    "C:\\users\\pilot\\Documents\\Condor3\\Pilots\\Kestrel_Anna\\Flightplan.fpl";

std::string bigContent() {
  std::string bytes;
  for (int i = 0; i < 70000; ++i) {
    bytes += static_cast<char>(i * 31 % 251);
  }
  return bytes;
}

std::vector<std::string> namesIn(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

class FileCopy : public testing::Test {
 protected:
  FileCopy() {
    source = prefix.writeFile(kSource, bigContent());
    pilotFolder = prefix.makeFolder("C:\\users\\pilot\\Documents\\Condor3\\Pilots\\Kestrel_Anna");
  }
  FakeWinePrefix prefix;
  fs::path source;
  fs::path pilotFolder;
};

TEST_F(FileCopy, CopiesEveryByteWithTheTimeOfTheCopyAndDefaultPermissions) {
  fs::permissions(source, fs::perms::owner_read);
  fs::last_write_time(source, fs::file_time_type::clock::now() - std::chrono::hours(48));
  const auto before = fs::file_time_type::clock::now() - std::chrono::seconds(5);
  ASSERT_TRUE(copyFile(kSource, kDefaultFlight));
  const auto copy = pilotFolder / "Flightplan.fpl";
  EXPECT_EQ(readAll(copy), bigContent());
  EXPECT_GT(fs::last_write_time(copy), before);
  EXPECT_NE(fs::status(copy).permissions() & fs::perms::owner_write, fs::perms::none);
  EXPECT_EQ(namesIn(pilotFolder), std::vector<std::string>{"Flightplan.fpl"});
}

TEST_F(FileCopy, ReplacesAnExistingDestination) {
  prefix.writeFile(kDefaultFlight, std::string(100000, 'o'));
  ASSERT_TRUE(copyFile(kSource, kDefaultFlight));
  EXPECT_EQ(readAll(pilotFolder / "Flightplan.fpl"), bigContent());
}

TEST_F(FileCopy, CopiesAnEmptyFile) {
  prefix.writeFile("C:\\empty.fpl", "");
  prefix.writeFile(kDefaultFlight, "old");
  ASSERT_TRUE(copyFile("C:\\empty.fpl", kDefaultFlight));
  EXPECT_EQ(readAll(pilotFolder / "Flightplan.fpl"), "");
}

TEST_F(FileCopy, FailuresLeaveNoTrace) {
  struct Case {
    const char* name;
    std::string source;
    std::string destination;
  };
  const Case cases[] = {
      {"missing source", "C:\\users\\pilot\\Documents\\Condor3\\RaceResults\\Gone.fpl",
       kDefaultFlight},
      {"source is a folder", "C:\\users\\pilot", kDefaultFlight},
      {"destination folder missing", kSource,
       "C:\\users\\pilot\\Documents\\Condor3\\Pilots\\---_---\\Flightplan.fpl"},
      {"destination is a folder", kSource, "C:\\users\\pilot\\Documents\\Condor3\\Pilots"},
      {"destination names a folder with a separator", kSource,
       "C:\\users\\pilot\\Documents\\Condor3\\Pilots\\Kestrel_Anna\\"},
      {"empty destination", kSource, ""},
      {"empty source", "", kDefaultFlight},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(copyFile(c.source, c.destination));
    EXPECT_TRUE(namesIn(pilotFolder).empty());
  }
  EXPECT_FALSE(
      fs::exists(prefix.hostPath("C:\\users\\pilot\\Documents\\Condor3\\Pilots\\---_---")));
}

TEST_F(FileCopy, ASourceThatCannotBeOpenedFails) {
  // As root nothing refuses a plain file; a socket cannot be opened at all.
  const auto socketPath = prefix.hostPath("C:\\sock.fpl");
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(fd, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  socketPath.string().copy(address.sun_path, sizeof address.sun_path - 1);
  ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  const auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(copyFile("C:\\sock.fpl", kDefaultFlight));
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(30));
  ::close(fd);
  EXPECT_TRUE(namesIn(pilotFolder).empty());
}

TEST_F(FileCopy, OnlyARegularFileIsCopied) {
  // A device never ends (it would fill the disk); a FIFO without a writer would block for good.
  prefix.writeFile(kDefaultFlight, "old");
  fs::create_symlink("/dev/zero", prefix.hostPath("C:\\zero.fpl"));
  ASSERT_EQ(::mkfifo(prefix.hostPath("C:\\fifo.fpl").c_str(), 0600), 0);
  for (const char* source : {"C:\\zero.fpl", "C:\\fifo.fpl"}) {
    SCOPED_TRACE(source);
    EXPECT_FALSE(copyFile(source, kDefaultFlight));
    EXPECT_EQ(readAll(pilotFolder / "Flightplan.fpl"), "old");
    EXPECT_EQ(namesIn(pilotFolder), std::vector<std::string>{"Flightplan.fpl"});
  }
}

TEST_F(FileCopy, ReadOnlyDestinationFailsAndStaysAsItWas) {
  const auto old = prefix.writeFile(kDefaultFlight, "old content");
  fs::permissions(old, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  EXPECT_FALSE(copyFile(kSource, kDefaultFlight));
  EXPECT_EQ(readAll(old), "old content");
  EXPECT_EQ(namesIn(pilotFolder), std::vector<std::string>{"Flightplan.fpl"});
}

TEST_F(FileCopy, CopyOntoItselfKeepsTheContent) {
  EXPECT_TRUE(copyFile(kSource, kSource));
  EXPECT_TRUE(copyFile(kSource, "c:\\USERS\\pilot\\documents\\condor3\\raceresults\\race 1.FPL"));
  EXPECT_EQ(readAll(source), bigContent());
}

TEST_F(FileCopy, DestinationLinkIsWrittenThrough) {
  const auto target = prefix.writeFile("C:\\target.fpl", "old");
  fs::create_symlink(target, pilotFolder / "Flightplan.fpl");
  ASSERT_TRUE(copyFile(kSource, kDefaultFlight));
  EXPECT_TRUE(fs::is_symlink(pilotFolder / "Flightplan.fpl"));
  EXPECT_EQ(readAll(target), bigContent());
}

// A write that stops short (the file size limit makes write() fail with EFBIG in a child
// process) must leave the old destination whole and no temporary file behind.
TEST_F(FileCopy, AShortWriteLeavesTheOldDestinationWhole) {
  const auto old = prefix.writeFile(kDefaultFlight, "old content");
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{10000, 10000};
    setrlimit(RLIMIT_FSIZE, &limit);
    _exit(copyFile(kSource, kDefaultFlight) ? 1 : 0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the copy reported success";
  EXPECT_EQ(readAll(old), "old content");
  EXPECT_EQ(namesIn(pilotFolder), std::vector<std::string>{"Flightplan.fpl"});
}

}  // namespace
