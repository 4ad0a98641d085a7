// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#pragma once

#include <string>
#include <vector>

#include "cli/json_rows.h"
#include "cli/terminal_text.h"
#include "races/logbook_groups.h"
#include "races/logbook_rows.h"

// The logbook's rows and groups as typed fields, in the order of their CSV columns: the one list
// that the CSV and the JSON of --logbook are written from. Texts are views into the row or group.
namespace cli::logbook {

// A total rounded to what the files give (km to the tenth) or what a pilot reads (hours to the
// hundredth): sums of tenths would otherwise print as 427.20000000000005.
double rounded(double value, int decimals);

std::vector<JsonField> rowFields(const races::LogbookRow& row);
std::vector<JsonField> groupFields(const races::LogbookGroup& group);

// The CSV form of a field: a text as the listing writes it to `output`, a number as JSON writes
// it, null empty.
std::string csvText(const JsonValue& value, Output output);

}  // namespace cli::logbook
