// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTreeWidget>
#include <string>
#include <vector>

#include "env/discovery.h"
#include "platform/registry.h"
#include "qt/form_label.h"
#include "qt/main_window.h"
#include "qt/shown_text.h"
#include "shell/start_texts.h"
#include "shell/texts.h"

namespace {

QString qs(const std::string& text) {
  return qt::shown(text);
}

}  // namespace

void TForm1::traceAll(const std::vector<std::string>& lines) {
  for (const std::string& line : lines)
    Trace(qs(line));
}

void TForm1::setIndicator(QLabel* indicator, env::Light light) {
  setIndicator(indicator, static_cast<int>(light));
}

void TForm1::loadreg() {
  AppState& s = state_;
  const platform::RegistrySnapshot registry;
  const env::Installation found = env::findInstallation(registry);
  s.DirInstall = found.DirInstall;
  s.DirCndr = found.DirCndr;
  s.Dir64 = found.Dir64;
  s.LastPlayer = found.LastPlayer;
  s.PersoCondorDir = found.PersoCondorDir;
  traceAll(shell::traceLines(found.findings));
  setIndicator(IsDirOK, found.isDirOk);
  if (found.pilotIniOk != env::Light::Blank)
    setIndicator(pilotiniok, found.pilotIniOk);
  if (found.registryMissing)
    StatusPanel0->setText(timeStamp() +
                          qs(std::string(shell::text(shell::Text::RegistryImpossibleStatus))));
  if (found.error)
    std::rethrow_exception(found.error);
  if (found.pilotFound())
    ReadPilot();

  const env::StartFolder start =
      env::chooseStartFolder(registry, s.PersoCondorDir, s.DirInstall, s.DirSelect);
  s.HomeDrive = start.HomeDrive;
  s.DirVS = start.DirVS;
  s.CurrentDir = start.CurrentDir;
  s.setDirraces(start.Dirraces, start.raceFolder);
  traceAll(shell::traceLines(start.findings));
  setIndicator(RacesExist, start.racesExist);
  setCondorPathText(qs(s.CurrentDir));
}

void TForm1::ReadPilot() {
  AppState& s = state_;
  Trace(QStringLiteral("Gathering pilot information "));
  const env::PilotProfile pilot = env::readPilotProfile(s.PersoCondorDir, s.LastPlayer);
  s.FirstName = pilot.FirstName;
  s.SecondName = pilot.SecondName;
  s.CN = pilot.CN;
  Prenom->setText(qs(s.FirstName));
  nom->setText(qs(s.SecondName));
  CNname->setText(qs(s.CN));
}

void TForm1::CondorPathChange() {
  AppState& s = state_;
  s.DirSelect = CondorPath->text().toStdString();
  // A load follows the folder it lists; a change that loads nothing leaves the list unfollowed.
  stopFollowingRaceFolder();
  // The race shown so far belongs to the folder being left.
  clearRaceDetails();
  yieldToEventLoop();

  const env::WorkingFolder folder = env::checkWorkingFolder(s.DirSelect);
  setIndicator(IsDirOK, folder.isDirOk);
  setIndicator(RacesExist, folder.racesExist);
  s.setDirraces(folder.Dirraces, folder.raceFolder);
  traceAll(shell::traceLines(folder.findings));
  if (folder.racesExist == env::Light::Ok) {
    // Under /nl the list keeps what it shows until the pilot reloads it.
    if (!s.NoLoad) {
      ListFiles->setEnabled(true);
      Loadraces();
    }
  } else {
    ListFiles->clear();
    ListFiles->setEnabled(false);
    Nraces->setText(qs(env::kUnknown));
  }
}
