// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
// What the shell asks of the window: texts, lights, visibility and states of named controls, the
// timer of the deferred start, the pending events.
#include <windows.h>
// windows.h before the headers that build on it.
#include <commctrl.h>

#include "win32/form.h"
#include "win32/wide.h"

namespace win32 {

void Form::appendTraceLine(const std::string&) {}

void Form::reportError(const std::string&) {}

void Form::runPendingEvents() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) {
      // The loop that waits for it ends the program: it must still see it.
      PostQuitMessage(int(message.wParam));
      return;
    }
    if (window_ == nullptr || !IsDialogMessageW(window_, &message)) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
  }
}

std::optional<shell::Window::SelectedRace> Form::selectedRace() const {
  return std::nullopt;
}

void Form::setText(shell::Control name, const std::string& text) {
  if (HWND child = control(name))
    SetWindowTextW(child, wide(text).c_str());
}

void Form::setLines(shell::Control, const std::vector<std::string>&) {}

void Form::setShown(shell::Control name, bool shown) {
  if (HWND child = control(name))
    ShowWindow(child, shown ? SW_SHOWNA : SW_HIDE);
}

bool Form::isShown(shell::Control name) const {
  HWND child = control(name);
  return child != nullptr && (GetWindowLongPtrW(child, GWL_STYLE) & WS_VISIBLE) != 0;
}

void Form::setLight(shell::Control, env::Light) {}

void Form::showTaskLength(const std::string&) {}

void Form::showStandings(const std::optional<races::Standings>&, std::optional<std::size_t>) {}

void Form::clearStandings() {}

void Form::followShownRace(const std::filesystem::path&,
                           const std::optional<std::filesystem::path>&,
                           const std::optional<platform::FileStamp>&) {}

int Form::copyTargetChoice() const {
  return -1;
}

shell::Window::CopyAnswer Form::askCopyQuestion(const std::string&) {
  return CopyAnswer::No;
}

bool Form::openAddress(const std::string&) {
  return false;
}

void Form::setCaption(const std::string& text) {
  SetWindowTextW(window_, wide(text).c_str());
}

void Form::enableControl(shell::Control name, bool enabled) {
  if (HWND child = control(name))
    EnableWindow(child, enabled);
}

void Form::clearRows(shell::Control) {}

void Form::enableStartTimer() {
  // Setting a running timer again would start its count afresh.
  if (!startTimerRunning_ && window_ != nullptr)
    startTimerRunning_ = SetTimer(window_, kStartTimerId, delays_.startMs, nullptr) != 0;
}

void Form::disableStartTimer() {
  if (startTimerRunning_)
    KillTimer(window_, kStartTimerId);
  startTimerRunning_ = false;
}

void Form::leaveRaceFolder() {}

void Form::loadRaceFolder() {}

}  // namespace win32
