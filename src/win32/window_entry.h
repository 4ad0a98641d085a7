// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace win32 {

// Opens TForm1 and runs its message loop until the window is closed; returns the exit status.
// `arguments` are the window's (UTF-8, without the program's name), as the command line hands
// them over: "/d" and "/nl" among them.
int runWindow(HINSTANCE instance, int showCommand, const std::vector<std::string>& arguments);

}  // namespace win32
