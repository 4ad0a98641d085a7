// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include <QStatusBar>
#include <filesystem>

#include "discovery_cases.h"
#include "env_window_fixture.h"
#include "support/unopenable_file.h"

namespace env_test {
namespace {

using testing_support::answerNextMessageBox;
using testing_support::FakeWinePrefix;
using testing_support::Hive;

// Runs discovery in the real window over a fake Wine prefix and checks what reaches the state, the
// lights, the folder field, the trace and the status bar. Each test fills the prefix first, then
// makes the form, then fires the deferred start with discover(). Putting the start folder in the
// field sets off a folder change, which checks the sub-folders and may load the races; the form
// records both. An error on the way ends in a message box, and the field is then left alone.
class DiscoveryTest : public EnvWindowTest {};

// The lines are UTF-8, and the one about differing paths holds an accented letter, so they are
// converted as UTF-8 before being compared.
QStringList qs(const std::vector<std::string>& lines) {
  QStringList texts;
  for (const std::string& line : lines)
    texts << QString::fromStdString(line);
  return texts;
}

// The lights as the numbers kept in their indicatorState property, which the form also records at
// each folder change.
constexpr int kBlank = -1;
constexpr int kOk = 0;
constexpr int kMissing = 1;

// The paths compared, applied: a pair that agrees and one whose machine-wide key is absent (the
// rules' tests run every case). The comparison's light stands until the folder change that
// follows sets the FlightPlans folder's: each case's user folder makes that one the opposite, so
// that the light shows both, in their order.
TEST_F(DiscoveryTest, ShowsTheComparedInstallationPathsAndTheirLight) {
  for (const char* name : {"same text", "machine-wide key absent"}) {
    const InstallCase c = caseNamed(installCases(), name);
    SCOPED_TRACE(c.name);
    FakeWinePrefix prefix;
    install(prefix, c.setup);
    const bool flightPlans = !c.agree;
    if (!flightPlans)
      std::filesystem::remove_all(prefix.hostPath(userFolder(prefix) + "\\FlightPlans"));
    auto form = makeForm();
    const IndicatorHistory isDirOk(form->IsDirOK);
    discover(*form);

    const AppState& s = form->state();
    EXPECT_EQ(s.DirInstall, c.dirInstall);
    EXPECT_EQ(s.Dir64, c.dir64);
    EXPECT_EQ(s.DirCndr, kInstallDir + "\\Condor.exe,0");
    EXPECT_EQ(s.LastPlayer, "Jan");
    EXPECT_EQ(isDirOk.states, (QList<int>{c.agree ? kOk : kMissing, flightPlans ? kOk : kMissing}));

    // Discovery's lines, then the one folder change's, then its load of the empty race folder.
    const QString user = q(userFolder(prefix));
    const QStringList expected =
        QStringList{"Looking for information in Registry"} + qs(c.comparisonLines) +
        QStringList{"Pilot Jan found", "Gathering pilot information "} +
        folderCheckLines(user, flightPlans, true) + loadLines(user + "\\RaceResults");
    EXPECT_EQ(traceMessages(*form), expected);
  }
}

TEST_F(DiscoveryTest, AnInstalledSimulatorLeadsToTheUserFolderAndItsRaces) {
  FakeWinePrefix prefix;
  install(prefix);
  auto form = makeForm();
  discover(*form);

  const AppState& s = form->state();
  const std::string user = userFolder(prefix);
  EXPECT_EQ(s.PersoCondorDir, user);
  EXPECT_EQ(s.CurrentDir, user);
  EXPECT_EQ(s.HomeDrive, "C:");  // from the prefix's Volatile Environment
  EXPECT_EQ(s.DirVS, "C:\\\\Documents\\Condor3");
  EXPECT_EQ(s.Dirraces, user + "\\RaceResults");
  EXPECT_EQ(indicator(form->RacesExist), kOk);
  EXPECT_EQ(indicator(form->pilotiniok), kOk);
  EXPECT_EQ(form->CondorPath->text(), q(user));
  EXPECT_EQ(folderAndLoadLines(*form),
            folderCheckLines(q(user), true, true) + loadLines(q(user + "\\RaceResults")));
  EXPECT_EQ(form->Nraces->text(), QStringLiteral("0"));
  EXPECT_FALSE(form->Timer1->isActive());
  EXPECT_EQ(form->StatusPanel0->text(), QString());
}

// Without the user key, with a relative "---\RaceResults" in the current folder: the field gets the
// placeholder and the folder beside the program is loaded. A "---\FlightPlans" there too lets the
// folder change turn on the light that the failed registry read turned off.
TEST_F(DiscoveryTest, WithoutTheUserKeyTheStatusBarSaysSoAndTheFieldGetsThePlaceholder) {
  FakeWinePrefix prefix;
  installWithoutUserKey(prefix, true);
  std::filesystem::create_directories(std::filesystem::current_path() / "---" / "FlightPlans");
  auto form = makeForm();
  const IndicatorHistory isDirOk(form->IsDirOK);
  discover(*form);

  const AppState& s = form->state();
  EXPECT_EQ(form->StatusPanel0->text(),
            kStamp + QStringLiteral("- Loading information from  Registry Condor3 impossible"));
  EXPECT_EQ(s.DirInstall, "---");
  EXPECT_EQ(s.DirCndr, "---");  // no machine-wide key is read
  EXPECT_EQ(s.Dir64, "---");
  EXPECT_EQ(s.PersoCondorDir, "");
  EXPECT_EQ(s.LastPlayer, "");
  EXPECT_EQ(s.CurrentDir, "---");
  EXPECT_EQ(s.Dirraces, "---\\RaceResults");
  EXPECT_EQ(s.HomeDrive, "C:");
  EXPECT_EQ(isDirOk.states, (QList<int>{kMissing, kOk}));
  EXPECT_EQ(indicator(form->RacesExist), kOk);
  EXPECT_EQ(indicator(form->pilotiniok), kBlank);
  EXPECT_EQ(form->CondorPath->text(), QStringLiteral("---"));
  EXPECT_EQ(traceMessages(*form),
            QStringList({"Looking for information in Registry",
                         "Loading information from  Registry Condor3 impossible"}) +
                folderCheckLines("---", true, true) + loadLines("---\\RaceResults"));
}

// A value that is no text, met once the user's installation path was read: the error report, and
// what was read before it kept.
TEST_F(DiscoveryTest, AValueThatIsNoTextEndsDiscoveryThroughTheErrorReport) {
  const NonTextCase c = caseNamed(nonTextCases(), "machine-wide InstallDir");
  FakeWinePrefix prefix;
  installWithNonText(prefix, c);
  auto form = makeForm();
  const auto box = answerNextMessageBox(QStringLiteral("Continue"));
  discover(*form);

  EXPECT_TRUE(box->seen);
  EXPECT_TRUE(box->text.contains(QStringLiteral("\"%1\"").arg(c.value))) << box->text.toStdString();
  const AppState& s = form->state();
  EXPECT_EQ(s.DirInstall, c.dirInstall);
  EXPECT_EQ(s.Dir64, c.dir64);
  EXPECT_EQ(s.PersoCondorDir, c.persoCondorDir);
  EXPECT_EQ(s.HomeDrive, "");
  EXPECT_EQ(s.CurrentDir, "");
  EXPECT_EQ(indicator(form->pilotiniok), kBlank);
  EXPECT_EQ(indicator(form->RacesExist), kBlank);
  EXPECT_EQ(form->CondorPath->text(), QString());
  EXPECT_EQ(folderAndLoadLines(*form), QStringList());  // no folder change, no load
  EXPECT_FALSE(form->Timer1->isActive());               // not tried again
}

TEST_F(DiscoveryTest, APilotFileThatCannotBeOpenedEndsDiscoveryThroughTheErrorReport) {
  FakeWinePrefix prefix;
  install(prefix, {.pilotIni = std::nullopt});
  const auto file = prefix.hostPath(userFolder(prefix) + "\\Pilots\\Jan\\pilot.ini");
  std::filesystem::create_directories(file.parent_path());
  const testing_support::UnopenableFile unopenable(file);
  if (!unopenable.made())
    GTEST_SKIP() << "no unopenable file can be made here";
  auto form = makeForm();
  const auto box = answerNextMessageBox(QStringLiteral("Continue"));
  discover(*form);

  EXPECT_TRUE(box->seen);
  EXPECT_TRUE(box->text.contains(QStringLiteral("pilot.ini"))) << box->text.toStdString();
  const AppState& s = form->state();
  EXPECT_EQ(indicator(form->pilotiniok), kOk);
  EXPECT_EQ(s.FirstName, "");
  EXPECT_EQ(form->Prenom->text(), QStringLiteral("prenom"));
  EXPECT_EQ(form->CNname->text(), QStringLiteral("CNname"));
  EXPECT_EQ(s.HomeDrive, "");
  EXPECT_EQ(s.CurrentDir, "");
  EXPECT_EQ(form->CondorPath->text(), QString());
  EXPECT_EQ(folderAndLoadLines(*form), QStringList());
  const QStringList trace = traceMessages(*form);
  ASSERT_FALSE(trace.isEmpty());
  EXPECT_EQ(trace.mid(trace.size() - 2),
            (QStringList{"Pilot Jan found", "Gathering pilot information "}));
}

TEST_F(DiscoveryTest, DocumentsLinkedToTheHomeFolderAreFollowed) {
  FakeWinePrefix prefix;
  prefix.linkDocumentsToHome();
  install(prefix);
  ASSERT_TRUE(std::filesystem::exists(prefix.home() / "Condor3" / "Pilots" / "Jan" / "pilot.ini"));
  auto form = makeForm();
  discover(*form);

  const std::string user = userFolder(prefix);
  EXPECT_EQ(form->state().CurrentDir, user);
  EXPECT_EQ(indicator(form->pilotiniok), kOk);
  EXPECT_EQ(form->state().CN, "JF");
  EXPECT_EQ(indicator(form->RacesExist), kOk);
  EXPECT_EQ(indicator(form->IsDirOK), kOk);
  EXPECT_EQ(folderAndLoadLines(*form),
            folderCheckLines(q(user), true, true) + loadLines(q(user + "\\RaceResults")));
}

TEST_F(DiscoveryTest, AFieldThatAlreadyHoldsTheStartFolderLoadsNothing) {
  {
    SCOPED_TRACE("both empty: a user key without InstallDir and no user folder");
    FakeWinePrefix prefix;
    prefix.set(Hive::User, "Software\\Condor3", "LastPlayer", "Jan");
    auto form = makeForm();
    discover(*form);
    EXPECT_EQ(form->state().CurrentDir, "");
    EXPECT_EQ(form->state().Dirraces, "\\RaceResults");
    EXPECT_EQ(indicator(form->RacesExist), kMissing);  // discovery's own light: no change ran
    EXPECT_EQ(folderAndLoadLines(*form), QStringList());
    EXPECT_FALSE(form->ListFiles->isEnabled());
  }
  {
    // Typed before the simulator made its race folder, which discovery then finds: the light is
    // discovery's, since no change runs after it.
    SCOPED_TRACE("the user folder typed in before discovery ran");
    FakeWinePrefix prefix;
    install(prefix);
    const std::filesystem::path races = prefix.hostPath(userFolder(prefix) + "\\RaceResults");
    std::filesystem::remove_all(races);
    auto form = makeForm();
    form->CondorPath->setText(q(userFolder(prefix)));
    EXPECT_EQ(folderAndLoadLines(*form), folderCheckLines(q(userFolder(prefix)), true, false));
    EXPECT_EQ(indicator(form->RacesExist), kMissing);
    std::filesystem::create_directories(races);
    form->Memo1->clear();
    discover(*form);
    EXPECT_EQ(form->state().CurrentDir, userFolder(prefix));
    EXPECT_EQ(folderAndLoadLines(*form), QStringList());
    EXPECT_EQ(indicator(form->RacesExist), kOk);
  }
}

}  // namespace
}  // namespace env_test
