// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "env/discovery.h"
#include "platform/dir_scan.h"
#include "races/race_list.h"
#include "races/results_table.h"
#include "races/task_details.h"
#include "shell/controls.h"

namespace shell {

// What the shell asks of the window that shows it. Each window implements it over its toolkit;
// texts are UTF-8.
class Window {
 public:
  Window() = default;
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Adds one line at the end of the trace panel, shown or not.
  virtual void appendTraceLine(const std::string& line) = 0;
  // The general error report, with the error's text: returns once the pilot has answered it.
  virtual void reportError(const std::string& text) = 0;
  // Lets the events that wait in the toolkit's queue run now, from inside a routine.
  virtual void runPendingEvents() = 0;

  // --- The clicks: the race list's selected race, the copy and its question, the link, the dump.
  // The race of the list's selected row as the list read it; none when no row is selected.
  struct SelectedRace {
    std::string fileName;
    std::filesystem::path flightPlan;
    races::RaceSummary summary;
    races::CondorClubTask link;
  };
  virtual std::optional<SelectedRace> selectedRace() const = 0;
  // A control's text: a label, a status panel or the folder field (setting the folder field raises
  // its change, as the pilot's typing does); a panel of lines takes each line shown whole or cut
  // as one line would be.
  virtual void setText(Control control, const std::string& text) = 0;
  virtual void setLines(Control control, const std::vector<std::string>& lines) = 0;
  virtual void setShown(Control control, bool shown) = 0;
  virtual bool isShown(Control control) const = 0;
  // Shows a light in an indicator: the picture of Ok or Missing, or none.
  virtual void setLight(Control control, env::Light light) = 0;
  // The task's length beside the turnpoint panel, never among its lines (empty: none known).
  virtual void showTaskLength(const std::string& text) = 0;
  // The results table: a race's standings with the pilot's own line brought into sight, or
  // nothing at all.
  virtual void showStandings(const std::optional<races::Standings>& standings,
                             std::optional<std::size_t> ownRow) = 0;
  virtual void clearStandings() = 0;
  // The race shown is watched for changes of its plan and its results (read at `resultsStamp`).
  virtual void followShownRace(const std::filesystem::path& flightPlan,
                               const std::optional<std::filesystem::path>& results,
                               const std::optional<platform::FileStamp>& resultsStamp) = 0;
  // The copy target's choice: 0 the default flight, 1 the FlightPlans folder, -1 none.
  virtual int copyTargetChoice() const = 0;
  enum class CopyAnswer { Yes, No, Cancel };
  // Asks the copy question and returns once the pilot has answered it.
  virtual CopyAnswer askCopyQuestion(const std::string& question) = 0;
  // Opens an address in the desktop's browser: false when the desktop cannot.
  virtual bool openAddress(const std::string& url) = 0;

  // The start.
  // The window's caption.
  virtual void setCaption(const std::string& text) = 0;
  virtual void enableControl(Control control, bool enabled) = 0;
  // Takes every row out of a list.
  virtual void clearRows(Control control) = 0;
  // The one-shot timer of the deferred start. Enabling it while it runs keeps its count.
  virtual void enableStartTimer() = 0;
  virtual void disableStartTimer() = 0;
  // The race list's side of a change of folder, kept by the window for now: it stops following
  // the folder being left and forgets the race it showed; later it loads the new folder.
  virtual void leaveRaceFolder() = 0;
  virtual void loadRaceFolder() = 0;

 protected:
  ~Window() = default;
};

}  // namespace shell
