// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include "platform/wine_registry.h"

#include "text/ascii.h"
#include "text/failure.h"
#include "text/utf8.h"

namespace platform::wine {
namespace {

// Decodes the text of a Wine registry file, handed in as bytes, into keys and values. walk drives
// the reading: LineReader cuts lines, parseHeader decodes a key line, one callback says whether
// that block is wanted, and parseValueLine decodes the values of wanted blocks for a second
// callback. parse takes every block, findKeyWithStamp just the key asked for. Key paths, value
// names and quoted data go through unescape; hex data stays raw bytes until valueText turns it
// into UTF-8.
constexpr std::string_view kHeader = "WINE REGISTRY Version 2";

using text::hexDigitValue;

// '\n' is left out because LineReader has already cut the lines there.
bool isSpace(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v';
}

std::string_view trimLeft(std::string_view s) {
  while (!s.empty() && isSpace(s.front())) {
    s.remove_prefix(1);
  }
  return s;
}

std::string_view trimRight(std::string_view s) {
  while (!s.empty() && isSpace(s.back())) {
    s.remove_suffix(1);
  }
  return s;
}

// Joins UTF-16 units into UTF-8; a lone surrogate becomes U+FFFD.
class Utf16Sink {
 public:
  explicit Utf16Sink(std::string& out) : out_(out) {}
  ~Utf16Sink() { flush(); }
  // A high surrogate waits in pendingHigh_ for the next unit. D83D then DE00 gives 0x10000 + (0x3D
  // << 10) + 0x200 = 0x1F600, one character of four UTF-8 bytes.
  void unit(std::uint32_t u) {
    if (pendingHigh_ != 0) {
      if (u >= 0xDC00 && u <= 0xDFFF) {
        text::appendUtf8(out_, 0x10000 + ((pendingHigh_ - 0xD800) << 10) + (u - 0xDC00));
        pendingHigh_ = 0;
        return;
      }
      flush();
    }
    if (u >= 0xD800 && u <= 0xDBFF) {
      pendingHigh_ = u;
    } else if (u >= 0xDC00 && u <= 0xDFFF) {
      text::appendUtf8(out_, text::kReplacementCharacter);
    } else {
      text::appendUtf8(out_, u);
    }
  }
  // Flushes first, so the U+FFFD of an unpaired high surrogate lands before this byte and a later
  // low surrogate cannot pair across it.
  void byte(char c) {
    flush();
    out_ += c;
  }
  void bytes(std::string_view run) {
    flush();
    out_.append(run);
  }
  void flush() {
    if (pendingHigh_ != 0) {
      text::appendUtf8(out_, text::kReplacementCharacter);
      pendingHigh_ = 0;
    }
  }

 private:
  std::string& out_;
  // 0 means nothing is waiting; a high surrogate is at least 0xD800, so the two cannot be
  // confused.
  std::uint32_t pendingHigh_ = 0;
};

// hex(1) and hex(2) data: UTF-16LE, of which Wine ignores an odd last byte.
std::string decodeUtf16le(std::string_view bytes) {
  return text::utf16ToUtf8(bytes.substr(0, bytes.size() - bytes.size() % 2), false);
}

// "hex:" data: two-digit bytes separated by commas. A stray character ends the data there.
std::string decodeHexBytes(std::string_view s) {
  std::string out;
  std::size_t i = 0;
  while (true) {
    while (i < s.size() && (isSpace(s[i]) || s[i] == ',')) {
      ++i;
    }
    // A byte needs both digits: "0a,1" gives the single byte 0A and the lone digit is dropped.
    if (i + 1 >= s.size()) {
      break;
    }
    const int high = hexDigitValue(s[i]);
    const int low = hexDigitValue(s[i + 1]);
    if (high < 0 || low < 0) {
      break;
    }
    out += static_cast<char>(high * 16 + low);
    i += 2;
  }
  return out;
}

// The kind of "str(N):" and "hex(N):" data: N is one to eight hexadecimal digits. Consumes the
// data's head through "):".
bool takeTypeNumber(std::string_view& s, std::uint32_t& type) {
  const auto close = s.find("):");
  // "str(" and "hex(" are both four characters long, so the digits start at 4. A close of 4 means
  // no digits and one above 12 more than eight, which would overflow type. For "hex(2):" close is
  // 5.
  if (close == std::string_view::npos || close == 4 || close > 12) {
    return false;
  }
  type = 0;
  for (char c : s.substr(4, close - 4)) {
    const int d = hexDigitValue(c);
    if (d < 0) {
      return false;
    }
    type = type * 16 + static_cast<std::uint32_t>(d);
  }
  s.remove_prefix(close + 2);
  return true;
}

// Text forms only strip their head here and share the quote check and unescape at the end; dword
// and hex return from their own branches. An unknown form or malformed head gives nullopt, and
// walk then drops the line.
std::optional<RegistryValue> parseData(std::string_view s) {
  RegistryValue value;
  if (!s.empty() && s.front() == '"') {
    value.type = kTypeText;
  } else if (s.substr(0, 4) == "str:") {
    value.type = kTypeText;
    s.remove_prefix(4);
  } else if (s.substr(0, 4) == "str(") {
    if (!takeTypeNumber(s, value.type)) {
      return std::nullopt;
    }
  } else if (s.substr(0, 6) == "dword:") {
    s = trimRight(s.substr(6));
    // Eight hexadecimal digits are the most that fit 32 bits.
    if (s.empty() || s.size() > 8) {
      return std::nullopt;
    }
    std::uint32_t number = 0;
    for (char c : s) {
      const int d = hexDigitValue(c);
      if (d < 0) {
        return std::nullopt;
      }
      number = number * 16 + static_cast<std::uint32_t>(d);
    }
    value.type = kTypeDword;
    value.rawBytes = true;
    // Stored lowest byte first, the layout hex data has: dword:00000102 becomes 02 01 00 00.
    for (int shift = 0; shift < 32; shift += 8) {
      value.data += static_cast<char>((number >> shift) & 0xFF);
    }
    return value;
  } else if (s.substr(0, 4) == "hex:" || s.substr(0, 4) == "hex(") {
    // Plain "hex:" keeps this kind; "hex(N):" overwrites it with N.
    value.type = kTypeBinary;
    if (s[3] == '(') {
      if (!takeTypeNumber(s, value.type)) {
        return std::nullopt;
      }
    } else {
      s.remove_prefix(4);
    }
    value.rawBytes = true;
    value.data = decodeHexBytes(s);
    return value;
  } else {
    return std::nullopt;
  }
  if (s.empty() || s.front() != '"') {
    return std::nullopt;
  }
  // Whatever follows the closing quote is ignored; text without a closing quote is rejected.
  auto text = unescape(s.substr(1), '"');
  if (!text) {
    return std::nullopt;
  }
  value.data = std::move(text->first);
  return value;
}

// A key path without the backslashes that may open or close it.
std::string_view trimBackslashes(std::string_view path) {
  // findKeyWithStamp trims both the wanted path and each header's path this way, so that their
  // lengths can be compared.
  while (!path.empty() && path.front() == '\\') {
    path.remove_prefix(1);
  }
  while (!path.empty() && path.back() == '\\') {
    path.remove_suffix(1);
  }
  return path;
}

// Walks a file line by line, joining hex continuation lines.
class LineReader {
 public:
  explicit LineReader(std::string_view bytes) : rest_(bytes) {}

  std::optional<std::string_view> next() {
    if (rest_.empty()) {
      return std::nullopt;
    }
    const auto end = rest_.find('\n');
    std::string_view line = rest_.substr(0, end);
    // A last line without '\n' is still returned, and a final '\n' does not produce an extra empty
    // line.
    rest_ = end == std::string_view::npos ? std::string_view() : rest_.substr(end + 1);
    if (!line.empty() && line.back() == '\r') {
      line.remove_suffix(1);
    }
    return line;
  }

  // A hex value line that ends in "\" goes on in the following lines.
  std::string joinContinuations(std::string_view first) {
    // "hex:01,\" followed by "  02,03" becomes "hex:01,02,03": the backslash and the indentation
    // go. The following lines are taken from the reader, so walk does not see them again.
    std::string joined(trimRight(first));
    while (!joined.empty() && joined.back() == '\\') {
      joined.pop_back();
      const auto more = next();
      if (!more) {
        break;
      }
      joined += trimRight(trimLeft(*more));
    }
    return joined;
  }

  // Consumes exactly the lines joinContinuations would join, without building the value: only
  // the backslashes at the end of the joined text so far decide whether another line follows.
  void skipContinuations(std::string_view first) {
    std::size_t trailing = countTrailingBackslashes(trimRight(first));
    while (trailing > 0) {
      --trailing;
      const auto more = next();
      if (!more) {
        break;
      }
      const std::string_view piece = trimRight(trimLeft(*more));
      const std::size_t pieceTrailing = countTrailingBackslashes(piece);
      // A piece made only of backslashes, or an empty one, lengthens the run left over from
      // before; any other piece replaces it. With two backslashes at the end and an empty next
      // line, 2 drops to 1 and stays 1, so one more line is consumed, as joining would do.
      trailing = pieceTrailing == piece.size() ? trailing + pieceTrailing : pieceTrailing;
    }
  }

 private:
  static std::size_t countTrailingBackslashes(std::string_view s) {
    std::size_t n = 0;
    while (n < s.size() && s[s.size() - 1 - n] == '\\') {
      ++n;
    }
    return n;
  }

  std::string_view rest_;
};

// A hex line without the final backslash is complete and needs no joining, so it gives false.
bool isHexValueLine(std::string_view line) {
  line = trimRight(line);
  return !line.empty() && line.back() == '\\' && line.find("hex") != std::string_view::npos;
}

struct Header {
  std::string path;
  std::string_view rest;  // what follows "]": Wine writes the key's change time there
};

// Decoded key path of a "[...]" header line; nullopt when it is no header.
std::optional<Header> parseHeader(std::string_view line) {
  line = trimLeft(line);
  if (line.empty() || line.front() != '[') {
    return std::nullopt;
  }
  auto path = unescape(line.substr(1), ']');
  if (!path) {
    return std::nullopt;
  }
  // The count from unescape starts after "[" and includes "]". For "[A] 5" it is 2, so rest starts
  // at 3 and holds " 5". rest points into the file's bytes and must not outlive them.
  return Header{std::move(path->first), line.substr(1 + path->second)};
}

// The Unix time after a header's "]"; nullopt when there is none.
std::optional<std::int64_t> headerStamp(std::string_view rest) {
  rest = trimLeft(rest);
  std::int64_t stamp = 0;
  std::size_t digits = 0;
  while (digits < rest.size() && rest[digits] >= '0' && rest[digits] <= '9') {
    // Eighteen digits always fit std::int64_t, so the multiplication below cannot overflow.
    if (digits == 18) {
      return std::nullopt;  // no time Wine writes is that long
    }
    stamp = stamp * 10 + (rest[digits] - '0');
    ++digits;
  }
  if (digits == 0) {
    return std::nullopt;
  }
  return stamp;
}

bool startsWithHeader(std::string_view bytes) {
  // substr clamps to the length, so a file shorter than the header simply compares unequal.
  return bytes.substr(0, kHeader.size()) == kHeader;
}

// Walks every block; onHeader decides whether the block's values are decoded.
template <typename OnHeader, typename OnValue>
void walk(std::string_view fileBytes, OnHeader onHeader, OnValue onValue) {
  // Bytes that do not begin with the header produce no callbacks: parse then returns no keys and
  // findKey gives nullopt.
  if (!startsWithHeader(fileBytes)) {
    return;
  }
  LineReader reader(fileBytes);
  reader.next();
  // Values standing before the first key line belong to no key and are passed over.
  bool wanted = false;
  while (const auto raw = reader.next()) {
    const std::string_view line = trimLeft(*raw);
    if (line.empty() || line.front() == '#' || line.front() == ';') {
      continue;
    }
    if (line.front() == '[') {
      const auto header = parseHeader(line);
      // A malformed key line also clears wanted, so the values below it are not credited to the
      // key before.
      wanted = header && onHeader(header->path, header->rest);
      continue;
    }
    if (!wanted) {
      // Continuation lines are data even in a block nobody asked for: one that looks like a
      // header must not start a key here when a full read takes it as part of a value.
      if (isHexValueLine(line)) {
        reader.skipContinuations(line);
      }
      continue;
    }
    std::optional<NamedValue> value;
    if (isHexValueLine(line)) {
      value = parseValueLine(reader.joinContinuations(line));
    } else {
      value = parseValueLine(line);
    }
    // A line that does not parse is dropped alone; the block goes on with the next one.
    if (value) {
      onValue(std::move(*value));
    }
  }
}

}  // namespace

// Decodes up to the first unescaped terminator. The number returned counts the input bytes used,
// terminator included, so callers can go on right behind it. Without a terminator the result is
// nullopt, however much was decoded.
std::optional<std::pair<std::string, std::size_t>> unescape(std::string_view text,
                                                            char terminator) {
  std::string out;
  Utf16Sink sink(out);
  std::size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    if (c == terminator) {
      // Must come before out is moved away; a surrogate still waiting would otherwise be written
      // by the sink's destructor, too late for the result.
      sink.flush();
      return std::make_pair(std::move(out), i + 1);
    }
    if (c != '\\') {
      // A run of plain bytes goes in as one piece: a value may be megabytes long.
      std::size_t end = i + 1;
      while (end < text.size() && text[end] != terminator && text[end] != '\\') {
        ++end;
      }
      sink.bytes(text.substr(i, end - i));  // bytes >= 0x80 pass through: a file may hold UTF-8
      i = end;
      continue;
    }
    // A backslash as the very last byte escapes nothing, and the terminator is missing too.
    if (++i >= text.size()) {
      break;
    }
    const char e = text[i++];
    switch (e) {
      case 'a':
        sink.unit(7);
        break;
      case 'b':
        sink.unit(8);
        break;
      case 't':
        sink.unit(9);
        break;
      case 'n':
        sink.unit(10);
        break;
      case 'v':
        sink.unit(11);
        break;
      case 'f':
        sink.unit(12);
        break;
      case 'r':
        sink.unit(13);
        break;
      case 'e':
        sink.unit(27);
        break;
      case 'x': {
        std::uint32_t unit = 0;
        int digits = 0;
        // Takes at most four digits, one UTF-16 unit: "\x00e9f" is U+00E9 followed by a plain f.
        // Characters above U+FFFF need two such escapes, which the sink joins.
        while (digits < 4 && i < text.size() && hexDigitValue(text[i]) >= 0) {
          unit = unit * 16 + static_cast<std::uint32_t>(hexDigitValue(text[i]));
          ++i;
          ++digits;
        }
        if (digits == 0) {
          sink.byte('x');
        } else {
          sink.unit(unit);
        }
        break;
      }
      default:
        if (e >= '0' && e <= '7') {
          std::uint32_t unit = static_cast<std::uint32_t>(e - '0');
          // Up to three octal digits in all: "\101" is 64 + 1 = 65, the letter A.
          for (int digits = 1; digits < 3 && i < text.size() && text[i] >= '0' && text[i] <= '7';
               ++digits) {
            unit = unit * 8 + static_cast<std::uint32_t>(text[i] - '0');
            ++i;
          }
          sink.unit(unit);
        } else {
          // Covers an escaped backslash, quote or "]", which stand for themselves and do not end
          // the text.
          sink.byte(e);
        }
    }
  }
  return std::nullopt;
}

std::optional<NamedValue> parseValueLine(std::string_view line) {
  line = trimLeft(line);
  NamedValue named;
  // "@" is the key's default value. Its name stays empty, which is why looking up an empty name
  // finds it.
  if (!line.empty() && line.front() == '@') {
    line.remove_prefix(1);
  } else if (!line.empty() && line.front() == '"') {
    auto name = unescape(line.substr(1), '"');
    if (!name) {
      return std::nullopt;
    }
    named.name = std::move(name->first);
    line.remove_prefix(1 + name->second);
  } else {
    return std::nullopt;
  }
  line = trimLeft(line);
  if (line.empty() || line.front() != '=') {
    return std::nullopt;
  }
  auto value = parseData(trimLeft(line.substr(1)));
  if (!value) {
    return std::nullopt;
  }
  named.value = std::move(*value);
  return named;
}

// Gathers the values of each block whose path is the wanted one, in file order, and notes the
// times of that key and of those below it. A key counts as present when just a subkey has a block,
// and then has no values of its own.
std::optional<KeyWithStamp> findKeyWithStamp(std::string_view fileBytes, std::string_view keyPath) {
  // Compared without letter case below, in place.
  const std::string_view wanted = trimBackslashes(keyPath);
  bool exists = false;
  std::optional<std::int64_t> ownStamp;
  std::optional<std::int64_t> newestBelow;
  // Keeps the latest time; a header without one changes nothing.
  const auto newer = [](std::optional<std::int64_t>& kept, std::optional<std::int64_t> stamp) {
    if (stamp && (!kept || *stamp > *kept)) {
      kept = stamp;
    }
  };
  KeyWithStamp found;
  walk(
      fileBytes,
      [&](const std::string& path, std::string_view rest) {
        // Compared in place: a copy folded per header is most of the time of a walk.
        const std::string_view trimmed = trimBackslashes(path);
        if (trimmed.size() < wanted.size() ||
            !text::equalsIgnoringAsciiCase(trimmed.substr(0, wanted.size()), wanted)) {
          return false;
        }
        if (trimmed.size() == wanted.size()) {
          exists = true;
          newer(ownStamp, headerStamp(rest));
          return true;
        }
        // The next character must be a separator: "Software\Condor3D" begins with
        // "Software\Condor3" but is a different key. For an empty wanted path, every other key
        // lies below.
        if (wanted.empty() || trimmed[wanted.size()] == '\\') {
          exists = true;
          newer(newestBelow, headerStamp(rest));
        }
        return false;
      },
      [&](NamedValue value) { found.values.push_back(std::move(value)); });
  if (!exists) {
    return std::nullopt;
  }
  // The key's own time wins even when a subkey's is newer; the subkeys' newest stands in only when
  // the key has none.
  found.stamp = ownStamp ? ownStamp : newestBelow;
  return found;
}

// A key known only through its subkeys gives an empty list, not nullopt, so callers can tell it
// from an absent one.
std::optional<std::vector<NamedValue>> findKey(std::string_view fileBytes,
                                               std::string_view keyPath) {
  auto found = findKeyWithStamp(fileBytes, keyPath);
  if (!found) {
    return std::nullopt;
  }
  return std::move(found->values);
}

std::string valueText(const RegistryValue& value, std::string_view valueName) {
  if (value.data.empty()) {
    return {};
  }
  if (value.type != kTypeText && value.type != kTypeExpandText) {
    throw text::Error(text::registryValueNotText(valueName));
  }
  std::string text = value.rawBytes ? decodeUtf16le(value.data) : value.data;
  if (value.rawBytes && !text.empty() && text.back() == '\0') {
    text.pop_back();
  }
  return text;
}

const NamedValue* lastValue(const std::vector<NamedValue>& values, std::string_view name) {
  // Searched from the back, so when a name occurs twice the later line in the file wins. The
  // pointer leads into values and holds only as long as that vector is unchanged.
  for (auto it = values.rbegin(); it != values.rend(); ++it) {
    if (text::equalsIgnoringAsciiCase(it->name, name)) {
      return &*it;
    }
  }
  return nullptr;
}

}  // namespace platform::wine
