// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include "platform/entry_name.h"

#include <array>

#include "text/ascii.h"

namespace platform {

namespace {

// Windows opens these devices in every folder, whatever follows a dot: "nul.txt" is NUL.
bool isDeviceName(std::string_view name) {
  // With no dot, find gives npos and substr keeps the whole name; with several, the first one
  // cuts, so "nul.tar.gz" is tested as "nul".
  const std::string_view stem = name.substr(0, name.find('.'));
  constexpr std::array<std::string_view, 4> kPlain = {"con", "prn", "aux", "nul"};
  for (const std::string_view device : kPlain) {
    if (text::equalsIgnoringAsciiCase(stem, device))
      return true;
  }
  // The size test comes first, so stem[3] exists; "com10" and "com0" are ordinary names here.
  if (stem.size() == 4 && stem[3] >= '1' && stem[3] <= '9')
    return text::equalsIgnoringAsciiCase(stem.substr(0, 3), "com") ||
           text::equalsIgnoringAsciiCase(stem.substr(0, 3), "lpt");
  return false;
}

}  // namespace

bool isOneEntryName(std::string_view name) {
  if (name.empty() || name == "." || name == "..")
    return false;
  for (const char c : name) {
    // Where char is signed, UTF-8 bytes from 0x80 up are negative and would be refused as control
    // bytes without the cast.
    if (static_cast<unsigned char>(c) < 0x20)
      return false;
  }
  if (name.find_first_of("\\/:*?\"<>|") != std::string_view::npos)
    return false;
  // back() needs a non-empty text, which the first check ensures.
  if (name.back() == ' ' || name.back() == '.')
    return false;
  return !isDeviceName(name);
}

}  // namespace platform
