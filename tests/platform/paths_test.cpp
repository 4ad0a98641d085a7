// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include "platform/paths.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <filesystem>

#include "support/wine_prefix.h"

namespace {

namespace fs = std::filesystem;
using platform::isFile;
using platform::isFolder;
using platform::toHostPath;
using testing_support::FakeWinePrefix;

// Checks how Windows-form and host path texts resolve against a Wine prefix that the constructor
// builds on disk, with one races folder and one pilot.ini. GoogleTest constructs the fixture anew
// for each test, so links or a socket added under its prefix do not reach the next one. The
// current folder belongs to the whole process instead, so a test that changes it has to put it
// back.
class Paths : public testing::Test {
 protected:
  Paths() {
    prefix.makeFolder("C:\\users\\pilot\\Documents\\Condor3\\RaceResults");
    prefix.writeFile("C:\\users\\pilot\\Documents\\Condor3\\Pilots\\Kestrel_Anna\\pilot.ini", "x");
  }
  FakeWinePrefix prefix;
};

TEST_F(Paths, TheHostOfTheEnvironmentIsWinePrefixElseHomeDotWine) {
  EXPECT_EQ(platform::Host::fromEnvironment().winePrefix(), prefix.prefix());
  // With WINEPREFIX gone, the answer has to come from HOME, which the fixture also points at a
  // folder of its own.
  unsetenv("WINEPREFIX");
  EXPECT_EQ(platform::Host::fromEnvironment().winePrefix(), prefix.home() / ".wine");
}

TEST_F(Paths, DriveLettersGoThroughDosdevices) {
  EXPECT_EQ(toHostPath(prefix.host(), "C:\\users\\pilot"),
            prefix.prefix() / "dosdevices" / "c:" / "users" / "pilot");
  EXPECT_EQ(toHostPath(prefix.host(), "c:/users"), prefix.prefix() / "dosdevices" / "c:" / "users");
  EXPECT_TRUE(isFolder(prefix.host(), "C:\\users\\pilot\\Documents\\Condor3\\RaceResults"));
  // The doubled and the trailing backslash make empty pieces, which must not change where the text
  // leads.
  EXPECT_TRUE(isFolder(prefix.host(), "C:\\users\\pilot\\Documents\\Condor3\\\\RaceResults\\"));
  EXPECT_TRUE(isFolder(prefix.host(), "C:"));
  EXPECT_TRUE(isFolder(prefix.host(), "C:\\"));
  EXPECT_FALSE(isFolder(prefix.host(), "D:\\"));
}

TEST_F(Paths, ComponentsMatchWithoutRegardToCase) {
  EXPECT_TRUE(isFolder(prefix.host(), "c:\\USERS\\Pilot\\documents\\CONDOR3\\raceresults"));
  EXPECT_TRUE(isFile(prefix.host(),
                     "C:\\users\\pilot\\Documents\\Condor3\\pilots\\kestrel_anna\\PILOT.INI"));
  // The pieces found take their case from the disk, so USERS and PILOT come back in lower case;
  // "new" does not exist, so it is kept as written.
  EXPECT_EQ(toHostPath(prefix.host(), "C:\\USERS\\PILOT\\new"),
            prefix.prefix() / "dosdevices" / "c:" / "users" / "pilot" / "new");
}

TEST_F(Paths, FolderAndFileTestsTellThemApart) {
  const char* file = "C:\\users\\pilot\\Documents\\Condor3\\Pilots\\Kestrel_Anna\\pilot.ini";
  EXPECT_TRUE(isFile(prefix.host(), file));
  EXPECT_FALSE(isFolder(prefix.host(), file));
  EXPECT_FALSE(isFile(prefix.host(), "C:\\users\\pilot\\Documents\\Condor3"));
  EXPECT_FALSE(
      isFile(prefix.host(), "C:\\users\\pilot\\Documents\\Condor3\\Pilots\\Nobody\\pilot.ini"));
  // An empty text must not be taken for the current folder, which would make this true.
  EXPECT_FALSE(isFolder(prefix.host(), ""));
  EXPECT_FALSE(isFile(prefix.host(), ""));
  EXPECT_FALSE(isFolder(prefix.host(), "---\\RaceResults"));
}

TEST_F(Paths, HostPathsAreTakenAsTheyAre) {
  const auto races = prefix.prefix() / "drive_c" / "users" / "pilot" / "Documents" / "Condor3";
  EXPECT_TRUE(isFolder(prefix.host(), races.string()));
  // The two separators are mixed here: slashes from the host path, then a backslash before the
  // last piece.
  EXPECT_TRUE(isFolder(prefix.host(), races.string() + "\\RaceResults"));
  EXPECT_EQ(toHostPath(prefix.host(), races.string()), races);
}

TEST_F(Paths, BackslashWithoutDriveStartsAtTheRoot) {
  EXPECT_EQ(toHostPath(prefix.host(), "\\"), fs::path("/"));
  EXPECT_TRUE(isFolder(prefix.host(), "\\"));
  EXPECT_FALSE(isFolder(prefix.host(), "\\FlightPlans-that-are-not-there"));
  // relative_path() drops the leading slash, so the one backslash put in front is what makes the
  // text start at the root.
  EXPECT_TRUE(isFolder(prefix.host(), ("\\" + prefix.prefix().relative_path().string()).c_str()));
}

TEST_F(Paths, RelativeTextsUseTheCurrentFolder) {
  const auto old = fs::current_path();
  fs::current_path(prefix.prefix() / "drive_c" / "users" / "pilot" / "Documents");
  EXPECT_TRUE(isFolder(prefix.host(), "Condor3\\RaceResults"));
  EXPECT_TRUE(isFolder(prefix.host(), "condor3\\raceresults"));
  // The same text is asked before and after the folder is made, so an earlier "no" must not be
  // remembered.
  EXPECT_FALSE(isFolder(prefix.host(), "---\\RaceResults"));
  fs::create_directories("---/RaceResults");
  EXPECT_TRUE(isFolder(prefix.host(), "---\\RaceResults"));
  fs::current_path(old);
}

TEST_F(Paths, DocumentsLinkedToHomeIsFollowed) {
  FakeWinePrefix linked;
  linked.linkDocumentsToHome();
  linked.makeUserProfile();
  // Made in the home and not under the prefix, so the lookups below can reach it only through the
  // Documents link.
  fs::create_directories(linked.home() / "Condor3" / "RaceResults");
  EXPECT_TRUE(isFolder(linked.host(), "C:\\users\\pilot\\Documents\\Condor3\\RaceResults"));
  EXPECT_TRUE(isFolder(linked.host(), "C:\\users\\pilot\\DOCUMENTS\\condor3\\RaceResults"));
  EXPECT_FALSE(isFile(linked.host(), "C:\\users\\pilot\\Documents"));
}

TEST_F(Paths, BrokenDriveLinksAnswerNo) {
  const auto devices = prefix.prefix() / "dosdevices";
  // D leads to a missing target, E to itself, and F and G to each other. Following the loops fails
  // in the system, and that failure has to come out as a plain "no", not as an exception.
  fs::create_symlink(prefix.prefix() / "gone", devices / "d:");
  fs::create_symlink("e:", devices / "e:");
  fs::create_symlink("g:", devices / "f:");
  fs::create_symlink("f:", devices / "g:");
  for (const char* text : {"D:\\", "D:\\x", "E:\\", "E:\\x\\y", "F:\\RaceResults", "G:"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(isFolder(prefix.host(), text));
    EXPECT_FALSE(isFile(prefix.host(), text));
  }
}

TEST_F(Paths, ASocketIsAFile) {
  const auto socketPath = prefix.hostPath("C:\\sock");
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(fd, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::string where = socketPath.string();
  // The path must be shorter than sun_path, so that the zeroed address still ends it with a null
  // byte.
  ASSERT_LT(where.size(), sizeof address.sun_path);
  where.copy(address.sun_path, where.size());
  // Binding is what creates the socket's entry on the disk.
  ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  EXPECT_TRUE(isFile(prefix.host(), "C:\\sock"));
  EXPECT_FALSE(isFolder(prefix.host(), "C:\\sock"));
  ::close(fd);
}

}  // namespace
