// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
// A document built whole, its texts and its numbers, against Qt's writer of the same values: what
// the command line writes stays what it wrote when Qt wrote it.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "cli/json_document.h"
#include "cli/json_text.h"

namespace {

using cli::JsonArray;
using cli::JsonNode;
using cli::JsonObject;

// The length is passed along, so a zero byte inside the text does not cut it short. Bytes that are
// not UTF-8 turn into replacement characters here, which makes Qt's decoding the measure for the
// writer's handling of raw bytes.
QString qtText(const std::string& bytes) {
  return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

// Converts by visiting the node's variant: scalars map directly, while arrays and objects call
// qtValue again for each child, so the recursion goes as deep as the document.
QJsonValue qtValue(const JsonNode& node) {
  struct Converter {
    QJsonValue operator()(std::nullptr_t) const { return QJsonValue(); }
    QJsonValue operator()(bool value) const { return value; }
    // The cast picks the qint64 constructor. Where std::int64_t is long and qint64 is long long,
    // the call would otherwise be ambiguous between the numeric constructors.
    QJsonValue operator()(std::int64_t number) const { return static_cast<qint64>(number); }
    QJsonValue operator()(double number) const { return number; }
    QJsonValue operator()(const std::string& text) const { return qtText(text); }
    QJsonValue operator()(const JsonArray& array) const {
      QJsonArray converted;
      for (const JsonNode& item : array)
        converted.append(qtValue(item));
      return converted;
    }
    QJsonValue operator()(const JsonObject& object) const {
      QJsonObject converted;
      // QJsonObject keeps its members ordered by key, so insertion order is lost: {"b", "a"} comes
      // out as a, b. The writer's text can only match if it orders keys the same way.
      for (const cli::JsonMember& member : object)
        converted.insert(qtText(member.key), qtValue(member.value));
      return converted;
    }
  };
  return std::visit(Converter{}, node.value());
}

// The root must be an array or an object. A scalar root would go through toObject() and be
// compared as an empty object.
std::string byQt(const JsonNode& document) {
  const QJsonValue value = qtValue(document);
  const QJsonDocument qt =
      value.isArray() ? QJsonDocument(value.toArray()) : QJsonDocument(value.toObject());
  return qt.toJson(QJsonDocument::Indented).toStdString();
}

std::string byWriter(const JsonNode& document) {
  std::ostringstream out;
  cli::writeIndentedJson(out, document);
  return out.str();
}

// A race as the command line shows it, with no results, and with standings.
JsonObject race(JsonNode standings) {
  // The literal below is split after \xED because a hex escape takes every hex digit that follows,
  // and the "ba" would become part of it. The lone byte is not UTF-8, so the text also exercises
  // decoding inside a whole document.
  return {
      {"file", "Race 1 on 2026.06.10.fpl"},
      {"landscape",
       "Para\xED"
       "ba"},
      {"landscape_installed", false},
      {"condorclub_task", nullptr},
      {"task",
       JsonArray{JsonObject{{"line", "Takeoff from : Lesce"}, {"leg_km", nullptr}},
                 JsonObject{{"line", "TP1 : Bo\"v\\ec\x01\x1B[31m\xC2\x85 \xF0\x9F\x98\x80"},
                            {"leg_km", 52.5}}}},
      {"task_km", 269.0},
      {"standings", std::move(standings)},
      {"standings_count", std::int64_t{0}},
      {"place", nullptr},
  };
}

TEST(JsonDocumentAgainstQt, WritesWhatQtWrites) {
  // The members are deliberately left out of key order, and the pilot's name holds a quote and
  // ends in two bytes that are not UTF-8.
  const JsonObject standing{{"rank", 1.0},        {"pilot", "An\"a\xE9\xFF"},
                            {"seconds", nullptr}, {"distance_km", 289.0},
                            {"speed_kmh", 133.7}, {"yours", true},
                            {"penalty", "abc"},   {"score", -0.0}};
  const struct {
    const char* name;
    JsonNode document;
  } cases[] = {
      {"EmptyObject", JsonObject{}},
      {"EmptyArray", JsonArray{}},
      {"NoResults", race(nullptr)},
      {"EmptyStandings", race(JsonArray{})},
      {"Standings", race(JsonArray{standing, standing})},
      {"ArraysInArrays", JsonArray{JsonArray{}, JsonArray{JsonArray{}, JsonObject{}}, 1.0}},
      {"ObjectsInObjects",
       JsonObject{{"b", JsonObject{{"d", JsonObject{}}, {"c", true}}}, {"a", JsonArray{}}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(byWriter(c.document), byQt(c.document));
  }
}

// A QJsonDocument has no scalar root, so the number travels in an array of one and the brackets
// are cut off: "[52.5]" has six bytes, and mid(1, 4) leaves "52.5".
std::string numberByQt(double number) {
  const QByteArray json = QJsonDocument(QJsonArray{number}).toJson(QJsonDocument::Compact);
  return json.mid(1, json.size() - 2).toStdString();
}

std::string numberByWriter(double number) {
  std::ostringstream out;
  cli::writeJsonNumber(out, number);
  return out.str();
}

// Numbers of every size and of few and many digits: the edges where the form changes, tenths and
// hundredths as the results files write them, and doubles of spread-out bit patterns.
TEST(JsonDocumentAgainstQt, NumbersInQtsForms) {
  std::vector<double> numbers = {0.0,
                                 -0.0,
                                 std::numeric_limits<double>::max(),
                                 std::numeric_limits<double>::lowest(),
                                 std::numeric_limits<double>::min(),
                                 std::numeric_limits<double>::denorm_min(),
                                 std::numeric_limits<double>::epsilon(),
                                 4e15,
                                 5e15,
                                 9e15,
                                 9.1e15};
  for (int exponent = -30; exponent <= 30; ++exponent) {
    for (const double mantissa : {1.0, 1.2, 1.25, 9.999, 123.0, 4.0 / 3.0}) {
      const double number = mantissa * std::pow(10.0, exponent);
      numbers.push_back(number);
      numbers.push_back(-number);
    }
  }
  // Powers of two from 2^40 to 2^80 with their nearest neighbours. The range crosses 2^53, above
  // which doubles no longer hold every integer, and 2^63, where a value stops fitting a signed
  // 64-bit integer.
  for (int power = 40; power <= 80; ++power) {
    const double two = std::ldexp(1.0, power);
    for (const double number : {two, std::nextafter(two, 0.0), std::nextafter(two, 2 * two),
                                two + 0.5 * std::ldexp(1.0, power - 52)})
      numbers.push_back(number);
  }
  for (int n = 0; n < 20000; ++n) {
    numbers.push_back(n / 10.0);
    numbers.push_back(n / 100.0);
  }
  // A xorshift generator with a fixed start, so each run tests the same numbers and a failure can
  // be repeated. The start must not be zero, since shifts and exclusive-ors would keep it zero.
  std::uint64_t bits = 0x9E3779B97F4A7C15u;
  for (int n = 0; n < 20000; ++n) {
    bits ^= bits << 13;
    bits ^= bits >> 7;
    bits ^= bits << 17;
    double number = 0;
    std::memcpy(&number, &bits, sizeof number);
    // Patterns with all exponent bits set are infinities or NaN, for which JSON has no number
    // form, so they are left out.
    if (std::isfinite(number))
      numbers.push_back(number);
  }
  int mismatches = 0;
  for (const double number : numbers) {
    const std::string expected = numberByQt(number);
    // The && lets the counter rise only on a mismatch. The first ten are printed and the rest just
    // counted, so a broad failure does not flood the log but still fails the check after the loop.
    if (numberByWriter(number) != expected && ++mismatches <= 10)
      ADD_FAILURE() << "Qt writes " << expected << ", the writer " << numberByWriter(number);
  }
  EXPECT_EQ(mismatches, 0);
}

std::string textByQt(const std::string& bytes) {
  const QByteArray json = QJsonDocument(QJsonArray{qtText(bytes)}).toJson(QJsonDocument::Compact);
  return json.mid(1, json.size() - 2).toStdString();
}

std::string textByWriter(const std::string& bytes) {
  std::string json = byWriter(JsonArray{bytes});
  // Line breaks inside a text are escaped in JSON, so this removes only those of the layout. For
  // the text a, what remains is [    "a"], nine characters, and substr(5, 3) gives "a" with its
  // quotes.
  json.erase(std::remove(json.begin(), json.end(), '\n'), json.end());
  return json.substr(5, json.size() - 6);  // "[" and four blanks, "]"
}

// Every byte pair, and every lead byte of a longer sequence with continuation bytes at the edges
// of their ranges, cut short or whole, between ASCII letters and at the end of the text.
TEST(JsonDocumentAgainstQt, TextsThatAreNoUtf8AsQtDecodesThem) {
  // QString::fromUtf8 drops one byte order mark at the start of a text, but keeps a second one or
  // one after a letter. The last entry holds U+FFFE, U+FFFF and U+10FFFF, which are well-formed
  // UTF-8 though they are noncharacters.
  std::vector<std::string> texts = {
      "\xEF\xBB\xBF"
      "BOM",
      "\xEF\xBB\xBF\xEF\xBB\xBF"
      "twice",
      "\xEF\xBB\xBF\xFF",
      "\xEF\xBB\xBF\xEF\xBB\xBF\xFF",
      "a\xEF\xBB\xBF",
      "\xEF\xBB",
      "\xEF\xBF\xBE \xEF\xBF\xBF \xF4\x8F\xBF\xBF"};
  for (int a = 0; a < 256; ++a) {
    for (int b = 0; b < 256; ++b)
      texts.push_back({'a', static_cast<char>(a), static_cast<char>(b), 'z'});
  }
  // 0x80 and 0xBF bound the continuation bytes. 0x8F, 0x90, 0x9F and 0xA0 lie at the narrower
  // limits for the second byte after F4, F0, ED and E0, which rule out values past U+10FFFF,
  // overlong forms and surrogates.
  const unsigned char edges[] = {0x00, 0x41, 0x7F, 0x80, 0x8F, 0x90, 0x9F, 0xA0, 0xBF, 0xC0, 0xFF};
  for (int lead = 0xC0; lead < 0x100; ++lead) {
    for (const unsigned char second : edges) {
      for (const unsigned char third : edges) {
        // Built from a list of characters rather than a C string, so a 0x00 among the edges stays
        // in the text.
        const std::string sequence{static_cast<char>(lead), static_cast<char>(second),
                                   static_cast<char>(third)};
        texts.push_back(sequence);
        // A fourth byte can complete a four-byte sequence: F0 90 80 followed by 80 is U+10000.
        // After shorter sequences the same byte is a stray continuation.
        texts.push_back("a" + sequence + "\x80z");
        texts.push_back("a" + sequence + "\xBF");
      }
    }
  }
  int mismatches = 0;
  for (const std::string& text : texts) {
    const std::string expected = textByQt(text);
    if (textByWriter(text) != expected && ++mismatches <= 10)
      ADD_FAILURE() << "Qt writes " << expected << ", the writer " << textByWriter(text);
  }
  EXPECT_EQ(mismatches, 0);
}

}  // namespace
