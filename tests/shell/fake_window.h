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

// A window that records what the shell asked of it. Events a test queues run when the shell
// lets pending events run, as a toolkit's would.
class FakeWindow : public shell::Window {
 public:
  void appendTraceLine(const std::string& line) override { traceLines.push_back(line); }
  void reportError(const std::string& text) override { reports.push_back(text); }
  void runPendingEvents() override {
    ++eventRuns;
    auto events = std::exchange(pendingEvents, {});
    for (const auto& event : events)
      event();
  }

  // What the clicks asked for.
  std::optional<SelectedRace> selectedRace() const override { return selected; }
  void setText(shell::Control control, const std::string& text) override { texts[control] = text; }
  void setLines(shell::Control control, const std::vector<std::string>& shown) override {
    lines[control] = shown;
  }
  void setShown(shell::Control control, bool isShownNow) override {
    shownControls[control] = isShownNow;
  }
  bool isShown(shell::Control control) const override {
    const auto found = shownControls.find(control);
    return found != shownControls.end() && found->second;
  }
  void setLight(shell::Control control, env::Light light) override { lights[control] = light; }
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
  std::map<shell::Control, std::string> texts;
  std::map<shell::Control, std::vector<std::string>> lines;
  std::map<shell::Control, bool> shownControls;
  std::map<shell::Control, env::Light> lights;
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
};

}  // namespace shell_test
