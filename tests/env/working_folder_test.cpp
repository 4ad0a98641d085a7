// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include "env_window_fixture.h"

namespace env_test {
namespace {

using testing_support::FakeWinePrefix;

// Checks what the window does when the text of its folder field changes: it looks for FlightPlans
// and RaceResults below the new folder, sets the two indicators, clears the race shown before and
// loads or empties the race list. The tests make the folders first, then set or type the text, and
// read the outcome from the widgets, the state, the trace and two logs of the window, changes and
// loadedFolders. The last tests cover repeated, typed and overlapping changes.
constexpr int kOk = 0;
constexpr int kMissing = 1;

// A window on which a race of another folder is shown: a listed race, its results and task, its
// landscape and its CondorClub button. The list is disabled so that enabling it shows.
class WorkingFolderTest : public EnvWindowTest {
 protected:
  static void showRaceOfAnotherFolder(TForm1& form) {
    new QTreeWidgetItem(form.ListFiles, {QString(), "Cup on 2025-03-10.fpl", "2025-03-10",
                                         "Slovenia3", "Standard", "Task #123456 found"});
    form.ListFiles->setEnabled(false);
    form.Nraces->setText(QStringLiteral("1"));
    form.nomscene->setText(QStringLiteral("Slovenia3"));
    new QTreeWidgetItem(form.ListClass, {QString(), "1", "Finished", "J. Pilot"});
    form.Memo2->setPlainText(QStringLiteral("Takeoff from : Bovec"));
    form.state().CcTaskId = "123456";
    form.onCC->show();
  }
};

struct FolderCase {
  const char* name;
  bool flightPlans;
  bool raceResults;
  QStringList switches;
  int isDirOk;
  int racesExist;
  bool loaded;
  bool listEnabled;
  int listRows;  // a load lists the folder's races: it has none
  // Goes with listRows: "---" when the list was emptied, "1" when the count set beforehand was
  // left alone.
  QString nraces;
};

TEST_F(WorkingFolderTest, TheSubFoldersDecideIndicatorsAndRaceList) {
  const FolderCase cases[] = {
      {"both", true, true, {"/d"}, kOk, kOk, true, true, 0, "0"},
      {"FlightPlans only", true, false, {"/d"}, kOk, kMissing, false, false, 0, "---"},
      {"RaceResults only", false, true, {"/d"}, kMissing, kOk, true, true, 0, "0"},
      {"neither", false, false, {"/d"}, kMissing, kMissing, false, false, 0, "---"},
      {"both, no load: list untouched", true, true, {"/d", "/nl"}, kOk, kOk, false, false, 1, "1"},
      {"neither, no load: list emptied",
       false,
       false,
       {"/d", "/nl"},
       kMissing,
       kMissing,
       false,
       false,
       0,
       "---"},
  };
  for (const FolderCase& c : cases) {
    SCOPED_TRACE(c.name);
    FakeWinePrefix prefix;
    if (c.flightPlans)
      prefix.makeFolder("C:\\Races\\FlightPlans");
    if (c.raceResults)
      prefix.makeFolder("C:\\Races\\RaceResults");
    prefix.makeFolder("C:\\Races\\Pilots");
    auto form = makeForm(c.switches);
    showRaceOfAnotherFolder(*form);
    form->CondorPath->setText(QStringLiteral("C:\\Races"));

    const AppState& s = form->state();
    EXPECT_EQ(s.DirSelect, "C:\\Races");
    EXPECT_EQ(s.Dirraces, "C:\\Races\\RaceResults");
    EXPECT_EQ(indicator(form->IsDirOK), c.isDirOk);
    EXPECT_EQ(indicator(form->RacesExist), c.racesExist);
    EXPECT_EQ(form->ListFiles->isEnabled(), c.listEnabled);
    EXPECT_EQ(form->ListFiles->topLevelItemCount(), c.listRows);
    EXPECT_EQ(form->Nraces->text(), c.nraces);
    // The race shown before is gone in every case.
    EXPECT_EQ(form->nomscene->text(), QStringLiteral("---"));
    EXPECT_EQ(form->ListClass->topLevelItemCount(), 0);
    EXPECT_EQ(form->Memo2->toPlainText(), QString());
    EXPECT_TRUE(form->onCC->isHidden());
    EXPECT_EQ(s.CcTaskId, "");
    EXPECT_EQ(traceMessages(*form),
              folderCheckLines("C:\\Races", c.flightPlans, c.raceResults) +
                  (c.loaded ? loadLines("C:\\Races\\RaceResults") : QStringList()));
  }
}

TEST_F(WorkingFolderTest, SettingTheTextTheFieldHoldsRunsNothing) {
  FakeWinePrefix prefix;
  prefix.makeFolder("C:\\Races\\RaceResults");
  auto form = makeForm();
  form->CondorPath->setText(QStringLiteral("C:\\Races"));
  form->Nraces->setText(QStringLiteral("1"));
  form->nomscene->setText(QStringLiteral("Slovenia3"));
  form->CondorPath->setText(QStringLiteral("C:\\Races"));
  EXPECT_EQ(traceMessages(*form),
            folderCheckLines("C:\\Races", false, true) + loadLines("C:\\Races\\RaceResults"));
  EXPECT_EQ(form->nomscene->text(), QStringLiteral("Slovenia3"));
}

TEST_F(WorkingFolderTest, TypingAPathLoadsEachFolderWithRacesAndEndsWithTheLast) {
  FakeWinePrefix prefix;
  prefix.makeFolder("C:\\R\\RaceResults");
  prefix.makeFolder("C:\\Races\\RaceResults");
  auto form = makeForm();
  form->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
  form->CondorPath->setFocus();
  QTest::keyClicks(form->CondorPath, QStringLiteral("C:\\Races"));

  EXPECT_EQ(form->CondorPath->text(), QStringLiteral("C:\\Races"));
  // One whole run per keystroke, each on the text typed so far and over before the next begins;
  // the two texts that name a race folder load it.
  QStringList expected;
  QString typed;
  for (const QChar key : QStringLiteral("C:\\Races")) {
    typed += key;
    const bool races = typed == QStringLiteral("C:\\R") || typed == QStringLiteral("C:\\Races");
    expected << folderCheckLines(typed, false, races);
    if (races)
      expected << loadLines(typed + QStringLiteral("\\RaceResults"));
  }
  EXPECT_EQ(traceMessages(*form), expected);
  EXPECT_EQ(form->state().Dirraces, "C:\\Races\\RaceResults");
  EXPECT_TRUE(form->ListFiles->isEnabled());
  EXPECT_EQ(indicator(form->RacesExist), kOk);
}

TEST_F(WorkingFolderTest, AChangeDuringTheYieldRunsAfterwardsWithTheNewestText) {
  FakeWinePrefix prefix;
  prefix.makeFolder("C:\\Races\\RaceResults");
  prefix.makeFolder("C:\\Other\\RaceResults");
  auto form = makeForm();
  // Queued now, delivered while the first change lets events run.
  QTimer::singleShot(0, form.get(), [&form] {
    form->CondorPath->setText(QStringLiteral("C:\\Oth"));
    form->CondorPath->setText(QStringLiteral("C:\\Other"));
  });
  form->CondorPath->setText(QStringLiteral("C:\\Races"));

  // The first change and its load end before the second begins; the text in between never runs.
  EXPECT_EQ(traceMessages(*form),
            folderCheckLines("C:\\Races", false, true) + loadLines("C:\\Races\\RaceResults") +
                folderCheckLines("C:\\Other", false, true) + loadLines("C:\\Other\\RaceResults"));
  EXPECT_EQ(form->state().DirSelect, "C:\\Other");
  EXPECT_EQ(form->state().Dirraces, "C:\\Other\\RaceResults");
}

}  // namespace
}  // namespace env_test
