// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <QButtonGroup>
#include <QLabel>
#include <csignal>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>

#include "races/races_window_fixture.h"
#include "support/gui_helpers.h"
#include "tree_snapshot.h"

namespace hardening_test {
namespace {

namespace fs = std::filesystem;
using races_test::flightPlan;
using testing_support::readAll;

// A flight plan larger than any room the faults below leave for it.
std::string bigPlan() {
  return flightPlan("AA3", "Club", "big", "Count=3\r\n") + ";" + std::string(200 * 1024, 'p') +
         "\r\n";
}

class CopyFaultTest : public races_test::RacesWindowTest {
 protected:
  static inline const QString kRace = QStringLiteral("Race 1 on 2026.06.10.fpl");

  void SetUp() override {
    RacesWindowTest::SetUp();
    source_ = writePlan(kRace.toStdString(), bigPlan());
    pilot_ = temp_.makeDir(user_ / "Pilots" / "Kestrel_Anna");
    flightPlans_ = temp_.makeDir(user_ / "FlightPlans");
  }

  void loadAndSelect() {
    reload();
    clickRace(kRace);
  }

  // Double-clicks the race, answers "yes" and gives the status text.
  QString copyWithYes(const QString& race = kRace) {
    auto question = testing_support::answerNextMessageBox(QStringLiteral("yes"));
    testing_support::doubleClickRow(list(), rowOf(race));
    EXPECT_TRUE(question->seen);
    return form_->StatusPanel0->text();
  }

  void chooseUserFlightPlans() {
    QTest::mouseClick(form_->RadioGroup1Items->button(1), Qt::LeftButton);
    ASSERT_EQ(form_->state().CopyMode, races::CopyTarget::UserFlightPlans);
  }

  QString defaultFlightStatus(const char* word) const {
    return "Copy of \"" + kRace + "\" to " + QString::fromStdString(user_.string()) +
           "\\Pilots\\Kestrel_Anna\\Flightplan.fpl : " + word;
  }

  fs::path source_;
  fs::path pilot_;
  fs::path flightPlans_;
};

// A small file system mounted on the pilot's folder for the life of the object.
class SmallTmpfs {
 public:
  explicit SmallTmpfs(const fs::path& where) : where_(where) {
    if (::mount("tmpfs", where.c_str(), "tmpfs", 0, "size=64k") == 0) {
      mounted_ = true;
    } else {
      error_ = std::strerror(errno);
    }
  }
  ~SmallTmpfs() {
    if (mounted_)
      ::umount(where_.c_str());
  }
  SmallTmpfs(const SmallTmpfs&) = delete;
  SmallTmpfs& operator=(const SmallTmpfs&) = delete;
  bool mounted() const { return mounted_; }
  const std::string& error() const { return error_; }

 private:
  fs::path where_;
  bool mounted_ = false;
  std::string error_;
};

TEST_F(CopyFaultTest, AFullFileSystemFailsTheCopyAndKeepsTheOldDefaultFlight) {
  const SmallTmpfs small(pilot_);
  if (!small.mounted())
    GTEST_SKIP() << "cannot mount a small tmpfs here: " << small.error();
  const fs::path old = temp_.write(pilot_ / "Flightplan.fpl", "old default flight");
  {
    // Whatever room is left is taken.
    std::ofstream filler(pilot_ / "filler", std::ios::binary);
    const std::string block(4096, 'f');
    for (int i = 0; i < 32 && filler.write(block.data(), block.size()); ++i) {
    }
  }
  loadAndSelect();
  const std::vector<std::string> before = snapshotTree(temp_.path(), false);

  EXPECT_EQ(copyWithYes(), defaultFlightStatus("failed"));
  EXPECT_EQ(readAll(old), "old default flight");
  EXPECT_EQ(snapshotTree(temp_.path(), false), before);  // no temporary file left either
}

struct CopyFault {
  const char* name;
  int copyMode;
  std::function<void()> arrange;  // after the load, before the double-click
  const char* word;
  std::function<void()> cleanUp;
};

TEST_F(CopyFaultTest, NoFaultLeavesATornOrLostFlightPlan) {
  // A write past the limit then fails with EFBIG instead of ending the process.
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit oldLimit{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &oldLimit), 0);
  const CopyFault faults[] = {
      {"a write that fails part way (file size limit)", 1,
       [&oldLimit] {
         const rlimit small{10000, oldLimit.rlim_max};
         ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
       },
       "failed", [&oldLimit] { ::setrlimit(RLIMIT_FSIZE, &oldLimit); }},
      {"a read-only destination", 1, [this] { ::chmod((pilot_ / "Flightplan.fpl").c_str(), 0444); },
       "failed", [] {}},
      {"a source that vanished after the load", 1, [this] { fs::remove(source_); }, "failed",
       [] {}},
      {"a user flight plan copied onto itself", 2, [] {}, "done", [] {}},
  };
  for (const CopyFault& fault : faults) {
    SCOPED_TRACE(fault.name);
    TearDown();  // each fault on fresh folders and a fresh window
    fs::remove_all(temp_.path() / "Condor3");
    user_ = temp_.makeDir("Condor3");
    races_ = temp_.makeDir("Condor3/RaceResults");
    SetUp();
    const fs::path old = temp_.write(pilot_ / "Flightplan.fpl", "old default flight");
    if (fault.copyMode == 2) {
      // The race folder is the user flight-plan folder itself.
      fs::rename(source_, flightPlans_ / kRace.toStdString());
      source_ = flightPlans_ / kRace.toStdString();
      form_->state().Dirraces = flightPlans_.string();
      chooseUserFlightPlans();
    }
    const std::string sourceBytes = readAll(source_);
    loadAndSelect();
    fault.arrange();
    const std::vector<std::string> before = snapshotTree(temp_.path(), false);

    const QString status = copyWithYes();
    fault.cleanUp();

    const QString destination =
        fault.copyMode == 1
            ? QString::fromStdString(user_.string()) + "\\Pilots\\Kestrel_Anna\\Flightplan.fpl"
            : QString::fromStdString(user_.string()) + "\\FlightPlans\\";
    EXPECT_EQ(status, "Copy of \"" + kRace + "\" to " + destination + " : " + fault.word);
    EXPECT_EQ(readAll(old), "old default flight");
    if (fault.copyMode == 2) {
      EXPECT_EQ(readAll(source_), sourceBytes);
    }
    EXPECT_EQ(snapshotTree(temp_.path(), false), before);
    ::chmod(old.c_str(), 0644);
  }
  std::signal(SIGXFSZ, oldHandler);
}

// The race's file becomes, before the answer, a link to a file that never ends or a FIFO, both
// made in the test's own folder: the copy fails at once, with no temporary file left. The test's
// file size limit sits a little above the readers' cap, and SIGXFSZ is left to end the process:
// a copy that read on past the cap would end the test there instead of filling the disk.
TEST_F(CopyFaultTest, ARaceThatBecomesAnEndlessFileOrAFifoFailsTheCopy) {
  rlimit oldLimit{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &oldLimit), 0);
  const struct {
    const char* name;
    std::function<bool()> make;
  } kinds[] = {
      {"a link to an endless file",
       [this] {
         std::error_code error;
         fs::create_symlink("/proc/self/pagemap", source_, error);
         return !error && fs::exists("/proc/self/pagemap");
       }},
      {"a FIFO", [this] { return ::mkfifo(source_.c_str(), 0600) == 0; }},
  };
  for (const auto& kind : kinds) {
    SCOPED_TRACE(kind.name);
    const fs::path old = temp_.write(pilot_ / "Flightplan.fpl", "old default flight");
    loadAndSelect();
    fs::remove(source_);
    ASSERT_TRUE(kind.make());
    const std::vector<std::string> before = snapshotTree(temp_.path(), false);

    const rlimit bounded{rlim_t{48} << 20, oldLimit.rlim_max};
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &bounded), 0);
    const QString status = copyWithYes();
    ::setrlimit(RLIMIT_FSIZE, &oldLimit);

    EXPECT_EQ(status, defaultFlightStatus("failed"));
    EXPECT_EQ(readAll(old), "old default flight");
    EXPECT_EQ(snapshotTree(temp_.path(), false), before);
    fs::remove(source_);
    temp_.write(source_, bigPlan());
  }
}

// On Linux a listed name may hold a backslash, which a mapping of Windows texts would read as a
// separator: the copy takes the listed file's own bytes, never another file's.
TEST_F(CopyFaultTest, ARaceNameHoldingABackslashCopiesTheListedFile) {
  const std::string name = "..\\Decoy on 2026.06.10.fpl";
  const std::string race = flightPlan("AA3", "Club", "listed race");
  writePlan(name, race);
  const fs::path decoy = temp_.write(user_ / "Decoy on 2026.06.10.fpl", "not this race");
  const fs::path defaultFlight = temp_.write(pilot_ / "Flightplan.fpl", "old default flight");
  reload();
  clickRace(QString::fromStdString(name));

  const QString status = copyWithYes(QString::fromStdString(name));
  EXPECT_TRUE(status.endsWith(" : succeeded")) << status.toStdString();
  EXPECT_EQ(readAll(defaultFlight), race);
  EXPECT_EQ(readAll(decoy), "not this race");
}

TEST_F(CopyFaultTest, ARaceNameAtTheFileNameLimitCopiesIntoFlightPlans) {
  // 250 bytes with ".fpl": a temporary name built from it would pass the 255-byte limit.
  const std::string name = std::string(246, 'r') + ".fpl";
  const std::string race = flightPlan("AA3", "Club", "long name");
  writePlan(name, race);
  reload();
  chooseUserFlightPlans();
  clickRace(QString::fromStdString(name));

  const QString status = copyWithYes(QString::fromStdString(name));
  EXPECT_TRUE(status.endsWith(" : done")) << status.toStdString();
  EXPECT_EQ(readAll(flightPlans_ / name), race);
  // Nothing beside it: no temporary file left behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(flightPlans_), fs::directory_iterator()), 1);
}

}  // namespace
}  // namespace hardening_test
