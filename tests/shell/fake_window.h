// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "shell/window.h"

namespace shell_test {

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
    const bool changed = texts[control] != text;
    texts[control] = text;
    effects.push_back("text " + controlName(control) + " " + text);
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
  void clearRows(shell::Control control) override {
    effects.push_back("clear " + controlName(control));
  }
  void enableStartTimer() override {
    if (!timerRunning)
      ++timerStarts;
    timerRunning = true;
    effects.emplace_back("timer on");
  }
  void disableStartTimer() override {
    timerRunning = false;
    effects.emplace_back("timer off");
  }
  void leaveRaceFolder() override { effects.emplace_back("leave races"); }
  void loadRaceFolder() override { effects.emplace_back("load races"); }

  // What the clicks asked for.
  std::optional<SelectedRace> selectedRace() const override { return selected; }
  void setLines(shell::Control control, const std::vector<std::string>& shown) override {
    lines[control] = shown;
  }
  bool isShown(shell::Control control) const override {
    const auto found = shownControls.find(control);
    return found != shownControls.end() && found->second;
  }
  void showTaskLength(const std::string& text) override { taskLength = text; }
  void showStandings(const std::optional<races::Standings>& shown,
                     std::optional<std::size_t> ownRow) override {
    standings = shown;
    ownStanding = ownRow;
    ++standingsShown;
  }
  void clearStandings() override {
    standings.reset();
    ownStanding.reset();
    ++standingsCleared;
  }
  void followShownRace(const std::filesystem::path& flightPlan,
                       const std::optional<std::filesystem::path>& results,
                       const std::optional<platform::FileStamp>&) override {
    followedPlan = flightPlan;
    followedResults = results;
  }
  int copyTargetChoice() const override { return copyChoice; }
  CopyAnswer askCopyQuestion(const std::string& question) override {
    questions.push_back(question);
    return answer;
  }
  bool openAddress(const std::string& url) override {
    addresses.push_back(url);
    return addressOpens;
  }

  std::optional<SelectedRace> selected;
  std::map<shell::Control, std::vector<std::string>> lines;
  std::string taskLength = "none asked";
  std::optional<races::Standings> standings;
  std::optional<std::size_t> ownStanding;
  int standingsShown = 0;
  int standingsCleared = 0;
  std::optional<std::filesystem::path> followedPlan;
  std::optional<std::filesystem::path> followedResults;
  int copyChoice = -1;
  CopyAnswer answer = CopyAnswer::No;
  std::vector<std::string> questions;
  bool addressOpens = true;
  std::vector<std::string> addresses;

  std::vector<std::string> traceLines;
  std::vector<std::string> reports;
  std::vector<std::function<void()>> pendingEvents;
  int eventRuns = 0;

  std::vector<std::string> effects;
  std::string caption;
  std::map<shell::Control, std::string> texts;
  std::map<shell::Control, env::Light> lights;
  std::map<shell::Control, bool> shownControls;
  std::map<shell::Control, bool> enabled;
  bool timerRunning = false;
  int timerStarts = 0;
  std::function<void(const std::string&)> onFolderChange;
};

}  // namespace shell_test
