// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
// What the Windows timers share: the process's CPU time, the window's messages let run, and a
// TForm1 made and shown that points at nothing of the pilot's until the timer tells it to.
#pragma once

#include <windows.h>

#include <cstdio>
#include <memory>

#include "win32/form.h"

namespace bench_support {

// User and kernel time of the process, in seconds (Windows counts it in ticks of 15.6 ms).
inline double cpuSeconds() {
  FILETIME created;
  FILETIME ended;
  FILETIME kernel;
  FILETIME user;
  GetProcessTimes(GetCurrentProcess(), &created, &ended, &kernel, &user);
  const auto ticks = [](const FILETIME& time) {
    return double((ULONGLONG(time.dwHighDateTime) << 32) | time.dwLowDateTime);
  };
  return (ticks(kernel) + ticks(user)) / 1e7;
}

// Lets the windows' messages run for a while, as the program's loop would.
inline void settle(win32::Form& form, DWORD ms) {
  const ULONGLONG until = GetTickCount64() + ms;
  while (GetTickCount64() < until) {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
      form.dispatch(message);
    Sleep(5);
  }
}

// TForm1 with "/nl", shown, its deferred start held back so that discovery does not point it
// at the pilot's own folders; none (and a line on standard error) when it cannot be made.
inline std::unique_ptr<win32::Form> quietForm(const char* timer) {
  auto form =
      std::make_unique<win32::Form>(GetModuleHandleW(nullptr), std::vector<std::string>{"/nl"});
  if (!form->create(SW_SHOWNOACTIVATE)) {
    std::fprintf(stderr, "%s: the window could not be made\n", timer);
    return nullptr;
  }
  form->disableStartTimer();
  settle(*form, 300);
  return form;
}

}  // namespace bench_support
