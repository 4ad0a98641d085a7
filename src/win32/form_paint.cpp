// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
// The pictures, lights and colours of the window, and its cursors.
#include <windows.h>
// windows.h before the headers that build on it.
#include <commctrl.h>

#include "shell/colours.h"
#include "win32/form.h"
#include "win32/layout.h"

namespace win32 {

namespace {

shell::Rgb rgbOf(COLORREF colour) {
  return {GetRValue(colour), GetGValue(colour), GetBValue(colour)};
}

COLORREF colourOf(shell::Rgb rgb) {
  return RGB(rgb.red, rgb.green, rgb.blue);
}

}  // namespace

const Picture* Form::pictureOf(int id) const {
  switch (id) {
    case kImage1Id:
      return &pictures_[PictureName::Logo];
    case kImage2Id:
      return &pictures_[PictureName::Arrow];
    case kImage3Id:
      return &pictures_[PictureName::Emblem];
    case kImage4Id:
      return &pictures_[PictureName::Reload];
    case kImage5Id:
      return &pictures_[PictureName::EnglishFlag];
    case kOnCCId:
      return &pictures_[PictureName::CondorClub];
    default:
      break;
  }
  switch (lights_[std::size_t(id - kFirstControlId)]) {
    case env::Light::Ok:
      return &pictures_[PictureName::IndicatorOk];
    case env::Light::Missing:
      return &pictures_[PictureName::IndicatorMissing];
    case env::Light::Blank:
      break;
  }
  return nullptr;
}

void Form::drawItem(const DRAWITEMSTRUCT& item) {
  const int id = int(item.CtlID);
  HDC dc = item.hDC;
  RECT box = item.rcItem;
  FillRect(dc, &box, GetSysColorBrush(COLOR_BTNFACE));
  if (id == kBrowseId) {
    const bool pressed = (item.itemState & ODS_SELECTED) != 0;
    DrawFrameControl(dc, &box, DFC_BUTTON, DFCS_BUTTONPUSH | (pressed ? DFCS_PUSHED : 0));
    SetBkMode(dc, TRANSPARENT);
    HGDIOBJ old = SelectObject(dc, fontOf(kCondorPathId));
    DrawTextW(dc, L"\x2026", -1, &box, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    SelectObject(dc, old);
  } else if (const Picture* picture = pictureOf(id)) {
    const layout::Design* design = layout::designOf(id);
    // A picture keeps its own size, drawn from the control's top left corner.
    int width = scaled(design->box.width);
    int height = scaled(design->box.height);
    if (design->kind == layout::Kind::Indicator)
      width = height = scaled(20);
    drawPicture(dc, *picture, box.left, box.top, width, height);
  }
  if ((item.itemState & ODS_FOCUS) != 0 && (item.itemState & ODS_NOFOCUSRECT) == 0)
    DrawFocusRect(dc, &box);
}

void Form::applyColours() {
  const COLORREF window = GetSysColor(COLOR_BTNFACE);
  // The race list: blue text on the title bar's colour; the colour paler where blue does not
  // read on it, and the blue lightened on a dark one.
  const shell::ColourPair list =
      shell::readablePair(rgbOf(RGB(0, 0, 255)), rgbOf(GetSysColor(COLOR_ACTIVECAPTION)));
  listText_ = colourOf(list.text);
  listBack_ = colourOf(list.background);
  HWND races = control(shell::Control::ListFiles);
  SendMessageW(races, LVM_SETBKCOLOR, 0, LPARAM(listBack_));
  SendMessageW(races, LVM_SETTEXTBKCOLOR, 0, LPARAM(listBack_));
  SendMessageW(races, LVM_SETTEXTCOLOR, 0, LPARAM(listText_));
  // The blue title and the "3", on the window's background.
  blue_ =
      colourOf(shell::readableAgainst(rgbOf(RGB(0, 0, 255)), rgbOf(window), shell::kDrawnContrast));
  if (white_ == nullptr)
    white_ = CreateSolidBrush(RGB(255, 255, 255));
}

bool Form::cursorFor(HWND over) {
  // A disabled picture takes no mouse: its parent is asked for the cursor over it.
  if (over == canvas_) {
    POINT at;
    GetCursorPos(&at);
    ScreenToClient(canvas_, &at);
    HWND under = ChildWindowFromPointEx(canvas_, at, CWP_SKIPINVISIBLE | CWP_SKIPTRANSPARENT);
    if (under == nullptr || under == canvas_)
      return false;
    over = under;
  }
  if (raceListBusy_ && over == control(shell::Control::ListFiles)) {
    SetCursor(LoadCursorW(nullptr, MAKEINTRESOURCEW(32514)));  // IDC_WAIT
    return true;
  }
  const layout::Design* design = layout::designOf(GetDlgCtrlID(over));
  if (over == copyItems_[0] || over == copyItems_[1])
    design = layout::designOf(kRadioGroup1Id);
  if (design == nullptr)
    return false;
  if (design->flags & layout::Hand) {
    SetCursor(LoadCursorW(nullptr, MAKEINTRESOURCEW(32649)));  // IDC_HAND
    return true;
  }
  if (design->flags & layout::Forbidden) {
    SetCursor(LoadCursorW(nullptr, MAKEINTRESOURCEW(32648)));  // IDC_NO
    return true;
  }
  return false;
}

}  // namespace win32
