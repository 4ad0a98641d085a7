// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include <string>

#include "races/own_standing.h"
#include "races/race_folder.h"
#include "races/race_view.h"
#include "races/task_length.h"
#include "shell/shell.h"
#include "shell/task_texts.h"
#include "shell/texts.h"
#include "text/failure.h"

namespace shell {

// Shows the selected race in the main window and keeps the task map on it. ListFilesClick hands
// the selection to the map, then ListTP reads the race, fills the task, standings and link
// controls and leaves the address in state_.CcUrl, which onCCClick opens later. Folder updates and
// the logbook come through ListFilesClick too, so they show a race as a click does.
void Shell::ListFilesClick() {
  const std::optional<SelectedRace> race = selectedRace();
  if (!race)
    return;
  // Before ListTP, which throws when the plan has an error: the map has the new selection all the
  // same.
  taskMap_.follow(race, state_.host, state_.DirInstall);
  ListTP();
  window_.setText(Control::nomscene, race->summary.landscape);
  window_.setLight(Control::IsDirOK1, races::landscapeInstalled(state_.host, state_.DirInstall,
                                                                race->summary.landscapeFolder())
                                          ? env::Light::Ok
                                          : env::Light::Missing);
}

void Shell::ListTP() {
  // Cleared before the selection is checked, so that neither an empty selection nor a plan error
  // leaves the former race's task and length showing.
  window_.setLines(Control::Memo2, {});
  window_.showTaskLength({});
  const std::optional<SelectedRace> selected = selectedRace();
  if (!selected)
    return;
  Trace(format(Text::RaceInformationAsked, {selected->fileName}));
  const races::RaceView race =
      races::viewRace(selected->flightPlan, selected->fileName, state_.Dirraces,
                      races::PilotNames{state_.FirstName, state_.SecondName, state_.CN},
                      races::ListedSummary{selected->summary, selected->link});

  if (race.hasResults()) {
    Trace(format(Text::ResultsFileFound, {race.resultsText}));
    Trace(format(Text::ResultsRecordsFound,
                 {std::to_string(race.standings ? race.standings->lines : 0)}));
    window_.showStandings(race.standings, race.own);
  } else {
    TracePlain(format(Text::ResultsFileMissing, {race.file}));
    // The standings of the race shown before are not this race's.
    window_.clearStandings();
  }

  // Before the throw below, so that a race with a plan error still has its files followed. The
  // stamp becomes shownResults_, against which updateRaceFolder later compares the results file.
  followShownRace(selected->flightPlan, race.resultsFile, race.resultsStamp);
  if (race.planError)
    throw text::Error(*race.planError);
  window_.setLines(Control::Memo2, taskLines(race.taskPoints));
  window_.showTaskLength(race.length ? races::taskLengthText(*race.length) : std::string());

  window_.setText(Control::RefCC, std::to_string(race.link.taskMarker));
  window_.setText(Control::RefCC2, std::to_string(race.link.foundMarker));
  state_.CcTaskId = race.link.taskId;
  state_.CcUrl = race.url;
  window_.setText(Control::CCtask, race.link.taskId);
  window_.setShown(Control::onCC, race.link.hasLink());
}

void Shell::openTaskMap() {
  taskMap_.open(selectedRace(), state_.host, state_.DirInstall);
}

void Shell::onCCClick() {
  if (!window_.openAddress(state_.CcUrl))
    window_.setText(Control::StatusPanel0, format(Text::AddressCannotOpen, {state_.CcUrl}));
}

}  // namespace shell
