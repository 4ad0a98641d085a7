// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include "text/text_file.h"

#include <stdexcept>

#include "text/file_bytes.h"
#include "text/text_scan.h"
#include "text/utf8.h"

namespace text {

std::vector<std::string> splitTextLines(std::string_view bytes) {
  const detail::ByteOrderMark mark = detail::detectByteOrderMark(bytes);
  std::string converted;
  std::string_view content = bytes.substr(mark.length);
  if (mark.encoding != detail::Encoding::Bytes) {
    converted = utf16ToUtf8(content, mark.encoding == detail::Encoding::Utf16Be);
    content = converted;
  }
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < content.size()) {
    const std::size_t end = detail::findLineBreak(content, start);
    lines.emplace_back(content.substr(start, end - start));
    if (end == content.size()) {
      break;
    }
    start = detail::skipLineBreak(content, end);
  }
  return lines;
}

std::string readFileBytes(const std::filesystem::path& file) {
  std::string bytes;
  int error = 0;
  if (!tryReadFile(file, kTextFileLimit, bytes, error)) {
    throw std::runtime_error(detail::fileErrorText("Cannot read", file, error, kTextFileLimit));
  }
  return bytes;
}

std::vector<std::string> readTextLines(const std::filesystem::path& file) {
  return splitTextLines(readFileBytes(file));
}

}  // namespace text
