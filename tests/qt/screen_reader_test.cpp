// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
// Names and states of the window's pictures and indicators for screen readers.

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
// Checks the texts Qt's accessibility interface gives for the main window's pictures and
// indicators. accessibleText turns a missing interface into a marker text, so such a widget fails
// its comparison instead of crashing the test. Descriptions are checked twice over: with states
// set directly through setIndicator, and with the state that a click in the race list brings
// about.
QString accessibleText(QWidget* widget, QAccessible::Text kind) {
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
  return face == nullptr ? QStringLiteral("<no interface>") : face->text(kind);
}

class AccessibilityTest : public RacesWindowTest {};

TEST_F(AccessibilityTest, EveryPictureAndIndicatorIsNamed) {
  const std::pair<const char*, const char*> names[] = {
      {"Image1", "Show the folders found"}, {"Image2", "Arrow to the copy destination"},
      {"Image3", "Thermalog emblem"},       {"Image4", "Reload the race list"},
      {"Image5", "English interface"},      {"onCC", "Open the race on CondorClub"},
      {"IsDirOK", "FlightPlans folder"},    {"RacesExist", "RaceResults folder"},
      {"pilotiniok", "Pilot profile"},      {"IsDirOK1", "Landscape of the selected race"},
  };
  for (const auto& [object, name] : names) {
    SCOPED_TRACE(object);
    // The lookup is by object name and as a QLabel, so the names in the table must stay those of
    // the widgets.
    auto* widget = testing_support::requireChild<QLabel>(form_.get(), object);
    EXPECT_EQ(accessibleText(widget, QAccessible::Name), QString::fromLatin1(name));
  }
}

TEST_F(AccessibilityTest, AnIndicatorsDescriptionFollowsItsState) {
  for (FormLabel* indicator :
       {form_->IsDirOK, form_->RacesExist, form_->pilotiniok, form_->IsDirOK1}) {
    SCOPED_TRACE(indicator->objectName().toStdString());
    // Missing comes twice so that it is entered both from Ok and from Not checked: the text must
    // follow the new state whatever the one before.
    for (const auto& [state, description] :
         {std::pair{0, "Ok"}, std::pair{1, "Missing"}, std::pair{-1, "Not checked"},
          std::pair{1, "Missing"}}) {
      form_->setIndicator(indicator, state);
      EXPECT_EQ(accessibleText(indicator, QAccessible::Description),
                QString::fromLatin1(description));
      // A property never set also reads as 0, so it is the passes with 1 and -1 that prove it is
      // written.
      EXPECT_EQ(indicator->property("indicatorState").toInt(), state);
    }
  }
}

TEST_F(AccessibilityTest, TheLandscapeLightTellsItsStateAfterAClick) {
  writePlan("here.fpl", flightPlan("Slovenia3", "Club", "d"));
  writePlan("gone.fpl", flightPlan("Nowhere3", "Club", "d"));
  // Only Slovenia3 gets a folder. Nowhere3 has none, which is what makes the second click end in
  // Missing.
  temp_.makeDir(install_ / "Landscapes" / "Slovenia3");
  reload();
  // The races are listed but none is clicked yet, so there is no landscape to look for.
  EXPECT_EQ(accessibleText(form_->IsDirOK1, QAccessible::Description), "Not checked");
  clickRace("here.fpl");
  EXPECT_EQ(accessibleText(form_->IsDirOK1, QAccessible::Description), "Ok");
  clickRace("gone.fpl");
  EXPECT_EQ(accessibleText(form_->IsDirOK1, QAccessible::Description), "Missing");
}

}  // namespace
