// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
// "." and ".." in a Windows-form text are resolved as text, as Windows does before it opens
// anything; only the pieces left are looked up, each folder listed at most once.

#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include "platform/paths.h"
#include "support/wine_prefix.h"

namespace {

namespace fs = std::filesystem;
using platform::toHostPath;
using testing_support::FakeWinePrefix;

class PathPieces : public testing::Test {
 protected:
  PathPieces() {
    prefix.makeFolder("C:\\users\\pilot\\Documents\\Condor3\\RaceResults");
    prefix.makeFolder("C:\\D\\X\\y");
  }
  fs::path drive() const { return prefix.prefix() / "dosdevices" / "c:"; }
  FakeWinePrefix prefix;
};

TEST_F(PathPieces, DotsAreResolvedAsTextFirst) {
  const struct {
    const char* name;
    const char* text;
    const char* below;  // under the drive's link
  } cases[] = {
      {"dot", "C:\\users\\.\\pilot\\.", "users/pilot"},
      {"back and forth", "C:\\users\\pilot\\..\\pilot\\Documents", "users/pilot/Documents"},
      {"not above the drive's root", "C:\\..\\..\\users", "users"},
      {"the root itself", "C:\\users\\pilot\\..\\..\\..", ""},
      {"case-blind after climbing", "c:\\USERS\\..\\..\\Users\\PILOT\\documents",
       "users/pilot/Documents"},
      // A missing piece taken away by ".." neither costs a lookup nor stops the case-blind search
      // of those after it.
      {"missing piece taken away", "C:\\nowhere\\..\\USERS\\Pilot", "users/pilot"},
      {"missing piece kept", "C:\\users\\nobody\\..\\pilot\\Missing\\Condor3",
       "users/pilot/Missing/Condor3"},
      {"many pieces that cancel",
       "C:\\D\\x\\..\\x\\..\\x\\..\\x\\..\\x\\..\\x\\..\\x\\..\\x\\..\\x\\..\\x\\..\\x\\Y",
       "D/X/y"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path expected = *c.below == '\0' ? drive() : drive() / c.below;
    EXPECT_EQ(toHostPath(prefix.host(), c.text), expected);
  }
  EXPECT_EQ(toHostPath(prefix.host(), "\\..\\tmp\\.."), fs::path("/"));
  EXPECT_TRUE(platform::isFolder(prefix.host(),
                                 "C:\\users\\pilot\\Documents\\..\\..\\pilot\\documents\\condor3"
                                 "\\RACERESULTS\\..\\RaceResults"));
}

// Windows takes ".." after Documents to its parent as the text names it, even where Wine made
// Documents a link to the home: the link's own parent on the disk does not count.
TEST(PathPiecesLinked, DotDotAfterALinkStaysInTheText) {
  FakeWinePrefix linked;
  linked.linkDocumentsToHome();
  linked.makeUserProfile();
  fs::create_directories(linked.home() / "Condor3");
  EXPECT_TRUE(
      platform::isFolder(linked.host(), "C:\\users\\pilot\\Documents\\..\\Documents\\Condor3"));
  EXPECT_EQ(toHostPath(linked.host(), "C:\\users\\pilot\\Documents\\Condor3\\..\\..\\Documents"),
            linked.prefix() / "dosdevices" / "c:" / "users" / "pilot" / "Documents");
}

TEST_F(PathPieces, RelativeTextsClimbFromTheCurrentFolder) {
  const auto old = fs::current_path();
  const fs::path documents =
      fs::canonical(prefix.prefix() / "drive_c" / "users" / "pilot" / "Documents");
  fs::current_path(documents);
  EXPECT_EQ(toHostPath(prefix.host(), "..\\..\\PILOT\\.\\Documents\\condor3"),
            documents / "Condor3");
  EXPECT_EQ(toHostPath(prefix.host(), "Condor3\\..\\.."), documents.parent_path());
  std::string climb;
  for (const auto& piece : documents) {
    (void)piece;
    climb += "..\\";
  }
  EXPECT_EQ(toHostPath(prefix.host(), climb + "tmp"), fs::path("/tmp"));
  fs::current_path(old);
}

// Counts the times a folder itself is opened, as a listing opens it (a lookup of one exact name
// does not): the kernel tells every open of a watched folder.
class OpenCounter {
 public:
  explicit OpenCounter(const fs::path& folder) {
    fd_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (fd_ >= 0)
      // The closes are watched too: the kernel merges an event with an equal one queued just
      // before it, and an open, then a close, then an open again are never equal neighbours.
      watch_ = inotify_add_watch(fd_, folder.c_str(), IN_OPEN | IN_CLOSE_NOWRITE);
  }
  ~OpenCounter() {
    if (fd_ >= 0)
      close(fd_);
  }
  OpenCounter(const OpenCounter&) = delete;
  OpenCounter& operator=(const OpenCounter&) = delete;
  bool ready() const { return fd_ >= 0 && watch_ >= 0; }

  // The opens since the last call.
  int take() {
    int opens = 0;
    alignas(inotify_event) char buffer[4096];
    for (;;) {
      const ssize_t got = read(fd_, buffer, sizeof buffer);
      if (got <= 0)
        return opens;
      for (ssize_t at = 0; at < got;) {
        const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
        // Opens of what the folder holds are told too, with their names.
        if ((event->mask & IN_OPEN) != 0 && event->len == 0)
          ++opens;
        at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
      }
    }
  }

 private:
  int fd_ = -1;
  int watch_ = -1;
};

TEST_F(PathPieces, EachFolderIsListedAtMostOnce) {
  const fs::path d = prefix.hostPath("C:\\D");
  for (int i = 0; i < 50; ++i)
    fs::create_directory(d / ("entry" + std::to_string(i)));
  OpenCounter opens(d);
  ASSERT_TRUE(opens.ready()) << "inotify: " << errno;
  std::string long_text = "C:\\D\\";
  for (int i = 0; i < 100; ++i)
    long_text += "x\\..\\";
  const struct {
    const char* name;
    std::string text;
    int listings;  // of D
    const char* below;
  } cases[] = {
      {"exact names", "C:\\D\\X\\y", 0, "D/X/y"},
      {"another case, undone and redone", "C:\\D\\x\\..\\X\\y", 0, "D/X/y"},
      {"another case", "C:\\D\\x\\Y", 1, "D/X/y"},
      {"another case after pieces that cancel", "C:\\D\\x\\..\\x\\..\\x\\..\\x", 1, "D/X"},
      {"a missing name", "C:\\D\\nowhere\\y", 1, "D/nowhere/y"},
      {"a long text of pieces that cancel", long_text + "x", 1, "D/X"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    opens.take();
    EXPECT_EQ(toHostPath(prefix.host(), c.text), drive() / c.below);
    EXPECT_EQ(opens.take(), c.listings);
  }
}

}  // namespace
