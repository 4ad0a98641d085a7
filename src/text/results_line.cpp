#include "text/results_line.h"

namespace text {

namespace {

bool isBlank(char c) {
  return static_cast<unsigned char>(c) <= 32;
}

}  // namespace

std::vector<std::string> SplitResultsLine(std::string_view line) {
  std::vector<std::string> fields;
  const std::size_t size = line.size();
  std::size_t pos = 0;
  bool firstToCome = true;
  auto skipBlanks = [&] {
    while (pos < size && isBlank(line[pos])) {
      ++pos;
    }
  };
  while (pos < size) {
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
      while (pos < size) {
        if (line[pos] == '"') {
          if (pos + 1 < size && line[pos + 1] == '"') {
            field += '"';
            pos += 2;
            continue;
          }
          ++pos;
          break;
        }
        field += line[pos++];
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
