// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include "text/ini_lookup.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <system_error>
#include <unordered_map>

#include "text/ascii.h"
#include "text/failure.h"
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

// Calls visit(key, rest) for each line of text[begin, end) that holds a key, in order, until it
// returns true: the key trimmed, the rest of the line after its first '=' as it stands. Empty
// lines, comments and lines without '=' hold none.
template <typename Visit>
bool visitKeyLines(std::string_view text, std::size_t begin, std::size_t end, Visit&& visit) {
  std::size_t pos = begin;
  while (pos < end) {
    const std::size_t lineEnd = std::min(detail::findLineBreak(text, pos), end);
    const std::string_view line = trim(text.substr(pos, lineEnd - pos));
    pos = lineEnd < text.size() ? detail::skipLineBreak(text, lineEnd) : lineEnd;
    if (line.empty() || line.front() == ';') {
      continue;
    }
    const std::size_t equals = line.find('=');
    if (equals != std::string_view::npos &&
        visit(trim(line.substr(0, equals)), line.substr(equals + 1))) {
      return true;
    }
  }
  return false;
}

// A section header: a line whose trimmed text is "[name]".
struct Header {
  std::size_t lineStart;
  std::size_t nameBegin;
  std::size_t nameSize;
  std::size_t lineEnd;  // the line break, or the end of the text
};

// Whether the '[' at `open` starts a header line.
bool headerAt(std::string_view text, std::size_t open, Header& header) {
  std::size_t lineStart = open;
  while (lineStart > 0 && isBlank(text[lineStart - 1]) && text[lineStart - 1] != '\r' &&
         text[lineStart - 1] != '\n') {
    --lineStart;
  }
  if (lineStart > 0 && text[lineStart - 1] != '\r' && text[lineStart - 1] != '\n') {
    return false;
  }
  const std::size_t lineEnd = detail::findLineBreak(text, open);
  std::size_t last = lineEnd;
  while (last > open && isBlank(text[last - 1])) {
    --last;
  }
  // last - 1 > open: the closing bracket cannot be the opening one.
  if (last - 1 <= open || text[last - 1] != ']') {
    return false;
  }
  header = {lineStart, open + 1, last - 2 - open, lineEnd};
  return true;
}

// The first header at or after `from`. A header's trimmed line starts with '[', so only the '['
// bytes need a closer look; memchr gets from one to the next far faster than walking every line.
bool nextHeader(std::string_view text, std::size_t from, Header& header) {
  while (from < text.size()) {
    const void* found = std::memchr(text.data() + from, '[', text.size() - from);
    if (!found) {
      return false;
    }
    const std::size_t open =
        static_cast<std::size_t>(static_cast<const char*>(found) - text.data());
    if (headerAt(text, open, header)) {
      return true;
    }
    from = open + 1;
  }
  return false;
}

// The sections listed when a file is opened; real flight plans and profiles have a dozen or two.
// Those past it are looked for on demand (IniLookup::findSection), so that a file made of
// millions of headers costs no list of them.
constexpr std::size_t kIndexedSections = 256;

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
    throw Error(fileFailure(Operation::OpenFile, file, error, kTextFileLimit));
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

  const std::string_view text = text_;
  unindexedFrom_ = text.size();
  sections_.reserve(16);
  std::size_t searchFrom = 0;
  Header header;
  while (nextHeader(text, searchFrom, header)) {
    if (!sections_.empty()) {
      sections_.back().bodyEnd = header.lineStart;
    }
    if (sections_.size() == kIndexedSections) {
      unindexedFrom_ = header.lineStart;
      break;
    }
    sections_.push_back({header.nameBegin, header.nameSize, header.lineEnd, text.size()});
    searchFrom = header.lineEnd;
  }
}

bool IniLookup::findSection(std::string_view name, Entry& section) const {
  if (!findable(name)) {
    return false;
  }
  const std::string_view text = text_;
  for (const Entry& entry : sections_) {
    if (equalsIgnoringAsciiCase(text.substr(entry.nameBegin, entry.nameSize), name)) {
      section = entry;
      return true;
    }
  }
  // Past the index only a file of thousands of sections, which no program writes. Its headers
  // are looked for here, each '[' first tested for the name alone, so that a file of millions
  // of headers costs a quick look at each rather than a list of them all. A plain loop: memchr
  // pays a call for every '[' of a file that is little else.
  for (std::size_t open = unindexedFrom_; open < text.size(); ++open) {
    if (text[open] != '[') {
      continue;
    }
    const std::size_t close = open + 1 + name.size();
    Header header;
    if (close < text.size() && text[close] == ']' &&
        equalsIgnoringAsciiCase(text.substr(open + 1, name.size()), name) &&
        headerAt(text, open, header) && header.nameSize == name.size()) {
      Header next;
      const std::size_t bodyEnd =
          nextHeader(text, header.lineEnd, next) ? next.lineStart : text.size();
      section = {header.nameBegin, header.nameSize, header.lineEnd, bodyEnd};
      return true;
    }
  }
  return false;
}

bool IniLookup::find(std::string_view section, std::string_view key,
                     std::string_view& value) const {
  if (!findable(key)) {
    return false;
  }
  Entry entry{};
  if (!findSection(section, entry)) {
    return false;
  }
  // Only the first section of that name counts.
  return visitKeyLines(text_, entry.bodyBegin, entry.bodyEnd,
                       [&](std::string_view lineKey, std::string_view rest) {
                         if (!equalsIgnoringAsciiCase(lineKey, key)) {
                           return false;
                         }
                         value = trim(rest);
                         return true;
                       });
}

std::string IniLookup::readText(std::string_view section, std::string_view key,
                                std::string_view defaultText) const {
  std::string_view value;
  return std::string(find(section, key, value) ? unquote(value) : defaultText);
}

std::vector<std::string> IniLookup::readTexts(std::string_view section,
                                              const std::vector<std::string>& keys,
                                              std::string_view defaultText) const {
  // The keys asked for, folded, each to the first place it is asked for: a key asked for twice
  // shares that place. A line's key is folded only when its length is one of theirs.
  std::unordered_map<std::string, std::size_t> wanted;
  std::vector<std::size_t> place(keys.size(), SIZE_MAX);  // SIZE_MAX: a name never found
  std::size_t shortest = SIZE_MAX;
  std::size_t longest = 0;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    if (findable(keys[i])) {
      place[i] = wanted.emplace(foldedAscii(keys[i]), i).first->second;
      shortest = std::min(shortest, keys[i].size());
      longest = std::max(longest, keys[i].size());
    }
  }
  std::vector<std::optional<std::string_view>> values(keys.size());
  Entry entry{};
  if (!wanted.empty() && findSection(section, entry)) {
    std::size_t left = wanted.size();
    std::string folded;
    visitKeyLines(text_, entry.bodyBegin, entry.bodyEnd,
                  [&](std::string_view key, std::string_view rest) {
                    if (key.size() < shortest || key.size() > longest) {
                      return false;
                    }
                    folded = foldedAscii(key);
                    const auto found = wanted.find(folded);
                    if (found != wanted.end() && !values[found->second]) {
                      values[found->second] = trim(rest);
                      --left;
                    }
                    return left == 0;
                  });
  }
  std::vector<std::string> texts;
  texts.reserve(keys.size());
  for (const std::size_t at : place) {
    const bool found = at != SIZE_MAX && values[at];
    texts.emplace_back(found ? unquote(*values[at]) : defaultText);
  }
  return texts;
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
