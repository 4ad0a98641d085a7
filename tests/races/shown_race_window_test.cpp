// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
// What the window shows belongs to the race shown: its standings, its names as the simulator
// wrote them, its landscape light; and the races come in the order Windows lists them.

#include <QLineEdit>
#include <QTest>
#include <algorithm>
#include <functional>
#include <utility>

#include "races_window_fixture.h"
#include "support/gui_helpers.h"
#include "support/unopenable_file.h"

namespace races_test {
namespace {

using testing_support::cellText;

const std::string kTask = "Count=2\r\nTPName0=Bovec\r\nTPName1=Tolmin\r\n";

class ShownRaceTest : public RacesWindowTest {
 protected:
  QStringList standingsPilots() const {
    QStringList pilots;
    for (int r = 0; r < form_->ListClass->topLevelItemCount(); ++r)
      pilots << form_->ListClass->topLevelItem(r)->text(3);
    return pilots;
  }
  int landscapeLight() const { return indicator(form_->IsDirOK1); }
};

TEST_F(ShownRaceTest, ARaceWithoutReadableResultsShowsNoStandingsOfAnother) {
  writePlan("a with results.fpl", flightPlan("AA3", "Club", "d", kTask));
  temp_.write(races_ / "a with results.csv", "h\r\n1,Finished,Anna\r\n2,Finished,Ben\r\n");
  writePlan("b without results.fpl", flightPlan("AA3", "Club", "d", kTask));
  writePlan("c unreadable results.fpl", flightPlan("AA3", "Club", "d", kTask));
  testing_support::UnopenableFile unreadable(races_ / "c unreadable results.csv");
  reload();

  for (const char* other : {"b without results.fpl", "c unreadable results.fpl"}) {
    SCOPED_TRACE(other);
    clickRace("a with results.fpl");
    ASSERT_EQ(standingsPilots(), (QStringList{"Anna", "Ben"}));
    clickRace(other);
    EXPECT_EQ(standingsPilots(), QStringList());
    EXPECT_TRUE(form_->ListClass->isVisible()) << "shown once, the table stays shown";
    EXPECT_EQ(taskPanel(),
              (QStringList{"Takeoff from : Bovec", "Start: Tolmin", "Arrival: Tolmin"}));
  }

  // Down-arrow onto the race without results, as the pilot moves through the list.
  clickRace("a with results.fpl");
  ASSERT_EQ(standingsPilots().size(), 2);
  list()->setFocus();
  QTest::keyClick(list(), Qt::Key_Down);
  ASSERT_EQ(cellText(list(), list()->indexOfTopLevelItem(list()->currentItem()), 1),
            "b without results.fpl");
  EXPECT_EQ(standingsPilots(), QStringList());
}

TEST_F(ShownRaceTest, AReloadAndAFolderChangeBlankTheLandscapeLight) {
  temp_.makeDir(install_ / "Landscapes" / "AA3");
  writePlan("a.fpl", flightPlan("AA3", "Club", "d", kTask));
  writePlan("b.fpl", flightPlan("Nowhere3", "Club", "d", kTask));

  const struct {
    const char* how;
    std::function<void()> act;
  } cases[] = {
      {"the reload picture", [this] { reload(); }},
      {"F5", [this] { QTest::keyClick(form_->Memo2, Qt::Key_F5); }},
      {"a folder change",
       [this] {
         // Another spelling of the same folder each time, so that the text always changes.
         const QString folder = QString::fromStdString(user_.string());
         form_->CondorPath->setText(form_->CondorPath->text() == folder ? folder + u'/' : folder);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    reload();
    for (const auto& [race, light] : {std::pair{"a.fpl", 0}, std::pair{"b.fpl", 1}}) {
      clickRace(race);
      ASSERT_EQ(landscapeLight(), light);
      c.act();
      QCoreApplication::processEvents();
      EXPECT_EQ(form_->nomscene->text(), "---");
      EXPECT_EQ(landscapeLight(), -1);
      EXPECT_EQ(form_->IsDirOK1->pixmap().isNull(), true);
      if (list()->topLevelItemCount() == 0)
        reload();
    }
  }
}

TEST_F(ShownRaceTest, NamesNotInUtf8AreShownFromWindows1252AndTheLandscapeFolderKeepsItsBytes) {
  // As downloaded tasks and the simulator's own files hold them.
  const std::string landscape =
      "Para\xED"
      "ba";  // Paraíba
  temp_.makeDir(install_ / "Landscapes" / landscape);
  writePlan("cp1252.fpl",
            flightPlan(landscape, "Cl\xE1sica", "Copa \xE9t\xE9",
                       "Count=4\r\nTPName0=Pejussara Tr\xEAvo\r\nTPName1=Santa B\xE1rbara\r\n"
                       "TPName2=Jata\xED\r\nTPName3=Santa B\xE1rbara\r\n"));
  // Valid UTF-8 names stay as they are; the description keeps its conversion of every byte.
  writePlan("utf8.fpl",
            flightPlan("S\xC3\xA3o Paulo", "Cl\xC3\xA1sica", "\xC3\xA9",
                       "Count=2\r\nTPName0=Santa B\xC3\xA1rbara\r\nTPName1=Tr\xC3\xAAvo\r\n"));
  reload();

  clickRace("cp1252.fpl");
  EXPECT_EQ(taskPanel(),
            (QStringList{QStringLiteral("Takeoff from : Pejussara Trêvo"),
                         QStringLiteral("Start: Santa Bárbara"), QStringLiteral("TP1 : Jataí"),
                         QStringLiteral("Arrival: Santa Bárbara")}));
  EXPECT_EQ(form_->nomscene->text(), QStringLiteral("Paraíba"));
  EXPECT_EQ(indicator(form_->IsDirOK1), 0) << "the folder of the name's own bytes exists";
  const int cp = rowOf("cp1252.fpl");
  EXPECT_EQ(cellText(list(), cp, 3), QStringLiteral("Paraíba"));
  EXPECT_EQ(cellText(list(), cp, 4), QStringLiteral("Clásica"));
  EXPECT_EQ(cellText(list(), cp, 5), QStringLiteral("Copa été"));

  clickRace("utf8.fpl");
  EXPECT_EQ(taskPanel(),
            (QStringList{QStringLiteral("Takeoff from : Santa Bárbara"),
                         QStringLiteral("Start: Trêvo"), QStringLiteral("Arrival: Trêvo")}));
  EXPECT_EQ(form_->nomscene->text(), QStringLiteral("São Paulo"));
  EXPECT_EQ(indicator(form_->IsDirOK1), 1);
  const int utf = rowOf("utf8.fpl");
  EXPECT_EQ(cellText(list(), utf, 3), QStringLiteral("São Paulo"));
  EXPECT_EQ(cellText(list(), utf, 4), QStringLiteral("Clásica"));
  EXPECT_EQ(cellText(list(), utf, 5), QStringLiteral("Ã©"));
}

TEST_F(ShownRaceTest, RacesComeInTheOrderWindowsListsAnNtfsFolderAndAHeaderClickStillSorts) {
  // Created in an order no file system keeps by itself.
  const std::vector<std::string> created = {"b.fpl",
                                            "\xC3\xA9t\xC3\xA9.fpl",
                                            "_x.fpl",
                                            "A2.fpl",
                                            "Z.fpl",
                                            "a.fpl",
                                            "Race 10.fpl",
                                            "race 9.fpl",
                                            "\xC3\x89"
                                            "cole.fpl"};
  for (const std::string& name : created)
    writePlan(name, flightPlan("AA3", "Club", name));
  reload();
  // Upper-cased, compared unit by unit: "." before digits, "_" after the letters, "É" (U+00C9)
  // after every ASCII name; "École" and "été" upper-case alike up to their second letter.
  EXPECT_EQ(column(1),
            (QStringList{"a.fpl", "A2.fpl", "b.fpl", "Race 10.fpl", "race 9.fpl", "Z.fpl", "_x.fpl",
                         QStringLiteral("École.fpl"), QStringLiteral("été.fpl")}));

  // A header click sorts by the locale as before: a second click gives the reverse order.
  clickHeader(1);
  const QStringList ascending = column(1);
  clickHeader(1);
  QStringList descending = column(1);
  std::reverse(descending.begin(), descending.end());
  EXPECT_EQ(descending, ascending);
  EXPECT_EQ(ascending.indexOf("Race 10.fpl") < ascending.indexOf("race 9.fpl"), true);
}

}  // namespace
}  // namespace races_test
