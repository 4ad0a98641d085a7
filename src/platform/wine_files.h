// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#pragma once

#include <filesystem>

#include "platform/host.h"

// Reading the registry files of a host's Wine prefix (Linux backend only).
namespace platform::wine {

// <prefix>/user.reg and <prefix>/system.reg; empty for a host with no prefix.
std::filesystem::path userRegistryFile(const Host& host);
std::filesystem::path machineRegistryFile(const Host& host);

}  // namespace platform::wine
