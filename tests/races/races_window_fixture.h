// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#pragma once

// The real window, shown offscreen, over a race folder of the test's own.

#include <gtest/gtest.h>

#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/dir_scan.h"
#include "qt/form_label.h"
#include "qt/main_window.h"
#include "support/gui_helpers.h"
#include "support/temp_dir.h"
#include "support/window_test.h"

namespace races_test {

namespace fs = std::filesystem;

// A flight plan as the simulator writes it: CR LF lines, Windows-1252 description.
inline std::string flightPlan(const std::string& landscape, const std::string& planeClass,
                              const std::string& description, const std::string& taskKeys = {}) {
  return "[Version]\r\nAppVersion=3.0.6\r\n[Task]\r\nLandscape=" + landscape + "\r\n" + taskKeys +
         "[Plane]\r\nClass=" + planeClass + "\r\n[Description]\r\nText=" + description + "\r\n";
}

class RacesWindowTest : public testing_support::WindowTestBase {
 protected:
  RacesWindowTest() : host_("THERMALOG_CONDORCLUB_HOST", std::nullopt) {
    user_ = temp_.makeDir("Condor3");
    races_ = temp_.makeDir("Condor3/RaceResults");
    install_ = temp_.makeDir("Condor");
  }

  void SetUp() override {
    form_ = std::make_unique<TForm1>(QStringList{"thermalog", "/d", "/nl"}, delays_);
    // The deferred start would read this machine's registry: these tests set the folders.
    form_->Timer1->stop();
    fixClock(*form_, QDateTime(QDate(2026, 6, 10), QTime(14, 5, 9)));
    AppState& state = form_->state();
    state.Dirraces = races_.string();
    state.PersoCondorDir = user_.string();
    state.DirInstall = install_.string();
    state.SecondName = "Kestrel";
    state.FirstName = "Anna";
    form_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form_.get()));
  }

  void TearDown() override { form_.reset(); }

  // The window's delays, which a fixture may set back to the production ones before SetUp.
  WindowDelays delays_ = testing_support::kShortDelays;

  fs::path writePlan(const std::string& name, const std::string& bytes) const {
    return temp_.write(races_ / name, bytes);
  }

  // A click on the reload picture, as the pilot reloads.
  void reload() { QTest::mouseClick(form_->Image4, Qt::LeftButton); }

  QTreeWidget* list() const { return form_->ListFiles; }

  // Row texts of the race list, sub-items 1 to 5.
  std::vector<std::vector<QString>> rows() const {
    std::vector<std::vector<QString>> texts;
    for (int r = 0; r < list()->topLevelItemCount(); ++r) {
      std::vector<QString> row;
      for (int c = 0; c < 6; ++c)
        row.push_back(testing_support::cellText(list(), r, c));
      texts.push_back(row);
    }
    return texts;
  }

  QStringList column(int c) const {
    QStringList texts;
    for (int r = 0; r < list()->topLevelItemCount(); ++r)
      texts << testing_support::cellText(list(), r, c);
    return texts;
  }

  int rowOf(const QString& name) const {
    for (int r = 0; r < list()->topLevelItemCount(); ++r) {
      if (testing_support::cellText(list(), r, 1) == name)
        return r;
    }
    ADD_FAILURE() << "no row " << name.toStdString();
    return 0;
  }

  void clickRace(const QString& name) { testing_support::clickRow(list(), rowOf(name)); }

  void clickHeader(int section) {
    QHeaderView* header = list()->header();
    const QPoint at(header->sectionViewportPosition(section) + header->sectionSize(section) / 2,
                    header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
  }

  // The scan's own order of the flight plans, the order rows are listed in.
  std::vector<std::string> scanOrder() const {
    std::vector<std::string> names;
    for (const auto& entry : platform::scanFolder(races_, "*.fpl"))
      names.push_back(entry.name);
    return names;
  }

  // Trace messages without their time stamps; unstamped lines marked "[plain] ".
  using WindowTestBase::traceMessages;
  QStringList traceMessages() const { return traceMessages(*form_); }
  void clearTrace() { form_->Memo1->clear(); }

  QStringList taskPanel() const { return form_->Memo2->toPlainText().split(u'\n'); }

  // Nothing of a race is shown: no landscape name, task, standings, CondorClub button or task id.
  void expectNoRaceDetails() const {
    EXPECT_EQ(form_->nomscene->text(), "---");
    EXPECT_EQ(form_->Memo2->toPlainText(), "");
    EXPECT_EQ(form_->ListClass->topLevelItemCount(), 0);
    EXPECT_FALSE(form_->onCC->isVisible());
    EXPECT_EQ(form_->state().CcTaskId, "");
  }

  fs::path user_;
  fs::path races_;
  fs::path install_;
  std::unique_ptr<TForm1> form_;

 private:
  testing_support::ScopedEnvironment host_;
};

}  // namespace races_test
