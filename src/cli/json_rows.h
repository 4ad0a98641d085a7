// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string_view>
#include <variant>
#include <vector>

namespace cli {

// A value of one field of a listed row: null, a text (UTF-8; bytes that are not are written as
// U+FFFD), a whole number or a number.
using JsonValue = std::variant<std::nullptr_t, std::string_view, std::int64_t, double>;

struct JsonField {
  std::string_view key;  // distinct within a row
  JsonValue value;
};

// Writes an array of flat objects to a stream one object at a time, byte for byte as Qt writes
// the whole array as an indented document: keys in sorted order, four blanks a level, numbers in
// their shortest form. A listing of tens of thousands of races, or of one description of tens of
// megabytes, then holds one row at a time instead of the document in two encodings.
class JsonArrayWriter {
 public:
  explicit JsonArrayWriter(std::ostream& out);
  JsonArrayWriter(const JsonArrayWriter&) = delete;
  JsonArrayWriter& operator=(const JsonArrayWriter&) = delete;
  ~JsonArrayWriter() = default;

  void write(std::vector<JsonField> fields);
  // Closes the array; an array with no object is "[\n]\n", as Qt writes it.
  void finish();

 private:
  std::ostream& out_;
  std::size_t written_ = 0;
};

}  // namespace cli
