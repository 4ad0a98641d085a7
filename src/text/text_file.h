// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace text {

// Cuts a file's bytes into lines.
// - A byte-order mark at the start picks the encoding and is dropped: EF BB BF UTF-8, FF FE
//   UTF-16 little-endian, FE FF UTF-16 big-endian. UTF-16 is converted to UTF-8; what cannot be
//   decoded (an odd trailing byte, an unpaired surrogate) becomes U+FFFD.
// - Without a mark the bytes are kept as they are: neither checked nor converted.
// - A line ends at CR, at LF or at CR LF (one break). LF CR is two breaks with an empty line
//   between. A break at the very end adds no empty last line; empty input gives no lines.
std::vector<std::string> splitTextLines(std::string_view bytes);

// The lines of a text, one at a time, cut as splitTextLines cuts them but without a copy of each:
// a results file of millions of short lines then costs its own size, not 32 bytes more a line.
class TextLines {
 public:
  // Takes a file's bytes; a byte-order mark is dealt with here, as splitTextLines does.
  explicit TextLines(std::string bytes);

  // The next line, false after the last. The view lives as long as this object.
  bool next(std::string_view& line);

  // How many lines the whole text holds (those already taken included), counted without
  // cutting them.
  std::size_t count() const;

 private:
  std::string text_;
  std::size_t begin_ = 0;  // where the text starts, past a UTF-8 byte-order mark
  std::size_t pos_ = 0;
};

// Reads a whole file and cuts it as splitTextLines does. One string a line: files that may hold
// millions of lines are better read through TextLines.
// Throws text::Error (text/failure.h) naming the path and the system's reason when the file cannot
// be read, or saying it is too large when it holds more than kTextFileLimit bytes
// (text/file_bytes.h):
//   Cannot read "<path>": file too large (more than 32 MiB)
std::vector<std::string> readTextLines(const std::filesystem::path& file);

// The whole file's bytes, untouched, up to kTextFileLimit. Throws as readTextLines does.
std::string readFileBytes(const std::filesystem::path& file);

}  // namespace text
