// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#pragma once

#include <QCoreApplication>
#include <QFileSystemWatcher>
#include <QTest>
#include <QTimer>

#include "races_window_fixture.h"

namespace races_test {

// The list follows its folder: each test waits for the update to show, never for a fixed time.
class FollowTest : public RacesWindowTest {
 protected:
  // Waits for the update that follows a change of the folder (it writes one trace line).
  bool waitForUpdates(int count = 1) {
    return QTest::qWaitFor(
        [&] { return traceMessages().filter(QStringLiteral("Races updated: ")).size() >= count; },
        5000);
  }
  QStringList updates() const { return traceMessages().filter(QStringLiteral("Races updated: ")); }

  // The timer that waits for the folder to be quiet before an update.
  QTimer* quietTimer() const {
    return testing_support::requireChild<QTimer>(form_.get(), QStringLiteral("RaceFolderQuiet"));
  }

  // Lets the folder's pending notices in and waits until no further update is due, so that a
  // count of the updates is final.
  bool waitUntilSettled() {
    QCoreApplication::processEvents();
    return QTest::qWaitFor([&] { return !quietTimer()->isActive(); }, 5000);
  }

  QStringList names() const { return column(1); }

  QStringList watched() const {
    QStringList folders;
    for (const auto* watcher : form_->findChildren<QFileSystemWatcher*>())
      folders << watcher->directories() << watcher->files();
    return folders;
  }
};

}  // namespace races_test
