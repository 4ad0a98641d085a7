// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include "platform/environment.h"
#include "platform/win32_text.h"

namespace platform {

std::string environmentVariable(std::string_view name, const RegistrySnapshot&) {
  // The Win32 calls report by their results: nothing to catch here.
  if (name.empty()) {
    return {};
  }
  const std::wstring wideName = win32::utf8ToWide(name);
  std::wstring value(256, L'\0');
  while (true) {
    SetLastError(ERROR_SUCCESS);
    const DWORD length =
        GetEnvironmentVariableW(wideName.c_str(), value.data(), static_cast<DWORD>(value.size()));
    if (length == 0) {
      return {};  // unset, or set to the empty text
    }
    if (length < value.size()) {
      value.resize(length);
      return win32::wideToUtf8(value);
    }
    value.resize(length);  // the size needed, terminator included
  }
}

}  // namespace platform
#endif
