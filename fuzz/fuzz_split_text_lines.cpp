// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
// Line cutting of whatever a results folder holds: bytes with or without a byte-order mark.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_check.h"
#include "text/text_file.h"

namespace {

// Breaks as a plain reading of the rule counts them: CR LF is one, CR and LF alone one each.
std::size_t countBreaks(std::string_view s) {
  std::size_t breaks = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '\n' || (s[i] == '\r' && !(i + 1 < s.size() && s[i + 1] == '\n'))) {
      ++breaks;
    }
  }
  return breaks;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes = fuzz::asText(data, size);
  const std::vector<std::string> lines = text::splitTextLines(bytes);

  for (const std::string& line : lines) {
    FUZZ_CHECK(line.find_first_of("\r\n") == std::string::npos);
  }

  const bool utf16 = bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF");
  if (utf16) {
    for (const std::string& line : lines) {
      FUZZ_CHECK(fuzz::isValidUtf8(line));
    }
    return 0;
  }

  // Bytes are kept as they are: the lines are the content with its breaks taken out.
  const std::string_view content = bytes.starts_with("\xEF\xBB\xBF") ? bytes.substr(3) : bytes;
  std::string joined;
  joined.reserve(content.size());
  for (const std::string& line : lines) {
    joined += line;
  }
  std::string expected;
  expected.reserve(content.size());
  for (char c : content) {
    if (c != '\r' && c != '\n') {
      expected += c;
    }
  }
  FUZZ_CHECK(joined == expected);

  const bool endsWithBreak = !content.empty() && (content.back() == '\r' || content.back() == '\n');
  const std::size_t expectedLines =
      content.empty() ? 0 : countBreaks(content) + (endsWithBreak ? 0 : 1);
  FUZZ_CHECK(lines.size() == expectedLines);
  return 0;
}
