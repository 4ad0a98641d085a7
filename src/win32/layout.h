// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#pragma once

#include <span>

#include "shell/layout.h"
#include "shell/texts.h"

// The shell's designed layout as this window finds its controls: by their control IDs.
namespace win32::layout {

using shell::layout::Box;
using shell::layout::Column;
using shell::layout::Design;
using shell::layout::designs;
using shell::layout::Face;
using shell::layout::hintText;
using shell::layout::Kind;
using shell::layout::kStatusFirstPart;

using shell::layout::Button;
using shell::layout::Disabled;
using shell::layout::Forbidden;
using shell::layout::Hand;
using shell::layout::Hidden;
using shell::layout::OnBackground;
using shell::layout::ReadOnly;

int idOf(const Design& design);
const Design* designOf(int id);
std::span<const Column> columnsOf(const Design& list);

// An indicator's window text, which a screen reader reads here, is its name, ": " and its state;
// in it the races' and the landscape's indicators name the folder they check.
shell::Text stateName(const Design& indicator);

// The browse button: the right-most part of the folder field's designed box.
inline constexpr int kBrowseWidth = 23;

}  // namespace win32::layout
