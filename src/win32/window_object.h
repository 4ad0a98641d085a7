// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#pragma once

#include <windows.h>

// The C++ object behind each of the program's windows: handed to CreateWindowExW as its last
// argument and kept in the window's user data from its first message on, so that the window's
// procedure finds it.
namespace win32 {

template <class Object>
Object* windowObject(HWND window) {
  return reinterpret_cast<Object*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

// At WM_NCCREATE: keeps the object CreateWindowExW was given.
inline void keepWindowObject(HWND window, LPARAM creation) {
  const auto* created = reinterpret_cast<const CREATESTRUCTW*>(creation);
  SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(created->lpCreateParams));
}

// At WM_DPICHANGED: the window takes the place and size the system suggests for the new scale.
inline void takeSuggestedPlace(HWND window, LPARAM suggestion) {
  const RECT* suggested = reinterpret_cast<const RECT*>(suggestion);
  SetWindowPos(window, nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
               suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace win32
