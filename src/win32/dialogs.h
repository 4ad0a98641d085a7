// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace win32 {

struct DialogButton {
  int id;
  std::wstring caption;
};

// A modal dialog owned by `owner`, built from a template so that its buttons keep their IDs and
// Escape works (Wine's task dialog ignores Escape unless a button has ID 2). The message is the
// window text of a static child; the buttons stand left to right in the order given, `defaultId`
// the default; Escape and the close button answer `escapeId`. `icon`: a system icon
// (IDI_ERROR, IDI_QUESTION) or none. Returns the ID of the button answered.
int askWithButtons(HWND owner, const std::wstring& title, const std::wstring& message,
                   const wchar_t* icon, const std::vector<DialogButton>& buttons, int defaultId,
                   int escapeId);

// The static child that holds a dialog's message.
inline constexpr int kDialogMessageId = 1000;

}  // namespace win32
