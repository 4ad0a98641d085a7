// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
// The Wine registry reader on damaged and hand-edited files: never a crash, only the documented
// std::runtime_error from valueText, and findKey agreeing with parse.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_check.h"
#include "platform/wine_registry.h"

namespace wine = platform::wine;

namespace {

constexpr std::string_view kHeader = "WINE REGISTRY Version 2";

std::string folded(std::string_view path) {
  while (!path.empty() && path.front() == '\\') {
    path.remove_prefix(1);
  }
  while (!path.empty() && path.back() == '\\') {
    path.remove_suffix(1);
  }
  std::string out(path);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') {
      c = static_cast<char>(c - 'A' + 'a');
    }
  }
  return out;
}

void checkValue(const wine::NamedValue& named) {
  const wine::RegistryValue& value = named.value;
  const bool textKind = value.type == wine::kTypeText || value.type == wine::kTypeExpandText;
  try {
    const std::string text = wine::valueText(value, named.name);
    FUZZ_CHECK(textKind || value.data.empty());
    if (value.rawBytes) {
      FUZZ_CHECK(fuzz::isValidUtf8(text));  // decoded from UTF-16
    }
  } catch (const std::runtime_error&) {
    FUZZ_CHECK(!textKind && !value.data.empty());
  }
}

// Paths of the lines that look like block headers, decoded. Some of them parse() may read as
// data (a hex value's continuation line): findKey must not see a key there either.
std::vector<std::string> headerLikePaths(std::string_view bytes) {
  std::vector<std::string> paths;
  std::size_t pos = 0;
  while (pos < bytes.size()) {
    std::size_t end = bytes.find('\n', pos);
    if (end == std::string_view::npos) {
      end = bytes.size();
    }
    std::string_view line = bytes.substr(pos, end - pos);
    pos = end + 1;
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) {
      line.remove_prefix(1);
    }
    if (!line.empty() && line.front() == '[') {
      if (auto path = wine::unescape(line.substr(1), ']')) {
        paths.push_back(std::move(path->first));
      }
    }
  }
  return paths;
}

// findKey as its contract reads, worked out from parse(): the key exists when it or a key below
// it has a block, and its values are those of every block with its path.
void checkFindKey(std::string_view bytes, const std::vector<wine::Key>& keys,
                  std::string_view path) {
  const std::string wanted = folded(path);
  bool exists = false;
  std::size_t values = 0;
  for (const wine::Key& key : keys) {
    const std::string have = folded(key.path);
    if (have == wanted) {
      exists = true;
      values += key.values.size();
    } else if (have.size() > wanted.size() && have.starts_with(wanted) &&
               (wanted.empty() || have[wanted.size()] == '\\')) {
      exists = true;
    }
  }
  const auto found = wine::findKey(bytes, fuzz::foldAsciiUpper(path));
  FUZZ_CHECK(found.has_value() == exists);
  if (found) {
    FUZZ_CHECK(found->size() == values);
  }
}

void checkFile(std::string_view bytes) {
  const std::vector<wine::Key> keys = wine::parse(bytes);
  for (const wine::Key& key : keys) {
    for (const wine::NamedValue& named : key.values) {
      checkValue(named);
    }
  }
  // findKey walks the whole file per call: two paths a run, spread over the file, are enough.
  const std::vector<std::string> paths = headerLikePaths(bytes);
  if (!paths.empty()) {
    checkFindKey(bytes, keys, paths[bytes.size() % paths.size()]);
    checkFindKey(bytes, keys, paths.back());
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes = fuzz::asText(data, size);

  if (bytes.starts_with(kHeader)) {
    checkFile(bytes);
  } else {
    // Without Wine's header line a file has no keys; read it again as if it had one, so the
    // fuzzer need not find the header before it can reach anything else.
    FUZZ_CHECK(wine::parse(bytes).empty());
    FUZZ_CHECK(!wine::findKey(bytes, "").has_value());
    std::string withHeader(kHeader);
    withHeader += '\n';
    withHeader += bytes;
    checkFile(withHeader);
  }

  // The pieces on their own: the input as one value line and as quoted text.
  if (const auto named = wine::parseValueLine(bytes)) {
    checkValue(*named);
  }
  if (const auto text = wine::unescape(bytes, '"')) {
    FUZZ_CHECK(text->second >= 1 && text->second <= bytes.size());
    FUZZ_CHECK(bytes[text->second - 1] == '"');
  }
  return 0;
}
