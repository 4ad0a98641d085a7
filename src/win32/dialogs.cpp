// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include "win32/dialogs.h"

#include <algorithm>
#include <cstdint>

namespace win32 {

namespace {

// Shows a modal question box with buttons of the caller's choice and returns the ID of the one
// pressed. The entry function writes a dialog template into memory with its items at size zero,
// then hands it to the system together with a Question on its own stack. The dialog procedure
// keeps that pointer, and at WM_INITDIALOG has the texts measured and the items placed. Closing
// without a choice yields the escape ID.
constexpr int kIconId = 1001;

// Borrows the caller's buttons and icon name; the pointers stay valid because the modal call
// returns only after the dialog has ended.
struct Question {
  const std::vector<DialogButton>* buttons;
  const wchar_t* icon;
  int defaultId;
  int escapeId;
};

// A dialog template in memory: header, no menu, the standard class, title, font, then the items,
// each on a DWORD boundary.
class Template {
 public:
  void word(std::uint16_t value) { bytes_.push_back(value); }
  void dword(std::uint32_t value) {
    word(std::uint16_t(value & 0xFFFF));
    word(std::uint16_t(value >> 16));
  }
  void text(const std::wstring& value) {
    for (wchar_t c : value)
      word(std::uint16_t(c));
    word(0);
  }
  // The buffer counts 16-bit words, so an odd count means the next item would start off a DWORD
  // boundary.
  void align() {
    if (bytes_.size() % 2 != 0)
      word(0);
  }
  void item(DWORD style, int id, std::uint16_t atom, const std::wstring& title) {
    align();
    dword(style | WS_CHILD | WS_VISIBLE);
    dword(0);
    for (int i = 0; i < 4; ++i)
      word(0);  // placed at WM_INITDIALOG, once the message is measured
    word(std::uint16_t(id));
    // FFFF says that an atom follows in place of a class name: 0080 is a button, 0082 a static
    // control.
    word(0xFFFF);
    word(atom);
    text(title);
    // Zero bytes of creation data follow the item.
    word(0);
  }
  const DLGTEMPLATE* data() const { return reinterpret_cast<const DLGTEMPLATE*>(bytes_.data()); }

 private:
  std::vector<std::uint16_t> bytes_;
};

void layOut(HWND dialog, const Question& question) {
  const UINT dpi = GetDpiForWindow(dialog) != 0 ? GetDpiForWindow(dialog) : 96;
  const auto px = [dpi](int units) { return MulDiv(units, int(dpi), 96); };
  HWND message = GetDlgItem(dialog, kDialogMessageId);
  HDC dc = GetDC(message);
  // Measure in the font the control draws with; the DC's default font would give other widths.
  HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(message, WM_GETFONT, 0, 0)));
  const int length = GetWindowTextLengthW(message);
  // One character more for the terminating null, which the resize below drops.
  std::wstring text(std::size_t(length) + 1, L'\0');
  GetWindowTextW(message, text.data(), length + 1);
  text.resize(std::size_t(length));
  // The width is where lines wrap; DT_CALCRECT draws nothing and replaces right and bottom with
  // the measured size.
  RECT box{0, 0, px(420), 0};
  DrawTextW(dc, text.c_str(), -1, &box, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX | DT_EXPANDTABS);
  SIZE widest{0, 0};
  for (const DialogButton& button : *question.buttons) {
    SIZE size;
    GetTextExtentPoint32W(dc, button.caption.c_str(), int(button.caption.size()), &size);
    widest.cx = std::max(widest.cx, size.cx);
  }
  // The control's font must be out of the DC before the DC is released.
  SelectObject(dc, old);
  ReleaseDC(message, dc);

  const int margin = px(12);
  const int iconSize = question.icon != nullptr ? GetSystemMetricsForDpi(SM_CXICON, dpi) : 0;
  const int textLeft = margin + (iconSize > 0 ? iconSize + margin : 0);
  // All buttons share the width the longest caption needs: at 96 DPI a caption 50 wide stays at
  // 75, one 100 wide gives 116.
  const int buttonWidth = std::max(px(75), int(widest.cx) + px(16));
  const int buttonHeight = px(23);
  const int count = int(question.buttons->size());
  // Gaps lie only between buttons: two of 75 take 156 at 96 DPI.
  const int buttonsWidth = count * buttonWidth + (count - 1) * px(6);
  const int clientWidth = std::max(textLeft + int(box.right) + margin, buttonsWidth + 2 * margin);
  const int textHeight = std::max(int(box.bottom), iconSize);
  const int clientHeight = margin + textHeight + margin + buttonHeight + margin;

  if (iconSize > 0)
    SetWindowPos(GetDlgItem(dialog, kIconId), nullptr, margin, margin, iconSize, iconSize,
                 SWP_NOZORDER);
  SetWindowPos(message, nullptr, textLeft, margin + (textHeight - int(box.bottom)) / 2, box.right,
               box.bottom, SWP_NOZORDER);
  int x = clientWidth - margin - buttonsWidth;
  for (const DialogButton& button : *question.buttons) {
    SetWindowPos(GetDlgItem(dialog, button.id), nullptr, x, clientHeight - margin - buttonHeight,
                 buttonWidth, buttonHeight, SWP_NOZORDER);
    x += buttonWidth + px(6);
  }
  RECT frame{0, 0, clientWidth, clientHeight};
  // Turns the client size into a window size, adding caption and borders at this DPI.
  AdjustWindowRectExForDpi(&frame, DWORD(GetWindowLongPtrW(dialog, GWL_STYLE)), FALSE,
                           DWORD(GetWindowLongPtrW(dialog, GWL_EXSTYLE)), dpi);
  // Centred over the owner.
  RECT owner{};
  HWND parent = GetWindow(dialog, GW_OWNER);
  if (parent != nullptr)
    GetWindowRect(parent, &owner);
  else
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &owner, 0);
  const int width = frame.right - frame.left;
  const int height = frame.bottom - frame.top;
  SetWindowPos(dialog, nullptr, owner.left + (owner.right - owner.left - width) / 2,
               owner.top + (owner.bottom - owner.top - height) / 2, width, height, SWP_NOZORDER);
}

INT_PTR CALLBACK procedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG: {
      // Stored first, since WM_COMMAND and WM_CLOSE read the question back from here.
      SetWindowLongPtrW(dialog, DWLP_USER, lParam);
      const auto& question = *reinterpret_cast<const Question*>(lParam);
      if (question.icon != nullptr)
        SendDlgItemMessageW(dialog, kIconId, STM_SETICON,
                            reinterpret_cast<WPARAM>(LoadIconW(nullptr, question.icon)), 0);
      layOut(dialog, question);
      SendMessageW(dialog, DM_SETDEFID, WPARAM(question.defaultId), 0);
      SetFocus(GetDlgItem(dialog, question.defaultId));
      return FALSE;  // the focus is set
    }
    case WM_COMMAND: {
      const auto* question =
          reinterpret_cast<const Question*>(GetWindowLongPtrW(dialog, DWLP_USER));
      const int id = LOWORD(wParam);
      // Esc arrives as IDCANCEL. It is tested before the buttons, so a button with that ID also
      // returns escapeId.
      if (id == IDCANCEL) {
        EndDialog(dialog, question->escapeId);
        return TRUE;
      }
      for (const DialogButton& button : *question->buttons) {
        if (button.id == id && HIWORD(wParam) == BN_CLICKED) {
          EndDialog(dialog, id);
          return TRUE;
        }
      }
      return FALSE;
    }
    case WM_CLOSE: {
      const auto* question =
          reinterpret_cast<const Question*>(GetWindowLongPtrW(dialog, DWLP_USER));
      EndDialog(dialog, question->escapeId);
      return TRUE;
    }
    default:
      return FALSE;
  }
}

}  // namespace

int askWithButtons(HWND owner, const std::wstring& title, const std::wstring& message,
                   const wchar_t* icon, const std::vector<DialogButton>& buttons, int defaultId,
                   int escapeId) {
  Template form;
  // Must equal the number of item calls below: two buttons, the message and an icon make 4.
  const int items = int(buttons.size()) + 1 + (icon != nullptr ? 1 : 0);
  form.dword(DS_MODALFRAME | DS_SETFONT | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU);
  form.dword(0);
  form.word(std::uint16_t(items));
  for (int i = 0; i < 4; ++i)
    form.word(0);
  form.word(0);  // no menu
  form.word(0);  // the dialog class
  form.text(title);
  // DS_SETFONT requires the point size and face name right after the title.
  form.word(8);
  form.text(L"MS Shell Dlg 2");
  if (icon != nullptr)
    form.item(SS_ICON, kIconId, 0x0082, L"");
  form.item(SS_LEFT | SS_NOPREFIX, kDialogMessageId, 0x0082, message);
  for (const DialogButton& button : buttons) {
    const DWORD style = WS_TABSTOP | (button.id == defaultId ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON);
    form.item(style, button.id, 0x0080, button.caption);
  }
  Question question{&buttons, icon, defaultId, escapeId};
  const INT_PTR answer = DialogBoxIndirectParamW(GetModuleHandleW(nullptr), form.data(), owner,
                                                 &procedure, reinterpret_cast<LPARAM>(&question));
  // 0 and -1 mean that the dialog could not be run, which the caller sees as an escape. Button IDs
  // therefore have to be positive.
  return answer <= 0 ? escapeId : int(answer);
}

}  // namespace win32
