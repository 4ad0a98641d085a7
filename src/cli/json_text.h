// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

namespace cli {

// The JSON forms of single values, as Qt writes them, so that a listing, a race and a document
// Qt wrote for an earlier version of the program read alike and compare byte for byte.

// A text in quotes: valid UTF-8 as it is, other bytes as text::decodedUtf8 gives them; the quote,
// the backslash and the bytes below 0x20 escaped, those with a short form by it, the others as
// \u00XX with small hex digits; everything else as it is.
void writeJsonText(std::ostream& out, std::string_view bytes);

void writeJsonInteger(std::ostream& out, std::int64_t number);

// A number in the fewest significant digits that read back as the same double: a whole number up
// to 2^53 in plain digits (100000, not 1e+05), any other in the shorter of its plain and exponent
// forms, the plain one on a tie (0.001, 1e-04, 0.00012, 1e+16). Zero has no sign.
// Infinity and NaN, which JSON lacks, are null.
void writeJsonNumber(std::ostream& out, double number);

// The text writeJsonNumber writes for a finite number.
std::string shortestNumberText(double number);

}  // namespace cli
