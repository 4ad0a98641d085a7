// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include "platform/win32_text.h"

#include <windows.h>

namespace platform::win32 {

// Converts between UTF-8 and UTF-16 with two calls each way, the first to measure and the second
// to fill a string of that length. The length is passed explicitly, so embedded NULs survive and
// no terminator is added.
std::wstring utf8ToWide(std::string_view text) {
  if (text.empty()) {
    return {};
  }
  const int size = static_cast<int>(text.size());
  const int length = MultiByteToWideChar(CP_UTF8, 0, text.data(), size, nullptr, 0);
  if (length <= 0) {
    return {};
  }
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text.data(), size, wide.data(), length);
  return wide;
}

std::string wideToUtf8(std::wstring_view text) {
  // The API rejects a length of zero, so empty text returns early.
  if (text.empty()) {
    return {};
  }
  const int size = static_cast<int>(text.size());
  const int length =
      WideCharToMultiByte(CP_UTF8, 0, text.data(), size, nullptr, 0, nullptr, nullptr);
  if (length <= 0) {
    return {};
  }
  std::string out(static_cast<std::size_t>(length), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), size, out.data(), length, nullptr, nullptr);
  return out;
}

}  // namespace platform::win32
#endif
