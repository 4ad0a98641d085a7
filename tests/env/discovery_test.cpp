#include <QStatusBar>
#include <filesystem>

#include "env_window_fixture.h"
#include "support/unopenable_file.h"

namespace env_test {
namespace {

using testing_support::answerNextMessageBox;
using testing_support::FakeWinePrefix;
using testing_support::ScopedEnvironment;

class DiscoveryTest : public EnvWindowTest {};

constexpr int kBlank = -1;
constexpr int kOk = 0;
constexpr int kMissing = 1;

const QString kDiffer = QStringLiteral("DirInstall et Dir64 diff\u00e9rents");

struct InstallCase {
  const char* name;
  Installation setup;
  std::string dirInstall;
  std::string dir64;
  int isDirOk;
  QStringList comparisonLines;
};

TEST_F(DiscoveryTest, ComparesTheInstallationPathsOfBothKeys) {
  const QString I = q(kInstallDir);
  const std::string lower = "C:\\program files (x86)\\condor3";
  const InstallCase cases[] = {
      {"same text", {}, kInstallDir, kInstallDir, kOk, {"DirInstall " + I, "Dir64 " + I}},
      {"letter case differs",
       {.machineInstallDir = lower},
       kInstallDir,
       lower,
       kMissing,
       {kDiffer, "Dir64 " + q(lower), "DirInstall " + I, "Dir64 " + q(lower)}},
      {"trailing backslash differs",
       {.machineInstallDir = kInstallDir + "\\"},
       kInstallDir,
       kInstallDir + "\\",
       kMissing,
       {kDiffer, "Dir64 " + I + "\\", "DirInstall " + I, "Dir64 " + I + "\\"}},
      {"machine-wide key absent",
       {.machineKey = false},
       kInstallDir,
       "---",
       kMissing,
       {kDiffer, "Dir64 ---", "DirInstall " + I, "Dir64 ---"}},
      {"user value is the text ---", {.userInstallDir = "---"}, "---", kInstallDir, kMissing, {}},
      {"both values absent, both keys there",
       {.userInstallDir = std::nullopt, .machineInstallDir = std::nullopt},
       "",
       "",
       kOk,
       {"DirInstall ", "Dir64 "}},
  };
  for (const InstallCase& c : cases) {
    SCOPED_TRACE(c.name);
    FakeWinePrefix prefix;
    install(prefix, c.setup);
    auto form = makeForm();
    discover(*form);

    const AppState& s = form->state();
    EXPECT_EQ(s.DirInstall, c.dirInstall);
    EXPECT_EQ(s.Dir64, c.dir64);
    EXPECT_EQ(s.DirCndr, kInstallDir + "\\Condor.exe,0");
    EXPECT_EQ(s.LastPlayer, "Jan");
    ASSERT_EQ(form->isDirOkAtChange.size(), 1);
    EXPECT_EQ(form->isDirOkAtChange[0], c.isDirOk);

    const QString user = q(userFolder(prefix));
    const QStringList expected =
        QStringList{"Looking for information in Registry"} + c.comparisonLines +
        QStringList{"Pilot Jan found", "Gathering pilot information ",
                    user + "\\FlightPlans exists", user + "\\RaceResultsexists"};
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
  EXPECT_EQ(form->racesExistAtChange, QList<int>{kOk});
  EXPECT_EQ(indicator(form->pilotiniok), kOk);
  EXPECT_EQ(form->CondorPath->text(), q(user));
  EXPECT_EQ(form->changes, (QStringList{"start " + q(user), "end"}));
  EXPECT_EQ(form->loadedFolders, QStringList{q(user + "\\RaceResults")});
  EXPECT_FALSE(form->Timer1->isActive());
  EXPECT_EQ(form->StatusPanel0->text(), QString());
}

TEST_F(DiscoveryTest, TheIconKeyOfA32BitInstallerIsReadThroughTheSharedClassesView) {
  FakeWinePrefix prefix;
  install(prefix, {.iconIn32BitClasses = true});
  auto form = makeForm();
  discover(*form);
  EXPECT_EQ(form->state().DirCndr, kInstallDir + "\\Condor.exe,0");
}

struct NoUserKeyCase {
  const char* name;
  bool racesBesideTheProgram;  // a "---\RaceResults" folder in the current folder
  int racesExist;
  QStringList loaded;
};

TEST_F(DiscoveryTest, WithoutTheUserKeyTheStatusBarSaysSoAndTheFieldGetsThePlaceholder) {
  const NoUserKeyCase cases[] = {
      {"nothing beside the program", false, kMissing, {}},
      {"a relative ---\\RaceResults is looked for in the current folder",
       true,
       kOk,
       {"---\\RaceResults"}},
  };
  for (const NoUserKeyCase& c : cases) {
    SCOPED_TRACE(c.name);
    FakeWinePrefix prefix;
    prefix.makeUserProfile();
    prefix.setMachineText("Software\\Classes\\Cndr3\\DefaultIcon", "", "C:\\Condor3\\C.exe,0");
    prefix.setMachineText("Software\\Wow6432Node\\Condor3", "InstallDir", "C:\\Condor3");
    prefix.makeFolder(userFolder(prefix) + "\\RaceResults");
    std::filesystem::remove_all(std::filesystem::current_path() / "---");
    if (c.racesBesideTheProgram)
      std::filesystem::create_directories(std::filesystem::current_path() / "---" / "RaceResults");
    auto form = makeForm();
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
    EXPECT_EQ(form->isDirOkAtChange, QList<int>{kMissing});
    EXPECT_EQ(form->racesExistAtChange, QList<int>{c.racesExist});
    EXPECT_EQ(indicator(form->pilotiniok), kBlank);
    EXPECT_EQ(form->CondorPath->text(), QStringLiteral("---"));
    EXPECT_EQ(form->loadedFolders, c.loaded);
    const QString races =
        c.racesBesideTheProgram ? "---\\RaceResultsexists" : "---\\RaceResultsabsent";
    EXPECT_EQ(traceMessages(*form),
              (QStringList{"Looking for information in Registry",
                           "Loading information from  Registry Condor3 impossible",
                           "---\\FlightPlans absent", races}));
  }
}

TEST_F(DiscoveryTest, WithoutTheUserFolderTheInstallationFolderIsTheStartFolder) {
  FakeWinePrefix prefix;
  install(prefix, {.userFolder = false});
  prefix.makeFolder(kInstallDir + "\\RaceResults");
  auto form = makeForm();
  discover(*form);

  const AppState& s = form->state();
  EXPECT_EQ(s.PersoCondorDir, userFolder(prefix));
  EXPECT_EQ(s.CurrentDir, kInstallDir);
  EXPECT_EQ(s.Dirraces, kInstallDir + "\\RaceResults");
  EXPECT_EQ(form->racesExistAtChange, QList<int>{kOk});
  EXPECT_EQ(indicator(form->pilotiniok), kMissing);
  EXPECT_EQ(form->CondorPath->text(), q(kInstallDir));
  EXPECT_EQ(form->loadedFolders, QStringList{q(kInstallDir + "\\RaceResults")});
  const QStringList trace = traceMessages(*form);
  EXPECT_TRUE(trace.contains(QStringLiteral("Pilot Jan not found")))
      << trace.join('\n').toStdString();
}

TEST_F(DiscoveryTest, WithoutShellFoldersThePilotIsLookedForBelowTheRoot) {
  FakeWinePrefix prefix;
  install(prefix, {.userProfile = false});
  auto form = makeForm();
  discover(*form);

  const AppState& s = form->state();
  EXPECT_EQ(s.PersoCondorDir, "");
  EXPECT_EQ(indicator(form->pilotiniok), kMissing);
  EXPECT_EQ(s.FirstName, "");
  EXPECT_EQ(s.CurrentDir, kInstallDir);  // the empty user folder is no folder
  EXPECT_EQ(s.HomeDrive, "");            // nor any Volatile Environment
  EXPECT_EQ(s.DirVS, "\\\\Documents\\Condor3");
  const QStringList trace = traceMessages(*form);
  ASSERT_GE(trace.size(), 5);
  EXPECT_EQ(trace.mid(0, 5),
            (QStringList{"Looking for information in Registry", "DirInstall " + q(kInstallDir),
                         "Dir64 " + q(kInstallDir), "Personal directory for Condor3  not found",
                         "Pilot Jan not found"}));
}

TEST_F(DiscoveryTest, AValueThatIsNoTextEndsDiscoveryThroughTheErrorReport) {
  struct DwordCase {
    const char* name;
    bool user;
    const char* key;
    const char* value;
    std::string dirInstall;  // what discovery had read when it stopped
    std::string dir64;
    std::string persoCondorDir;
  };
  const DwordCase cases[] = {
      {"user InstallDir", true, "Software\\Condor3", "InstallDir", "---", "---", ""},
      {"user LastPlayer", true, "Software\\Condor3", "LastPlayer", kInstallDir, "---", ""},
      {"icon default value", false, "Software\\Classes\\Cndr3\\DefaultIcon", "", kInstallDir, "---",
       ""},
      {"machine-wide InstallDir", false, "Software\\Wow6432Node\\Condor3", "InstallDir",
       kInstallDir, "---", ""},
      {"shell folder Personal", true,
       "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders", "Personal",
       kInstallDir, kInstallDir, ""},
  };
  for (const DwordCase& c : cases) {
    SCOPED_TRACE(c.name);
    FakeWinePrefix prefix;
    install(prefix);
    if (c.user) {
      prefix.setUserDword(c.key, c.value, 1);
    } else {
      prefix.setMachineDword(c.key, c.value, 1);
    }
    auto form = makeForm();
    const auto box = answerNextMessageBox(QStringLiteral("Continue"));
    discover(*form);

    EXPECT_TRUE(box->seen);
    EXPECT_TRUE(box->text.contains(QStringLiteral("\"%1\"").arg(c.value)))
        << box->text.toStdString();
    const AppState& s = form->state();
    EXPECT_EQ(s.DirInstall, c.dirInstall);
    EXPECT_EQ(s.Dir64, c.dir64);
    EXPECT_EQ(s.PersoCondorDir, c.persoCondorDir);
    EXPECT_EQ(s.HomeDrive, "");
    EXPECT_EQ(s.CurrentDir, "");
    EXPECT_EQ(indicator(form->pilotiniok), kBlank);
    EXPECT_EQ(indicator(form->RacesExist), kBlank);
    EXPECT_EQ(form->CondorPath->text(), QString());
    EXPECT_EQ(form->changes, QStringList());
    EXPECT_FALSE(form->Timer1->isActive());  // not tried again
  }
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
  EXPECT_EQ(form->changes, QStringList());
  const QStringList trace = traceMessages(*form);
  ASSERT_FALSE(trace.isEmpty());
  EXPECT_EQ(trace.mid(trace.size() - 2),
            (QStringList{"Pilot Jan found", "Gathering pilot information "}));
}

struct HomeDriveCase {
  const char* name;
  std::optional<QByteArray> processValue;
  bool volatileEnvironment;
  QString fieldBefore;  // the folder field's text when discovery starts
  std::string homeDrive;
  std::string dirVS;
};

TEST_F(DiscoveryTest, TheDocumentsFolderIsBuiltFromHomeDriveAndTheFieldsText) {
  const HomeDriveCase cases[] = {
      {"from the prefix, untouched field", std::nullopt, true, "",
       "C:", "C:\\\\Documents\\Condor3"},
      {"the process's own value wins", QByteArray("D:"), true, "",
       "D:", "D:\\\\Documents\\Condor3"},
      {"nowhere", std::nullopt, false, "", "", "\\\\Documents\\Condor3"},
      {"a field already typed in", std::nullopt, true, "users\\pilot",
       "C:", "C:\\users\\pilot\\Documents\\Condor3"},
  };
  for (const HomeDriveCase& c : cases) {
    SCOPED_TRACE(c.name);
    FakeWinePrefix prefix;
    install(prefix, {.userProfile = c.volatileEnvironment});
    ScopedEnvironment homeDrive("HOMEDRIVE", c.processValue);
    auto form = makeForm();
    form->CondorPath->setText(c.fieldBefore);
    discover(*form);
    EXPECT_EQ(form->state().HomeDrive, c.homeDrive);
    EXPECT_EQ(form->state().DirVS, c.dirVS);
  }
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
  EXPECT_EQ(form->racesExistAtChange, QList<int>{kOk});
  EXPECT_EQ(indicator(form->IsDirOK), kOk);
  EXPECT_EQ(form->loadedFolders, QStringList{q(user + "\\RaceResults")});
}

TEST_F(DiscoveryTest, AFieldThatAlreadyHoldsTheStartFolderLoadsNothing) {
  {
    SCOPED_TRACE("both empty: a user key without InstallDir and no user folder");
    FakeWinePrefix prefix;
    prefix.setUserText("Software\\Condor3", "LastPlayer", "Jan");
    auto form = makeForm();
    discover(*form);
    EXPECT_EQ(form->state().CurrentDir, "");
    EXPECT_EQ(form->state().Dirraces, "\\RaceResults");
    EXPECT_EQ(indicator(form->RacesExist), kMissing);
    EXPECT_EQ(form->changes, QStringList());
    EXPECT_EQ(form->loadedFolders, QStringList());
    EXPECT_FALSE(form->ListFiles->isEnabled());
  }
  {
    SCOPED_TRACE("the user folder typed in before discovery ran");
    FakeWinePrefix prefix;
    install(prefix);
    auto form = makeForm();
    form->CondorPath->setText(q(userFolder(prefix)));
    form->changes.clear();
    form->loadedFolders.clear();
    discover(*form);
    EXPECT_EQ(form->state().CurrentDir, userFolder(prefix));
    EXPECT_EQ(form->changes, QStringList());
    EXPECT_EQ(form->loadedFolders, QStringList());
  }
}

}  // namespace
}  // namespace env_test
