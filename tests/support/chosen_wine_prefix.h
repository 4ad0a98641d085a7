// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#pragma once

#include <filesystem>

#include "platform/paths.h"

namespace testing_support {

// Makes the registry and the drive mapping read `prefix` for the life of the object, as the
// start-up's choice does; at the end they follow WINEPREFIX again, even when an assertion ended
// the test early, so that no later test of the process reads this test's prefix.
class ChosenWinePrefix {
 public:
  explicit ChosenWinePrefix(const std::filesystem::path& prefix) {
    platform::setWinePrefix(prefix);
  }
  ~ChosenWinePrefix() { platform::setWinePrefix({}); }
  ChosenWinePrefix(const ChosenWinePrefix&) = delete;
  ChosenWinePrefix& operator=(const ChosenWinePrefix&) = delete;
};

}  // namespace testing_support
