// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include <string>

#include "races/flight_plan_copy.h"
#include "shell/copy_texts.h"
#include "shell/shell.h"
#include "shell/texts.h"

namespace shell {

// Copies the selected race's flight plan to the place the user picked. The radio choice is kept in
// state_.CopyMode, where a later double click finds it; a choice other than 0 or 1 leaves the
// earlier mode as it was. copySelectedRace then plans the copy, asks, and acts on the answer.
void Shell::RadioGroup1Click() {
  switch (window_.copyTargetChoice()) {
    case 0:
      state_.CopyMode = races::CopyTarget::DefaultFlight;
      break;
    case 1:
      state_.CopyMode = races::CopyTarget::UserFlightPlans;
      break;
    default:
      break;
  }
}

void Shell::ListFilesDblClick() {
  copySelectedRace(state_.CopyMode);
}

void Shell::copySelectedRace(races::CopyTarget target) {
  if (target == races::CopyTarget::DefaultFlight) {
    Trace(text(Text::CopyAskedDefault));
  } else if (target == races::CopyTarget::UserFlightPlans) {
    Trace(text(Text::CopyAskedFlightPlans));
  }
  // Taken before the question: the row may be gone once it has been answered.
  const std::optional<SelectedRace> race = selectedRace();
  if (!race)
    return;
  // Planned once, before the question, so that the question, the copy and the status text all
  // speak of the same destination.
  const races::CopyPlan plan = races::planCopy(state_.host, target, state_.PersoCondorDir,
                                               state_.SecondName, state_.FirstName, race->fileName);
  const std::string& destination = plan.destination;

  std::string status;
  // Nothing is copied before a Yes; every other answer counts as a cancel.
  if (window_.askCopyQuestion(copyQuestion(race->fileName, destination)) ==
      Window::CopyAnswer::Yes) {
    const races::CopyOutcome outcome = races::copyFlightPlan(plan, race->flightPlan);
    // Why a copy failed, which the status bar does not say.
    if (!outcome.copied)
      Trace(format(Text::CopyFailedTrace, {copyProblem(outcome)}));
    status = copyStatus(race->fileName, destination, target, outcome.copied);
  } else {
    status = copyCancelledStatus(race->fileName, destination);
  }
  // Reached after a copy, a failure or a cancel alike; with no race selected the panel keeps its
  // old text.
  window_.setText(Control::StatusPanel0, status);
}

}  // namespace shell
