// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#pragma once

#include <cstddef>
#include <exception>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/dir_scan.h"
#include "platform/host.h"
#include "races/flight_plan_copy.h"
#include "races/logbook_groups.h"
#include "races/race_follow.h"
#include "shell/app_state.h"
#include "shell/logbook.h"
#include "shell/race_rows.h"
#include "shell/task_map_shown.h"
#include "shell/time_stamp.h"
#include "shell/window.h"

namespace shell {

// The program below its window: the state its routines share, the trace, and the guard every
// routine runs in. It lives as long as the window it drives.
class Shell {
 public:
  using Clock = std::function<LocalTime()>;

  // Reads the registry and the drives of `host` for as long as it lives.
  Shell(Window& window, platform::Host host);

  AppState& state() { return state_; }
  const AppState& state() const { return state_; }

  // The trace: a line with the time stamp, or one without; both only in debug mode.
  void Trace(std::string_view message);
  void TracePlain(std::string_view message);

  // The time stamp of the trace, also put before status messages.
  std::string timeStamp() const;
  void setClock(Clock clock);
  void setStampFormat(StampFormat format);

  // The general error report around one routine: an exception that leaves `routine` is reported
  // and goes no further (never into a toolkit's event loop). A routine started from inside
  // another one (by a change the outer one makes, or an event run while it yields) keeps its
  // error for the outermost guard, which reports it when the outer one ends.
  void runGuarded(const std::function<void()>& routine);
  // Routines that wait rather than run inside another: one of the pilot's waits while another
  // yields; one the program starts by itself (a timer's) waits while any routine runs, so that
  // it never runs inside one, within a question awaiting its answer, say. A waiting routine runs
  // once after the outermost routine has ended, however often it was asked for meanwhile; it is
  // known by its name.
  enum class DeferWhile { Yielding, AnyRoutine };
  void runOrDefer(std::string_view name, std::function<void()> routine,
                  DeferWhile when = DeferWhile::Yielding);
  // Forgets a waiting routine that is no longer wanted.
  void dropDeferred(std::string_view name);
  // Lets pending events run from inside a routine (the loads do).
  void yieldToEventLoop();
  // After a call that may have run a nested routine: rethrows that routine's error, so that the
  // caller ends there too.
  void rethrowNestedError();

  // The start chain. FormCreate takes the program's arguments, its name first: "/d" turns the
  // debug mode on, "/nl" keeps the race list from loading when the folder changes. The deferred
  // start (Timer1Timer) reads the registry (loadreg), the pilot's profile (ReadPilot) and sets the
  // folder field, whose change (CondorPathChange, given the field's text) checks the folder.
  void FormCreate(const std::vector<std::string>& arguments);
  void Timer1Timer();
  void loadreg();
  void ReadPilot();
  void CondorPathChange(std::string_view folder);
  // True while the deferred start runs, so that its load may give the race list the focus.
  bool startLoading() const { return startLoading_; }

  // --- The race list: its load (the reload picture's click), a header's click, its rows.
  void Loadraces();
  void RacesExistClick();
  void ListFilesColumnClick(int column);
  const RaceList& raceList() const { return raceList_; }
  RaceList& raceList() { return raceList_; }
  // The race of the list's selected row; none when no row is selected.
  std::optional<SelectedRace> selectedRace() const;

  // --- The list follows its folder while the simulator saves races into it: entries of "*.fpl"
  // that appeared, changed or vanished since the list was read. The window reports what it sees
  // change (raceFolderNoticed) and its timers (timerFired); the update runs once the folder has
  // been quiet, never inside another routine, and, where the system tells nothing of the folder's
  // changes, every few seconds.
  struct FollowDelays {
    // The simulator writes a race's flight plan and then its results: the list waits for the
    // folder to be quiet this long before it reads, so that a burst of files is one update.
    int quietMs = 500;
    // Where the system tells nothing of the folder's changes, the list checks it this often.
    int pollMs = 3000;
  };
  void setFollowDelays(const FollowDelays& delays) { followDelays_ = delays; }
  void raceFolderNoticed();
  void timerFired(Window::Timer timer);
  void RaceFolderUpdate();
  // A check finds nothing changed far more often than not: it then leaves the list, the bar and
  // the trace as they are.
  void RaceFolderPoll();

  // --- The clicks: a race chosen in the list, its copy, its CondorClub page, the dump.
  void ListFilesClick();
  void ListTP();
  void ListFilesDblClick();
  void RadioGroup1Click();
  void onCCClick();
  // The double-click's question and copy of the selected race, to a destination chosen elsewhere
  // (the race list's menu); the choice in RadioGroup1 stays as it is.
  void copySelectedRace(races::CopyTarget target);
  // Shows or hides the trace panel and writes the state's folders and names into it.
  void Image1Click();

  // --- The task's map: opened on the selected race, it follows the race list's clicks.
  void openTaskMap();
  TaskMapShown& taskMap() { return taskMap_; }
  // --- The logbook: the folder's races with the pilot's own results, in a window of its own. It
  // reads the folder when it opens and again whenever the race list changes, until it closes.
  void openLogbook(LogbookWindow& window);
  void closeLogbook();
  const Logbook& logbook() const { return logbook_; }
  void LogbookFilterChange(std::string_view search);
  // YYYY-MM-DD; empty leaves that end open.
  void LogbookDatesChange(std::string_view from, std::string_view to);
  void LogbookGroupChange(std::optional<races::LogbookGrouping> grouping);
  void LogbookColumnClick(int column);
  // Selects the race of that shown row in the race list and shows it, as a click on it would.
  void LogbookDblClick(std::size_t shownRow);
  // A click on a shown row's cell: on its task length it selects the task's race as the
  // double-click does and opens the map on it; elsewhere it does nothing.
  void LogbookCellClick(std::size_t shownRow, int column);
  // Selects the race of a shown row's task and opens the map on it: the task length's click, and
  // the logbook's key for the current row.
  void LogbookTaskMap(std::size_t shownRow);

 private:
  void runOnce(const std::function<void()>& routine);
  // The race folder being left, or loaded again: no longer followed, its race no longer shown.
  void leaveRaceFolder();
  void clearRaceList();
  void clearRaceDetails();
  void showLoadedRows(int counter, int planCount);
  void refreshLogbook();
  // Selects the logbook's race in the race list and shows it; false when the list lacks it.
  bool selectLogbookRace(std::size_t race);
  // A load follows the folder it listed: from the journal it started before its scan when every
  // race scanned is listed, else by a read of the whole folder at its first change.
  void followRaceFolder(const std::filesystem::path& folder, bool everyRaceListed);
  void stopFollowingRaceFolder();
  void pollUnnoticedRaceFolder();
  void updateRaceFolder(bool onlyWhenChanged);
  void readInto(std::size_t row, const races::RaceFile& file);
  // The race shown is watched for changes of its plan and its results (read at `resultsStamp`).
  void followShownRace(const std::filesystem::path& flightPlan,
                       const std::optional<std::filesystem::path>& results,
                       const std::optional<platform::FileStamp>& resultsStamp);

  Window& window_;
  AppState state_;
  StampFormat stampFormat_;
  Clock clock_;
  int guardDepth_ = 0;
  std::exception_ptr nestedError_;
  int yielding_ = 0;
  std::vector<std::pair<std::string, std::function<void()>>> deferred_;
  bool deferredStartDone_ = false;
  bool startLoading_ = false;
  RaceList raceList_;
  races::RaceFolderFollow raceFolderFollow_;
  FollowDelays followDelays_;
  bool raceFolderWatched_ = false;
  // The stamp of the results file the table shows (none when it shows none), to see it change.
  std::optional<platform::FileStamp> shownResults_;
  TaskMapShown taskMap_;
  Logbook logbook_;
  LogbookWindow* logbookWindow_ = nullptr;  // none while the logbook is closed
};

}  // namespace shell
