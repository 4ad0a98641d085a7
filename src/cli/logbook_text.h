// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#pragma once

#include <iosfwd>
#include <vector>

#include "cli/terminal_text.h"
#include "races/logbook_groups.h"
#include "races/logbook_rows.h"

namespace cli::logbook {

// The logbook as a pilot reads it on a terminal: a header, one line a race (or a group), columns
// aligned, numbers to the right, and a line "Total" in the same columns.
void writeRowsText(const std::vector<races::LogbookRow>& rows,
                   const std::vector<std::size_t>& selection, std::ostream& out, Output output);
void writeGroupsText(const std::vector<races::LogbookGroup>& groups,
                     const races::LogbookTotals& total, std::ostream& out, Output output);

}  // namespace cli::logbook
