// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
// The logbook's window, opened by Ctrl+L, and the race list's context menu that opens it among
// the double-click's copies and the race's CondorClub page.
#include <windows.h>
// windows.h before the headers that build on it.
#include <commctrl.h>
#include <windowsx.h>

#include <memory>
#include <string>

#include "shell/texts.h"
#include "win32/form.h"
#include "win32/logbook_window.h"
#include "win32/wide.h"

namespace win32 {

namespace {

// Counting starts at 1, because TrackPopupMenu returns 0 when the menu is closed without a choice.
enum MenuCommand : UINT {
  kMenuLogbook = 1,
  kMenuCopyDefault,
  kMenuCopyUser,
  kMenuCondorClub,
  kMenuTaskMap,
};

std::wstring copyCaption(shell::Text destination) {
  return wide(shell::format(shell::Text::LogbookMenuCopyTo, {shell::text(destination)}));
}

}  // namespace

// Shows the one logbook window, making it when there is none. The object can remain after its
// window is gone, so the handle is tested as well as the pointer, and a leftover object is dropped
// first.
void Form::openLogbook() {
  if (logbook_ == nullptr || logbook_->handle() == nullptr) {
    logbook_.reset();
    auto window = std::make_unique<LogbookWindow>(
        instance_, shell_,
        [this](std::size_t row) {
          // Runs when the logbook asks for a race's row: the row is selected and scrolled fully
          // into view, then the main window comes to the front. The focus is set last, since
          // activating the window may move it.
          selectRaceRow(row);
          HWND list = control(shell::Control::ListFiles);
          SendMessageW(list, LVM_ENSUREVISIBLE, WPARAM(row), FALSE);
          SetForegroundWindow(window_);
          SetFocus(list);
        },
        [this] { showTaskMap(); });
    if (!window->create(window_))
      return;
    // The object is kept only once its window exists. After a failed creation logbook_ stays
    // empty, and the next call tries afresh.
    logbook_ = std::move(window);
  }
  ShowWindow(logbook_->handle(), SW_SHOWNORMAL);
  SetForegroundWindow(logbook_->handle());
}

HWND Form::logbookHandle() const {
  return logbook_ != nullptr ? logbook_->handle() : nullptr;
}

bool Form::dispatchLogbook(MSG& message) {
  return logbook_ != nullptr && logbook_->dispatch(message);
}

// Builds the menu anew for each showing, so its entries fit the race selected at that moment. The
// place comes in screen coordinates, read as signed numbers because a monitor left of the main one
// has negative ones.
void Form::showRaceListMenu(LPARAM at) {
  HWND list = control(shell::Control::ListFiles);
  POINT place{GET_X_LPARAM(at), GET_Y_LPARAM(at)};
  if (place.x == -1 && place.y == -1) {
    // From the keyboard: beside the current row, or the list's corner.
    RECT row{LVIR_BOUNDS, 0, 0, 0};
    const auto current = int(SendMessageW(list, LVM_GETNEXTITEM, WPARAM(-1), LVNI_SELECTED));
    // With no selected row, or no rectangle for it, an empty rectangle puts the menu near the
    // list's upper left corner.
    if (current < 0 ||
        SendMessageW(list, LVM_GETITEMRECT, WPARAM(current), reinterpret_cast<LPARAM>(&row)) == 0)
      row = RECT{};
    place = POINT{row.left + scaled(8), row.bottom};
    ClientToScreen(list, &place);
  }
  const bool raceSelected = shell_.selectedRace().has_value();
  HMENU menu = CreatePopupMenu();
  // The text after the tab is only shown at the right edge; it does not bind the key.
  const std::wstring logbook = wide(shell::text(shell::Text::LogbookMenuEntry)) + L"\tCtrl+L";
  AppendMenuW(menu, MF_STRING, kMenuLogbook, logbook.c_str());
  AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
  const UINT copyState = raceSelected ? MF_ENABLED : MF_GRAYED;
  AppendMenuW(menu, MF_STRING | copyState, kMenuCopyDefault,
              copyCaption(shell::Text::WindowCopyToDefault).c_str());
  AppendMenuW(menu, MF_STRING | copyState, kMenuCopyUser,
              copyCaption(shell::Text::WindowCopyToUser).c_str());
  // This entry is left out rather than greyed when there is no race or the onCC control is not
  // shown.
  if (raceSelected && isShown(shell::Control::onCC))
    AppendMenuW(menu, MF_STRING, kMenuCondorClub,
                wide(shell::text(shell::Text::LogbookMenuCondorClub)).c_str());
  AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
  const std::wstring map = wide(shell::text(shell::Text::MapOpen)) + L"\tCtrl+M";
  AppendMenuW(menu, MF_STRING, kMenuTaskMap, map.c_str());
  // TPM_RETURNCMD hands the choice back as the result and sends no WM_COMMAND, so these small
  // numbers never meet the control ids in handleCommand. The menu can be destroyed before the
  // choice is carried out.
  const auto chosen = UINT(TrackPopupMenu(menu, TPM_RETURNCMD | TPM_NONOTIFY | TPM_RIGHTBUTTON,
                                          place.x, place.y, 0, window_, nullptr));
  DestroyMenu(menu);
  switch (chosen) {
    case kMenuLogbook:
      shell_.runGuarded([this] { openLogbook(); });
      break;
    case kMenuTaskMap:
      shell_.runGuarded([this] { showTaskMap(); });
      break;
    case kMenuCopyDefault:
      shell_.runGuarded([this] { shell_.copySelectedRace(races::CopyTarget::DefaultFlight); });
      break;
    case kMenuCopyUser:
      shell_.runGuarded([this] { shell_.copySelectedRace(races::CopyTarget::UserFlightPlans); });
      break;
    case kMenuCondorClub:
      guarded(&shell::Shell::onCCClick);
      break;
    default:
      break;
  }
}

}  // namespace win32
