// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include "shell/texts.h"

#include <vector>

#include "shell/texts_english.h"

namespace shell {

namespace {

// Looks texts up in the English table and fills their placeholders. A key's number is its row's
// index, so text and keyName reach their row directly through entry, where at() throws for a
// number past the table; keyNamed has to search the names from the first row on. The format that
// takes a key fetches its pattern with text and leaves the replacing to the format that takes a
// pattern.
const TextEntry& entry(Text key) {
  return kEnglish.at(static_cast<std::size_t>(key));
}

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace

std::string_view text(Text key) {
  return entry(key).text;
}

std::string_view keyName(Text key) {
  return entry(key).name;
}

std::optional<Text> keyNamed(std::string_view name) {
  for (const TextEntry& e : kEnglish) {
    if (e.name == name)
      return e.key;
  }
  return std::nullopt;
}

std::string format(std::string_view pattern, std::initializer_list<std::string_view> values) {
  const std::vector<std::string_view> given(values);
  std::string out;
  out.reserve(pattern.size());
  std::size_t i = 0;
  while (i < pattern.size()) {
    std::size_t end = i + 1;
    if (pattern[i] == '{') {
      while (end < pattern.size() && isDigit(pattern[end]))
        ++end;
    }
    // "{" digits "}": a placeholder; anything else is copied as it stands.
    if (pattern[i] != '{' || end == i + 1 || end >= pattern.size() || pattern[end] != '}' ||
        end - i > 4) {
      // One character is taken, not the whole run, so in "{{1}" the second brace can still open a
      // placeholder.
      out += pattern[i];
      ++i;
      continue;
    }
    // At most three digits get here, so position cannot pass 999; "{12}" gives 1, then 12.
    std::size_t position = 0;
    for (std::size_t d = i + 1; d < end; ++d)
      position = position * 10 + static_cast<std::size_t>(pattern[d] - '0');
    // "{0}" fails this test too, which keeps position - 1 from wrapping.
    if (position >= 1 && position <= given.size())
      out += given[position - 1];
    else
      out += pattern.substr(i, end + 1 - i);
    i = end + 1;
  }
  return out;
}

std::string format(Text key, std::initializer_list<std::string_view> values) {
  return format(text(key), values);
}

}  // namespace shell
