// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
// The Wine registry reader on damaged and hand-edited files, through the lookups the registry
// backend makes: never a crash, only the documented std::runtime_error from valueText, and one
// answer for a key whatever the letter case it is asked in.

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

// Paths of the lines that look like block headers, decoded. Some of them are data (a hex value's
// continuation line), and some keys are found through a key below them.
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

// One key as the backend looks it up: findKey and findKeyWithStamp see the same values, in any
// letter case of the path, and a key found has its parent found too.
void checkKey(std::string_view bytes, std::string_view path) {
  const auto found = wine::findKey(bytes, path);
  const auto stamped = wine::findKeyWithStamp(bytes, path);
  FUZZ_CHECK(found.has_value() == stamped.has_value());
  const auto upper = wine::findKey(bytes, fuzz::foldAsciiUpper(path));
  FUZZ_CHECK(upper.has_value() == found.has_value());
  if (!found) {
    return;
  }
  FUZZ_CHECK(stamped->values.size() == found->size());
  FUZZ_CHECK(upper->size() == found->size());
  for (const wine::NamedValue& named : *found) {
    checkValue(named);
    const wine::NamedValue* last = wine::lastValue(*found, named.name);
    FUZZ_CHECK(last != nullptr);
  }
  while (!path.empty() && path.back() == '\\') {
    path.remove_suffix(1);
  }
  if (const auto parent = path.find_last_of('\\'); parent != std::string_view::npos) {
    FUZZ_CHECK(wine::findKey(bytes, path.substr(0, parent)).has_value());
  }
}

void checkFile(std::string_view bytes) {
  // findKey walks the whole file per call: two paths a run, spread over the file, are enough.
  const std::vector<std::string> paths = headerLikePaths(bytes);
  if (!paths.empty()) {
    checkKey(bytes, paths[bytes.size() % paths.size()]);
    checkKey(bytes, paths.back());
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
