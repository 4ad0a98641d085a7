// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include "platform/host.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/environment.h"
#include "platform/paths.h"
#include "platform/registry.h"
#include "support/temp_dir.h"
#include "support/wine_prefix.h"

namespace {

namespace fs = std::filesystem;
using platform::RegistryKey;
using platform::RegistryRoot;
using testing_support::FakeWinePrefix;
using testing_support::Hive;

// Two prefixes in one process, neither of them the one WINEPREFIX names: each host reads its own
// registry files and its own drives, however the reads of the two are interleaved.
class TwoHosts : public testing::Test {
 protected:
  TwoHosts()
      : first_(FakeWinePrefix::at(dir_.path() / "first", "anna")),
        second_(FakeWinePrefix::at(dir_.path() / "second", "bert")) {
    first_->makeUserProfile();
    second_->makeUserProfile();
    first_->set(Hive::User, "Software\\Condor3", "InstallDir", "C:\\Condor3");
    second_->set(Hive::User, "Software\\Condor3", "InstallDir", "D:\\Games\\Condor3");
    first_->set(Hive::User, "Volatile Environment", "HOMEDRIVE", "C:");
    second_->set(Hive::User, "Volatile Environment", "HOMEDRIVE", "E:");
    first_->set(Hive::Machine, "Software\\Wow6432Node\\Condor3", "InstallDir", "C:\\Condor3");
    first_->makeFolder("C:\\OnlyFirst");
    second_->makeFolder("C:\\OnlySecond");
    first_->writeFile("C:\\Shared\\pilot.ini", "first");
    second_->makeFolder("C:\\Shared\\pilot.ini");
  }

  testing_support::TempDir dir_;
  testing_support::ScopedVariable homeDrive_{"HOMEDRIVE", std::nullopt};
  FakeWinePrefix environment_;  // what WINEPREFIX and HOME name: read by neither host
  std::unique_ptr<FakeWinePrefix> first_;
  std::unique_ptr<FakeWinePrefix> second_;
};

std::string installDir(const platform::RegistrySnapshot& registry) {
  RegistryKey key;
  if (!key.open(registry, RegistryRoot::CurrentUser, "Software\\Condor3"))
    return "(no key)";
  return key.readText("InstallDir");
}

TEST_F(TwoHosts, EachSnapshotReadsItsOwnPrefixsRegistry) {
  environment_.set(Hive::User, "Software\\Condor3", "InstallDir", "Z:\\Elsewhere");
  const platform::RegistrySnapshot first(first_->host());
  const platform::RegistrySnapshot second(second_->host());
  EXPECT_EQ(first.host(), first_->host());
  EXPECT_EQ(installDir(second), "D:\\Games\\Condor3");
  EXPECT_EQ(installDir(first), "C:\\Condor3");
  EXPECT_EQ(installDir(second), "D:\\Games\\Condor3");
  EXPECT_EQ(platform::environmentVariable("HOMEDRIVE", first), "C:");
  EXPECT_EQ(platform::environmentVariable("HOMEDRIVE", second), "E:");
  RegistryKey key;
  EXPECT_TRUE(key.open(first, RegistryRoot::LocalMachine, "Software\\Wow6432Node\\Condor3"));
  EXPECT_FALSE(key.open(second, RegistryRoot::LocalMachine, "Software\\Wow6432Node\\Condor3"));
}

TEST_F(TwoHosts, EachHostMapsDrivesIntoItsOwnPrefix) {
  const platform::Host first = first_->host();
  const platform::Host second = second_->host();
  EXPECT_EQ(platform::toHostPath(first, "C:\\OnlyFirst"),
            first_->prefix() / "dosdevices" / "c:" / "OnlyFirst");
  EXPECT_EQ(platform::toHostPath(second, "c:\\onlysecond"),
            second_->prefix() / "dosdevices" / "c:" / "OnlySecond");
  EXPECT_TRUE(platform::isFolder(first, "C:\\OnlyFirst"));
  EXPECT_FALSE(platform::isFolder(second, "C:\\OnlyFirst"));
  EXPECT_TRUE(platform::isFolder(second, "C:\\OnlySecond"));
  EXPECT_FALSE(platform::isFolder(first, "C:\\OnlySecond"));
  // The same text names a file in one and a folder in the other.
  EXPECT_TRUE(platform::isFile(first, "C:\\Shared\\pilot.ini"));
  EXPECT_FALSE(platform::isFile(second, "C:\\Shared\\pilot.ini"));
  EXPECT_TRUE(platform::isFolder(second, "C:\\Shared\\pilot.ini"));
}

// A host with no prefix reads nothing: no drive letter leads anywhere, not even relative to the
// current folder, where a prefix's own drive could stand.
TEST_F(TwoHosts, AHostWithNoPrefixMapsNoDrive) {
  const testing_support::ScopedCurrentPath inPrefix(first_->prefix());
  const platform::Host none;
  EXPECT_EQ(platform::toHostPath(none, "C:\\OnlyFirst"), fs::path());
  EXPECT_FALSE(platform::isFolder(none, "C:\\OnlyFirst"));
  EXPECT_FALSE(platform::isFolder(none, "C:"));
  EXPECT_EQ(installDir(platform::RegistrySnapshot(none)), "(no key)");
}

}  // namespace
