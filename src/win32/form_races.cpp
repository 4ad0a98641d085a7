// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
// The race list over the shell's rows: a virtual list view that asks for a cell's text as it
// draws it, keeps its selection on the race it was on, and shows the shell's sort, hint, busy
// pointer and progress.
#include <windows.h>
// windows.h before the headers that build on it.
#include <commctrl.h>

#include <algorithm>

#include "shell/texts.h"
#include "win32/form.h"
#include "win32/layout.h"
#include "win32/race_rows.h"
#include "win32/wide.h"

namespace win32 {

// Keeps the list control in step with the shell's rows. The control holds a row count and item
// states, while its cell texts are read from shell_.raceList() on request. When changeRaceRows
// runs, the shell's rows have already changed, so it takes the new count from the shell and the
// old selection from the control, works out where that race is now and hands the row to
// selectRaceRow. That method raises movingSelection_ while it sends its messages. The hint, busy
// state, sort arrow, focus and progress are pushed straight into the controls.
void Form::raceCell(NMLVDISPINFOW& cell) {
  const shell::RaceList& rows = shell_.raceList();
  // A negative iItem is refused before the cast, since -1 as a size_t would be huge. cchTextMax
  // has to be positive because lstrcpynW counts the terminating null in it: with 10, at most 9
  // characters are copied.
  if ((cell.item.mask & LVIF_TEXT) == 0 || cell.item.iItem < 0 ||
      std::size_t(cell.item.iItem) >= rows.size() || cell.item.cchTextMax <= 0)
    return;
  const std::wstring text = wide(rows.cellText(std::size_t(cell.item.iItem), cell.item.iSubItem));
  lstrcpynW(cell.item.pszText, text.c_str(), cell.item.cchTextMax);
}

LRESULT Form::findRace(const NMLVFINDITEMW& find) const {
  // The list's own type-ahead would search the captionless first column: the race name's.
  if ((find.lvfi.flags & (LVFI_STRING | LVFI_PARTIAL)) == 0 || find.lvfi.psz == nullptr)
    return -1;
  const shell::RaceList& rows = shell_.raceList();
  // A start below zero or past the last row begins the search at row 0.
  const std::size_t start =
      find.iStart >= 0 && std::size_t(find.iStart) < rows.size() ? std::size_t(find.iStart) : 0;
  const std::optional<std::size_t> found = rowWithName(rows, find.lvfi.psz, start);
  return found ? LRESULT(*found) : -1;
}

std::optional<std::size_t> Form::selectedRaceRow() const {
  const LRESULT index =
      SendMessageW(control(shell::Control::ListFiles), LVM_GETNEXTITEM, WPARAM(-1), LVNI_SELECTED);
  // An index past the shell's rows counts as no selection, so the caller can use the result as an
  // index into raceList().
  if (index < 0 || std::size_t(index) >= shell_.raceList().size())
    return std::nullopt;
  return std::size_t(index);
}

void Form::selectRaceRow(std::optional<std::size_t> row) {
  HWND list = control(shell::Control::ListFiles);
  // The window moves the selection with its race: no click of the pilot's.
  movingSelection_ = true;
  LVITEMW none{};
  // The mask names the bits to write and state stays 0, so this clears them; item -1 addresses the
  // whole list.
  none.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
  SendMessageW(list, LVM_SETITEMSTATE, WPARAM(-1), reinterpret_cast<LPARAM>(&none));
  if (row) {
    LVITEMW chosen{};
    chosen.stateMask = chosen.state = LVIS_SELECTED | LVIS_FOCUSED;
    SendMessageW(list, LVM_SETITEMSTATE, WPARAM(*row), reinterpret_cast<LPARAM>(&chosen));
    // The mark is where a multiple selection starts, and setting an item's state does not move it.
    SendMessageW(list, LVM_SETSELECTIONMARK, 0, LPARAM(*row));
  }
  // Lowered after the messages, because the list view sends its change notifications while
  // SendMessageW is still running.
  movingSelection_ = false;
}

void Form::changeRaceRows(const RowsChange& change) {
  using Kind = RowsChange::Kind;
  HWND list = control(shell::Control::ListFiles);
  if (list == nullptr)
    return;
  const std::size_t count = shell_.raceList().size();
  // Read without the size check of selectedRaceRow: after a removal the old index may lie past the
  // new count and must still be translated below.
  const std::optional<std::size_t> selected = [&]() -> std::optional<std::size_t> {
    const LRESULT index = SendMessageW(list, LVM_GETNEXTITEM, WPARAM(-1), LVNI_SELECTED);
    return index >= 0 ? std::optional<std::size_t>(std::size_t(index)) : std::nullopt;
  }();
  switch (change.kind) {
    case Kind::Reset:
      selectRaceRow(std::nullopt);
      SendMessageW(list, LVM_SETITEMCOUNT, count, 0);
      break;
    case Kind::Added:
      SendMessageW(list, LVM_SETITEMCOUNT, count, LVSICF_NOSCROLL | LVSICF_NOINVALIDATEALL);
      break;
    case Kind::Removed: {
      std::optional<std::size_t> kept = selected;
      if (selected) {
        // The removed rows are old indices in ascending order, as lower_bound needs. The distance
        // to below is how many went above the selection: with {2, 5, 7} removed and row 6
        // selected, two went and the selection becomes 4. A removed row leaves nothing selected.
        const auto below = std::lower_bound(change.rows.begin(), change.rows.end(), *selected);
        if (below != change.rows.end() && *below == *selected)
          kept.reset();
        else
          kept = *selected - std::size_t(below - change.rows.begin());
      }
      selectRaceRow(std::nullopt);
      SendMessageW(list, LVM_SETITEMCOUNT, count, LVSICF_NOSCROLL);
      selectRaceRow(kept);
      break;
    }
    case Kind::Changed:
      for (const std::size_t row : change.rows)
        SendMessageW(list, LVM_REDRAWITEMS, static_cast<WPARAM>(row), static_cast<LPARAM>(row));
      // These rows are redrawn one by one, so the full repaint after the switch is skipped.
      return;
    case Kind::Reordered: {
      // The selection stays on its race, in the race's new place.
      std::optional<std::size_t> moved;
      if (selected) {
        // Here rows[new] holds the old index: with {3, 0, 1, 2} and row 0 selected, the race is
        // found at position 1.
        const auto now = std::find(change.rows.begin(), change.rows.end(), *selected);
        if (now != change.rows.end())
          moved = std::size_t(now - change.rows.begin());
      }
      selectRaceRow(moved);
      if (moved)
        SendMessageW(list, LVM_ENSUREVISIBLE, *moved, FALSE);
      break;
    }
  }
  InvalidateRect(list, nullptr, TRUE);
}

void Form::showRaceListHint(bool shown) {
  TOOLINFOW info{};
  info.cbSize = sizeof info;
  // hwnd and uId together name the tool and must match the pair it was added with.
  info.hwnd = canvas_;
  info.uId = reinterpret_cast<UINT_PTR>(control(shell::Control::ListFiles));
  const std::wstring hint = shown ? wide(layout::hintText(shell::Text::WindowInstructions)) : L"";
  info.lpszText = const_cast<wchar_t*>(hint.c_str());
  SendMessageW(tooltips_, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&info));
}

void Form::showRaceListBusy(bool busy) {
  // cursorFor tests this flag, so it is set before the message below asks for the cursor again.
  raceListBusy_ = busy;
  // The pointer changes now where it stands over the list, not at the mouse's next move.
  HWND list = control(shell::Control::ListFiles);
  POINT at;
  if (list != nullptr && GetCursorPos(&at)) {
    HWND under = WindowFromPoint(at);
    if (under == list || IsChild(list, under))
      SendMessageW(list, WM_SETCURSOR, WPARAM(list), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
  }
}

void Form::showRaceListSort(int column, bool ascending) {
  HWND header =
      reinterpret_cast<HWND>(SendMessageW(control(shell::Control::ListFiles), LVM_GETHEADER, 0, 0));
  const int columns = int(SendMessageW(header, HDM_GETITEMCOUNT, 0, 0));
  for (int i = 0; i < columns; ++i) {
    HDITEMW item{};
    item.mask = HDI_FORMAT;
    SendMessageW(header, HDM_GETITEMW, WPARAM(i), reinterpret_cast<LPARAM>(&item));
    // The previous sort column still carries an arrow, so both bits are cleared in each column;
    // its other format bits are written back as read.
    item.fmt &= ~(HDF_SORTUP | HDF_SORTDOWN);
    if (i == column)
      item.fmt |= ascending ? HDF_SORTUP : HDF_SORTDOWN;
    SendMessageW(header, HDM_SETITEMW, WPARAM(i), reinterpret_cast<LPARAM>(&item));
  }
}

void Form::focusRaceList() {
  HWND list = control(shell::Control::ListFiles);
  if (list == nullptr || !IsWindowEnabled(list))
    return;
  HWND focus = GetFocus();
  // Focus nowhere, or on one of the containers, is not a choice of control and may be taken over.
  const bool onControl = focus != nullptr && focus != window_ && focus != scroller_ &&
                         focus != canvas_ && IsChild(window_, focus);
  if (onControl && focus != firstFocus_)
    return;  // the pilot put the keyboard there
  SetFocus(list);
}

void Form::setProgress(int position, int maximum) {
  HWND bar = control(shell::Control::BarFiles);
  // A negative maximum becomes 0, which also keeps clamp's bounds in order: 12 of 10 shows 10, and
  // 7 of -1 shows 0.
  SendMessageW(bar, PBM_SETRANGE32, 0, std::max(maximum, 0));
  SendMessageW(bar, PBM_SETPOS, WPARAM(std::clamp(position, 0, std::max(maximum, 0))), 0);
}

}  // namespace win32
