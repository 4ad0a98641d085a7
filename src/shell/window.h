// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#pragma once

#include <string>

namespace shell {

// What the shell asks of the window that shows it. Each window implements it over its toolkit;
// texts are UTF-8.
class Window {
 public:
  Window() = default;
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Adds one line at the end of the trace panel, shown or not.
  virtual void appendTraceLine(const std::string& line) = 0;
  // The general error report, with the error's text: returns once the pilot has answered it.
  virtual void reportError(const std::string& text) = 0;
  // Lets the events that wait in the toolkit's queue run now, from inside a routine.
  virtual void runPendingEvents() = 0;

 protected:
  ~Window() = default;
};

}  // namespace shell
