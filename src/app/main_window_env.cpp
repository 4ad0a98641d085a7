/*
 * Finds the simulator's folders and its pilot, and keeps them in state_, the record that the
 * window's routines share. loadreg starts from the registry: it reads the folders and the last
 * player, has ReadPilot fetch the names from that player's ini file, and puts the resulting folder
 * into the path field. CondorPathChange goes the other way, taking the field's text as the folder,
 * clearing the race shown and loading the races found there. Results are reported through the
 * indicator lights and the trace.
 */
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTreeWidget>
#include <string>

#include "app/form_label.h"
#include "app/main_window.h"
#include "env/install_check.h"
#include "env/simulator_places.h"
#include "platform/environment.h"
#include "platform/paths.h"
#include "platform/registry.h"
#include "text/ini_lookup.h"

namespace {

QString qt(const std::string& text) {
  return QString::fromStdString(text);
}

// The two states given to setIndicator here. An indicator is created with -1, which is neither of
// them.
constexpr int kOk = 0;
constexpr int kMissing = 1;

int indicatorFor(bool found) {
  return found ? kOk : kMissing;
}

}  // namespace

void TForm1::loadreg() {
  using platform::RegistryRoot;
  AppState& s = state_;
  // Set first, so that a key that does not open leaves "unknown" in these fields rather than the
  // value of an earlier call.
  s.DirInstall = env::kUnknown;
  s.DirCndr = env::kUnknown;
  s.Dir64 = env::kUnknown;
  Trace(QStringLiteral("Looking for information in Registry"));
  setIndicator(IsDirOK, kMissing);

  platform::RegistryKey key;
  if (key.open(RegistryRoot::CurrentUser, env::kUserCondorKey)) {
    s.DirInstall = key.readText("InstallDir");
    s.LastPlayer = key.readText("LastPlayer");
    key.close();

    if (key.open(RegistryRoot::LocalMachine, env::kCondorIconKey))
      s.DirCndr = key.readText("");
    if (key.open(RegistryRoot::LocalMachine, env::kMachineCondorKey))
      s.Dir64 = key.readText("InstallDir");
    key.close();

    const env::InstallCheck check = env::compareInstallPaths(s.DirInstall, s.Dir64);
    for (const std::string& line : check.traceLines)
      Trace(qt(line));
    // The light was set to missing at the start and turns only when both install paths agree.
    if (check.agree)
      setIndicator(IsDirOK, kOk);

    if (key.open(RegistryRoot::CurrentUser, env::kShellFoldersKey))
      s.PersoCondorDir = env::userCondorFolder(key.readText("Personal"));
    else
      Trace(QStringLiteral("Personal directory for Condor3  not found"));
    key.close();

    // The path is built from PersoCondorDir and LastPlayer, so both must have been read by now.
    // ReadPilot builds it again from the same two fields.
    const std::string pilotFile = env::pilotIniPath(s.PersoCondorDir, s.LastPlayer);
    if (platform::isFile(pilotFile)) {
      Trace(QStringLiteral("Pilot ") + qt(s.LastPlayer) + QStringLiteral(" found"));
      setIndicator(pilotiniok, kOk);
      ReadPilot();
    } else {
      setIndicator(pilotiniok, kMissing);
      Trace(QStringLiteral("Pilot ") + qt(s.LastPlayer) + QStringLiteral(" not found"));
    }
  } else {
    StatusPanel0->setText(
        timeStamp() + QStringLiteral("- Loading information from  Registry Condor3 impossible"));
    Trace(QStringLiteral("Loading information from  Registry Condor3 impossible"));
  }

  s.HomeDrive = platform::environmentVariable("HOMEDRIVE");
  s.DirVS = env::documentsCondorFolder(s.HomeDrive, s.DirSelect);
  // The user's own folder comes first, and the install folder serves when that one does not exist.
  // Dirraces and the path field both follow from this choice, so they are set after it.
  s.CurrentDir = platform::isFolder(s.PersoCondorDir) ? s.PersoCondorDir : s.DirInstall;
  s.Dirraces = env::raceResultsFolder(s.CurrentDir);
  setIndicator(RacesExist, indicatorFor(platform::isFolder(s.Dirraces)));
  setCondorPathText(qt(s.CurrentDir));
}

// Needs PersoCondorDir and LastPlayer in state_. An entry missing from the file gives kUnknown,
// which is then what its label shows.
void TForm1::ReadPilot() {
  AppState& s = state_;
  Trace(QStringLiteral("Gathering pilot information "));
  const std::string pilotFile = env::pilotIniPath(s.PersoCondorDir, s.LastPlayer);
  {
    const text::IniLookup ini(platform::toHostPath(pilotFile));
    s.FirstName = ini.readText("pilot", "FirstName", env::kUnknown);
    s.SecondName = ini.readText("pilot", "SecondName", env::kUnknown);
    s.CN = ini.readText("pilot", "CN", env::kUnknown);
  }
  Prenom->setText(qt(s.FirstName));
  nom->setText(qt(s.SecondName));
  CNname->setText(qt(s.CN));
}

void TForm1::CondorPathChange() {
  AppState& s = state_;
  s.DirSelect = CondorPath->text().toStdString();
  // The race shown so far belongs to the folder being left.
  onCC->hide();
  s.CcTaskId.clear();
  nomscene->setText(QStringLiteral("---"));
  ListClass->clear();
  Memo2->clear();
  yieldToEventLoop();

  const std::string flightPlans = env::flightPlansFolder(s.DirSelect);
  if (platform::isFolder(flightPlans)) {
    setIndicator(IsDirOK, kOk);
    Trace(qt(flightPlans) + QStringLiteral(" exists"));
  } else {
    setIndicator(IsDirOK, kMissing);
    Trace(qt(flightPlans) + QStringLiteral(" absent"));
  }

  if (platform::isFolder(env::raceResultsFolder(s.DirSelect))) {
    setIndicator(RacesExist, kOk);
    if (!s.NoLoad)
      ListFiles->setEnabled(true);
    // Set before Loadraces, since a load works from Dirraces.
    s.Dirraces = env::raceResultsFolder(s.DirSelect);
    Trace(qt(s.Dirraces) + QStringLiteral("exists"));
    if (!s.NoLoad)
      Loadraces();
  } else {
    setIndicator(RacesExist, kMissing);
    // Dirraces names the chosen folder even though it is absent, and the list is emptied and
    // disabled because its rows came from the folder before.
    s.Dirraces = env::raceResultsFolder(s.DirSelect);
    Trace(qt(s.Dirraces) + QStringLiteral("absent"));
    ListFiles->clear();
    ListFiles->setEnabled(false);
    Nraces->setText(QStringLiteral("---"));
  }
}
