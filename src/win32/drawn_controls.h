// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#pragma once

#include <windows.h>

namespace win32 {

// A group box that draws its caption whole in the font it was given: Wine's measures the caption
// in another font than it draws it with and cuts a bold one short. The frame and the window text
// stay the system's control's.
void drawGroupCaptionWhole(HWND group);

// A vertical progress bar that fills from the top, as the Linux window's does; the system's
// fills from the bottom and has no style to turn it round. Its position and range stay the
// control's own (PBM_GETPOS, PBM_GETRANGE).
void fillFromTheTop(HWND bar);

}  // namespace win32
