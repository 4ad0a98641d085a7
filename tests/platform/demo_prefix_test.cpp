// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/dir_scan.h"
#include "platform/environment.h"
#include "platform/paths.h"
#include "platform/registry.h"

namespace {

using platform::RegistryKey;
using platform::RegistryRoot;

// The demo prefix is what the run command shows; the platform layer must read it as Wine would.
class DemoPrefix : public testing::Test {
 protected:
  static platform::Host demo() { return platform::Host(THERMALOG_DEMO_PREFIX); }

  // Opens the key on a fresh snapshot of the demo prefix. A key that does not open is reported
  // with its path but does not stop the test, so the value comparison at the caller runs as well
  // and may add a second failure.
  static std::string read(RegistryRoot root, const char* path, const char* name) {
    RegistryKey key;
    EXPECT_TRUE(key.open(platform::RegistrySnapshot(demo()), root, path)) << path;
    return key.readText(name);
  }
};

TEST_F(DemoPrefix, RegistryNamesTheInstallationAndTheUserFolder) {
  EXPECT_EQ(read(RegistryRoot::CurrentUser, "\\Software\\Condor3", "InstallDir"), "C:\\Condor3");
  EXPECT_EQ(read(RegistryRoot::CurrentUser, "\\Software\\Condor3", "LastPlayer"), "Kestrel_Anna");
  // On 64-bit Windows the machine-wide settings of 32-bit programs sit under Wow6432Node, so the
  // path spells that node out.
  EXPECT_EQ(read(RegistryRoot::LocalMachine, "\\SOFTWARE\\Wow6432Node\\Condor3", "InstallDir"),
            "C:\\Condor3");
  EXPECT_EQ(read(RegistryRoot::LocalMachine, "\\SOFTWARE\\Classes\\Cndr3\\DefaultIcon", ""),
            "C:\\Condor3\\Condor.exe,0");
  // The folder read here is the base of the two file checks below, so a wrong value makes those
  // fail too.
  const std::string personal =
      read(RegistryRoot::CurrentUser,
           "\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders", "Personal");
  EXPECT_EQ(personal, "C:\\users\\pilot\\Documents");
  EXPECT_TRUE(platform::isFile(demo(), personal + "\\Condor3\\Pilots\\Kestrel_Anna\\pilot.ini"));
  EXPECT_TRUE(platform::isFolder(demo(), personal + "\\Condor3\\FlightPlans"));
}

TEST_F(DemoPrefix, RaceFolderHoldsTenRacesAndLandscapesAreInstalled) {
  const auto races =
      platform::toHostPath(demo(), "C:\\users\\pilot\\Documents\\Condor3\\RaceResults");
  // The count is exact: adding or removing a race in the demo prefix means changing this number.
  EXPECT_EQ(platform::scanFolder(races, "*.fpl").size(), 10u);
  const auto plans =
      platform::toHostPath(demo(), "C:\\users\\pilot\\Documents\\Condor3\\FlightPlans");
  // A missing folder also scans as empty, so this check alone does not show that FlightPlans
  // exists; the test above does that with isFolder.
  EXPECT_TRUE(platform::scanFolder(plans, "*.fpl").empty());
  EXPECT_TRUE(platform::isFolder(demo(), "C:\\Condor3\\Landscapes\\Slovenia3"));
  EXPECT_FALSE(platform::isFolder(demo(), "C:\\Condor3\\Landscapes\\Baltic3"));
}

TEST_F(DemoPrefix, HomeDriveComesFromTheVolatileEnvironment) {
  // A variable of the process wins over the registry, so one inherited from the shell would answer
  // in place of the prefix.
  unsetenv("HOMEDRIVE");
  EXPECT_EQ(platform::environmentVariable("HOMEDRIVE", platform::RegistrySnapshot(demo())), "C:");
}

}  // namespace
