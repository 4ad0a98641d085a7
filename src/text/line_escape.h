// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#pragma once

#include <string>
#include <string_view>

namespace text {

// A name from the file system or the registry made safe to write into one line of a terminal or
// of a tab-separated listing: a backslash becomes "\\", a tab "\t", a line feed "\n", a carriage
// return "\r", and every other control character (C0, DEL, and C1 written as UTF-8) and every
// byte that is not part of valid UTF-8 becomes "\xHH" per byte. A folder named with a line break
// or an escape sequence then cannot forge a second line or drive the terminal, and the text can
// be read back unambiguously.
//
// Backslash::Kept leaves backslashes as they are, for texts read by people rather than parsed
// back, where Windows paths would otherwise show every separator doubled.
enum class Backslash { Escaped, Kept };
std::string escapedForLine(std::string_view bytes, Backslash backslash = Backslash::Escaped);

}  // namespace text
