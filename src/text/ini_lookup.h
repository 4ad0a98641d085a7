// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace text {

// Read-only lookups in INI text, as the simulator's flight plans and pilot profiles are written.
// - Lines are trimmed of bytes 0x00..0x20 at both ends; empty lines and lines starting with ';'
//   are skipped; a backslash means nothing and there are no continuation lines.
// - "[name]" starts a section (name untrimmed); every header starts a new one, even a repeated
//   name. Lines before the first header are never found.
// - Other lines split at their first '=' into a trimmed key and a trimmed value; a line without
//   '=' is never found.
// - Names compare with only ASCII A-Z folded to a-z. Only the first section of a name is searched
//   and the first key of a name in it is taken. An empty name, or one starting with ';', finds
//   nothing.
// Values are returned as the file's bytes; callers convert encodings they know about.
class IniLookup {
 public:
  // A missing path, a link that resolves to nothing (dangling or looping) or a folder gives an
  // empty reader in which every read returns its default.
  // Throws text::Error (text/failure.h) naming the path and the system's reason when the file
  // exists but cannot be read, or saying it is too large when it holds more than kTextFileLimit
  // bytes (text/file_bytes.h): Cannot open "<path>": file too large (more than 32 MiB)
  explicit IniLookup(const std::filesystem::path& file);
  static IniLookup fromBytes(std::string_view bytes);

  IniLookup(const IniLookup&) = default;
  IniLookup(IniLookup&&) noexcept = default;
  IniLookup& operator=(const IniLookup&) = default;
  IniLookup& operator=(IniLookup&&) noexcept = default;
  // Leaves the file's buffer to the next reader opened on this thread (see the constructor).
  ~IniLookup();

  // The value of a found key, even an empty one; the default when the section or key is absent.
  // One pair of matching quotes (" or ') around a value of two or more bytes is removed.
  std::string readText(std::string_view section, std::string_view key,
                       std::string_view defaultText) const;

  // readText for each of `keys`, in one pass over the section: for callers that ask one section
  // for hundreds of keys, which a section of millions of lines would otherwise make a pass each.
  std::vector<std::string> readTexts(std::string_view section, const std::vector<std::string>& keys,
                                     std::string_view defaultText) const;

  // The value read as text and converted: at most one sign, at most one base mark ($, x, X, 0x,
  // 0X hexadecimal; % binary; & octal), then one or more digits of that base. Anything else, a
  // text longer than 255 bytes or a value beyond 64 bits gives the default. The low 32 bits are
  // kept as a signed value, so $FFFFFFFF reads as -1.
  // "Beyond 64 bits" means the digits' magnitude does not fit in 64 unsigned bits; a magnitude
  // that fits is negated in 64-bit two's complement before the low 32 bits are taken. So
  // 18446744073709551615 and $FFFFFFFFFFFFFFFF read as -1, -$8000000000000000 as 0,
  // -$FFFFFFFFFFFFFFFF as 1, and $10000000000000000 gives the default.
  std::int32_t readInteger(std::string_view section, std::string_view key,
                           std::int32_t defaultValue) const;

 private:
  IniLookup() = default;
  // The file's text is held once, any byte-order mark already dealt with; sections are offsets
  // into it (not views), so a copied or moved reader stays valid.
  struct Entry {
    std::size_t nameBegin;
    std::size_t nameSize;
    std::size_t bodyBegin;
    std::size_t bodyEnd;
  };
  void hold(std::string bytes);
  bool findSection(std::string_view name, Entry& section) const;
  bool find(std::string_view section, std::string_view key, std::string_view& value) const;

  std::string text_;
  std::vector<Entry> sections_;
  // Where the headers past those in sections_ begin; the end of the text when there are none.
  std::size_t unindexedFrom_ = 0;
};

}  // namespace text
