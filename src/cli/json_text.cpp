// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include "cli/json_text.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <ostream>
#include <system_error>

#include "text/utf8.h"
#include "text/windows1252.h"

namespace cli {

namespace {

// Turns single texts and numbers into their JSON form. A text goes through writeJsonText, which
// adds the quotes and decodes bytes that are not UTF-8, to writeEscaped, which copies unescaped
// stretches in one piece and breaks off only at a byte that needs an escape. A double goes through
// writeJsonNumber, which filters out what JSON cannot hold, to shortestNumberText, which weighs
// two spellings of the same digits.
void writeEscaped(std::ostream& out, std::string_view utf8) {
  constexpr char kHex[] = "0123456789abcdef";
  std::size_t from = 0;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const auto byte = static_cast<unsigned char>(utf8[i]);
    if (byte >= 0x20 && byte != '"' && byte != '\\')
      continue;
    out.write(utf8.data() + from, static_cast<std::streamsize>(i - from));
    from = i + 1;
    switch (byte) {
      case '"':
        out << "\\\"";
        break;
      case '\\':
        out << "\\\\";
        break;
      case '\b':
        out << "\\b";
        break;
      case '\f':
        out << "\\f";
        break;
      case '\n':
        out << "\\n";
        break;
      case '\r':
        out << "\\r";
        break;
      case '\t':
        out << "\\t";
        break;
      default:
        out << "\\u00" << kHex[byte >> 4] << kHex[byte & 0xF];
    }
  }
  out.write(utf8.data() + from, static_cast<std::streamsize>(utf8.size() - from));
}

}  // namespace

void writeJsonText(std::ostream& out, std::string_view bytes) {
  out << '"';
  if (text::isValidUtf8(bytes)) {
    writeEscaped(out, bytes);  // as most are: no copy of a long description
  } else {
    writeEscaped(out, text::decodedUtf8(bytes));
  }
  out << '"';
}

void writeJsonInteger(std::ostream& out, std::int64_t number) {
  char buffer[24];
  const std::to_chars_result written = std::to_chars(std::begin(buffer), std::end(buffer), number);
  out.write(buffer, written.ptr - buffer);
}

std::string shortestNumberText(double number) {
  // Also true of -0.0, which would otherwise come out with its sign.
  if (number == 0)
    return "0";
  // The fewest digits that read back as the number, in the form d.ddde+XX.
  char buffer[40];
  const std::to_chars_result written =
      std::to_chars(std::begin(buffer), std::end(buffer), number, std::chars_format::scientific);
  const std::string_view scientific(buffer, static_cast<std::size_t>(written.ptr - buffer));
  const bool negative = number < 0;
  const std::size_t e = scientific.find('e');
  std::string digits;
  for (const char c : scientific.substr(0, e)) {
    if (c >= '0' && c <= '9')
      digits += c;
  }
  int exponent = 0;
  const std::string_view exponentText = scientific.substr(e + 1);
  // from_chars accepts a minus but no plus, so a leading '+' is stepped over; otherwise the
  // exponent would stay 0.
  std::from_chars(exponentText.data() + (exponentText.front() == '+' ? 1 : 0),
                  exponentText.data() + exponentText.size(), exponent);
  // The same digits with the point moved where the exponent puts it.
  const int point = exponent + 1;
  // The point is the count of digits before the decimal point: 1.25e+01 has digits "125" and point
  // 2, giving 12.5.
  const auto digitCount = static_cast<int>(digits.size());
  std::string plain = negative ? "-" : "";
  // 1.2e-04 has digits "12" and point -3, so three zeros follow "0." and the result is 0.00012.
  if (point <= 0) {
    plain += "0.";
    plain.append(static_cast<std::size_t>(-point), '0');
    plain += digits;
  } else if (point >= digitCount) {
    // 1e+05 has one digit and point 6, so five zeros fill it up to 100000.
    plain += digits;
    plain.append(static_cast<std::size_t>(point - digitCount), '0');
  } else {
    plain.append(digits, 0, static_cast<std::size_t>(point));
    plain += '.';
    plain.append(digits, static_cast<std::size_t>(point));
  }
  const double magnitude = std::fabs(number);
  // Up to 2^53 a double holds every whole number, so these are whole numbers in their own right.
  const bool whole = magnitude <= 0x1p53 && std::trunc(magnitude) == magnitude;
  // Lengths include any minus sign: 0.001 ties with 1e-03 at five characters and stays plain,
  // while 0.0001 is longer than 1e-04 and gives way.
  if (whole || plain.size() <= scientific.size())
    return plain;
  return std::string(scientific);
}

void writeJsonNumber(std::ostream& out, double number) {
  if (!std::isfinite(number)) {
    out << "null";
    return;
  }
  out << shortestNumberText(number);
}

}  // namespace cli
