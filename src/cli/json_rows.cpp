// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include "cli/json_rows.h"

#include <algorithm>
#include <ostream>

#include "cli/json_text.h"

namespace cli {

namespace {

// Writes an array of objects to a stream as they come: the constructor opens the array, write adds
// one object, and finish closes it after the last. Fields are sorted by key, and ValueWriter gives
// each value the form of its type. The count of objects written decides where separators and line
// ends go.
constexpr std::string_view kIndent = "    ";

struct ValueWriter {
  std::ostream& out;
  void operator()(std::nullptr_t) const { out << "null"; }
  void operator()(std::string_view text) const { writeJsonText(out, text); }
  void operator()(std::int64_t number) const { writeJsonInteger(out, number); }
  void operator()(double number) const { writeJsonNumber(out, number); }
};

}  // namespace

JsonArrayWriter::JsonArrayWriter(std::ostream& out) : out_(out) {
  out_ << "[\n";
}

void JsonArrayWriter::write(std::vector<JsonField> fields) {
  std::sort(fields.begin(), fields.end(),
            [](const JsonField& a, const JsonField& b) { return a.key < b.key; });
  // The comma goes before an object because no call knows whether another follows; finish ends the
  // last line.
  if (written_ > 0)
    out_ << ",\n";
  out_ << kIndent << "{\n";
  for (std::size_t i = 0; i < fields.size(); ++i) {
    out_ << kIndent << kIndent;
    writeJsonText(out_, fields[i].key);
    out_ << ": ";
    std::visit(ValueWriter{out_}, fields[i].value);
    out_ << (i + 1 < fields.size() ? ",\n" : "\n");
  }
  out_ << kIndent << '}';
  ++written_;
}

void JsonArrayWriter::finish() {
  if (written_ > 0)
    out_ << '\n';
  out_ << "]\n";
}

}  // namespace cli
