// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include <string>
#include <vector>

#include "env/discovery.h"
#include "platform/registry.h"
#include "shell/shell.h"
#include "shell/start_texts.h"
#include "shell/texts.h"
#include "text/failure.h"
#include "version/version.h"

namespace shell {

// Starts the program in two stages: the controls and arguments first, then, on the start timer,
// the registry, the pilot and the race folder. Each stage leaves its results in the shared state,
// where the next one finds them, so the order of the steps matters. The start does not load the
// races itself: it fills the folder field, and the handler of that change checks the folder and
// loads its list. The same handler serves later changes of the field.
void Shell::FormCreate(const std::vector<std::string>& arguments) {
  state_.DebugMode = false;
  state_.NoLoad = false;
  window_.setShown(Control::Memo1, false);
  window_.setShown(Control::ListClass, false);
  window_.runPendingEvents();
  window_.enableControl(Control::ListFiles, false);
  window_.setCaption(format(Text::StartCaption, {version::kVersion}));
  window_.setText(Control::StatusPanel1, std::string(text(Text::StartCopyright)));
  state_.CopyMode = races::CopyTarget::DefaultFlight;
  for (std::size_t i = 1; i < arguments.size(); ++i) {
    if (arguments[i] == "/d") {
      // Set before the trace call below, which writes only in debug mode.
      state_.DebugMode = true;
      window_.setShown(Control::Memo1, true);
      Trace(text(Text::StartDebugMode));
    } else if (arguments[i] == "/nl") {
      state_.NoLoad = true;
    }
  }
  // The timer may already run since the window was built: enabling it again keeps its count,
  // and once the deferred start has run it never runs a second time.
  if (!deferredStartDone_)
    window_.enableStartTimer();
}

void Shell::Timer1Timer() {
  // Stopped before anything else, as the load further down yields to the event loop and the timer
  // could otherwise fire again inside it.
  window_.disableStartTimer();
  deferredStartDone_ = true;
  startLoading_ = true;
  // Clears the flag even when loadreg throws; left set, it would let a later reload take the
  // focus.
  struct StartEnds {
    bool& flag;
    ~StartEnds() { flag = false; }
  } startEnds{startLoading_};
  loadreg();
}

void Shell::loadreg() {
  AppState& s = state_;
  const platform::RegistrySnapshot registry(s.host);
  const env::Installation found = env::findInstallation(registry);
  s.DirInstall = found.DirInstall;
  s.DirCndr = found.DirCndr;
  s.Dir64 = found.Dir64;
  s.LastPlayer = found.LastPlayer;
  s.PersoCondorDir = found.PersoCondorDir;
  for (const std::string& line : traceLines(found.findings))
    Trace(line);
  window_.setLight(Control::IsDirOK, found.isDirOk);
  // Blank means there is nothing to tell about the pilot's file, so the light stays as it is.
  if (found.pilotIniOk != env::Light::Blank)
    window_.setLight(Control::pilotiniok, found.pilotIniOk);
  if (found.registryMissing)
    window_.setText(Control::StatusPanel0,
                    timeStamp() + std::string(text(Text::RegistryImpossibleStatus)));
  // Thrown only after the trace, lights and status are set, so the pilot still sees what was
  // found. The folder field is then left unset.
  if (found.error)
    throw text::Error(*found.error);
  // ReadPilot takes the personal folder and the player's name from the state filled above.
  if (found.pilotFound())
    ReadPilot();

  const env::StartFolder start =
      env::chooseStartFolder(registry, s.PersoCondorDir, s.DirInstall, s.DirSelect);
  s.HomeDrive = start.HomeDrive;
  s.DirVS = start.DirVS;
  s.CurrentDir = start.CurrentDir;
  // Set before the field below, whose change replaces both with the result of its own check.
  s.setDirraces(start.Dirraces, start.raceFolder);
  for (const std::string& line : traceLines(start.findings))
    Trace(line);
  window_.setLight(Control::RacesExist, start.racesExist);
  // The field's change checks the folder; when that check failed, the start ends here too.
  window_.setText(Control::CondorPath, s.CurrentDir);
  rethrowNestedError();
}

void Shell::ReadPilot() {
  AppState& s = state_;
  Trace(text(Text::StartGatheringPilot));
  const env::PilotProfile pilot = env::readPilotProfile(s.host, s.PersoCondorDir, s.LastPlayer);
  s.FirstName = pilot.FirstName;
  s.SecondName = pilot.SecondName;
  s.CN = pilot.CN;
  window_.setText(Control::Prenom, s.FirstName);
  window_.setText(Control::nom, s.SecondName);
  window_.setText(Control::CNname, s.CN);
}

void Shell::CondorPathChange(std::string_view folder) {
  AppState& s = state_;
  s.DirSelect = std::string(folder);
  leaveRaceFolder();
  // The old folder is no longer followed and its race details are cleared by now, so events run
  // here do not act on them.
  yieldToEventLoop();

  // Checks the state's folder rather than the argument, so a value set while events ran is the one
  // used.
  const env::WorkingFolder checked = env::checkWorkingFolder(s.host, s.DirSelect);
  window_.setLight(Control::IsDirOK, checked.isDirOk);
  window_.setLight(Control::RacesExist, checked.racesExist);
  s.setDirraces(checked.Dirraces, checked.raceFolder);
  for (const std::string& line : traceLines(checked.findings))
    Trace(line);
  if (checked.racesExist == env::Light::Ok) {
    // Under /nl the list keeps what it shows until the pilot reloads it.
    if (!s.NoLoad) {
      // Enabled even if the folder turns out empty; showLoadedRows does so only once a race was
      // read.
      window_.enableControl(Control::ListFiles, true);
      Loadraces();
    }
  } else {
    // The folder also stays unfollowed here, since only a load starts following again.
    clearRaceList();
    window_.enableControl(Control::ListFiles, false);
    window_.setText(Control::Nraces, std::string(text(Text::RacesNoValue)));
  }
}

}  // namespace shell
