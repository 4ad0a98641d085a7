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

  // --- The clicks: the copy and its question, the link, the dump.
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
  // The one-shot timer of the deferred start. Enabling it while it runs keeps its count.
  virtual void enableStartTimer() = 0;
  virtual void disableStartTimer() = 0;

  // --- The race list. Its rows are the shell's (Shell::raceList()): the window shows row i of it
  // as its own row i and asks it for a cell's text by row and column, when it draws the cell or
  // all at once, as its toolkit likes.
  struct RowsChange {
    enum class Kind {
      Reset,      // a whole new set of rows (none, after a load's start); no row is selected
      Added,      // `rows`: new rows at the end, as they are now
      Removed,    // `rows`: rows taken out, as they were before, ascending
      Changed,    // `rows`: rows whose texts changed, as they are now
      Reordered,  // `rows`: for each row in its new place, its place before; the selection stays
    };
    Kind kind = Kind::Reset;
    std::vector<std::size_t> rows;
  };
  virtual void changeRaceRows(const RowsChange& change) = 0;
  // The row of the race list the pilot selected, as an index into the shell's rows.
  virtual std::optional<std::size_t> selectedRaceRow() const = 0;
  // The list's hint (off while it loads) and the busy pointer over it (while rows are built).
  virtual void showRaceListHint(bool shown) = 0;
  virtual void showRaceListBusy(bool busy) = 0;
  // The header's sort indicator: the sort column and its direction.
  virtual void showRaceListSort(int column, bool ascending) = 0;
  // The start's load hands the keyboard to the list, unless the pilot has put it elsewhere or
  // the list is disabled.
  virtual void focusRaceList() = 0;
  // The progress bar; a position past the maximum never reaches it.
  virtual void setProgress(int position, int maximum) = 0;

  // --- Following the race folder. The window watches a folder and files; each change it sees
  // calls Shell::raceFolderNoticed(). Following an empty folder stops all watching. False when
  // the system cannot watch the folder (no inotify instance or watch left).
  virtual bool followFolder(const std::filesystem::path& folder) = 0;
  // The files watched beside the folder, in place of those watched before.
  virtual void followFiles(const std::vector<std::filesystem::path>& files) = 0;
  // The two timers of the following: the quiet one fires once, the poll fires until stopped;
  // each calls Shell::timerFired(timer). Starting a running timer starts its count again.
  enum class Timer { RaceFolderQuiet, RaceFolderPoll };
  virtual void startFollowTimer(Timer timer, int milliseconds) = 0;
  virtual void stopFollowTimer(Timer timer) = 0;
  virtual bool followTimerActive(Timer timer) const = 0;

 protected:
  ~Window() = default;
};

}  // namespace shell
