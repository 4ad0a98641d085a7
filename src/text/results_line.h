// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace text {

// Cuts one line of a race results file into fields. The separator is a comma, the quote a double
// quote, and a blank is any byte of value 32 or less.
// - Blanks around a comma belong to that separator; a blank outside quotes also separates fields.
// - A quoted field runs to the closing quote (a doubled quote inside stands for one) or to the
//   end of the line when it is never closed; text glued after the closing quote is a field of its
//   own.
// - A line that ends with a comma (blanks may follow) ends with one empty field; blanks alone at
//   the end add nothing.
std::vector<std::string> SplitResultsLine(std::string_view line);

// The same, but only the first `maxFields` fields are cut and kept; the rest of the line is not
// looked at, so a line of millions of words costs no more than the fields a caller uses.
std::vector<std::string> SplitResultsLine(std::string_view line, std::size_t maxFields);

}  // namespace text
