// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#pragma once

#include <string>
#include <string_view>

namespace text {

// Converts Windows-1252 bytes to UTF-8. Bytes below 0x80 stay; every other byte becomes its
// Windows-1252 character. The five bytes the code page leaves undefined (0x81, 0x8D, 0x8F, 0x90,
// 0x9D) become U+0081, U+008D, U+008F, U+0090 and U+009D. The input is not inspected first: text
// that is already UTF-8 is converted again.
std::string windows1252ToUtf8(std::string_view bytes);

// Whether `bytes` are well-formed UTF-8: no stray continuation byte, no overlong form, no
// surrogate, nothing above U+10FFFF, no sequence cut short.
bool isValidUtf8(std::string_view bytes);

// A name the simulator wrote (a turnpoint, a landscape, a plane class): kept when it is valid
// UTF-8, else taken as the Windows-1252 the simulator writes its texts in.
std::string utf8OrWindows1252(std::string_view bytes);

}  // namespace text
