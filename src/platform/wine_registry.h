// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Reader of the registry files Wine keeps in a prefix (user.reg, system.reg). Bytes in, values
// out; never throws on bad input: broken lines are skipped, a file without Wine's header line has
// no keys.
namespace platform::wine {

// Registry value kinds as Windows numbers them.
inline constexpr std::uint32_t kTypeNone = 0;
inline constexpr std::uint32_t kTypeText = 1;        // REG_SZ
inline constexpr std::uint32_t kTypeExpandText = 2;  // REG_EXPAND_SZ
inline constexpr std::uint32_t kTypeBinary = 3;
inline constexpr std::uint32_t kTypeDword = 4;

struct RegistryValue {
  std::uint32_t type = kTypeNone;
  // From "...", str:, str(N): the decoded text as UTF-8 (may hold NULs). From dword:, hex:,
  // hex(N): the raw data bytes (a dword as 4 little-endian bytes; text kinds as UTF-16LE).
  std::string data;
  bool rawBytes = false;  // true when data holds raw bytes rather than decoded text
};

struct NamedValue {
  std::string name;  // "" for the default value "@"
  RegistryValue value;
};

// The values of one key, path compared without regard to ASCII case (leading and trailing "\"
// ignored). A key exists when it or any key below it has a block; nullopt when it does not.
std::optional<std::vector<NamedValue>> findKey(std::string_view fileBytes,
                                               std::string_view keyPath);

struct KeyWithStamp {
  std::vector<NamedValue> values;
  // The Unix time Wine writes after the key's header ("[Software\\Condor3] 1797345925"): when
  // the key last changed. A key with no block of its own takes the newest time of the keys below
  // it; nullopt when no header holds a time.
  std::optional<std::int64_t> stamp;
};

// findKey, with the key's change time.
std::optional<KeyWithStamp> findKeyWithStamp(std::string_view fileBytes, std::string_view keyPath);

// One value line ("name"=..., @=...), continuation lines already joined. nullopt when broken.
std::optional<NamedValue> parseValueLine(std::string_view line);

// Decodes a quoted text with Wine's escapes, starting after the opening quote (or "[") and
// ending at the unescaped terminator. Returns the text and the count of bytes consumed including
// the terminator; nullopt when the terminator is missing.
std::optional<std::pair<std::string, std::size_t>> unescape(std::string_view text, char terminator);

// The value as text: text kinds decoded (raw UTF-16LE too) with one trailing NUL dropped; a value
// without data gives "". Any other kind holding data throws text::Error naming the value.
std::string valueText(const RegistryValue& value, std::string_view valueName);

// The value of that name (ASCII case ignored) as Wine loads a key: a value written twice counts
// with its last line. Null when the key has none.
const NamedValue* lastValue(const std::vector<NamedValue>& values, std::string_view name);

}  // namespace platform::wine
