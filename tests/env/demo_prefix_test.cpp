// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include <QStatusBar>
#include <filesystem>

#include "env_window_fixture.h"

namespace env_test {
namespace {

namespace fs = std::filesystem;
using testing_support::ScopedEnvironment;

// The demo prefix that the run command starts the program on, copied so that nothing of it
// changes.
class DemoPrefixTest : public EnvWindowTest {
 protected:
  // The copy is made while prefix_ is initialised and needs only the base class's temp_.
  // WINEPREFIX is set afterwards from the finished path, which holds because prefix_ is declared
  // before wine_.
  DemoPrefixTest()
      : prefix_(copyDemo()), wine_("WINEPREFIX", QByteArray::fromStdString(prefix_.string())) {}

  fs::path copyDemo() {
    const fs::path copy = temp_.path() / "demo-prefix";
    // Links are copied as links: a Wine prefix keeps its drives as links in dosdevices, and
    // following them would copy whatever they point to.
    fs::copy(THERMALOG_DEMO_PREFIX, copy,
             fs::copy_options::recursive | fs::copy_options::copy_symlinks);
    return copy;
  }

  fs::path prefix_;

 private:
  ScopedEnvironment wine_;
};

// One pass from the registry to the filled window. The recorded state, the pilot's names, the
// lights, the race list and the complete trace are all checked, so a step that runs twice or out
// of order shows in the trace.
TEST_F(DemoPrefixTest, DiscoveryFindsTheInstallationThePilotAndTheRaces) {
  auto form = makeForm();
  discover(*form);

  const AppState& s = form->state();
  const std::string user = "C:\\users\\pilot\\Documents\\Condor3";
  EXPECT_EQ(s.DirInstall, "C:\\Condor3");
  EXPECT_EQ(s.Dir64, "C:\\Condor3");
  EXPECT_EQ(s.DirCndr, "C:\\Condor3\\Condor.exe,0");
  EXPECT_EQ(s.LastPlayer, "Kestrel_Anna");
  EXPECT_EQ(s.PersoCondorDir, user);
  EXPECT_EQ(s.HomeDrive, "C:");
  EXPECT_EQ(s.CurrentDir, user);
  // Compared as one list, so a failure prints the three names together.
  EXPECT_EQ((QStringList{form->Prenom->text(), form->nom->text(), form->CNname->text()}),
            (QStringList{"Anna", "Kestrel", "AK"}));
  EXPECT_EQ(indicator(form->IsDirOK), 0);
  EXPECT_EQ(indicator(form->pilotiniok), 0);
  EXPECT_EQ(indicator(form->RacesExist), 0);
  EXPECT_TRUE(form->ListFiles->isEnabled());
  EXPECT_EQ(form->ListFiles->topLevelItemCount(), 10);
  EXPECT_EQ(form->Nraces->text(), QStringLiteral("10"));
  EXPECT_EQ(traceMessages(*form),
            QStringList({"Looking for information in Registry", "DirInstall C:\\Condor3",
                         "Dir64 C:\\Condor3", "Pilot Kestrel_Anna found",
                         "Gathering pilot information "}) +
                folderCheckLines(q(user), true, true) + loadLines(q(user + "\\RaceResults"), 10));
}

// Set THERMALOG_SCREENSHOT to a file name to see the window after discovery on the demo prefix.
TEST_F(DemoPrefixTest, Screenshot) {
  const QString file = qEnvironmentVariable("THERMALOG_SCREENSHOT");
  if (file.isEmpty())
    GTEST_SKIP() << "THERMALOG_SCREENSHOT not set";
  TForm1 form(QStringList{"thermalog", "/d"});
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  // The timer's signal is raised by hand and its slots run before the call returns, so discovery
  // is done without waiting for the interval. Pending events are then handled before the picture
  // is taken.
  ASSERT_TRUE(QMetaObject::invokeMethod(form.Timer1, "timeout", Qt::DirectConnection));
  QCoreApplication::processEvents();
  ASSERT_TRUE(form.grab().save(file));
}

}  // namespace
}  // namespace env_test
