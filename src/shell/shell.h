// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "shell/app_state.h"
#include "shell/time_stamp.h"
#include "shell/window.h"

namespace shell {

// The program below its window: the state its routines share and the trace. It lives as long
// as the window it drives.
class Shell {
 public:
  using Clock = std::function<LocalTime()>;

  explicit Shell(Window& window);

  AppState& state() { return state_; }
  const AppState& state() const { return state_; }

  // The trace: a line with the time stamp, or one without; both only in debug mode.
  void Trace(std::string_view message);
  void TracePlain(std::string_view message);

  // The time stamp of the trace, also put before status messages.
  std::string timeStamp() const;
  void setClock(Clock clock);
  void setStampFormat(StampFormat format);

 private:
  Window& window_;
  AppState state_;
  StampFormat stampFormat_;
  Clock clock_;
};

}  // namespace shell
