// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#pragma once

#include <string_view>

namespace platform {

// Whether a text, joined below a folder, names one entry of that folder and nothing else, as
// Windows reads it. Not: an empty text, "." or "..", a text holding a separator ("\" or "/"), a
// drive or stream mark (":"), a wildcard or other character Windows refuses in a name, a control
// byte, a text ending in a blank or a dot (Windows drops those, so "AA3 " opens "AA3" and "..."
// the folder itself), or a device name (CON, NUL, COM1, ... with or without an extension).
bool isOneEntryName(std::string_view name);

}  // namespace platform
