// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include <unistd.h>

#include "platform/environment.h"
#include "platform/registry.h"
#include "text/ascii.h"
#include "text/failure.h"

namespace platform {

std::string environmentVariable(std::string_view name, const RegistrySnapshot& registry) {
  if (name.empty()) {
    return {};
  }
  // An exact spelling wins over one that differs only in case.
  const char* folded = nullptr;
  for (char** entry = environ; entry != nullptr && *entry != nullptr; ++entry) {
    const std::string_view text(*entry);
    const auto eq = text.find('=');
    if (eq == std::string_view::npos) {
      continue;
    }
    const std::string_view key = text.substr(0, eq);
    if (key == name) {
      return std::string(text.substr(eq + 1));
    }
    if (folded == nullptr && text::equalsIgnoringAsciiCase(key, name)) {
      folded = *entry + eq + 1;
    }
  }
  if (folded != nullptr) {
    return folded;
  }
  // A program in Wine gets HOMEDRIVE and the like from here; a Linux process has none.
  RegistryKey key;
  if (key.open(registry, RegistryRoot::CurrentUser, "Volatile Environment")) {
    try {
      return key.readText(name);
    } catch (const text::Error&) {
      // A value of another kind under that name is no text: the variable counts as unset.
    }
  }
  return {};
}

}  // namespace platform
