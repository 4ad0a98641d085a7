// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#pragma once

#include <span>

#include "win32/pictures.h"

namespace win32 {

// The PNG file of a picture at a scale (0: 96 dpi, 1: 144, 2: 192), carried in the program; the
// build makes its bytes from src/win32/pictures/.
std::span<const unsigned char> pictureFile(PictureName name, int scale);

}  // namespace win32
