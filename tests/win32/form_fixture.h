// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#pragma once

#include <windows.h>
// windows.h before the headers that build on it.
#include <commctrl.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "support/temp_dir.h"
#include "win32/form.h"

namespace win32_testing {

// A control of the window by its control ID, found among the window's descendants as another
// program would find it.
HWND findControl(HWND form, int id);
// A control's rectangle relative to the form's client area, in device pixels.
RECT placeOf(HWND form, HWND control);
std::string textOf(HWND window);
// A cell of a report list view, read with LVM_GETITEMTEXTW.
std::string cellOf(HWND list, int row, int column);
// The row of the race list whose name column reads `race`; -1 when none does.
int rowOfRace(HWND list, const std::string& race);
// Selects and focuses a row of a list view, as a click would, without the click's notification.
void selectRow(HWND list, int row);
// A status bar part's text, without its tab characters.
std::string statusPart(HWND bar, int part);

// Runs the thread's messages through the form until `done` holds or `timeoutMs` pass.
bool pumpUntil(win32::Form& form, const std::function<bool()>& done, DWORD timeoutMs = 10000);
void pumpFor(win32::Form& form, DWORD ms);

// A dialog the window showed, as the test saw it before it answered it.
struct SeenDialog {
  std::string title;
  std::string message;
  std::vector<std::pair<int, std::string>> buttons;  // ID and caption, left to right
  int defaultId = 0;
};

// Answers the next modal dialog of this thread by pressing the button `id` (or with Escape,
// `id` 0), remembering what the dialog showed.
class DialogAnswer {
 public:
  explicit DialogAnswer(int id);
  ~DialogAnswer();
  DialogAnswer(const DialogAnswer&) = delete;
  DialogAnswer& operator=(const DialogAnswer&) = delete;
  const std::optional<SeenDialog>& seen() const;

 private:
  UINT_PTR timer_;
};

// What the race list's right-click menu showed, entry by entry, before the test answered it.
struct SeenMenu {
  std::vector<std::string> entries;
  std::vector<bool> enabled;
};

// A right click on a row of the race list (-1: below the rows), the row selected first as the
// mouse would; the menu is answered by choosing the entry that reads `choose`, or with Escape
// when `choose` is empty or no entry reads so.
SeenMenu openRaceListMenu(win32::Form& form, int row, const std::string& choose);

// A simulator's installation in a temporary folder: the demo's user folder copied, with its
// registry keys written in the test's Wine prefix (HKCU and HKLM) and taken out again at the end.
class Installation {
 public:
  Installation();
  ~Installation();
  Installation(const Installation&) = delete;
  Installation& operator=(const Installation&) = delete;

  // The user's Condor3 folder, in the Windows form the window shows.
  std::string userFolder() const;
  std::filesystem::path userPath() const { return root_.path() / "Documents" / "Condor3"; }
  std::filesystem::path racesPath() const { return userPath() / "RaceResults"; }

 private:
  testing_support::TempDir root_;
  std::optional<std::wstring> oldPersonal_;
};

// The form, made and started with a short deferred start.
std::unique_ptr<win32::Form> startedForm(std::vector<std::string> arguments = {},
                                         bool waitForStart = true);

}  // namespace win32_testing
