// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/host.h"

namespace platform {

enum class RegistryRoot { CurrentUser, LocalMachine };

// The registry of one host as one reading sees it. Under Wine each registry file of the host's
// prefix is read once, at the first key opened in it, for as long as the snapshot lives: a
// discovery opens five keys in two files, and each file may be megabytes. On Windows keys are
// opened live and this holds nothing but the host.
class RegistrySnapshot {
 public:
  explicit RegistrySnapshot(Host host);
  ~RegistrySnapshot();
  RegistrySnapshot(const RegistrySnapshot&) = delete;
  RegistrySnapshot& operator=(const RegistrySnapshot&) = delete;

  // Whose registry this is: what is read from it names paths on this host.
  const Host& host() const { return host_; }

 private:
  friend class RegistryKey;
  Host host_;
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// A registry key opened for reading only, in the 64-bit view. On Linux the key is read from the
// host's Wine prefix's user.reg (CurrentUser) or system.reg (LocalMachine); see
// platform/wine_registry.h.
class RegistryKey {
 public:
  RegistryKey();
  ~RegistryKey();
  RegistryKey(RegistryKey&&) noexcept;
  RegistryKey& operator=(RegistryKey&&) noexcept;
  RegistryKey(const RegistryKey&) = delete;
  RegistryKey& operator=(const RegistryKey&) = delete;

  // path like "\\Software\\Condor3": leading backslash optional, letter case ignored; read
  // through the snapshot's files. Closes any key held before. False when the key is absent or
  // its file cannot be read; never throws for that.
  bool open(const RegistrySnapshot& registry, RegistryRoot root, std::string_view path);
  // An empty name reads the key's default value. A missing value, one without data, or no open
  // key gives "". One trailing NUL is dropped; expandable text comes back unexpanded. A value of
  // any other kind that holds data throws text::Error naming the value.
  std::string readText(std::string_view valueName) const;
  // The same for a value expected to be short (a path): one whose text holds more than maxBytes
  // bytes gives nullopt, without being copied out of the registry.
  std::optional<std::string> readText(std::string_view valueName, std::size_t maxBytes) const;
  void close();
  bool isOpen() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform
