// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#pragma once

#include <filesystem>
#include <utility>

namespace platform {

// The system whose registry and drives the program reads. On Linux it is a Wine prefix: the
// registry is its user.reg and system.reg, a drive letter is one of its dosdevices. On Windows it
// is the running system, whose own registry and drives need no name: the path is not used there.
// A plain value, chosen once where the program starts and handed to whatever reads the registry
// or maps a path, so two hosts can be read side by side.
class Host {
 public:
  // Windows: the running system. Linux: no prefix, in which no registry key opens and no drive
  // letter names anything.
  Host() = default;
  explicit Host(std::filesystem::path winePrefix) : winePrefix_(std::move(winePrefix)) {}

  // Linux: the prefix WINEPREFIX names (when not empty), else $HOME/.wine, the one Wine itself
  // would use; the variables are read once, here. Windows: the running system.
  static Host fromEnvironment();

  // The prefix's folder; empty on Windows and for no prefix.
  const std::filesystem::path& winePrefix() const { return winePrefix_; }

  friend bool operator==(const Host&, const Host&) = default;

 private:
  std::filesystem::path winePrefix_;
};

}  // namespace platform
