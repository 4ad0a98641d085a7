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

void checkFile(std::string_view bytes) {
  const std::vector<wine::Key> keys = wine::parse(bytes);
  for (const wine::Key& key : keys) {
    for (const wine::NamedValue& named : key.values) {
      checkValue(named);
    }
  }

  // findKey walks the whole file per call: a few keys are enough.
  const std::size_t step = keys.size() / 4 + 1;
  for (std::size_t k = 0; k < keys.size(); k += step) {
    const std::string wanted = folded(keys[k].path);
    std::size_t expectedValues = 0;
    for (const wine::Key& other : keys) {
      if (folded(other.path) == wanted) {
        expectedValues += other.values.size();
      }
    }
    const auto found = wine::findKey(bytes, fuzz::foldAsciiUpper(keys[k].path));
    FUZZ_CHECK(found.has_value());
    FUZZ_CHECK(found->size() == expectedValues);
  }
  wine::findKey(bytes, "Software\\Condor3");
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
