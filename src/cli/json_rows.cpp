// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include "cli/json_rows.h"

#include <QByteArray>
#include <QLocale>
#include <QString>
#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>

#include "text/windows1252.h"

namespace cli {

namespace {

constexpr std::string_view kIndent = "    ";

// Escapes as Qt does: the quote, the backslash and the bytes below 0x20, those with a short form
// by it, the others as \u00XX with small hex digits; everything else as it is.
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

void writeText(std::ostream& out, std::string_view bytes) {
  out << '"';
  if (text::isValidUtf8(bytes)) {
    writeEscaped(out, bytes);
  } else {
    const std::string valid =
        QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size())).toStdString();
    writeEscaped(out, valid);
  }
  out << '"';
}

struct ValueWriter {
  std::ostream& out;
  void operator()(std::nullptr_t) const { out << "null"; }
  void operator()(std::string_view text) const { writeText(out, text); }
  void operator()(std::int64_t number) const { out << QByteArray::number(number).toStdString(); }
  void operator()(double number) const {
    // JSON has no infinity nor NaN.
    if (!std::isfinite(number)) {
      out << "null";
      return;
    }
    out << QByteArray::number(number, 'g', QLocale::FloatingPointShortest).toStdString();
  }
};

}  // namespace

JsonArrayWriter::JsonArrayWriter(std::ostream& out) : out_(out) {
  out_ << "[\n";
}

void JsonArrayWriter::write(std::vector<JsonField> fields) {
  std::sort(fields.begin(), fields.end(),
            [](const JsonField& a, const JsonField& b) { return a.key < b.key; });
  if (written_ > 0)
    out_ << ",\n";
  out_ << kIndent << "{\n";
  for (std::size_t i = 0; i < fields.size(); ++i) {
    out_ << kIndent << kIndent;
    writeText(out_, fields[i].key);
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
