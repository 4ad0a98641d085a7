// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include <sys/inotify.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "follow_window_fixture.h"
#include "support/error_reports.h"
#include "text/file_bytes.h"

namespace races_test {
namespace {

using testing_support::cellText;

// Counts the opens of the files of one folder: each read of a file starts with one.
class OpenCounter {
 public:
  explicit OpenCounter(const fs::path& folder)
      : queue_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)),
        watched_(queue_ >= 0 && inotify_add_watch(queue_, folder.c_str(), IN_OPEN) >= 0) {}
  ~OpenCounter() {
    if (queue_ >= 0)
      ::close(queue_);
  }
  OpenCounter(const OpenCounter&) = delete;
  OpenCounter& operator=(const OpenCounter&) = delete;

  bool watched() const { return watched_; }

  // The opens of `name` since the last call.
  int take(const std::string& name) {
    alignas(inotify_event) char buffer[4096];
    int opens = 0;
    for (ssize_t length; (length = ::read(queue_, buffer, sizeof buffer)) > 0;) {
      for (ssize_t at = 0; at < length;) {
        inotify_event event;
        std::memcpy(&event, buffer + at, sizeof event);
        const char* eventName = buffer + at + sizeof(inotify_event);
        if (event.len > 0 && name == std::string(eventName, strnlen(eventName, event.len)))
          ++opens;
        at += static_cast<ssize_t>(sizeof(inotify_event) + event.len);
      }
    }
    return opens;
  }

 private:
  int queue_;
  bool watched_;
};

class FollowUnreadTest : public FollowTest {};

// A race linked to a file that cannot be a flight plan (a file larger than any plan is read, or
// one that never ends) could not be read, and each read of it may cost tens of megabytes. It is
// read again when its stamp changes, never because another race was saved.
TEST_F(FollowUnreadTest, ARaceThatCouldNotBeReadIsReadAgainOnlyWhenItsFileChanges) {
  const fs::path outside = temp_.makeDir("outside");
  const fs::path big = outside / "big.bin";
  std::ofstream(big, std::ios::binary).put('x');
  fs::resize_file(big, text::kTextFileLimit + 4096);  // sparse: no disk is used
  OpenCounter opens(outside);
  ASSERT_TRUE(opens.watched());
  writePlan("a.fpl", flightPlan("AA3", "Club", "first"));
  testing_support::ErrorReports reports;
  reload();
  clearTrace();
  fs::create_symlink(big, races_ / "linked.fpl");
  ASSERT_TRUE(waitForUpdates());
  ASSERT_TRUE(waitUntilSettled());
  ASSERT_EQ(cellText(list(), rowOf("linked.fpl"), 3), "---");
  ASSERT_GE(opens.take("big.bin"), 1);  // it was read once, when it appeared
  clearTrace();

  writePlan("b.fpl", flightPlan("AA3", "Club", "saved later"));
  ASSERT_TRUE(waitForUpdates());
  ASSERT_TRUE(waitUntilSettled());
  EXPECT_EQ(updates(), QStringList{"Races updated: 1 added, 0 changed, 0 removed"});
  EXPECT_EQ(opens.take("big.bin"), 0) << "the unread race was read again";
  EXPECT_EQ(cellText(list(), rowOf("linked.fpl"), 3), "---");

  // The link now names a plan: its stamp is another, and the race is read.
  const fs::path plan = temp_.write("outside/plan.fpl", flightPlan("Slovenia3", "Open", "now"));
  fs::remove(races_ / "linked.fpl");
  fs::create_symlink(plan, races_ / "linked.fpl");
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return cellText(list(), rowOf("linked.fpl"), 3) == "Slovenia3"; }, 5000));
  EXPECT_EQ(cellText(list(), rowOf("linked.fpl"), 5), "now");
  EXPECT_EQ(reports.texts, QStringList());
}

}  // namespace
}  // namespace races_test
