// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#pragma once

#include "cli/json_document.h"

namespace races {
struct TaskMap;
}

namespace cli {

// A race's map as --show writes it: "picture" (the host path through the prefix's drive links,
// or null), "width" and "height" (null when neither the picture nor the .trn gives them),
// "points" with each point's "name", "column" and "row" (hundredths of a pixel, null where it
// has no place), "zone" ("cylinder", "line", "sector" or null) and "radius_px", and "legs" with
// each leg's "km" (as the task's length rounds it) and true "bearing" (tenths of a degree).
JsonNode mapJson(const races::TaskMap& map);

}  // namespace cli
