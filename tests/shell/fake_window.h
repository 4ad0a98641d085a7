// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "shell/window.h"

namespace shell_test {

inline std::string controlName(shell::Control control) {
  switch (control) {
    case shell::Control::Memo1:
      return "Memo1";
    case shell::Control::ListClass:
      return "ListClass";
    case shell::Control::ListFiles:
      return "ListFiles";
    case shell::Control::StatusPanel0:
      return "StatusPanel0";
    case shell::Control::StatusPanel1:
      return "StatusPanel1";
    case shell::Control::Prenom:
      return "Prenom";
    case shell::Control::nom:
      return "nom";
    case shell::Control::CNname:
      return "CNname";
    case shell::Control::Nraces:
      return "Nraces";
    case shell::Control::CondorPath:
      return "CondorPath";
    case shell::Control::IsDirOK:
      return "IsDirOK";
    case shell::Control::pilotiniok:
      return "pilotiniok";
    case shell::Control::RacesExist:
      return "RacesExist";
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
  void showControl(shell::Control control, bool isShown) override {
    shown[control] = isShown;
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

  std::vector<std::string> traceLines;
  std::vector<std::string> reports;
  std::vector<std::function<void()>> pendingEvents;
  int eventRuns = 0;

  std::vector<std::string> effects;
  std::string caption;
  std::map<shell::Control, std::string> texts;
  std::map<shell::Control, env::Light> lights;
  std::map<shell::Control, bool> shown;
  std::map<shell::Control, bool> enabled;
  bool timerRunning = false;
  int timerStarts = 0;
  std::function<void(const std::string&)> onFolderChange;
};

}  // namespace shell_test
