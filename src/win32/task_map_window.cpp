// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
// The task map's window on Windows: its classes, its drawing area and their events.
#include "win32/task_map_window.h"

#include <windows.h>
#include <windowsx.h>

#include <cmath>

#include "shell/task_map_shown.h"
#include "win32/wide.h"
#include "win32/window_object.h"

namespace win32 {

namespace {

// Runs the map as two nested windows: a top-level frame, and a child view filling it that paints
// and takes the mouse. Both receive `this` as their creation parameter, so the static procedures
// can find the object and pass messages on to handleMessage and handleView. Changes, from the
// shell's callback or from the mouse, end in refresh(), which marks the picture region stale and
// invalidates the view; the next WM_PAINT then renders it. Dividing by ratio() turns device pixels
// into the shell's 96-dpi units.
TaskMapWindow* mapOf(HWND window) {
  return windowObject<TaskMapWindow>(window);
}

// The frame's class is registered last, so finding it already known means that the view's class is
// there too.
bool registerClasses(HINSTANCE instance, WNDPROC window, WNDPROC view) {
  WNDCLASSEXW known{};
  known.cbSize = sizeof known;
  if (GetClassInfoExW(instance, kTaskMapClass, &known))
    return true;
  WNDCLASSEXW form{};
  form.cbSize = sizeof form;
  form.hInstance = instance;
  form.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32649));  // IDC_HAND: the map is dragged
  form.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(1));
  form.lpfnWndProc = view;
  form.lpszClassName = kTaskMapViewClass;
  // The whole view is drawn anew at each paint: no background to erase.
  form.hbrBackground = nullptr;
  if (RegisterClassExW(&form) == 0)
    return false;
  form.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW
  form.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
  form.lpfnWndProc = window;
  form.lpszClassName = kTaskMapClass;
  return RegisterClassExW(&form) != 0;
}

}  // namespace

TaskMapWindow::TaskMapWindow(HINSTANCE instance, shell::Shell& shell)
    : instance_(instance), shell_(shell) {}

TaskMapWindow::~TaskMapWindow() {
  if (window_ != nullptr) {
    // The handle is copied because forget() clears window_. forget() also unhooks the object, so
    // the messages DestroyWindow sends go to DefWindowProcW instead of an object being destroyed.
    HWND window = window_;
    forget();
    DestroyWindow(window);
  }
  if (font_ != nullptr)
    DeleteObject(font_);
}

bool TaskMapWindow::create(HWND owner) {
  if (!registerClasses(instance_, &TaskMapWindow::procedure, &TaskMapWindow::viewProcedure))
    return false;
  const DWORD style = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
  // The 100 by 100 size is provisional: the DPI can be asked only of an existing window. The
  // window stays hidden until the caller shows it.
  window_ =
      CreateWindowExW(0, kTaskMapClass, wide(shell_.taskMap().caption()).c_str(), style,
                      CW_USEDEFAULT, CW_USEDEFAULT, 100, 100, owner, nullptr, instance_, this);
  if (window_ == nullptr)
    return false;
  dpi_ = GetDpiForWindow(window_);
  if (dpi_ == 0)
    dpi_ = 96;
  makeFont();
  view_ =
      CreateWindowExW(0, kTaskMapViewClass, L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 0, 0, 0, 0,
                      window_, reinterpret_cast<HMENU>(INT_PTR(kTaskMapViewId)), instance_, this);
  if (view_ == nullptr)
    return false;
  shell_.taskMap().setChanged([this] { refresh(); });
  // A client area of 900 by 650 at 96 dpi, so 1350 by 975 at 144. This comes after view_ is set,
  // because the resulting WM_SIZE is what gives the view, made with no size, its own.
  RECT frame{0, 0, MulDiv(900, int(dpi_), 96), MulDiv(650, int(dpi_), 96)};
  AdjustWindowRectExForDpi(&frame, style, FALSE, 0, dpi_);
  SetWindowPos(window_, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  return true;
}

// Reads dpi_, so it must run after each change of it.
void TaskMapWindow::makeFont() {
  if (font_ != nullptr)
    DeleteObject(font_);
  font_ = nullptr;
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof metrics;
  if (SystemParametersInfoForDpi(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0, dpi_))
    font_ = CreateFontIndirectW(&metrics.lfMessageFont);
  if (font_ == nullptr)
    font_ = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}

// The window is gone or going: the shell shows no map until it is opened again.
void TaskMapWindow::forget() {
  // The callback goes first, so nothing close() does can come back into refresh(). The handles are
  // cleared last, since the user data is reset through them.
  shell_.taskMap().setChanged(nullptr);
  shell_.taskMap().close();
  SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
  if (view_ != nullptr)
    SetWindowLongPtrW(view_, GWLP_USERDATA, 0);
  window_ = nullptr;
  view_ = nullptr;
}

void TaskMapWindow::refresh() {
  if (window_ == nullptr)
    return;
  SetWindowTextW(window_, wide(shell_.taskMap().caption()).c_str());
  stale_ = true;
  InvalidateRect(view_, nullptr, FALSE);
}

// At least 1 by 1 is passed on, even when the view has no area. At 144 dpi a width of 1350 pixels
// becomes 900.
void TaskMapWindow::sized() {
  RECT client{};
  GetClientRect(view_, &client);
  // The shell's view counts the pixels of a 96-dpi screen, as the Qt window's counts its own.
  shell_.taskMap().resize(std::max(1, int(std::lround(client.right / ratio()))),
                          std::max(1, int(std::lround(client.bottom / ratio()))));
  stale_ = true;
  InvalidateRect(view_, nullptr, FALSE);
}

bool TaskMapWindow::dispatch(const MSG& message) {
  // wParam is a virtual-key code, so 'S' matches with or without Shift; GetKeyState is negative
  // while the key is down.
  if (window_ == nullptr || message.message != WM_KEYDOWN || message.wParam != 'S' ||
      GetKeyState(VK_CONTROL) >= 0)
    return false;
  if (message.hwnd != window_ && !IsChild(window_, message.hwnd))
    return false;
  shell_.runGuarded([this] { saveView(); });
  return true;
}

LRESULT CALLBACK TaskMapWindow::procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    keepWindowObject(window, lParam);
    // Set before CreateWindowExW returns, because handleMessage passes window_ to DefWindowProcW
    // for messages that arrive during creation.
    mapOf(window)->window_ = window;
  }
  TaskMapWindow* map = mapOf(window);
  if (map == nullptr)
    return DefWindowProcW(window, message, wParam, lParam);
  return map->handleMessage(message, wParam, lParam);
}

LRESULT TaskMapWindow::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SIZE:
      if (view_ != nullptr)
        MoveWindow(view_, 0, 0, LOWORD(lParam), HIWORD(lParam), TRUE);
      return 0;
    case WM_SETFOCUS:
      if (view_ != nullptr)
        SetFocus(view_);
      return 0;
    case WM_MOUSEWHEEL:
      // The wheel's point is in screen coordinates, so lParam suits the view unchanged.
      return view_ != nullptr ? SendMessageW(view_, message, wParam, lParam) : 0;
    case WM_GETMINMAXINFO: {
      auto* limits = reinterpret_cast<MINMAXINFO*>(lParam);
      limits->ptMinTrackSize = {MulDiv(240, int(dpi_), 96), MulDiv(200, int(dpi_), 96)};
      return 0;
    }
    case WM_DPICHANGED: {
      // dpi_ comes first, as makeFont() and ratio() use it. sized() is called outright because the
      // view may keep its pixel size and get no WM_SIZE, while its size in 96-dpi units has
      // changed.
      dpi_ = HIWORD(wParam);
      makeFont();
      takeSuggestedPlace(window_, lParam);
      sized();
      return 0;
    }
    case WM_CLOSE:
      DestroyWindow(window_);
      return 0;
    case WM_DESTROY:
      // The view still exists here, as children are destroyed after their parent's WM_DESTROY; its
      // remaining messages no longer reach the object.
      forget();
      return 0;
    default:
      break;
  }
  return DefWindowProcW(window_, message, wParam, lParam);
}

LRESULT CALLBACK TaskMapWindow::viewProcedure(HWND window, UINT message, WPARAM wParam,
                                              LPARAM lParam) {
  if (message == WM_NCCREATE)
    keepWindowObject(window, lParam);
  TaskMapWindow* map = mapOf(window);
  // view_ is null until the view's CreateWindowExW returns, so its creation messages take the
  // default path.
  if (map == nullptr || map->view_ == nullptr)
    return DefWindowProcW(window, message, wParam, lParam);
  return map->handleView(message, wParam, lParam);
}

LRESULT TaskMapWindow::handleView(UINT message, WPARAM wParam, LPARAM lParam) {
  shell::MapView& view = shell_.taskMap().view();
  switch (message) {
    case WM_SIZE:
      shell_.runGuarded([this] { sized(); });
      return 0;
    case WM_ERASEBKGND:
      return 1;
    case WM_PAINT: {
      PAINTSTRUCT paint{};
      HDC dc = BeginPaint(view_, &paint);
      // Drawn off screen first, then shown at once: a drag shows no flicker.
      shell_.runGuarded([this] { render(); });
      BitBlt(dc, 0, 0, frame_.width(), frame_.height(), frame_.dc(), 0, 0, SRCCOPY);
      EndPaint(view_, &paint);
      return 0;
    }
    case WM_PRINTCLIENT:
      shell_.runGuarded([this] { render(); });
      // Draws into the DC the sender supplied in wParam, not the view's own.
      BitBlt(reinterpret_cast<HDC>(wParam), 0, 0, frame_.width(), frame_.height(), frame_.dc(), 0,
             0, SRCCOPY);
      return 0;
    case WM_MOUSEWHEEL: {
      // The wheel's point is on the screen.
      POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
      ScreenToClient(view_, &at);
      // Kept fractional for finely stepped wheels: a delta of 60 is half a notch.
      const double notches = GET_WHEEL_DELTA_WPARAM(wParam) / double(WHEEL_DELTA);
      shell_.runGuarded([this, &view, notches, at] {
        view.zoomAt(notches, at.x / ratio(), at.y / ratio());
        refresh();
      });
      return 0;
    }
    case WM_LBUTTONDOWN:
      SetFocus(view_);
      // Capture keeps the moves coming when the pointer leaves the view during a drag.
      SetCapture(view_);
      dragging_ = true;
      dragFrom_ = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
      return 0;
    case WM_MOUSEMOVE: {
      if (!dragging_)
        return 0;
      const POINT now{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
      const double dx = (now.x - dragFrom_.x) / ratio();
      const double dy = (now.y - dragFrom_.y) / ratio();
      // Each move pans only by the step since the last one: 30 pixels at 144 dpi pan by 20 units.
      dragFrom_ = now;
      shell_.runGuarded([this, &view, dx, dy] {
        view.panBy(dx, dy);
        refresh();
      });
      return 0;
    }
    case WM_LBUTTONUP:
      // dragging_ is not cleared here: ReleaseCapture sends WM_CAPTURECHANGED, which also ends the
      // drag when another window takes the capture.
      if (dragging_)
        ReleaseCapture();
      return 0;
    case WM_CAPTURECHANGED:
      dragging_ = false;
      return 0;
    case WM_GETDLGCODE:
      // Asks dialog-style keyboard handling to leave arrow keys and characters to the view.
      return DLGC_WANTARROWS | DLGC_WANTCHARS;
    default:
      break;
  }
  return DefWindowProcW(view_, message, wParam, lParam);
}

}  // namespace win32
