// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#pragma once

#include <string>
#include <string_view>

namespace platform {

class RegistrySnapshot;

// The variable's value, its name compared without regard to letter case; "" when unset. On Linux
// a variable missing from the process environment is taken from the Wine prefix's
// HKCU\Volatile Environment (HOMEDRIVE, HOMEPATH, USERPROFILE...), as a program in Wine sees it,
// read through `registry`; a value there that is no text counts as unset.
std::string environmentVariable(std::string_view name, const RegistrySnapshot& registry);

}  // namespace platform
