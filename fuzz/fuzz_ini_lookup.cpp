// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
// Flight plans and pilot profiles come from other programs and from downloads: any bytes must be
// read without harm, and the lookups must agree with themselves.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "fuzz_check.h"
#include "text/ini_lookup.h"

namespace {

constexpr std::string_view kMissA = "\x01missing A";
constexpr std::string_view kMissB = "\x01missing B";

bool isBlank(char c) {
  return static_cast<unsigned char>(c) <= 0x20;
}

std::string_view trim(std::string_view s) {
  while (!s.empty() && isBlank(s.front())) {
    s.remove_prefix(1);
  }
  while (!s.empty() && isBlank(s.back())) {
    s.remove_suffix(1);
  }
  return s;
}

bool hasBom(std::string_view bytes) {
  return bytes.starts_with("\xEF\xBB\xBF") || bytes.starts_with("\xFF\xFE") ||
         bytes.starts_with("\xFE\xFF");
}

// Section and key names as the input spells them, so that lookups reach real entries rather
// than always missing.
std::vector<std::pair<std::string_view, std::string_view>> namesFrom(std::string_view bytes) {
  std::vector<std::pair<std::string_view, std::string_view>> pairs;
  std::string_view section;
  std::size_t pos = 0;
  while (pos < bytes.size()) {
    std::size_t end = bytes.find_first_of("\r\n", pos);
    if (end == std::string_view::npos) {
      end = bytes.size();
    }
    const std::string_view line = bytes.substr(pos, end - pos);
    pos = end + 1;
    const std::size_t open = line.find('[');
    const std::size_t close = line.rfind(']');
    if (open != std::string_view::npos && close != std::string_view::npos && close > open) {
      section = line.substr(open + 1, close - open - 1);
      continue;
    }
    const std::size_t equals = line.find('=');
    if (equals != std::string_view::npos) {
      pairs.emplace_back(section, trim(line.substr(0, equals)));
    }
  }
  return pairs;
}

bool isShortDecimal(std::string_view s) {
  if (s.empty() || s.size() > 9) {
    return false;
  }
  for (char c : s) {
    if (c < '0' || c > '9') {
      return false;
    }
  }
  return true;
}

void checkLookup(const text::IniLookup& ini, std::string_view bytes, std::string_view section,
                 std::string_view key) {
  const std::string a = ini.readText(section, key, kMissA);
  const std::string b = ini.readText(section, key, kMissB);
  const bool found = !(a == kMissA && b == kMissB);
  if (found) {
    FUZZ_CHECK(a == b);
    FUZZ_CHECK(a.find_first_of("\r\n") == std::string::npos);
    if (!hasBom(bytes)) {
      FUZZ_CHECK(bytes.find(a) != std::string_view::npos);
    }
  }
  if (section.empty() || section.front() == ';' || key.empty() || key.front() == ';') {
    FUZZ_CHECK(!found);
  }
  // Names fold ASCII letters only, on both sides.
  FUZZ_CHECK(ini.readText(fuzz::foldAsciiUpper(section), fuzz::foldAsciiUpper(key), kMissA) == a);

  const std::int32_t i = ini.readInteger(section, key, 7);
  const std::int32_t j = ini.readInteger(section, key, -7);
  if (!found) {
    FUZZ_CHECK(i == 7 && j == -7);
  } else if (!(i == 7 && j == -7)) {
    FUZZ_CHECK(i == j);
  }
  if (found && isShortDecimal(a)) {
    FUZZ_CHECK(i == std::stoi(a));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes = fuzz::asText(data, size);
  const text::IniLookup ini = text::IniLookup::fromBytes(bytes);

  const auto pairs = namesFrom(bytes);
  // A handful spread over the file keeps each run short on flight-plan-sized inputs.
  constexpr std::size_t kLookups = 3;
  const std::size_t step = pairs.size() / kLookups + 1;
  for (std::size_t n = 0; n < pairs.size(); n += step) {
    checkLookup(ini, bytes, pairs[n].first, pairs[n].second);
  }
  checkLookup(ini, bytes, "", "");

  // Sections are held as offsets, so a copy must read the same as the original.
  if (!pairs.empty()) {
    const text::IniLookup copy = ini;
    FUZZ_CHECK(copy.readText(pairs[0].first, pairs[0].second, kMissA) ==
               ini.readText(pairs[0].first, pairs[0].second, kMissA));
  }
  return 0;
}
