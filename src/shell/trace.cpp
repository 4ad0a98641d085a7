// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include <utility>

#include "shell/shell.h"

namespace shell {

// Writes trace lines to the window while DebugMode is on, stamped or plain, taking the stamp from
// a clock and a format that can both be replaced.
Shell::Shell(Window& window, platform::Host host) : window_(window), clock_(localTimeNow) {
  state_.host = std::move(host);
}

void Shell::Trace(std::string_view message) {
  if (state_.DebugMode)
    window_.appendTraceLine(timeStamp() + " : " + std::string(message));
}

void Shell::TracePlain(std::string_view message) {
  if (state_.DebugMode)
    window_.appendTraceLine(std::string(message));
}

// Reads the clock anew at each call, so a stamp tells when its line was traced.
std::string Shell::timeStamp() const {
  return formatTimeStamp(clock_(), stampFormat_);
}

void Shell::setClock(Clock clock) {
  clock_ = std::move(clock);
}

void Shell::setStampFormat(StampFormat format) {
  stampFormat_ = std::move(format);
}

}  // namespace shell
