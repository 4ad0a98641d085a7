// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "shell/texts.h"

// The window's fixed layout, in 96-dpi units: every control at its designed place and size, in
// creation order, as the Linux window lays it out.
namespace win32::layout {

enum class Kind {
  Label,      // a text that sizes itself to its measured text
  Picture,    // a picture drawn from its top left corner
  Indicator,  // a picture of a state, blank at first
  Text,       // a text panel
  List,       // a report-style list
  Group,      // the radio group
  Field,      // the folder's edit field with its browse button
  Bar,        // the progress bar
  Status,     // the status bar with its two parts
};

// The faces of the design; Window: the window's own.
enum class Face { Window, Heading, Title, Note, Bold, RaceList, Digit, FixedPitch, Desktop };

enum Flag : unsigned {
  Hand = 1,       // the pointing hand over it
  Forbidden = 2,  // the forbidden cursor over it
  Disabled = 4,
  Hidden = 8,
  ReadOnly = 16,
  OnBackground = 32,  // a fixed text on the window's colour, not a document to scroll
  Button = 64,        // a picture that acts on a click, reached by Tab too
  Blue = 128,         // blue text on the window's colour
};

struct Box {
  int x;
  int y;
  int width;  // 0 with height 0: a label that sizes itself
  int height;
};

struct Design {
  int id;
  Kind kind;
  Box box;
  std::optional<shell::Text> text = {};  // caption, title or contents
  std::optional<shell::Text> hint = {};  // tooltip
  std::optional<shell::Text> name = {};  // a picture's name for screen readers: its window text
  Face face = Face::Window;
  unsigned flags = 0;
};

struct Column {
  std::optional<shell::Text> caption;
  int width;
  bool centred = false;
};

// A hint as a tooltip shows it: up to its last line of words (the instructions close with blank
// lines that only the panel needs).
std::string_view hintText(shell::Text key);

std::span<const Design> designs();
const Design* designOf(int id);
std::span<const Column> raceColumns();
std::span<const Column> resultColumns();

// The browse button: the right-most part of the folder field's designed box.
inline constexpr int kBrowseWidth = 23;
// The status bar's first part, from the window's left edge.
inline constexpr int kStatusFirstPart = 900;

}  // namespace win32::layout
