// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#pragma once

#include <filesystem>

// Reading the registry files of the current Wine prefix (Linux backend only).
namespace platform::wine {

// <prefix>/user.reg and <prefix>/system.reg.
std::filesystem::path userRegistryFile();
std::filesystem::path machineRegistryFile();

}  // namespace platform::wine
