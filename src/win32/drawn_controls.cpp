// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include "win32/drawn_controls.h"

// windows.h before the headers that build on it.
#include <commctrl.h>

#include <algorithm>
#include <string>

#include "win32/wide.h"

namespace win32 {

namespace {

// Replaces the painting of two system controls, a group box and a progress bar, while the controls
// keep their own state. Two public functions attach one subclass procedure, instantiated once for
// each painter. Painting messages go to the painter, which reads caption, font, range and position
// from the control at that moment. Messages that change what is seen run through the control
// first, and the window is then invalidated so that the painter draws the new state.
constexpr UINT_PTR kGroupSubclass = 1;
constexpr UINT_PTR kBarSubclass = 2;

// MulDiv rounds to the nearest pixel: 8 units stay 8 at 96 dpi and become 12 at 144. A dpi of 0,
// which the system gives for an invalid window, counts as 96.
int scaledFor(HWND window, int units) {
  const UINT dpi = GetDpiForWindow(window);
  return MulDiv(units, int(dpi == 0 ? 96 : dpi), 96);
}

// An empty caption is measured as one space, so the frame's top edge keeps the height it has with
// a caption.
void paintGroup(HWND group, HDC dc) {
  RECT box;
  GetClientRect(group, &box);
  HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(group, WM_GETFONT, 0, 0)));
  const std::wstring caption = windowText(group);
  RECT text{0, 0, 0, 0};
  DrawTextW(dc, caption.empty() ? L" " : caption.c_str(), -1, &text,
            DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
  // The frame runs through the middle of the caption's line, broken where the caption stands.
  RECT frame = box;
  frame.top = (text.bottom - text.top) / 2;
  DrawEdge(dc, &frame, EDGE_ETCHED, BF_RECT);
  if (!caption.empty()) {
    const int inset = scaledFor(group, 8);
    const int gap = scaledFor(group, 2);
    // The strip wipes the etched line behind the caption, so it must come after DrawEdge and
    // before the text. At 96 dpi it starts at 6, the text at 8.
    RECT back{inset - gap, 0, inset + text.right + gap, text.bottom};
    FillRect(dc, &back, GetSysColorBrush(COLOR_BTNFACE));
    RECT drawn{inset, 0, inset + text.right, text.bottom};
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(IsWindowEnabled(group) ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
    DrawTextW(dc, caption.c_str(), -1, &drawn, DT_SINGLELINE | DT_NOPREFIX | DT_NOCLIP);
  }
  SelectObject(dc, old);
}

void paintBar(HWND bar, HDC dc) {
  RECT box;
  GetClientRect(bar, &box);
  FillRect(dc, &box, GetSysColorBrush(COLOR_WINDOW));
  // BF_ADJUST shrinks the box to the inside of the edge, so the fill below never covers the
  // border.
  DrawEdge(dc, &box, BDR_SUNKENOUTER, BF_RECT | BF_ADJUST);
  PBRANGE range{};
  SendMessageW(bar, PBM_GETRANGE, FALSE, reinterpret_cast<LPARAM>(&range));
  const int position = int(SendMessageW(bar, PBM_GETPOS, 0, 0));
  const int span = range.iHigh - range.iLow;
  // An empty range has no proportion to show and would be a divisor of zero.
  if (span <= 0)
    return;
  const int height = box.bottom - box.top;
  // Measured from the low end: range 0 to 200, position 50 and height 100 fill 25 pixels.
  const int filled = MulDiv(std::clamp(position - range.iLow, 0, span), height, span);
  RECT done{box.left, box.top, box.right, box.top + filled};
  FillRect(dc, &done, GetSysColorBrush(COLOR_HIGHLIGHT));
}

// The painter is a template argument, so each one gets a procedure with an address of its own,
// which together with the ID names the subclass.
template <void (*paint)(HWND, HDC)>
LRESULT CALLBACK drawn(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                       DWORD_PTR) {
  switch (message) {
    case WM_PAINT: {
      PAINTSTRUCT painting;
      HDC dc = BeginPaint(window, &painting);
      paint(window, dc);
      EndPaint(window, &painting);
      return 0;
    }
    case WM_PRINTCLIENT:
      paint(window, reinterpret_cast<HDC>(wParam));
      return 0;
    case WM_ERASEBKGND:
      // paintBar covers the whole client area, so erasing first would only flicker. paintGroup
      // leaves the inside of the frame alone and needs the erased background.
      return id == kBarSubclass ? 1 : DefSubclassProc(window, message, wParam, lParam);
    case PBM_SETPOS:
    case PBM_SETRANGE32:
    case PBM_DELTAPOS:
    case PBM_STEPIT: {
      // The system's bar paints its own fill at once when its position moves: paint ours instead.
      SendMessageW(window, WM_SETREDRAW, FALSE, 0);
      const LRESULT result = DefSubclassProc(window, message, wParam, lParam);
      SendMessageW(window, WM_SETREDRAW, TRUE, 0);
      // With redrawing off the control left nothing marked for painting, so the whole bar is
      // marked here.
      InvalidateRect(window, nullptr, FALSE);
      return result;
    }
    case WM_NCDESTROY:
      // The subclass must be gone before the window is; the message still goes on to the control.
      RemoveWindowSubclass(window, &drawn<paint>, id);
      break;
    case WM_SETTEXT:
    case WM_ENABLE: {
      // The control takes the new text or state first, since the painter reads it back. Erasing
      // removes what is left of a longer old caption.
      const LRESULT result = DefSubclassProc(window, message, wParam, lParam);
      InvalidateRect(window, nullptr, TRUE);
      return result;
    }
    default:
      break;
  }
  return DefSubclassProc(window, message, wParam, lParam);
}

}  // namespace

// Call it on the thread that owns the window. A second call with the same procedure and ID adds no
// second layer.
void drawGroupCaptionWhole(HWND group) {
  SetWindowSubclass(group, &drawn<&paintGroup>, kGroupSubclass, 0);
}

void fillFromTheTop(HWND bar) {
  SetWindowSubclass(bar, &drawn<&paintBar>, kBarSubclass, 0);
}

}  // namespace win32
