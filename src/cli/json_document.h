// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <variant>
#include <vector>

namespace cli {

class JsonNode;
struct JsonMember;
using JsonArray = std::vector<JsonNode>;
// Members in any order, keys distinct: they are written sorted.
using JsonObject = std::vector<JsonMember>;

// One value of a document that is built whole before it is written, as --show builds a race:
// null, true or false, a whole number, a number, a text (UTF-8 bytes; those that are not are
// written as U+FFFD), an array or an object.
class JsonNode {
 public:
  JsonNode();  // null
  JsonNode(std::nullptr_t);
  JsonNode(bool value);
  JsonNode(std::int64_t value);
  JsonNode(double value);
  JsonNode(std::string value);
  // A literal would otherwise be taken as a bool.
  JsonNode(const char* value);
  JsonNode(JsonArray value);
  JsonNode(JsonObject value);
  JsonNode(const JsonNode&);
  JsonNode(JsonNode&&) noexcept;
  JsonNode& operator=(const JsonNode&);
  JsonNode& operator=(JsonNode&&) noexcept;
  ~JsonNode();

  using Value =
      std::variant<std::nullptr_t, bool, std::int64_t, double, std::string, JsonArray, JsonObject>;
  const Value& value() const { return value_; }

 private:
  Value value_;
};

struct JsonMember {
  std::string key;
  JsonNode value;
};

// The document as Qt writes it indented: four blanks a level, an object's keys in the order of
// their bytes, an empty array or object opened and closed on lines of their own ("[\n    ]"),
// numbers as writeJsonNumber writes them, and a line break at the end.
void writeIndentedJson(std::ostream& out, const JsonNode& document);

}  // namespace cli
