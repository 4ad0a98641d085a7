// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#pragma once

#include <windows.h>

#include <atomic>
#include <cstddef>
#include <filesystem>
#include <thread>
#include <vector>

namespace win32 {

// Tells a window that something changed in one of a few folders: the system's change
// notifications, waited for on a thread of their own, so that every message loop of the window
// (its own, a dialog's, a test's) sees the change as one posted message. What changed is for the
// receiver to find out. One message waits at a time: the next is posted once the window has taken
// it (noticed()).
class FolderWatch {
 public:
  FolderWatch() = default;
  ~FolderWatch();
  FolderWatch(const FolderWatch&) = delete;
  FolderWatch& operator=(const FolderWatch&) = delete;

  // Watches these folders in place of those watched before; for each, whether the system watches
  // it. An empty list stops all watching.
  std::vector<bool> watch(HWND window, UINT message,
                          const std::vector<std::filesystem::path>& folders);
  void stop();
  // Whether the system watches the folder at this place of the last list.
  bool watched(std::size_t index) const { return index < watched_.size() && watched_[index]; }
  void noticed() { posted_ = false; }

 private:
  void run(HWND window, UINT message);

  std::vector<bool> watched_;
  std::vector<HANDLE> changes_;  // the stop event first, then one per watched folder
  std::thread waiter_;
  std::atomic<bool> posted_ = false;
};

}  // namespace win32
