// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
// The controls' events, handed to the shell through its guard, and the race list: a virtual list
// whose cells are read from the rows as it draws them.
#include <windows.h>
// windows.h before the headers that build on it.
#include <commctrl.h>
#include <shobjidl.h>

#include <stdexcept>
#include <string>

#include "env/simulator_places.h"
#include "races/race_folder.h"
#include "races/race_list.h"
#include "races/task_details.h"
#include "shell/texts.h"
#include "win32/form.h"
#include "win32/layout.h"
#include "win32/wide.h"

namespace win32 {

void Form::createListColumns(HWND list, bool races) {
  const auto columns = races ? layout::raceColumns() : layout::resultColumns();
  for (std::size_t i = 0; i < columns.size(); ++i) {
    std::wstring caption = columns[i].caption ? wide(shell::text(*columns[i].caption)) : L"";
    LVCOLUMNW column{};
    column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT | LVCF_SUBITEM;
    column.fmt = columns[i].centred ? LVCFMT_CENTER : LVCFMT_LEFT;
    column.cx = scaled(columns[i].width);
    column.pszText = caption.data();
    column.iSubItem = int(i);
    SendMessageW(list, LVM_INSERTCOLUMNW, i, reinterpret_cast<LPARAM>(&column));
  }
}

void Form::raceCell(NMLVDISPINFOW& cell) {
  if ((cell.item.mask & LVIF_TEXT) == 0 || cell.item.iItem < 0 ||
      std::size_t(cell.item.iItem) >= rows_.size())
    return;
  const std::wstring text = wide(rows_.cell(std::size_t(cell.item.iItem), cell.item.iSubItem));
  lstrcpynW(cell.item.pszText, text.c_str(), cell.item.cchTextMax);
}

std::optional<std::size_t> Form::selectedRow() const {
  const LRESULT index =
      SendMessageW(control(shell::Control::ListFiles), LVM_GETNEXTITEM, WPARAM(-1), LVNI_SELECTED);
  if (index < 0 || std::size_t(index) >= rows_.size())
    return std::nullopt;
  return std::size_t(index);
}

void Form::showRaceCount() {
  SendMessageW(control(shell::Control::ListFiles), LVM_SETITEMCOUNT, rows_.size(), LVSICF_NOSCROLL);
  InvalidateRect(control(shell::Control::ListFiles), nullptr, TRUE);
}

// The list's load as the Linux window does it for now: the rows of the race folder's flight plans,
// the bar and the counter; a plan that cannot be read ends the load with its reason.
void Form::loadRaces() {
  AppState& state = shell_.state();
  shell_.Trace("Loading races from " + state.Dirraces);
  HWND bar = control(shell::Control::BarFiles);
  HWND list = control(shell::Control::ListFiles);
  SendMessageW(bar, PBM_SETPOS, 0, 0);
  const std::filesystem::path folder = state.raceFolder();
  const std::vector<races::RaceFile> files = races::listRaceFiles(folder);
  const int planCount = races::countRaceFiles(files);
  SendMessageW(bar, PBM_SETRANGE32, 0, planCount);
  rows_.clear();
  showRaceCount();
  leaveRaceFolder();
  shell_.yieldToEventLoop();
  int counter = 0;
  const auto showRows = [&] {
    showRaceCount();
    if (counter > 0) {
      SendMessageW(bar, PBM_SETPOS, std::min(counter, planCount), 0);
      setText(shell::Control::Nraces, std::to_string(counter));
      EnableWindow(list, TRUE);
    }
  };
  for (const races::RaceFile& file : files) {
    RaceRow row{
        file.name, races::raceDateText(file.name), races::flightPlanPath(folder, file.name), {}, {},
        false};
    races::RaceRowRead read = races::readRaceRow(row.flightPlan);
    if (!read.summary) {
      rows_.add(std::move(row));
      showRows();
      throw std::runtime_error(read.reason);
    }
    row.summary = std::move(*read.summary);
    row.link = races::findCondorClubTask(row.summary.description);
    row.read = true;
    rows_.add(std::move(row));
    ++counter;
  }
  showRows();
  setText(shell::Control::Nraces, std::to_string(counter));
  shell_.Trace(std::to_string(counter) + " races  found ");
  if (shell_.startLoading() && IsWindowEnabled(list))
    SetFocus(list);
}

void Form::askToCopy() {
  shell_.runOrDefer("ListFilesDblClick", [this] { shell_.ListFilesDblClick(); });
}

void Form::browseForFolder() {
  IFileOpenDialog* dialog = nullptr;
  if (FAILED(CoCreateInstance(CLSID_FileOpenDialog, nullptr, CLSCTX_INPROC_SERVER,
                              IID_PPV_ARGS(&dialog))))
    return;
  DWORD options = 0;
  dialog->GetOptions(&options);
  dialog->SetOptions(options | FOS_PICKFOLDERS | FOS_FORCEFILESYSTEM | FOS_PATHMUSTEXIST);
  const std::wstring title = wide(shell::text(shell::Text::NameBrowse));
  dialog->SetTitle(title.c_str());
  IShellItem* chosen = nullptr;
  if (SUCCEEDED(dialog->Show(window_)) && SUCCEEDED(dialog->GetResult(&chosen))) {
    wchar_t* path = nullptr;
    if (SUCCEEDED(chosen->GetDisplayName(SIGDN_FILESYSPATH, &path))) {
      // Setting the field's text raises its change, as typing does.
      SetWindowTextW(control(shell::Control::CondorPath), path);
      CoTaskMemFree(path);
    }
    chosen->Release();
  }
  dialog->Release();
}

LRESULT Form::handleCommand(int id, int code) {
  switch (id) {
    case kCondorPathId:
      if (code == EN_CHANGE) {
        // Run with the field's newest text when it runs, late or not.
        shell_.runOrDefer("CondorPathChange", [this] {
          shell_.CondorPathChange(utf8(windowText(control(shell::Control::CondorPath))));
        });
      }
      return 0;
    case kBrowseId:
      if (code == BN_CLICKED)
        shell_.runGuarded([this] { browseForFolder(); });
      return 0;
    case kImage1Id:
      if (code == BN_CLICKED)
        guarded(&shell::Shell::Image1Click);
      return 0;
    case kImage4Id:
      if (code == BN_CLICKED)
        shell_.runOrDefer("RacesExistClick", [this] { loadRaces(); });
      return 0;
    case kOnCCId:
      if (code == BN_CLICKED)
        guarded(&shell::Shell::onCCClick);
      return 0;
    case kCopyToDefaultId:
    case kCopyToUserId:
      if (code == BN_CLICKED)
        guarded(&shell::Shell::RadioGroup1Click);
      return 0;
    default:
      return 0;
  }
}

LRESULT Form::handleNotify(NMHDR& header) {
  if (int(header.idFrom) != kListFilesId)
    return 0;
  switch (header.code) {
    case LVN_GETDISPINFOW:
      raceCell(reinterpret_cast<NMLVDISPINFOW&>(header));
      return 0;
    case NM_CLICK:
      shell_.runOrDefer("ListFilesClick", [this] { shell_.ListFilesClick(); });
      return 0;
    case NM_DBLCLK:
      askToCopy();
      return 0;
    case LVN_ITEMCHANGED: {
      // The keyboard's change of the current row shows its details; a mouse click has its own.
      const auto& change = reinterpret_cast<const NMLISTVIEW&>(header);
      const bool selected = (change.uNewState & LVIS_SELECTED) != 0 &&
                            (change.uOldState & LVIS_SELECTED) == 0 && change.iItem >= 0;
      if (selected && (GetKeyState(VK_LBUTTON) & 0x8000) == 0)
        shell_.runOrDefer("ListFilesClick", [this] { shell_.ListFilesClick(); });
      return 0;
    }
    case LVN_ODFINDITEMW: {
      // The list's own type-ahead would search the captionless first column: the race name's.
      const auto& find = reinterpret_cast<const NMLVFINDITEMW&>(header);
      if ((find.lvfi.flags & (LVFI_STRING | LVFI_PARTIAL)) == 0 || find.lvfi.psz == nullptr)
        return -1;
      const std::size_t start = find.iStart >= 0 ? std::size_t(find.iStart) : 0;
      const std::size_t found = rows_.findByName(utf8(find.lvfi.psz), start);
      return found < rows_.size() ? LRESULT(found) : -1;
    }
    case LVN_COLUMNCLICK: {
      const auto& click = reinterpret_cast<const NMLISTVIEW&>(header);
      rows_.sortBy(click.iSubItem);
      HWND list = control(shell::Control::ListFiles);
      // The rows move under the selection, which would point at another race.
      LVITEMW none{};
      none.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
      SendMessageW(list, LVM_SETITEMSTATE, WPARAM(-1), reinterpret_cast<LPARAM>(&none));
      InvalidateRect(list, nullptr, TRUE);
      return 0;
    }
    default:
      return 0;
  }
}

}  // namespace win32
