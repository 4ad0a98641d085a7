// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "shell/race_rows.h"
#include "shell/window.h"

namespace shell_test {

// Stands in for the toolkit's window so that the shell can be tested without one. Requests end up
// in fields that hold the latest state or a running list, and many also add a line to `effects`,
// where the order across controls can be read; the control, light, row and timer names supply the
// words of those lines. Reports, memo lines, task length, standings, questions and addresses are
// kept in their own fields only. Control flows back to the shell through the queued events and the
// folder callback, and the answers it gets are fields that a test sets beforehand.
inline std::string controlName(shell::Control control) {
  switch (control) {
    case shell::Control::ListFiles:
      return "ListFiles";
    case shell::Control::IsDirOK:
      return "IsDirOK";
    case shell::Control::RacesExist:
      return "RacesExist";
    case shell::Control::Pilot:
      return "Pilot";
    case shell::Control::pilotiniok:
      return "pilotiniok";
    case shell::Control::Prenom:
      return "Prenom";
    case shell::Control::CNname:
      return "CNname";
    case shell::Control::nom:
      return "nom";
    case shell::Control::Memo2:
      return "Memo2";
    case shell::Control::Nraces:
      return "Nraces";
    case shell::Control::RadioGroup1:
      return "RadioGroup1";
    case shell::Control::ResultRace:
      return "ResultRace";
    case shell::Control::CondorRef:
      return "CondorRef";
    case shell::Control::Image1:
      return "Image1";
    case shell::Control::Memo3:
      return "Memo3";
    case shell::Control::CondorPath:
      return "CondorPath";
    case shell::Control::Image2:
      return "Image2";
    case shell::Control::Label2:
      return "Label2";
    case shell::Control::Label3:
      return "Label3";
    case shell::Control::BarFiles:
      return "BarFiles";
    case shell::Control::Label4:
      return "Label4";
    case shell::Control::ResultRace1:
      return "ResultRace1";
    case shell::Control::ResultRace2:
      return "ResultRace2";
    case shell::Control::StatusBar1:
      return "StatusBar1";
    case shell::Control::StatusPanel0:
      return "StatusPanel0";
    case shell::Control::StatusPanel1:
      return "StatusPanel1";
    case shell::Control::IsDirOK1:
      return "IsDirOK1";
    case shell::Control::Label5:
      return "Label5";
    case shell::Control::nomscene:
      return "nomscene";
    case shell::Control::Image3:
      return "Image3";
    case shell::Control::Label6:
      return "Label6";
    case shell::Control::Image4:
      return "Image4";
    case shell::Control::RefCC:
      return "RefCC";
    case shell::Control::RefCC2:
      return "RefCC2";
    case shell::Control::CCtask:
      return "CCtask";
    case shell::Control::onCC:
      return "onCC";
    case shell::Control::ListClass:
      return "ListClass";
    case shell::Control::Memo1:
      return "Memo1";
    case shell::Control::Label1:
      return "Label1";
    case shell::Control::Image5:
      return "Image5";
  }
  // Reached only by a value outside the enumerators. With no default label, a compiler can warn
  // when a new control has no name here.
  return "?";
}

inline std::string lightName(env::Light light) {
  switch (light) {
    case env::Light::Ok:
      return "Ok";
    case env::Light::Missing:
      return "Missing";
    case env::Light::Blank:
      return "Blank";
  }
  return "?";
}

// A window that records what the shell asked of it. Events a test queues run when the shell
// lets pending events run, as a toolkit's would. Every request is also written, in order, to
// `effects` as one line ("text Nraces ---", "light IsDirOK Ok", "trace ..."), so that a test can
// read the order of a routine's effects.
class FakeWindow : public shell::Window {
 public:
  void appendTraceLine(const std::string& line) override {
    traceLines.push_back(line);
    effects.push_back("trace " + line);
  }
  void reportError(const std::string& text) override { reports.push_back(text); }
  void runPendingEvents() override {
    ++eventRuns;
    effects.emplace_back("events");
    // The queue is emptied before the events run, so an event may queue another one without
    // disturbing the loop; the new one waits for the next call.
    auto events = std::exchange(pendingEvents, {});
    for (const auto& event : events)
      event();
  }

  void setCaption(const std::string& text) override {
    caption = text;
    effects.push_back("caption " + text);
  }
  // The folder field raises its change, as a toolkit's line edit does when its text changes.
  void setText(shell::Control control, const std::string& text) override {
    // Compared before the new text is stored. The lookup creates an empty entry for a control not
    // seen yet, so a first setting to "" counts as no change.
    const bool changed = texts[control] != text;
    texts[control] = text;
    effects.push_back("text " + controlName(control) + " " + text);
    // Called after the text is stored and logged, so whatever the callback does appears later in
    // `effects`. Setting the same text again raises nothing, which keeps a callback that writes
    // the field back from looping.
    if (control == shell::Control::CondorPath && changed && onFolderChange)
      onFolderChange(text);
  }
  void setLight(shell::Control control, env::Light light) override {
    lights[control] = light;
    effects.push_back("light " + controlName(control) + " " + lightName(light));
  }
  void setShown(shell::Control control, bool isShown) override {
    shownControls[control] = isShown;
    effects.push_back((isShown ? "show " : "hide ") + controlName(control));
  }
  void enableControl(shell::Control control, bool isEnabled) override {
    enabled[control] = isEnabled;
    effects.push_back((isEnabled ? "enable " : "disable ") + controlName(control));
  }
  void enableStartTimer() override {
    // Counts only the step from stopped to running; enabling a running timer adds a line to
    // `effects` but no start.
    if (!timerRunning)
      ++timerStarts;
    timerRunning = true;
    effects.emplace_back("timer on");
  }
  void disableStartTimer() override {
    timerRunning = false;
    effects.emplace_back("timer off");
  }
  // The race list as a toolkit's list keeps it: a row count and a selection that stays with its
  // row, and, when `rows` names the shell's list, the file names the window shows.
  void changeRaceRows(const RowsChange& change) override {
    using Kind = RowsChange::Kind;
    // Builds lines such as "rows removed 1,3", or just "rows reset" when no rows are listed.
    std::string line = "rows " + kindName(change.kind);
    for (std::size_t i = 0; i < change.rows.size(); ++i)
      line += (i == 0 ? " " : ",") + std::to_string(change.rows[i]);
    effects.push_back(line);
    switch (change.kind) {
      case Kind::Reset:
        rowCount = 0;
        selectedRow.reset();
        break;
      case Kind::Added:
        // The selection is not shifted, which is right for rows added at the end of the list.
        rowCount += change.rows.size();
        break;
      case Kind::Removed:
        // Goes from the last row to the first, so the rows must come in ascending order and each
        // number still means the row it meant before the removal. Removing 1 and 3 with row 4
        // selected moves the selection to 3 and then to 2. From the front, a selected row 3 would
        // already have become 2 when its own removal came, and would wrongly survive.
        for (auto i = change.rows.rbegin(); i != change.rows.rend(); ++i) {
          --rowCount;
          if (selectedRow && *selectedRow == *i)
            selectedRow.reset();
          else if (selectedRow && *selectedRow > *i)
            --*selectedRow;
        }
        break;
      case Kind::Changed:
        break;
      case Kind::Reordered:
        if (selectedRow) {
          // The position in `rows` is the new row, the value there the old one: with {2, 0, 1}, a
          // selected row 0 moves to row 1. The order must list the selected row, or the result
          // would be one past the end.
          const auto at = std::find(change.rows.begin(), change.rows.end(), *selectedRow);
          selectedRow = static_cast<std::size_t>(at - change.rows.begin());
        }
        break;
    }
    // Read again after each change, so the shell's list must already hold the new rows when it
    // reports them, and at least `rowCount` of them.
    if (rows != nullptr) {
      shownNames.clear();
      for (std::size_t i = 0; i < rowCount; ++i)
        shownNames.push_back(std::string(rows->cellText(i, 1)));
    }
  }
  std::optional<std::size_t> selectedRaceRow() const override { return selectedRow; }
  void showRaceListHint(bool shown) override { effects.push_back(shown ? "hint on" : "hint off"); }
  void showRaceListBusy(bool busy) override { effects.push_back(busy ? "busy on" : "busy off"); }
  void showRaceListSort(int column, bool ascending) override {
    effects.push_back("sort " + std::to_string(column) +
                      (ascending ? " ascending" : " descending"));
  }
  void focusRaceList() override { effects.emplace_back("focus ListFiles"); }
  void setProgress(int position, int maximum) override {
    progress = {position, maximum};
    effects.push_back("bar " + std::to_string(position) + "/" + std::to_string(maximum));
  }
  bool followFolder(const std::filesystem::path& folder) override {
    followedFolder = folder;
    effects.push_back(folder.empty() ? "follow none" : "follow folder");
    // An empty folder means that nothing is followed and gives false, as does a test that clears
    // `folderWatchable`.
    return !folder.empty() && folderWatchable;
  }
  void followFiles(const std::vector<std::filesystem::path>& files) override {
    // The position tells the files apart: the plan comes first, the results second. A shorter list
    // clears what is missing.
    followedPlan = files.empty() ? std::nullopt : std::optional(files[0]);
    followedResults = files.size() < 2 ? std::nullopt : std::optional(files[1]);
    effects.push_back("follow files " + std::to_string(files.size()));
  }
  void startFollowTimer(Timer timer, int milliseconds) override {
    // No time passes here: the timer is only noted with its interval, and starting it again
    // replaces the interval.
    timers[timer] = milliseconds;
    effects.push_back("start " + timerName(timer) + " " + std::to_string(milliseconds));
  }
  void stopFollowTimer(Timer timer) override {
    // Stopping a timer that is not running does no harm but is logged all the same.
    timers.erase(timer);
    effects.push_back("stop " + timerName(timer));
  }
  // `timers` holds the running timers only, so being present is the answer.
  bool followTimerActive(Timer timer) const override { return timers.contains(timer); }

  static std::string kindName(RowsChange::Kind kind) {
    switch (kind) {
      case RowsChange::Kind::Reset:
        return "reset";
      case RowsChange::Kind::Added:
        return "added";
      case RowsChange::Kind::Removed:
        return "removed";
      case RowsChange::Kind::Changed:
        return "changed";
      case RowsChange::Kind::Reordered:
        return "reordered";
    }
    return "?";
  }
  static std::string timerName(Timer timer) {
    // Any timer other than RaceFolderQuiet reads as "poll", so a third one would need its own name
    // here.
    return timer == Timer::RaceFolderQuiet ? "quiet" : "poll";
  }

  // Not owned: a test points it at the shell's list, which must outlive its use here. While it is
  // null, `shownNames` is not touched.
  const shell::RaceList* rows = nullptr;
  std::size_t rowCount = 0;
  std::vector<std::string> shownNames;
  // Set directly by tests to stand for the user's choice, and adjusted by changeRaceRows() as rows
  // move or go.
  std::optional<std::size_t> selectedRow;
  // A pair of -1 means that no progress has been set yet.
  std::pair<int, int> progress{-1, -1};
  std::filesystem::path followedFolder;
  bool folderWatchable = true;
  std::map<Timer, int> timers;

  // What the clicks asked for.
  void setLines(shell::Control control, const std::vector<std::string>& shown) override {
    lines[control] = shown;
  }
  bool isShown(shell::Control control) const override {
    // A control that was neither shown nor hidden counts as hidden. find() adds no entry, so tests
    // can still count which controls were touched.
    const auto found = shownControls.find(control);
    return found != shownControls.end() && found->second;
  }
  void showTaskLength(const std::string& text) override { taskLength = text; }
  void showStandings(const std::optional<races::Standings>& shown,
                     std::optional<std::size_t> ownRow) override {
    standings = shown;
    ownStanding = ownRow;
    // Counted as well as stored, because the shown standings may themselves be empty and would
    // then look like cleared ones.
    ++standingsShown;
  }
  void clearStandings() override {
    standings.reset();
    ownStanding.reset();
    ++standingsCleared;
  }
  int copyTargetChoice() const override { return copyChoice; }
  CopyAnswer askCopyQuestion(const std::string& question) override {
    questions.push_back(question);
    return answer;
  }
  bool openAddress(const std::string& url) override {
    addresses.push_back(url);
    // The address is recorded even when the opening is made to fail.
    return addressOpens;
  }

  std::map<shell::Control, std::vector<std::string>> lines;
  // Not a text the shell is expected to show, so a test can tell a length cleared to "" from one
  // never asked for.
  std::string taskLength = "none asked";
  std::optional<races::Standings> standings;
  std::optional<std::size_t> ownStanding;
  int standingsShown = 0;
  int standingsCleared = 0;
  std::optional<std::filesystem::path> followedPlan;
  std::optional<std::filesystem::path> followedResults;
  // No item chosen, until a test picks one.
  int copyChoice = -1;
  // Refuses by default, so a copy goes ahead only in a test that asks for it.
  CopyAnswer answer = CopyAnswer::No;
  std::vector<std::string> questions;
  bool addressOpens = true;
  std::vector<std::string> addresses;

  std::vector<std::string> traceLines;
  std::vector<std::string> reports;
  // Filled by a test with what should happen while the shell is busy, and run at its next
  // runPendingEvents().
  std::vector<std::function<void()>> pendingEvents;
  int eventRuns = 0;

  // Forgets what was asked so far, keeping the list's rows, its selection and what it follows.
  void forgetEffects() {
    effects.clear();
    traceLines.clear();
    // The folder field is forgotten with the others, so setting it to the same non-empty path
    // afterwards counts as a change again.
    texts.clear();
    lines.clear();
    lights.clear();
    // With the record gone, isShown() gives false for each control until it is shown again.
    shownControls.clear();
    enabled.clear();
    taskLength = "none asked";
    standings.reset();
    ownStanding.reset();
    standingsShown = 0;
    standingsCleared = 0;
    // The followed plan and results are dropped as well, so a later value comes from the click
    // under test. The followed folder, the timers, the progress, the caption, the reports, and the
    // questions and addresses asked stay.
    followedPlan.reset();
    followedResults.reset();
  }

  std::vector<std::string> effects;
  std::string caption;
  std::map<shell::Control, std::string> texts;
  std::map<shell::Control, env::Light> lights;
  std::map<shell::Control, bool> shownControls;
  std::map<shell::Control, bool> enabled;
  bool timerRunning = false;
  int timerStarts = 0;
  // Empty unless a test sets it, and then a change of the folder field is only recorded.
  std::function<void(const std::string&)> onFolderChange;
};

}  // namespace shell_test
