// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
// The task's map, opened by Ctrl+M and from the race list's menu on the selected race.
#include <windows.h>

#include <memory>

#include "win32/form.h"
#include "win32/task_map_window.h"

namespace win32 {

void Form::showTaskMap() {
  if (taskMap_ == nullptr || taskMap_->handle() == nullptr) {
    taskMap_.reset();
    auto window = std::make_unique<TaskMapWindow>(instance_, shell_);
    if (!window->create(window_))
      return;
    taskMap_ = std::move(window);
  }
  shell_.openTaskMap();
  ShowWindow(taskMap_->handle(), SW_SHOWNORMAL);
  SetForegroundWindow(taskMap_->handle());
}

HWND Form::taskMapHandle() const {
  return taskMap_ != nullptr ? taskMap_->handle() : nullptr;
}

bool Form::dispatchTaskMap(const MSG& message) {
  return taskMap_ != nullptr && taskMap_->dispatch(message);
}

}  // namespace win32
