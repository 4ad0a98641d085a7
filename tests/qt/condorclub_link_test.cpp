// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
// The CondorClub link, opened or not by the desktop.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QButtonGroup>
#include <QDesktopServices>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QIcon>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStatusBar>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QUrl>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "qt/colours.h"
#include "qt/form_label.h"
#include "qt/main_window.h"
#include "qt/pictures.h"
#include "races/races_window_fixture.h"
#include "support/error_reports.h"
#include "support/gui_helpers.h"
#include "support/temp_dir.h"
#include "support/window_test.h"

namespace {

using races_test::flightPlan;
using races_test::RacesWindowTest;
class LinkTest : public RacesWindowTest {
 protected:
  void SetUp() override {
    RacesWindowTest::SetUp();
    writePlan("task.fpl", flightPlan("AA3", "Club", "Task #12345 found on www.condor.club"));
    reload();
    clickRace("task.fpl");
    ASSERT_TRUE(form_->onCC->isVisible());
  }
};

TEST_F(LinkTest, AnAddressTheDesktopCannotOpenIsNamedInTheStatusBar) {
  // The offscreen platform has no way to open an address, and no handler is set here; PATH is
  // emptied so that no desktop helper of this machine could open one either.
  testing_support::ScopedEnvironment path("PATH", QByteArray(""));
  form_->StatusPanel0->setText("before");
  QTest::mouseClick(form_->onCC, Qt::LeftButton);
  EXPECT_EQ(form_->StatusPanel0->text(),
            "Cannot open http://www.condor.club/showtask/0/?netid=12345%20&x=0&y=0");
}

class UrlCatcher : public QObject {
  Q_OBJECT
 public:
  QList<QUrl> opened;
 public slots:
  void open(const QUrl& url) { opened << url; }
};

TEST_F(LinkTest, AnOpenedAddressLeavesTheStatusBarAsItWas) {
  UrlCatcher catcher;
  QDesktopServices::setUrlHandler(QStringLiteral("http"), &catcher, "open");
  form_->StatusPanel0->setText("before");
  QTest::mouseClick(form_->onCC, Qt::LeftButton);
  QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
  EXPECT_EQ(catcher.opened.size(), 1);
  EXPECT_EQ(form_->StatusPanel0->text(), "before");
}

}  // namespace

#include "condorclub_link_test.moc"
