// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include "win32/wide.h"

#include "platform/win32_text.h"

namespace win32 {

std::wstring wide(std::string_view utf8) {
  return platform::win32::utf8ToWide(utf8);
}

std::string utf8(std::wstring_view text) {
  return platform::win32::wideToUtf8(text);
}

std::wstring windowText(HWND window) {
  // The reported length leaves out the terminating null, so one more place is made for it. The
  // second resize keeps the characters copied, none if the call fails.
  std::wstring text(std::size_t(GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(std::size_t(GetWindowTextW(window, text.data(), int(text.size()))));
  return text;
}

}  // namespace win32
