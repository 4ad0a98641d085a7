// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include "cli/json_document.h"

#include <algorithm>
#include <ostream>
#include <string_view>
#include <utility>

#include "cli/json_text.h"
#include "text/utf8.h"

namespace cli {

// The constructors, assignments and destructor are defined here because JsonMember is still
// incomplete inside the class, and a vector of it cannot be copied or destroyed there.
JsonNode::JsonNode() : value_(nullptr) {}
JsonNode::JsonNode(std::nullptr_t) : value_(nullptr) {}
JsonNode::JsonNode(bool value) : value_(value) {}
JsonNode::JsonNode(std::int64_t value) : value_(value) {}
JsonNode::JsonNode(double value) : value_(value) {}
JsonNode::JsonNode(std::string value) : value_(std::move(value)) {}
JsonNode::JsonNode(const char* value) : value_(std::string(value)) {}
JsonNode::JsonNode(JsonArray value) : value_(std::move(value)) {}
JsonNode::JsonNode(JsonObject value) : value_(std::move(value)) {}
JsonNode::JsonNode(const JsonNode&) = default;
JsonNode::JsonNode(JsonNode&&) noexcept = default;
JsonNode& JsonNode::operator=(const JsonNode&) = default;
JsonNode& JsonNode::operator=(JsonNode&&) noexcept = default;
JsonNode::~JsonNode() = default;

namespace {

// Qt decoded every text of a document, valid or not, which drops a byte order mark at its start.
void writeText(std::ostream& out, const std::string& text) {
  if (text.starts_with("\xEF\xBB\xBF")) {
    writeJsonText(out, text::decodedUtf8(text));
  } else {
    writeJsonText(out, text);
  }
}

void indent(std::ostream& out, int level) {
  for (int i = 0; i < level; ++i)
    out << "    ";
}

// Declared ahead because NodeWriter and writeNode call each other, once for each level of nesting.
void writeNode(std::ostream& out, const JsonNode& node, int level);

// Has one overload for each type a JsonNode can hold. The level is that of the line on which the
// value starts: its children are indented one deeper, and its closing bracket returns to it.
struct NodeWriter {
  std::ostream& out;
  int level;

  void operator()(std::nullptr_t) const { out << "null"; }
  void operator()(bool value) const { out << (value ? "true" : "false"); }
  void operator()(std::int64_t number) const { writeJsonInteger(out, number); }
  void operator()(double number) const { writeJsonNumber(out, number); }
  void operator()(const std::string& text) const { writeText(out, text); }

  void operator()(const JsonArray& array) const {
    out << "[\n";
    for (std::size_t i = 0; i < array.size(); ++i) {
      indent(out, level + 1);
      writeNode(out, array[i], level + 1);
      // A comma follows each element but the last. An empty array skips the loop and leaves its
      // two brackets on separate lines.
      out << (i + 1 < array.size() ? ",\n" : "\n");
    }
    indent(out, level);
    out << ']';
  }

  void operator()(const JsonObject& object) const {
    // Pointers are sorted instead of members, so the document stays as it was and no subtree is
    // copied.
    std::vector<const JsonMember*> sorted;
    sorted.reserve(object.size());
    for (const JsonMember& member : object)
      sorted.push_back(&member);
    // Strings compare byte by byte, so "Z" comes before "a". Equal keys would come out in no fixed
    // order, hence the need for distinct ones.
    std::sort(sorted.begin(), sorted.end(),
              [](const JsonMember* a, const JsonMember* b) { return a->key < b->key; });
    out << "{\n";
    for (std::size_t i = 0; i < sorted.size(); ++i) {
      indent(out, level + 1);
      writeText(out, sorted[i]->key);
      out << ": ";
      writeNode(out, sorted[i]->value, level + 1);
      out << (i + 1 < sorted.size() ? ",\n" : "\n");
    }
    indent(out, level);
    out << '}';
  }
};

void writeNode(std::ostream& out, const JsonNode& node, int level) {
  std::visit(NodeWriter{out, level}, node.value());
}

}  // namespace

void writeIndentedJson(std::ostream& out, const JsonNode& document) {
  writeNode(out, document, 0);
  out << '\n';
}

}  // namespace cli
