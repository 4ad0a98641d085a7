// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include "text/results_line.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace text {

namespace {

bool isBlank(char c) {
  return static_cast<unsigned char>(c) <= 32;
}

}  // namespace

std::vector<std::string> SplitResultsLine(std::string_view line) {
  return SplitResultsLine(line, std::numeric_limits<std::size_t>::max());
}

std::vector<std::string> SplitResultsLine(std::string_view line, std::size_t maxFields) {
  std::vector<std::string> fields;
  // A standing has fifteen fields: one allocation instead of the vector's five regrowths.
  fields.reserve(std::min<std::size_t>(16, maxFields));
  const std::size_t size = line.size();
  std::size_t pos = 0;
  bool firstToCome = true;
  auto skipBlanks = [&] {
    while (pos < size && isBlank(line[pos])) {
      ++pos;
    }
  };
  while (pos < size && fields.size() < maxFields) {
    if (!firstToCome && line[pos] == ',') {
      ++pos;
    }
    skipBlanks();
    if (pos >= size) {
      // A trailing comma still owes its field; blanks alone owe nothing.
      if (!firstToCome) {
        fields.emplace_back();
      }
      break;
    }
    if (line[pos] == '"') {
      std::string field;
      ++pos;
      // Whole runs up to the next quote at once rather than byte by byte.
      while (pos < size) {
        const void* quote = std::memchr(line.data() + pos, '"', size - pos);
        const std::size_t at =
            quote ? static_cast<std::size_t>(static_cast<const char*>(quote) - line.data()) : size;
        field.append(line.data() + pos, at - pos);
        pos = at;
        if (pos == size) {
          break;
        }
        if (pos + 1 < size && line[pos + 1] == '"') {
          field += '"';
          pos += 2;
          continue;
        }
        ++pos;
        break;
      }
      fields.push_back(std::move(field));
    } else {
      const std::size_t start = pos;
      while (pos < size && line[pos] != ',' && !isBlank(line[pos])) {
        ++pos;
      }
      fields.emplace_back(line.substr(start, pos - start));
    }
    skipBlanks();
    firstToCome = false;
  }
  return fields;
}

}  // namespace text
