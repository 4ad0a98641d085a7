// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
// The controls' events, handed to the shell through its guard, and the lists' columns.
#include <windows.h>
// windows.h before the headers that build on it.
#include <commctrl.h>
#include <shobjidl.h>

#include <string>

#include "shell/texts.h"
#include "win32/form.h"
#include "win32/layout.h"
#include "win32/wide.h"

namespace win32 {

// Adds the columns once, when the list is created; layOut later changes only their widths. Both
// lists must have a design, as the pointer found here is used without a test.
void Form::createListColumns(HWND list, bool races) {
  const auto columns = layout::columnsOf(
      *shell::layout::designOf(races ? shell::Control::ListFiles : shell::Control::ListClass));
  for (std::size_t i = 0; i < columns.size(); ++i) {
    std::wstring caption = columns[i].caption ? wide(shell::text(*columns[i].caption)) : L"";
    LVCOLUMNW column{};
    column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT | LVCF_SUBITEM;
    column.fmt = columns[i].centred ? LVCFMT_CENTER : LVCFMT_LEFT;
    column.cx = scaled(columns[i].width);
    // The structure wants a writable pointer, which data() gives; the caption lives until the
    // message has returned.
    column.pszText = caption.data();
    // Each column shows the subitem of its own number.
    column.iSubItem = int(i);
    SendMessageW(list, LVM_INSERTCOLUMNW, i, reinterpret_cast<LPARAM>(&column));
  }
}

// Called on a double-click in the race list. As runOrDefer may run the call later, the lambda
// holds only the form and nothing of the message that led here.
void Form::askToCopy() {
  shell_.runOrDefer("ListFilesDblClick", [this] { shell_.ListFilesDblClick(); });
}

// Lets the user pick a folder and writes it into the path field. Nothing is returned: the field's
// change notification takes the choice on through handleCommand, as for a typed path.
void Form::browseForFolder() {
  IFileOpenDialog* dialog = nullptr;
  if (FAILED(CoCreateInstance(CLSID_FileOpenDialog, nullptr, CLSCTX_INPROC_SERVER,
                              IID_PPV_ARGS(&dialog))))
    return;
  DWORD options = 0;
  // The dialog's default options are read first and added to, so they stay in force.
  // FOS_FORCEFILESYSTEM leaves out places without a path on disk.
  dialog->GetOptions(&options);
  dialog->SetOptions(options | FOS_PICKFOLDERS | FOS_FORCEFILESYSTEM | FOS_PATHMUSTEXIST);
  const std::wstring title = wide(shell::text(shell::Text::NameBrowse));
  dialog->SetTitle(title.c_str());
  IShellItem* chosen = nullptr;
  // Cancelling makes Show fail, so the field keeps its text.
  if (SUCCEEDED(dialog->Show(window_)) && SUCCEEDED(dialog->GetResult(&chosen))) {
    wchar_t* path = nullptr;
    if (SUCCEEDED(chosen->GetDisplayName(SIGDN_FILESYSPATH, &path))) {
      // Setting the field's text raises its change, as typing does.
      SetWindowTextW(control(shell::Control::CondorPath), path);
      // The path was allocated for the caller and is freed once the field has it.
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
        shell_.runOrDefer("RacesExistClick", [this] { shell_.RacesExistClick(); });
      return 0;
    case kOnCCId:
      if (code == BN_CLICKED)
        guarded(&shell::Shell::onCCClick);
      return 0;
    // Both items lead to the same call, which does not carry the id of the one clicked.
    case kCopyToDefaultId:
    case kCopyToUserId:
      if (code == BN_CLICKED)
        guarded(&shell::Shell::RadioGroup1Click);
      return 0;
    default:
      return 0;
  }
}

// Answers for the race list only; another control's notification gets 0, the default answer.
LRESULT Form::handleNotify(NMHDR& header) {
  if (int(header.idFrom) != kListFilesId)
    return 0;
  switch (header.code) {
    case LVN_GETDISPINFOW:
      // The list keeps no texts, so this comes whenever it needs a cell, painting included.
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
      // Only a row going from unselected to selected counts, not the one losing the selection. A
      // list of this type reports a change of all rows at once as item -1, which is left out too.
      const bool selected = (change.uNewState & LVIS_SELECTED) != 0 &&
                            (change.uOldState & LVIS_SELECTED) == 0 && change.iItem >= 0;
      // The high bit tells that the left button is down. NM_CLICK then makes the same call, and
      // without this test one click would make it twice.
      if (selected && !movingSelection_ && (GetKeyState(VK_LBUTTON) & 0x8000) == 0)
        shell_.runOrDefer("ListFilesClick", [this] { shell_.ListFilesClick(); });
      return 0;
    }
    case LVN_ODFINDITEMW:
      // The result goes back to the list as the row found, so unlike the other cases it must not
      // be replaced by 0.
      return findRace(reinterpret_cast<const NMLVFINDITEMW&>(header));
    case LVN_COLUMNCLICK: {
      // The number is copied out, so the lambda does not reach into the notification's structure.
      const int column = reinterpret_cast<const NMLISTVIEW&>(header).iSubItem;
      shell_.runGuarded([this, column] { shell_.ListFilesColumnClick(column); });
      return 0;
    }
    default:
      return 0;
  }
}

}  // namespace win32
