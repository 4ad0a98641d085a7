// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
// Cutting a results line: any bytes, and fields that survive being written back quoted.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_check.h"
#include "text/results_line.h"

namespace {

std::string quoted(const std::vector<std::string>& fields) {
  std::string line;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) {
      line += ',';
    }
    line += '"';
    for (char c : fields[i]) {
      line += c;
      if (c == '"') {
        line += '"';
      }
    }
    line += '"';
  }
  return line;
}

std::vector<std::string> splitAtCommas(std::string_view line) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (;;) {
    const std::size_t comma = line.find(',', start);
    parts.emplace_back(line.substr(start, comma - start));
    if (comma == std::string_view::npos) {
      return parts;
    }
    start = comma + 1;
  }
}

bool hasBlank(std::string_view s) {
  for (char c : s) {
    if (static_cast<unsigned char>(c) <= 32) {
      return true;
    }
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view line = fuzz::asText(data, size);
  const std::vector<std::string> fields = text::SplitResultsLine(line);

  std::size_t total = 0;
  for (const std::string& field : fields) {
    total += field.size();
  }
  FUZZ_CHECK(total <= line.size());

  // Without quotes and blanks the cut is a plain split at every comma.
  if (!line.empty() && line.find('"') == std::string_view::npos && !hasBlank(line)) {
    FUZZ_CHECK(fields == splitAtCommas(line));
  }
  if (line.find('"') == std::string_view::npos) {
    for (const std::string& field : fields) {
      FUZZ_CHECK(!hasBlank(field) && field.find(',') == std::string::npos);
    }
  }

  // Every field, written back quoted, must read back the same.
  FUZZ_CHECK(text::SplitResultsLine(quoted(fields)) == fields);
  return 0;
}
