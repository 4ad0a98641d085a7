// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
// TForm1's window: its classes, its procedures and its message loop.
#include "win32/form.h"

#include <windows.h>
// windows.h before the headers that build on it.
#include <commctrl.h>
#include <objbase.h>

#include <utility>

#include "win32/logbook_window.h"
#include "win32/race_rows.h"
#include "win32/task_map_window.h"
#include "win32/wide.h"
#include "win32/window_entry.h"
#include "win32/window_object.h"

namespace win32 {

namespace {

// The scrolling part of the client area and the canvas of the controls inside it.
constexpr wchar_t kScrollerClass[] = L"TForm1Scroller";
constexpr wchar_t kCanvasClass[] = L"TForm1Canvas";

// The window's designed place, in 96-dpi units.
constexpr POINT kDesignedPlace{467, 147};

// Null before WM_NCCREATE has stored the object and after it was detached; the procedures then use
// the system's default handling.
Form* formOf(HWND window) {
  return windowObject<Form>(window);
}

}  // namespace

// The TForm1 class is registered last, so finding it means the scroller's and canvas's classes are
// there as well.
bool registerFormClass(HINSTANCE instance) {
  WNDCLASSEXW known{};
  known.cbSize = sizeof known;
  if (GetClassInfoExW(instance, kFormClass, &known))
    return true;
  INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX),
                                ICC_LISTVIEW_CLASSES | ICC_BAR_CLASSES | ICC_PROGRESS_CLASS |
                                    ICC_STANDARD_CLASSES | ICC_TAB_CLASSES};
  InitCommonControlsEx(&controls);
  // One description serves all three classes; only the procedure and the name change between the
  // registrations.
  WNDCLASSEXW form{};
  form.cbSize = sizeof form;
  form.hInstance = instance;
  form.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW
  form.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
  form.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(1));
  form.lpfnWndProc = &Form::scrollerProcedure;
  form.lpszClassName = kScrollerClass;
  if (RegisterClassExW(&form) == 0)
    return false;
  form.lpfnWndProc = &Form::canvasProcedure;
  form.lpszClassName = kCanvasClass;
  if (RegisterClassExW(&form) == 0)
    return false;
  form.lpfnWndProc = &Form::procedure;
  form.lpszClassName = kFormClass;
  return RegisterClassExW(&form) != 0;
}

// The shell gets a reference to this object while it is still being built. It is declared after
// the handles, fonts and timers it may reach through the window interface, so those are
// initialized by then. No window exists until create().
Form::Form(HINSTANCE instance, std::vector<std::string> arguments, FormDelays delays,
           OnClose onClose)
    : instance_(instance),
      arguments_(std::move(arguments)),
      delays_(delays),
      onClose_(onClose),
      shell_(*this, platform::Host()) {
  shell_.setFollowDelays({delays_.raceFolderQuietMs, delays_.raceFolderPollMs});
  // A row keeps a text only as far as its cell shows it, and sorts in the user's locale's order.
  shell_.raceList().setShownCut(&cellCut);
  shell_.raceList().setCollation(&collationPlaces);
}

// With the object detached, the window's WM_DESTROY goes to the default handling and not to
// handleMessage(), so no quit message is posted from here. After an ordinary close window_ is
// already null and only the fonts and the brush are left to free.
Form::~Form() {
  folderWatch_.stop();
  if (window_ != nullptr) {
    // No message of the window may reach this object once it is taken down.
    for (HWND part : {window_, scroller_, canvas_})
      SetWindowLongPtrW(part, GWLP_USERDATA, 0);
    DestroyWindow(window_);
  }
  for (HFONT font : fonts_) {
    if (font != nullptr)
      DeleteObject(font);
  }
  if (white_ != nullptr)
    DeleteObject(white_);
}

// The order matters: the dpi can be read only from an existing window, the scroller is the
// canvas's parent, and both must stand before the controls are made and laid out. After a false
// return the destructor takes down what was made.
bool Form::create(int showCommand) {
  if (!registerFormClass(instance_))
    return false;
  const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
  // `this` travels as the creation parameter, which the procedure picks up in WM_NCCREATE.
  window_ = CreateWindowExW(WS_EX_CONTROLPARENT, kFormClass, L"", style, kDesignedPlace.x,
                            kDesignedPlace.y, 100, 100, nullptr, nullptr, instance_, this);
  if (window_ == nullptr)
    return false;
  dpi_ = GetDpiForWindow(window_);
  if (dpi_ == 0)
    dpi_ = 96;
  scroller_ = CreateWindowExW(WS_EX_CONTROLPARENT, kScrollerClass, L"",
                              WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_HSCROLL | WS_VSCROLL, 0,
                              0, 0, 0, window_, nullptr, instance_, this);
  canvas_ = CreateWindowExW(WS_EX_CONTROLPARENT, kCanvasClass, L"",
                            WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0, 0, 0, scroller_, nullptr,
                            instance_, this);
  if (scroller_ == nullptr || canvas_ == nullptr)
    return false;
  createControls();
  layOut();
  fitToScreen();
  // The header shows the sort state from the start on, also while the rows are in scan order.
  showRaceListSort(shell_.raceList().sortColumn(), shell_.raceList().sortAscending());
  enableStartTimer();
  // The first place is the program's name, as in an argv, so the real arguments start at index 1.
  std::vector<std::string> arguments{"thermalog"};
  arguments.insert(arguments.end(), arguments_.begin(), arguments_.end());
  shell_.runGuarded([this, &arguments] { shell_.FormCreate(arguments); });
  ShowWindow(window_, showCommand);
  // Paints at once instead of waiting for the message loop to start.
  UpdateWindow(window_);
  // The pilot moved the keyboard when it is elsewhere by the time the start's load would take it.
  firstFocus_ = GetFocus();
  return true;
}

// The slot is the control's ID less the first ID. An ID outside the array gives null, as does a
// control not yet made or a window already destroyed, so callers must be ready for it.
HWND Form::control(shell::Control name) const {
  const int slot = controlId(name) - kFirstControlId;
  return slot >= 0 && std::size_t(slot) < controls_.size() ? controls_[std::size_t(slot)] : nullptr;
}

// A top-level window gets its first messages before WM_NCCREATE, when no object is stored yet.
// window_ is set here because handleMessage() uses it while CreateWindowExW has still to return.
LRESULT CALLBACK Form::procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    keepWindowObject(window, lParam);
    formOf(window)->window_ = window;
  }
  Form* form = formOf(window);
  if (form == nullptr)
    return DefWindowProcW(window, message, wParam, lParam);
  return form->handleMessage(message, wParam, lParam);
}

// scroller_ stays null until CreateWindowExW returns, so messages sent during creation take the
// default path with the window's own handle; handleScroller() relies on scroller_ being set.
LRESULT CALLBACK Form::scrollerProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE)
    keepWindowObject(window, lParam);
  Form* form = formOf(window);
  if (form == nullptr || form->scroller_ == nullptr)
    return DefWindowProcW(window, message, wParam, lParam);
  return form->handleScroller(message, wParam, lParam);
}

// As with the scroller: handleCanvas() runs only once canvas_ is known.
LRESULT CALLBACK Form::canvasProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE)
    keepWindowObject(window, lParam);
  Form* form = formOf(window);
  if (form == nullptr || form->canvas_ == nullptr)
    return DefWindowProcW(window, message, wParam, lParam);
  return form->handleCanvas(message, wParam, lParam);
}

void Form::guarded(void (shell::Shell::*routine)()) {
  shell_.runGuarded([this, routine] { (shell_.*routine)(); });
}

// A case that returns has dealt with the message; one that breaks lets the system's default
// handling follow.
LRESULT Form::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_TIMER:
      if (wParam == kStartTimerId) {
        // A one-shot timer; a tick that waits behind a routine is not repeated meanwhile.
        disableStartTimer();
        shell_.runOrDefer(
            "Timer1Timer", [this] { shell_.Timer1Timer(); }, shell::Shell::DeferWhile::AnyRoutine);
        return 0;
      }
      if (followTimerFired(wParam))
        return 0;
      break;
    case kRaceFolderChanged:
      // The flag is cleared before the shell looks at the folder, so a change during that look
      // posts a new message and is not lost.
      folderWatch_.noticed();
      shell_.raceFolderNoticed();
      return 0;
    // Also sent while the window is being created, before the status bar and the scroller exist,
    // hence the null checks. With a client height of 600 and a bar of 23, the bar starts at 577
    // and the scroller takes the 577 above it. A height below the bar's gives the scroller 0, not
    // a negative size.
    case WM_SIZE: {
      // The status bar at the foot, in sight whatever the window's height; the rest scrolls.
      HWND status = control(shell::Control::StatusPanel0);
      const int width = LOWORD(lParam);
      const int height = HIWORD(lParam);
      const int statusHeight = scaled(23);
      if (status != nullptr)
        SetWindowPos(status, nullptr, 0, height - statusHeight, width, statusHeight,
                     SWP_NOZORDER | SWP_NOACTIVATE);
      if (scroller_ != nullptr) {
        SetWindowPos(scroller_, nullptr, 0, 0, width, std::max(0, height - statusHeight),
                     SWP_NOZORDER | SWP_NOACTIVATE);
        updateScrollBars();
      }
      return 0;
    }
    case WM_DPICHANGED: {
      // Moved to a screen of another scale: the layout, its faces and pictures again.
      dpi_ = HIWORD(wParam);
      takeSuggestedPlace(window_, lParam);
      layOut();
      fitToScreen();
      return 0;
    }
    case WM_SYSCOLORCHANGE:
    case WM_SETTINGCHANGE:
      applyColours();
      InvalidateRect(window_, nullptr, TRUE);
      break;
    case WM_CLOSE:
      DestroyWindow(window_);
      return 0;
    // The parent hears this before its children are destroyed, so clearing all three pointers here
    // keeps the children's last messages away from the object. The Form itself lives on; null
    // handles tell dispatch(), control() and the destructor that the window is gone.
    case WM_DESTROY:
      disableStartTimer();
      folderWatch_.stop();
      followTimers_.fill(false);
      for (HWND part : {window_, scroller_, canvas_})
        SetWindowLongPtrW(part, GWLP_USERDATA, 0);
      window_ = scroller_ = canvas_ = nullptr;
      controls_.fill(nullptr);
      if (onClose_ == OnClose::QuitLoop)
        PostQuitMessage(0);
      return 0;
    default:
      break;
  }
  return DefWindowProcW(window_, message, wParam, lParam);
}

LRESULT Form::handleScroller(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_HSCROLL:
    // The codes for left and right equal those for up and down, so one switch serves both bars.
    case WM_VSCROLL: {
      const int bar = message == WM_HSCROLL ? SB_HORZ : SB_VERT;
      SCROLLINFO info{};
      info.cbSize = sizeof info;
      info.fMask = SIF_ALL;
      GetScrollInfo(scroller_, bar, &info);
      int position = info.nPos;
      const int line = scaled(24);
      switch (LOWORD(wParam)) {
        case SB_LINEUP:
          position -= line;
          break;
        case SB_LINEDOWN:
          position += line;
          break;
        case SB_PAGEUP:
          position -= int(info.nPage);
          break;
        case SB_PAGEDOWN:
          position += int(info.nPage);
          break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION:
          // Taken from SCROLLINFO because the position in the message itself has only 16 bits.
          position = info.nTrackPos;
          break;
        case SB_TOP:
          position = info.nMin;
          break;
        case SB_BOTTOM:
          position = info.nMax;
          break;
        default:
          break;
      }
      // The last position still shows a full page: a range of 0 to 999 with a page of 400 ends at
      // 600. When the page is larger than the range, the upper bound falls back to nMin, which
      // keeps the clamp valid.
      position =
          std::clamp(position, info.nMin, std::max(info.nMin, info.nMax - int(info.nPage) + 1));
      if (bar == SB_HORZ)
        scrollTo(position, scroll_.y);
      else
        scrollTo(scroll_.x, position);
      return 0;
    }
    case WM_MOUSEWHEEL: {
      // A delta of 240 is two notches and scrolls two lines; a positive delta, the wheel turned
      // away from the user, scrolls up.
      const int notches = GET_WHEEL_DELTA_WPARAM(wParam) / WHEEL_DELTA;
      for (int i = 0; i < std::abs(notches); ++i)
        SendMessageW(scroller_, WM_VSCROLL, notches > 0 ? SB_LINEUP : SB_LINEDOWN, 0);
      return 0;
    }
    default:
      break;
  }
  return DefWindowProcW(scroller_, message, wParam, lParam);
}

LRESULT Form::handleCanvas(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
      return handleCommand(LOWORD(wParam), HIWORD(wParam));
    case WM_NOTIFY:
      return handleNotify(*reinterpret_cast<NMHDR*>(lParam));
    case WM_DRAWITEM:
      drawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
      return TRUE;
    case WM_SETCURSOR:
      // TRUE ends the system's search for a cursor; otherwise the default handling chooses one.
      if (cursorFor(reinterpret_cast<HWND>(wParam)))
        return TRUE;
      break;
    case WM_CTLCOLOREDIT:
      if (GetDlgCtrlID(reinterpret_cast<HWND>(lParam)) == kMemo3Id) {
        // The instructions lie on the window's background.
        HDC dc = reinterpret_cast<HDC>(wParam);
        SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
        SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
        return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
      }
      break;
    // Read-only and disabled edit boxes ask for their colours with this message too, not only
    // labels.
    case WM_CTLCOLORSTATIC: {
      HDC dc = reinterpret_cast<HDC>(wParam);
      const int id = GetDlgCtrlID(reinterpret_cast<HWND>(lParam));
      if (id == kMemo2Id) {
        // The turnpoints stay black on white, as on the Linux window.
        SetTextColor(dc, RGB(0, 0, 0));
        SetBkColor(dc, RGB(255, 255, 255));
        return reinterpret_cast<LRESULT>(white_);
      }
      // The text's background must match the returned brush, or each line of text would stand in a
      // box of another colour. System colour brushes belong to the system and are not to be
      // deleted.
      SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
      SetTextColor(dc, id == kLabel6Id || id == kLabel1Id ? blue_ : GetSysColor(COLOR_BTNTEXT));
      return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
    }
    case WM_MOUSEWHEEL:
      return SendMessageW(scroller_, message, wParam, lParam);
    case WM_CONTEXTMENU:
      if (reinterpret_cast<HWND>(wParam) == control(shell::Control::ListFiles)) {
        shell_.runGuarded([this, lParam] { showRaceListMenu(lParam); });
        return 0;
      }
      break;
    default:
      break;
  }
  return DefWindowProcW(canvas_, message, wParam, lParam);
}

// The window's own keys are tested first, then the logbook and the map get the message, and what
// is left goes through dialog navigation to its window. A return before that consumes the key.
void Form::dispatch(MSG& message) {
  if (message.message == WM_KEYDOWN && window_ != nullptr) {
    HWND focus = GetFocus();
    // Owned windows such as the logbook are not children, so these shortcuts stay out of the way
    // while one of them has the keyboard.
    const bool inForm = focus != nullptr && (focus == window_ || IsChild(window_, focus));
    // Letter keys arrive as the code of the capital letter, whatever Shift says. A negative key
    // state means the key is down.
    if (inForm && message.wParam == 'L' && GetKeyState(VK_CONTROL) < 0) {
      shell_.runGuarded([this] { openLogbook(); });
      return;
    }
    if (inForm && message.wParam == 'M' && GetKeyState(VK_CONTROL) < 0) {
      shell_.runGuarded([this] { showTaskMap(); });
      return;
    }
    if (inForm && message.wParam == VK_F5) {
      // F5 reloads the list as the reload picture does, from anywhere in the window.
      SendMessageW(control(shell::Control::Image4), BM_CLICK, 0, 0);
      return;
    }
    if (inForm && message.wParam == VK_TAB && GetKeyState(VK_CONTROL) >= 0) {
      // A multi-line edit box asks for every key, Tab too, and would hold the keyboard: the
      // window's read-only texts pass it on to the next control, so that Tab reaches them all.
      const LRESULT wants =
          SendMessageW(focus, WM_GETDLGCODE, message.wParam, reinterpret_cast<LPARAM>(&message));
      if ((wants & (DLGC_WANTTAB | DLGC_WANTALLKEYS)) != 0) {
        // With Shift held the search runs backwards. The key is consumed even when no other
        // control can take the keyboard.
        HWND next = GetNextDlgTabItem(window_, focus, GetKeyState(VK_SHIFT) < 0);
        if (next != nullptr && next != focus)
          SetFocus(next);
        return;
      }
    }
    if (inForm && message.wParam == VK_RETURN) {
      if (focus == control(shell::Control::ListFiles)) {
        // Return on the race list asks the copy question, as a double-click does.
        askToCopy();
        return;
      }
      const int id = GetDlgCtrlID(focus);
      // Return presses the focused one of these controls; on any other it goes on to the handling
      // below.
      if (id == kImage1Id || id == kImage4Id || id == kOnCCId || id == kBrowseId) {
        SendMessageW(focus, BM_CLICK, 0, 0);
        return;
      }
    }
  }
  if (dispatchLogbook(message) || dispatchTaskMap(message))
    return;
  // IsDialogMessageW translates and dispatches what it handles itself, so doing it again would
  // deliver the message twice. Once the window is gone, messages are still dispatched plainly.
  if (window_ == nullptr || !IsDialogMessageW(window_, &message)) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

// Returns 1 when the window could not be made, otherwise the exit code carried by the quit
// message, which is 0 after an ordinary close.
int runWindow(HINSTANCE instance, int showCommand, const std::vector<std::string>& arguments) {
  const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
  int status = 1;
  {
    // The inner block destroys the form before CoUninitialize, so nothing it holds outlives COM on
    // this thread.
    Form form(instance, arguments, FormDelays{}, OnClose::QuitLoop);
    if (form.create(showCommand)) {
      MSG message{};
      // GetMessageW gives 0 for the quit message and -1 for an error; the comparison ends the loop
      // on both.
      while (GetMessageW(&message, nullptr, 0, 0) > 0)
        form.dispatch(message);
      status = int(message.wParam);
    }
  }
  // Balances only a successful start. S_FALSE, for COM already started on this thread, counts as
  // success and needs its own CoUninitialize too.
  if (SUCCEEDED(com))
    CoUninitialize();
  return status;
}

}  // namespace win32
