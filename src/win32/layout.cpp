// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include "win32/layout.h"

#include "win32/control_ids.h"

namespace win32::layout {

// Links control IDs to the designed layout by searching designs() for the entry whose control has
// the wanted ID, with null when none matches.
int idOf(const Design& design) {
  return controlId(design.control);
}

const Design* designOf(int id) {
  for (const Design& design : designs()) {
    if (idOf(design) == id)
      return &design;
  }
  return nullptr;
}

std::span<const Column> columnsOf(const Design& list) {
  // A design without a list gives an empty span to loop over.
  if (list.list == nullptr)
    return {};
  return list.list->columns;
}

shell::Text stateName(const Design& indicator) {
  switch (indicator.control) {
    case shell::Control::RacesExist:
      return shell::Text::IndicatorRaceFolder;
    case shell::Control::IsDirOK1:
      return shell::Text::IndicatorLandscapeFolder;
    default:
      // Other indicators must carry a name.
      return *indicator.name;
  }
}

}  // namespace win32::layout
