// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace win32 {

// The window's texts are UTF-8 inside the program and UTF-16 for the system.
std::wstring wide(std::string_view utf8);
std::string utf8(std::wstring_view text);
// A window's text, whole.
std::wstring windowText(HWND window);

}  // namespace win32
