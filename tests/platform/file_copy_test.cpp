// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include "platform/file_copy.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <string>
#include <string_view>

#include "platform/paths.h"
#include "support/temp_dir.h"
#include "support/wine_prefix.h"

namespace {

namespace fs = std::filesystem;
using testing_support::FakeWinePrefix;
using testing_support::readAll;

// Windows paths, as copyFile takes them. The fixture makes the source and the folder of the
// destination, but not the destination itself.
constexpr const char* kSource = "C:\\users\\pilot\\Documents\\Condor3\\RaceResults\\Race 1.fpl";
constexpr const char* kDefaultFlight =
    "C:\\users\\pilot\\Documents\\Condor3\\Pilots\\Kestrel_Anna\\Flightplan.fpl";

// Gives 70000 bytes that repeat only every 251: 0, 31, 62 and so on, with i = 9 giving 279 % 251 =
// 28. As 251 is odd and prime, the pattern does not line up with blocks of a power of two, so a
// block lost, doubled or swapped changes the content. Zero bytes and bytes above 127 occur too,
// which a copy treating the data as text could spoil.
std::string bigContent() {
  std::string bytes;
  for (int i = 0; i < 70000; ++i) {
    bytes += static_cast<char>(i * 31 % 251);
  }
  return bytes;
}

// Lists all that a folder holds, so that a temporary file left behind shows up as an extra name.
// The sort is needed because directory_iterator promises no order.
std::vector<std::string> namesIn(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// Takes a host path, unlike the prefix's writeFile. The stream is a temporary, so the file is
// flushed and closed by the end of the statement and can be read or copied at once.
void writeAt(const fs::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary) << bytes;
}

class FileCopy : public testing::Test {
 protected:
  FileCopy() {
    source = prefix.writeFile(kSource, bigContent());
    pilotFolder = prefix.makeFolder("C:\\users\\pilot\\Documents\\Condor3\\Pilots\\Kestrel_Anna");
  }
  // The copy as the window makes it: both ends are host paths, here mapped in the prefix from the
  // Windows-form texts a pilot's files hold; an empty text is no path at all.
  bool copyFile(std::string_view from, std::string_view to) const {
    const auto host = [this](std::string_view text) {
      return text.empty() ? std::filesystem::path() : platform::toHostPath(prefix.host(), text);
    };
    return platform::copyHostFile(host(from), host(to));
  }

  FakeWinePrefix prefix;
  fs::path source;
  fs::path pilotFolder;
};

TEST_F(FileCopy, CopiesEveryByteWithTheTimeOfTheCopyAndDefaultPermissions) {
  // The source is made read-only and two days old, so that a copy which carried over its mode or
  // its time would fail the checks below.
  fs::permissions(source, fs::perms::owner_read);
  fs::last_write_time(source, fs::file_time_type::clock::now() - std::chrono::hours(48));
  // Five seconds of slack allow for file times that are coarser than the clock.
  const auto before = fs::file_time_type::clock::now() - std::chrono::seconds(5);
  ASSERT_TRUE(copyFile(kSource, kDefaultFlight));
  const auto copy = pilotFolder / "Flightplan.fpl";
  EXPECT_EQ(readAll(copy), bigContent());
  EXPECT_GT(fs::last_write_time(copy), before);
  EXPECT_NE(fs::status(copy).permissions() & fs::perms::owner_write, fs::perms::none);
  EXPECT_EQ(namesIn(pilotFolder), std::vector<std::string>{"Flightplan.fpl"});
}

TEST_F(FileCopy, ReplacesAnExistingDestination) {
  // The old file is longer than the 70000 bytes of the new one, so a destination written over
  // without being cut would keep a tail.
  prefix.writeFile(kDefaultFlight, std::string(100000, 'o'));
  ASSERT_TRUE(copyFile(kSource, kDefaultFlight));
  EXPECT_EQ(readAll(pilotFolder / "Flightplan.fpl"), bigContent());
}

TEST_F(FileCopy, CopiesAnEmptyFile) {
  // Nothing to copy is a success, and it must still clear the three bytes of the old file.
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
  // Each case must be refused whichever path is at fault. The destinations cover a missing folder,
  // an existing folder, a folder named with a trailing separator and an empty text.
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
    // The folder is checked after each case, so a file left by one is not blamed on the next.
    EXPECT_TRUE(namesIn(pilotFolder).empty());
  }
  // The copy must not create the missing folder on its way to failing.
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
  // At most one byte less than the array is copied, so the zero from the initialisation stays as
  // the terminator.
  socketPath.string().copy(address.sun_path, sizeof address.sun_path - 1);
  ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  const auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(copyFile("C:\\sock.fpl", kDefaultFlight));
  // The copy may not give up at once: a failure that comes back in less than 30 ms fails this
  // check.
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(30));
  ::close(fd);
  EXPECT_TRUE(namesIn(pilotFolder).empty());
}

TEST_F(FileCopy, OnlyARegularFileIsCopied) {
  // A device never ends (it would fill the disk); a FIFO without a writer would block for good.
  prefix.writeFile(kDefaultFlight, "old");
  // The device is reached through a link, so the copy has to judge what the link leads to and not
  // the link itself.
  fs::create_symlink("/dev/zero", prefix.hostPath("C:\\zero.fpl"));
  ASSERT_EQ(::mkfifo(prefix.hostPath("C:\\fifo.fpl").c_str(), 0600), 0);
  for (const char* source : {"C:\\zero.fpl", "C:\\fifo.fpl"}) {
    SCOPED_TRACE(source);
    EXPECT_FALSE(copyFile(source, kDefaultFlight));
    // The destination exists beforehand, so this also shows that it was not emptied before the
    // source was judged.
    EXPECT_EQ(readAll(pilotFolder / "Flightplan.fpl"), "old");
    EXPECT_EQ(namesIn(pilotFolder), std::vector<std::string>{"Flightplan.fpl"});
  }
}

TEST_F(FileCopy, ReadOnlyDestinationFailsAndStaysAsItWas) {
  const auto old = prefix.writeFile(kDefaultFlight, "old content");
  // Root may write to the file whatever its mode, so for root the refusal has to come from looking
  // at the permission bits, not from a failed open.
  fs::permissions(old, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  EXPECT_FALSE(copyFile(kSource, kDefaultFlight));
  EXPECT_EQ(readAll(old), "old content");
  EXPECT_EQ(namesIn(pilotFolder), std::vector<std::string>{"Flightplan.fpl"});
}

TEST_F(FileCopy, CopyOntoItselfKeepsTheContent) {
  // Opening the destination for writing with truncation would empty the source before it was read.
  EXPECT_TRUE(copyFile(kSource, kSource));
  // The same file in another spelling: comparing the two texts would not reveal it, only the files
  // they lead to.
  EXPECT_TRUE(copyFile(kSource, "c:\\USERS\\pilot\\documents\\condor3\\raceresults\\race 1.FPL"));
  EXPECT_EQ(readAll(source), bigContent());
}

TEST_F(FileCopy, AReplacedFileKeepsItsPermissionBitsThroughAnyLinks) {
  const auto elsewhere = prefix.makeFolder("C:\\elsewhere");
  const auto destination = pilotFolder / "Flightplan.fpl";
  struct Case {
    const char* name;
    fs::perms mode;
    std::function<fs::path()> arrange;  // makes the destination, gives the file written
  };
  // The modes are 0600 and 0740, which differ from the 0644 that a new file gets under the usual
  // umask of 022, so a file made afresh without taking over the old mode is noticed.
  const Case cases[] = {
      {"the file itself", fs::perms::owner_read | fs::perms::owner_write,
       [&] { return prefix.writeFile(kDefaultFlight, "old"); }},
      {"a link to a file elsewhere", fs::perms::owner_read | fs::perms::owner_write,
       [&] {
         const auto target = elsewhere / "target.fpl";
         writeAt(target, "old");
         fs::create_symlink(target, destination);
         return target;
       }},
      {"relative links in a chain", fs::perms::owner_all | fs::perms::group_read,
       [&] {
         const auto target = elsewhere / "chained.fpl";
         writeAt(target, "old");
         // A relative link counts from the folder that holds it. The second hop, chained.fpl, is
         // therefore to be looked up in elsewhere; resolving it from the pilot's folder would miss
         // the target.
         fs::create_symlink("chained.fpl", elsewhere / "hop.fpl");
         fs::create_symlink(fs::relative(elsewhere / "hop.fpl", pilotFolder), destination);
         return target;
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Removes a link and not its target, and does nothing in the first round, when there is no
    // destination yet.
    fs::remove(destination);
    const fs::path written = c.arrange();
    // The mode is set after the file is made and before the copy, since it is the old file's mode
    // that must survive.
    fs::permissions(written, c.mode);
    ASSERT_TRUE(copyFile(kSource, kDefaultFlight));
    EXPECT_EQ(readAll(written), bigContent());
    EXPECT_EQ(fs::status(written).permissions(), c.mode);
    EXPECT_EQ(namesIn(pilotFolder), std::vector<std::string>{"Flightplan.fpl"});
    // When the destination was a link, the bytes must go to its target while the link stays; a
    // rename over the link would turn it into a plain file.
    if (written != destination) {
      EXPECT_TRUE(fs::is_symlink(destination));
    }
  }
}

TEST_F(FileCopy, ALinkToNothingYetMakesTheFileWhereItPoints) {
  const auto elsewhere = prefix.makeFolder("C:\\elsewhere");
  // The target's folder exists but the target does not, so the link cannot be followed to a file
  // that could be opened for reading or have its mode taken.
  fs::create_symlink(elsewhere / "new.fpl", pilotFolder / "Flightplan.fpl");
  ASSERT_TRUE(copyFile(kSource, kDefaultFlight));
  EXPECT_TRUE(fs::is_symlink(pilotFolder / "Flightplan.fpl"));
  EXPECT_EQ(readAll(elsewhere / "new.fpl"), bigContent());
  // A temporary file beside the target would show here, where the listing of the pilot's folder
  // would not see it.
  EXPECT_EQ(namesIn(elsewhere), std::vector<std::string>{"new.fpl"});
}

// What a destination may be besides a regular file. Each is made in the test's own folder: a
// copy that went wrong would replace the node it names.
struct Node {
  const char* name;
  std::function<bool(const fs::path&)> make;  // false when it cannot be made here
  bool needsRoot = false;  // only root may make it: elsewhere the case is passed over
};

// Bound by its name within its folder: a whole path deep in a prefix is too long for a socket.
bool makeSocket(const fs::path& at) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::string name = at.filename().string();
  // The name needs room for its terminator, so one that fills the array is refused, not cut.
  if (name.size() >= sizeof address.sun_path) {
    return false;
  }
  name.copy(address.sun_path, sizeof address.sun_path - 1);
  // A bare name is bound in the current folder, so this object has to live until the bind is done.
  const testing_support::ScopedCurrentPath inFolder(at.parent_path());
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  // The bind is tried only when there is a descriptor.
  const bool made =
      fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  ::close(fd);
  return made;
}

// The names also serve as file names when the node is made in the folder for linked nodes, so they
// must be distinct and hold no separator.
const Node kNodes[] = {
    {"FIFO", [](const fs::path& at) { return ::mkfifo(at.c_str(), 0666) == 0; }},
    // The numbers of /dev/full, whose node the copy once replaced.
    {"device",
     [](const fs::path& at) { return ::mknod(at.c_str(), S_IFCHR | 0666, makedev(1, 7)) == 0; },
     true},
    {"socket", makeSocket},
    {"folder", [](const fs::path& at) { return fs::create_directory(at); }},
    {"read-only file",
     [](const fs::path& at) {
       // The content has to be written before the mode is set, because a user other than root
       // could not open the file for writing afterwards.
       writeAt(at, "old");
       fs::permissions(at, fs::perms::owner_read);
       return true;
     }},
};

TEST_F(FileCopy, ADestinationThatIsNoWritableFileFailsAndChangesNothing) {
  const auto nodes = prefix.makeFolder("C:\\nodes");
  const auto destination = pilotFolder / "Flightplan.fpl";
  for (const auto& node : kNodes) {
    for (const bool throughLink : {false, true}) {
      SCOPED_TRACE(std::string(node.name) + (throughLink ? " through a link" : " itself"));
      // Directly, the node stands at the destination. Through a link, it stands in the nodes
      // folder and the destination is a link to it, made further down once the node exists.
      const fs::path at = throughLink ? nodes / node.name : destination;
      if (!node.make(at)) {
        // Kept at once, because later library calls may change errno.
        const int error = errno;
        // Only a refusal for lack of rights on a node marked as needing root is passed over;
        // another error, or the same one on another node, is a failure.
        if (node.needsRoot && error == EPERM) {
          std::cout << "[  SKIPPED ] " << node.name << ": making one needs root here\n";
          continue;
        }
        ADD_FAILURE() << "cannot make it: " << std::strerror(error);
        continue;
      }
      if (throughLink) {
        fs::create_symlink(at, destination);
      }
      struct stat before {};
      // lstat looks at the node itself and does not open it, so it cannot block on a FIFO.
      ASSERT_EQ(::lstat(at.c_str(), &before), 0);

      EXPECT_FALSE(copyFile(kSource, kDefaultFlight));

      struct stat after {};
      ASSERT_EQ(::lstat(at.c_str(), &after), 0);
      // The mode holds the type as well as the permissions. An equal inode shows that the node was
      // not replaced by a new one, and st_rdev keeps the numbers of a device.
      EXPECT_EQ(after.st_mode, before.st_mode);
      EXPECT_EQ(after.st_ino, before.st_ino);
      EXPECT_EQ(after.st_rdev, before.st_rdev);
      if (throughLink) {
        EXPECT_EQ(fs::read_symlink(destination), at);
        EXPECT_EQ(namesIn(nodes), std::vector<std::string>{node.name});
      }
      EXPECT_EQ(namesIn(pilotFolder), std::vector<std::string>{"Flightplan.fpl"});
      // The next round needs an empty folder. remove_all takes away a link without following it,
      // so the node needs its own call; without a link both name the same path, and the second
      // call finds nothing, which is no error.
      fs::remove_all(destination);
      fs::remove_all(at);
    }
  }
}

TEST_F(FileCopy, ARaceNameOf250BytesIsCopiedIntoAFolder) {
  // 246 letters and 4 for the ending make 250 bytes. The usual limit for a name on Linux is 255,
  // so a temporary file named by adding more than 5 bytes to the whole name could not be made.
  const std::string name = std::string(246, 'R') + ".fpl";
  prefix.makeFolder("C:\\users\\pilot\\Documents\\Condor3\\FlightPlans");
  ASSERT_TRUE(copyFile(kSource, "C:\\users\\pilot\\Documents\\Condor3\\FlightPlans\\" + name));
  const auto folder = prefix.hostPath("C:\\users\\pilot\\Documents\\Condor3\\FlightPlans");
  EXPECT_EQ(readAll(folder / name), bigContent());
  EXPECT_EQ(namesIn(folder), std::vector<std::string>{name});
}

// A write that stops short (the file size limit makes write() fail with EFBIG in a child
// process) must leave the old destination whole and no temporary file behind.
TEST_F(FileCopy, AShortWriteLeavesTheOldDestinationWhole) {
  const auto old = prefix.writeFile(kDefaultFlight, "old content");
  // The limit and the signal setting stay in the child, so the rest of the test program can write
  // files as before.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // By default this signal ends the process; ignored, it lets write() return an error that the
    // copy has to handle.
    std::signal(SIGXFSZ, SIG_IGN);
    // 10000 of the 70000 bytes fit, so the copy fails in the middle and not at its first byte.
    const rlimit limit{10000, 10000};
    setrlimit(RLIMIT_FSIZE, &limit);
    // _exit leaves without running destructors, which in the child would tear down the fixture
    // that the parent still uses. The code is turned round: 0 means the copy failed, as it should.
    _exit(copyFile(kSource, kDefaultFlight) ? 1 : 0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  // A child ended by a signal has no exit code to look at, so this is checked first.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the copy reported success";
  EXPECT_EQ(readAll(old), "old content");
  EXPECT_EQ(namesIn(pilotFolder), std::vector<std::string>{"Flightplan.fpl"});
}

// Sources that are no flight plan: one that never ends (a link made in the test's folder to a
// file that claims size 0 and holds 8 bytes per page of the address space), one larger than the
// readers' cap, a FIFO with no writer. Each fails, leaving the old destination and no temporary
// file. The copy runs in a child whose file size and address space are bounded a little above
// the cap: a copy that read on would be ended by SIGXFSZ there, not fill the disk.
TEST_F(FileCopy, ASourceThatIsNoPlanOrPassesTheCapFails) {
  const auto old = prefix.writeFile(kDefaultFlight, "old content");
  const fs::path folder = source.parent_path();
  const struct {
    const char* name;
    std::function<bool(const fs::path&)> make;
  } sources[] = {
      {"a link to an endless file",
       [](const fs::path& at) {
         std::error_code error;
         fs::create_symlink("/proc/self/pagemap", at, error);
         return !error && fs::exists("/proc/self/pagemap");
       }},
      {"a file over the cap",
       [](const fs::path& at) {
         std::ofstream(at, std::ios::binary) << "[Task]\r\n";
         std::error_code error;
         // The cap is 32 MiB, or 33554432 bytes, and the file is one byte longer. Growing it by
         // resizing leaves a hole, so it takes hardly any space on the disk.
         fs::resize_file(at, (std::uintmax_t{32} << 20) + 1, error);  // sparse
         return !error;
       }},
      {"a FIFO", [](const fs::path& at) { return ::mkfifo(at.c_str(), 0600) == 0; }},
  };
  for (const auto& kind : sources) {
    SCOPED_TRACE(kind.name);
    // Clears the source of the fixture or of the round before, since neither a link nor a FIFO can
    // be made over an existing name.
    fs::remove(source);
    if (!kind.make(source)) {
      ADD_FAILURE() << "cannot make " << kind.name;
      continue;
    }
    // Output still in the buffers would be duplicated into the child by fork.
    std::fflush(nullptr);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // 48 MiB lies above the cap of 32 MiB, so a copy that keeps to the cap does not meet this
      // limit. SIGXFSZ keeps its default action here, unlike in the test above.
      const rlimit fileSize{rlim_t{48} << 20, rlim_t{48} << 20};
      // What the process holds now, and room for the copy's own needs; none grows with the
      // source.
      std::size_t pages = 0;
      // The first number in statm is the size of the address space in pages. It stays 0 when it
      // cannot be read, which the check below takes as a failure.
      if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%zu", &pages) != 1) {
          pages = 0;
        }
        std::fclose(statm);
      }
      // The limit covers what is already mapped, so that part has to be counted in. With 50000
      // pages of 4096 bytes it is about 195 MiB, and with 256 MiB added the limit is about 451
      // MiB.
      const rlim_t room = pages * static_cast<rlim_t>(sysconf(_SC_PAGESIZE)) + (rlim_t{256} << 20);
      const rlimit addressSpace{room, room};
      // Without its limits the copy is not run at all; code 3 keeps this apart from a copy that
      // wrongly succeeded.
      if (pages == 0 || setrlimit(RLIMIT_FSIZE, &fileSize) != 0 ||
          setrlimit(RLIMIT_AS, &addressSpace) != 0) {
        _exit(3);
      }
      _exit(copyFile(kSource, kDefaultFlight) ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: the copy reported success; 3: no limits";
    EXPECT_EQ(readAll(old), "old content");
    EXPECT_EQ(namesIn(pilotFolder), std::vector<std::string>{"Flightplan.fpl"});
  }
  // The last source is taken away, so anything still listed would be a file that a copy left
  // beside it.
  fs::remove(source);
  EXPECT_EQ(namesIn(folder), std::vector<std::string>{});
}

// The cap itself is still a flight plan.
TEST_F(FileCopy, ASourceAtTheCapIsCopied) {
  // Exactly 32 MiB, one byte less than the file refused above; the two tests together pin the
  // boundary from both sides.
  std::string bytes(std::size_t{32} << 20, 'p');
  writeAt(source, bytes);
  ASSERT_TRUE(copyFile(kSource, kDefaultFlight));
  EXPECT_EQ(fs::file_size(pilotFolder / "Flightplan.fpl"), bytes.size());
}

}  // namespace
