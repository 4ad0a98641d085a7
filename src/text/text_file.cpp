// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include "text/text_file.h"

#include "text/failure.h"
#include "text/file_bytes.h"
#include "text/text_scan.h"
#include "text/utf8.h"

namespace text {

TextLines::TextLines(std::string bytes) {
  const detail::ByteOrderMark mark = detail::detectByteOrderMark(bytes);
  if (mark.encoding == detail::Encoding::Bytes) {
    text_ = std::move(bytes);
    begin_ = mark.length;
  } else {
    text_ = utf16ToUtf8(std::string_view(bytes).substr(mark.length),
                        mark.encoding == detail::Encoding::Utf16Be);
  }
  pos_ = begin_;
}

bool TextLines::next(std::string_view& line) {
  const std::string_view text = text_;
  if (pos_ >= text.size()) {
    return false;
  }
  const std::size_t end = detail::findLineBreak(text, pos_);
  line = text.substr(pos_, end - pos_);
  pos_ = end == text.size() ? end : detail::skipLineBreak(text, end);
  return true;
}

std::size_t TextLines::count() const {
  const std::string_view text = std::string_view(text_).substr(begin_);
  if (text.empty()) {
    return 0;
  }
  // Every CR and every LF is a break, except the LF of a CR LF; a break at the very end closes
  // the last line instead of starting an empty one.
  std::size_t breaks = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    breaks += static_cast<std::size_t>(c == '\r' || (c == '\n' && (i == 0 || text[i - 1] != '\r')));
  }
  const char last = text.back();
  return breaks + (last == '\r' || last == '\n' ? 0 : 1);
}

namespace {

std::vector<std::string> everyLine(TextLines text) {
  std::vector<std::string> lines;
  for (std::string_view line; text.next(line);) {
    lines.emplace_back(line);
  }
  return lines;
}

}  // namespace

std::vector<std::string> splitTextLines(std::string_view bytes) {
  return everyLine(TextLines(std::string(bytes)));
}

std::string readFileBytes(const std::filesystem::path& file) {
  std::string bytes;
  int error = 0;
  if (!tryReadFile(file, kTextFileLimit, bytes, error)) {
    throw Error(fileFailure(Operation::ReadFile, file, error, kTextFileLimit));
  }
  return bytes;
}

std::vector<std::string> readTextLines(const std::filesystem::path& file) {
  return everyLine(TextLines(readFileBytes(file)));  // the file's bytes moved in, not copied
}

}  // namespace text
