// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
// The listing's JSON written row by row, against Qt's writer of the whole document.
#include "cli/json_rows.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <cstdint>
#include <limits>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

namespace {

using cli::JsonField;
using Row = std::vector<JsonField>;

// Feeds the same rows to two writers and expects equal bytes: byRows passes them one at a time to
// cli::JsonArrayWriter, while byQt builds a whole QJsonDocument, converting each value with
// qtValue. Qt's text is the expected one, so the table of cases lists inputs without outputs. The
// last test compares with a fixed text instead.
QJsonValue qtValue(const cli::JsonValue& value) {
  if (const auto* text = std::get_if<std::string_view>(&value))
    return QString::fromUtf8(text->data(), static_cast<qsizetype>(text->size()));
  // Handed over as an integer, not as a double, which would round the int64 maximum in the table
  // up to 2^63.
  if (const auto* number = std::get_if<std::int64_t>(&value))
    return static_cast<qint64>(*number);
  if (const auto* number = std::get_if<double>(&value))
    return *number;
  // A value that is no text, integer or double is the null one, and a default QJsonValue is JSON
  // null.
  return QJsonValue();
}

std::string byQt(const std::vector<Row>& rows) {
  QJsonArray array;
  for (const Row& row : rows) {
    // QJsonObject keeps its keys sorted, so the row writer has to sort too: file, class, date,
    // condorclub_task must come out as class, condorclub_task, date, file.
    QJsonObject object;
    for (const JsonField& field : row)
      object.insert(QString::fromUtf8(field.key.data(), static_cast<qsizetype>(field.key.size())),
                    qtValue(field.value));
    array.append(object);
  }
  return QJsonDocument(array).toJson(QJsonDocument::Indented).toStdString();
}

std::string byRows(const std::vector<Row>& rows) {
  std::ostringstream out;
  cli::JsonArrayWriter writer(out);
  for (const Row& row : rows)
    writer.write(row);
  // The array is complete only after finish(), so the stream is read after it, even when there was
  // no row.
  writer.finish();
  return out.str();
}

// Gives the bytes 0 to 31, then DEL, a quote, a backslash and a slash. Appending one char at a
// time keeps the leading NUL, which would end a C string.
std::string everyControlByte() {
  std::string bytes;
  for (int c = 0; c < 0x20; ++c)
    bytes += static_cast<char>(c);
  return bytes + "\x7F\"\\/";
}

// A text value in a row is a string_view, so the bytes it points to must outlive the case.
struct Case {
  const char* name;
  std::vector<Row> rows;
};

TEST(JsonArrayWriter, WritesWhatQtWritesForTheWholeDocument) {
  // Named and made before the table, because its case only views this string.
  const std::string controls = everyControlByte();
  const double inf = std::numeric_limits<double>::infinity();
  // NoRow is an empty array, EmptyRow an array with one object that has no fields. The bytes that
  // are no UTF-8 are a lead byte before "z", one before a blank, and an encoded surrogate (ED A0
  // 80). Infinity and NaN stand among the numbers since JSON cannot express them.
  const Case cases[] = {
      {"NoRow", {}},
      {"EmptyRow", {{}}},
      {"KeysInSortedOrder",
       {{{"file", std::string_view("a.fpl")},
         {"class", std::string_view("Club")},
         {"date", std::string_view("2026.06.10")},
         {"condorclub_task", std::string_view("")}}}},
      {"ControlBytesQuotesAndBackslashes", {{{"description", std::string_view(controls)}}}},
      {"Unicode",
       {{{"d", std::string_view("caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80 \xE2\x80\xA8")}}}},
      {"BytesThatAreNoUtf8", {{{"d", std::string_view("a\xE9z \xC3 \xED\xA0\x80")}}}},
      {"ByteOrderMarkBeforeBytesThatAreNoUtf8",
       {{{"d", std::string_view("\xEF\xBB\xBF\xEF\xBB\xBF\xE9")}}}},
      {"Null", {{{"place", nullptr}, {"standings", nullptr}}}},
      {"WholeNumbers",
       {{{"a", std::int64_t{0}},
         {"b", std::int64_t{-1}},
         {"c", std::numeric_limits<std::int64_t>::max()}}}},
      {"Numbers",
       {{{"a", 213.6},
         {"b", 269.0},
         {"c", 0.1 + 0.2},
         {"d", 1e21},
         {"e", 1e-7},
         {"f", -0.0},
         {"g", inf},
         {"h", std::numeric_limits<double>::quiet_NaN()},
         {"i", 100000.0},
         {"j", 1e15},
         {"k", 0.0001}}}},
      {"SeveralRows",
       {{{"file", std::string_view("a")}, {"task_km", 12.5}},
        {{"file", std::string_view("b")}, {"task_km", nullptr}},
        {{"file", std::string_view("c")}, {"task_km", std::int64_t{3}}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(byRows(c.rows), byQt(c.rows));
  }
}

// A NUL byte inside a text is a control byte like the others, not its end.
TEST(JsonArrayWriter, ATextWithANulByteIsWrittenWhole) {
  // The length is given because the constructor without it would stop at the NUL and leave "a".
  const std::string text("a\0b", 3);
  EXPECT_EQ(byRows({{{"k", std::string_view(text)}}}),
            "[\n    {\n        \"k\": \"a\\u0000b\"\n    }\n]\n");
}

}  // namespace
