// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#pragma once

#include <array>
#include <string_view>

#include "shell/texts.h"

namespace shell {

struct TextEntry {
  Text key;
  std::string_view name;  // the key in a language file
  std::string_view text;
};

using TextTable = std::array<TextEntry, static_cast<std::size_t>(Text::Count)>;

// The program's own language. Blanks and spellings are as the pilots have always read them.
extern const TextTable kEnglish;

}  // namespace shell
