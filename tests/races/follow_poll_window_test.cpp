// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include <QFileSystemWatcher>
#include <QTest>
#include <QTimer>
#include <optional>
#include <string>

#include "follow_window_fixture.h"
#include "platform/folder_journal.h"
#include "support/error_reports.h"
#include "support/unopenable_file.h"

namespace races_test {
namespace {

// With its inotify instances or watches used up, the system tells nothing of the folder's
// changes: neither the journal nor Qt's watcher (which adds no folder when no watch is left).
class FollowWithoutNoticesTest : public FollowTest {
 protected:
  FollowWithoutNoticesTest() { delays_.raceFolderPollMs = 200; }

  // What the system would not have given: the watcher's hold on the folder.
  void dropTheWatch() {
    for (auto* watcher : form_->findChildren<QFileSystemWatcher*>()) {
      const QStringList folders = watcher->directories();
      if (!folders.isEmpty())
        watcher->removePaths(folders);
    }
    ASSERT_EQ(watched(), QStringList());
  }

  QTimer* pollTimer() const {
    return testing_support::requireChild<QTimer>(form_.get(), QStringLiteral("RaceFolderPoll"));
  }

  QStringList pollLines() const {
    return traceMessages().filter(QStringLiteral("Races folder checked every"));
  }

  bool listedSoon(const QString& name) {
    return QTest::qWaitFor([&] { return names().contains(name); }, 5000);
  }
};

TEST_F(FollowWithoutNoticesTest, TheFolderIsCheckedEveryFewSecondsAndTheTraceSaysSoOnce) {
  writePlan("a.fpl", flightPlan("AA3", "Club", "first"));
  const platform::ScopedJournalRefusal refusal;
  reload();
  dropTheWatch();
  EXPECT_TRUE(pollTimer()->isActive());
  EXPECT_EQ(pollTimer()->interval(), 200);
  EXPECT_EQ(pollLines(),
            QStringList{"Races folder checked every 0.2 s: its changes are not reported"});
  clearTrace();

  writePlan("b.fpl", flightPlan("AA3", "Club", "saved later"));
  ASSERT_TRUE(listedSoon("b.fpl"));
  writePlan("c.fpl", flightPlan("AA3", "Club", "and another"));
  ASSERT_TRUE(listedSoon("c.fpl"));
  EXPECT_EQ(rows().back(),
            (std::vector<QString>{"", "c.fpl", "fpl", "AA3", "Club", "and another"}));
  EXPECT_EQ(form_->Nraces->text(), "3");
  // The checks that found nothing wrote nothing: one line for each race saved, none for the
  // checks between, and the trace told of the checks once.
  int checks = 0;
  QObject::connect(pollTimer(), &QTimer::timeout, form_.get(), [&checks] { ++checks; });
  ASSERT_TRUE(QTest::qWaitFor([&] { return checks >= 3; }, 5000));
  EXPECT_EQ(updates(), (QStringList{"Races updated: 1 added, 0 changed, 0 removed",
                                    "Races updated: 1 added, 0 changed, 0 removed"}));
  EXPECT_EQ(pollLines(), QStringList());

  // Once for each load.
  reload();
  EXPECT_EQ(pollLines().size(), 1);
}

// The journal a stopped load leaves is started again at the first update, after the system has
// run out: from then on the folder is checked too.
TEST_F(FollowWithoutNoticesTest, AJournalRefusedAfterTheLoadStartsTheChecksAtThatUpdate) {
  writePlan("a.fpl", flightPlan("AA3", "Club", "first"));
  std::optional<testing_support::UnopenableFile> locked;
  locked.emplace(races_ / "b.fpl");
  if (!locked->made())
    GTEST_SKIP() << "no unopenable file can be made here";
  {
    testing_support::ErrorReports reports;
    reload();
    ASSERT_EQ(reports.texts.size(), 1);
  }
  EXPECT_FALSE(pollTimer()->isActive());
  EXPECT_EQ(pollLines(), QStringList());

  const platform::ScopedJournalRefusal refusal;
  writePlan("c.fpl", flightPlan("AA3", "Club", "third"));
  ASSERT_TRUE(waitForUpdates());
  EXPECT_TRUE(pollTimer()->isActive());
  EXPECT_EQ(pollLines().size(), 1);

  dropTheWatch();
  writePlan("d.fpl", flightPlan("AA3", "Club", "fourth"));
  ASSERT_TRUE(listedSoon("d.fpl"));
  EXPECT_EQ(pollLines().size(), 1);
}

TEST_F(FollowWithoutNoticesTest, WithTheSystemsNoticesTheFolderIsNotChecked) {
  reload();
  EXPECT_FALSE(pollTimer()->isActive());
  writePlan("a.fpl", flightPlan("AA3", "Club", "first"));
  ASSERT_TRUE(waitForUpdates());
  EXPECT_FALSE(pollTimer()->isActive());
  EXPECT_EQ(pollLines(), QStringList());
}

}  // namespace
}  // namespace races_test
