// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
// TForm1's window: its class, its procedure and its message loop.
#include "win32/form.h"

#include <windows.h>
// windows.h before the headers that build on it.
#include <commctrl.h>
#include <objbase.h>

#include <utility>

#include "win32/wide.h"
#include "win32/window_entry.h"

namespace win32 {

namespace {

// The designed client area, in 96-dpi units, and the window's designed place.
constexpr SIZE kDesignedClient{1058, 811};
constexpr POINT kDesignedPlace{467, 147};

}  // namespace

bool registerFormClass(HINSTANCE instance) {
  WNDCLASSEXW known{};
  known.cbSize = sizeof known;
  if (GetClassInfoExW(instance, kFormClass, &known))
    return true;
  INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX),
                                ICC_LISTVIEW_CLASSES | ICC_BAR_CLASSES | ICC_PROGRESS_CLASS |
                                    ICC_STANDARD_CLASSES | ICC_TAB_CLASSES};
  InitCommonControlsEx(&controls);
  WNDCLASSEXW form{};
  form.cbSize = sizeof form;
  form.lpfnWndProc = &Form::procedure;
  form.hInstance = instance;
  form.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW
  form.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
  form.lpszClassName = kFormClass;
  form.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(1));
  return RegisterClassExW(&form) != 0;
}

Form::Form(HINSTANCE instance, std::vector<std::string> arguments, FormDelays delays)
    : instance_(instance), arguments_(std::move(arguments)), delays_(delays), shell_(*this) {}

Form::~Form() {
  if (window_ != nullptr) {
    // The window outlives nothing of this object: no message of its may reach it any more.
    SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
    DestroyWindow(window_);
  }
}

bool Form::create(int showCommand) {
  if (!registerFormClass(instance_))
    return false;
  const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
  RECT frame{0, 0, kDesignedClient.cx, kDesignedClient.cy};
  AdjustWindowRectEx(&frame, style, FALSE, 0);
  window_ = CreateWindowExW(0, kFormClass, L"", style, kDesignedPlace.x, kDesignedPlace.y,
                            frame.right - frame.left, frame.bottom - frame.top, nullptr, nullptr,
                            instance_, this);
  if (window_ == nullptr)
    return false;
  enableStartTimer();
  std::vector<std::string> arguments{"thermalog"};
  arguments.insert(arguments.end(), arguments_.begin(), arguments_.end());
  shell_.runGuarded([this, &arguments] { shell_.FormCreate(arguments); });
  ShowWindow(window_, showCommand);
  UpdateWindow(window_);
  return true;
}

HWND Form::control(shell::Control name) const {
  const int slot = controlId(name) - kFirstControlId;
  return slot >= 0 && std::size_t(slot) < controls_.size() ? controls_[std::size_t(slot)] : nullptr;
}

LRESULT CALLBACK Form::procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    const auto* creation = reinterpret_cast<const CREATESTRUCTW*>(lParam);
    auto* form = static_cast<Form*>(creation->lpCreateParams);
    form->window_ = window;
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(form));
  }
  auto* form = reinterpret_cast<Form*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (form == nullptr)
    return DefWindowProcW(window, message, wParam, lParam);
  return form->handleMessage(message, wParam, lParam);
}

void Form::guarded(void (shell::Shell::*routine)()) {
  shell_.runGuarded([this, routine] { (shell_.*routine)(); });
}

LRESULT Form::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_TIMER:
      if (wParam == kStartTimerId) {
        // A one-shot timer: the shell stops it, but a second tick must not wait behind a routine.
        disableStartTimer();
        shell_.runOrDefer(
            "Timer1Timer", [this] { shell_.Timer1Timer(); }, shell::Shell::DeferWhile::AnyRoutine);
        return 0;
      }
      break;
    case WM_DESTROY:
      disableStartTimer();
      SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
      window_ = nullptr;
      PostQuitMessage(0);
      return 0;
    default:
      break;
  }
  return DefWindowProcW(window_, message, wParam, lParam);
}

int runWindow(HINSTANCE instance, int showCommand, const std::vector<std::string>& arguments) {
  const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
  int status = 1;
  {
    Form form(instance, arguments);
    if (form.create(showCommand)) {
      MSG message;
      while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (!IsDialogMessageW(form.handle(), &message)) {
          TranslateMessage(&message);
          DispatchMessageW(&message);
        }
      }
      status = int(message.wParam);
    }
  }
  if (SUCCEEDED(com))
    CoUninitialize();
  return status;
}

}  // namespace win32
