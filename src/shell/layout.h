// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "shell/controls.h"
#include "shell/texts.h"

// The window's designed layout, in 96-dpi units, which both windows build: every control at its
// place and size, in creation order, with its texts, face and flags, and the lists' columns.
namespace shell::layout {

enum class Kind {
  Label,      // a text that sizes itself to its measured text, or keeps a box of its own
  Picture,    // a picture drawn from its top left corner
  Indicator,  // a picture of a state, blank at first
  Text,       // a text panel
  List,       // a report-style list
  Group,      // the radio group of the copy's destinations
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
};

struct Box {
  int x;
  int y;
  int width;  // 0 with height 0: a label that sizes itself
  int height;
  constexpr bool sizesItself() const { return width == 0 && height == 0; }
};

// A list's column; the captionless first column of the results has no caption. Minimum and
// maximum 0: no bound; autoSize: as wide as its widest cell once the rows are in.
struct Column {
  std::optional<Text> caption;
  int width;
  int minimum = 0;
  int maximum = 0;
  bool autoSize = false;
  bool centred = false;
};

struct ListDesign {
  std::span<const Column> columns;
  bool stretchLast;  // the last column runs to the list's right edge
};

struct Design {
  Control control;
  Kind kind;
  Box box;
  std::optional<Text> text = {};  // caption, title or contents
  std::optional<Text> hint = {};  // tooltip
  std::optional<Text> name = {};  // what a screen reader calls it
  Face face = Face::Window;
  unsigned flags = 0;
  const ListDesign* list = nullptr;
};

// Every control of the layout in creation order, which is also the order in which they lie one
// above the other.
std::span<const Design> designs();
const Design* designOf(Control control);

// The radio group's items, in the order of the copy's destinations.
std::span<const Text> copyChoices();

// A hint as a tooltip shows it: up to its last line of words (the instructions, which the race
// list's hint repeats, close with blank lines that only the panel needs).
std::string_view hintText(Text key);

// The designed client area, the status bar at its foot.
inline constexpr int kClientWidth = 1058;
inline constexpr int kClientHeight = 811;
// The status bar's first part, from the window's left edge; the second runs to its right edge.
inline constexpr int kStatusFirstPart = 900;

}  // namespace shell::layout
