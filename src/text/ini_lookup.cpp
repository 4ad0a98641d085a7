// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include "text/ini_lookup.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <system_error>

#include "text/ascii.h"
#include "text/file_bytes.h"
#include "text/text_scan.h"
#include "text/utf8.h"

namespace text {

namespace {

bool isBlank(char c) {
  return static_cast<unsigned char>(c) <= 0x20;
}

std::string_view trim(std::string_view s) {
  std::size_t begin = 0;
  std::size_t end = s.size();
  while (begin < end && isBlank(s[begin])) {
    ++begin;
  }
  while (end > begin && isBlank(s[end - 1])) {
    --end;
  }
  return s.substr(begin, end - begin);
}

std::string_view unquote(std::string_view value) {
  if (value.size() >= 2 && value.front() == value.back() &&
      (value.front() == '"' || value.front() == '\'')) {
    return value.substr(1, value.size() - 2);
  }
  return value;
}

bool findable(std::string_view name) {
  return !name.empty() && name.front() != ';';
}

// The buffer of the reader released last on this thread. The race list opens one reader per
// flight plan, thousands in a row: reading each file into the previous one's buffer spares an
// allocation, its zero fill and its release per file, which cost more than parsing the file.
// Buffers beyond this size are released as usual.
constexpr std::size_t kSpareLimit = 1 << 20;
thread_local std::string spareBuffer;

}  // namespace

IniLookup::IniLookup(const std::filesystem::path& file) {
  std::string bytes;
  bytes.swap(spareBuffer);
  int error = 0;
  if (!tryReadFile(file, kTextFileLimit, bytes, error)) {
    spareBuffer.swap(bytes);
    std::error_code ignored;
    const auto type = std::filesystem::status(file, ignored).type();
    // A link that loops resolves to nothing, as a dangling one does: no file to report.
    const bool linkLoop =
        std::error_code(error, std::generic_category()) == std::errc::too_many_symbolic_link_levels;
    if (type == std::filesystem::file_type::not_found ||
        type == std::filesystem::file_type::directory || linkLoop) {
      return;
    }
    throw std::runtime_error(detail::fileErrorText("Cannot open", file, error, kTextFileLimit));
  }
  hold(std::move(bytes));
}

IniLookup::~IniLookup() {
  if (text_.capacity() > spareBuffer.capacity() && text_.capacity() <= kSpareLimit) {
    spareBuffer.swap(text_);
  }
}

IniLookup IniLookup::fromBytes(std::string_view bytes) {
  IniLookup lookup;
  lookup.hold(std::string(bytes));
  return lookup;
}

void IniLookup::hold(std::string bytes) {
  const detail::ByteOrderMark mark = detail::detectByteOrderMark(bytes);
  if (mark.encoding == detail::Encoding::Bytes) {
    bytes.erase(0, mark.length);
    text_ = std::move(bytes);
  } else {
    text_ = utf16ToUtf8(std::string_view(bytes).substr(mark.length),
                        mark.encoding == detail::Encoding::Utf16Be);
  }

  // A header's trimmed line starts with '[', so only the '[' bytes need a closer look; memchr
  // gets from one to the next far faster than walking every line.
  const std::string_view text = text_;
  sections_.reserve(16);
  std::size_t searchFrom = 0;
  while (searchFrom < text.size()) {
    const void* found = std::memchr(text.data() + searchFrom, '[', text.size() - searchFrom);
    if (!found) {
      break;
    }
    const std::size_t open =
        static_cast<std::size_t>(static_cast<const char*>(found) - text.data());
    std::size_t lineStart = open;
    while (lineStart > 0 && isBlank(text[lineStart - 1]) && text[lineStart - 1] != '\r' &&
           text[lineStart - 1] != '\n') {
      --lineStart;
    }
    const bool atLineStart =
        lineStart == 0 || text[lineStart - 1] == '\r' || text[lineStart - 1] == '\n';
    if (!atLineStart) {
      searchFrom = open + 1;
      continue;
    }
    const std::size_t lineEnd = detail::findLineBreak(text, open);
    std::size_t last = lineEnd;
    while (last > open && isBlank(text[last - 1])) {
      --last;
    }
    // last - 1 > open: the closing bracket cannot be the opening one.
    if (last - 1 > open && text[last - 1] == ']') {
      if (!sections_.empty()) {
        sections_.back().bodyEnd = lineStart;
      }
      sections_.push_back({open + 1, last - 2 - open, lineEnd, text.size()});
    }
    searchFrom = lineEnd;
  }
}

bool IniLookup::find(std::string_view section, std::string_view key,
                     std::string_view& value) const {
  if (!findable(section) || !findable(key)) {
    return false;
  }
  const std::string_view text = text_;
  for (const Entry& entry : sections_) {
    if (!equalsIgnoringAsciiCase(text.substr(entry.nameBegin, entry.nameSize), section)) {
      continue;
    }
    std::size_t pos = entry.bodyBegin;
    while (pos < entry.bodyEnd) {
      const std::size_t end = std::min(detail::findLineBreak(text, pos), entry.bodyEnd);
      const std::string_view line = trim(text.substr(pos, end - pos));
      pos = end < text.size() ? detail::skipLineBreak(text, end) : end;
      if (line.empty() || line.front() == ';') {
        continue;
      }
      const std::size_t equals = line.find('=');
      if (equals == std::string_view::npos) {
        continue;
      }
      if (equalsIgnoringAsciiCase(trim(line.substr(0, equals)), key)) {
        value = trim(line.substr(equals + 1));
        return true;
      }
    }
    return false;  // only the first section of that name counts
  }
  return false;
}

std::string IniLookup::readText(std::string_view section, std::string_view key,
                                std::string_view defaultText) const {
  std::string_view value;
  return std::string(find(section, key, value) ? unquote(value) : defaultText);
}

namespace {

bool parseInteger(std::string_view s, std::int32_t& result) {
  if (s.size() > 255) {
    return false;
  }
  std::size_t i = 0;
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
    negative = s[i] == '-';
    ++i;
  }
  unsigned base = 10;
  if (i < s.size() && (s[i] == '$' || s[i] == 'x' || s[i] == 'X')) {
    base = 16;
    ++i;
  } else if (i + 1 < s.size() && s[i] == '0' && (s[i + 1] == 'x' || s[i + 1] == 'X')) {
    base = 16;
    i += 2;
  } else if (i < s.size() && s[i] == '%') {
    base = 2;
    ++i;
  } else if (i < s.size() && s[i] == '&') {
    base = 8;
    ++i;
  }
  if (i == s.size()) {
    return false;
  }
  std::uint64_t magnitude = 0;
  for (; i < s.size(); ++i) {
    // Not a digit (-1) turns into a value past every base.
    const auto digit = static_cast<unsigned>(hexDigitValue(s[i]));
    ;
    if (digit >= base) {
      return false;
    }
    if (magnitude > (UINT64_MAX - digit) / base) {
      return false;
    }
    magnitude = magnitude * base + digit;
  }
  const std::uint64_t bits = negative ? 0 - magnitude : magnitude;
  result = static_cast<std::int32_t>(static_cast<std::uint32_t>(bits));
  return true;
}

}  // namespace

std::int32_t IniLookup::readInteger(std::string_view section, std::string_view key,
                                    std::int32_t defaultValue) const {
  std::string_view text;
  std::int32_t value = 0;
  if (find(section, key, text) && parseInteger(unquote(text), value)) {
    return value;
  }
  return defaultValue;
}

}  // namespace text
