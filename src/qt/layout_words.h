// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#pragma once

#include <vector>

#include "shell/texts.h"

namespace qt {

// Where a control of the layout shows a text of the catalogue.
enum class Shown {
  Text,    // a label's caption, a picture's text, a panel's contents, a group's title
  Hint,    // the tooltip, which ends with the text's last line of words
  Column,  // the caption of the list's column `index`
  Item,    // the text of the radio group's item `index`
  Action,  // the text of the field's action
};

struct LayoutWord {
  const char* control;  // objectName
  Shown where;
  int index;  // Column and Item: which one; else 0
  shell::Text key;
};

// Every text of the catalogue the layout gives its controls, as they are built.
std::vector<LayoutWord> layoutWords();

}  // namespace qt
