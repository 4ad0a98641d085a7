// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#pragma once

#include <array>
#include <iosfwd>
#include <streambuf>
#include <string>
#include <string_view>

namespace cli {

// The program's output as the options write it, in blocks (a listing of thousands of races goes
// out race by race rather than held whole first), keeping the reason of its first failure. Each
// entry gives it the system's way of writing: a C stream on Linux, a handle or a console on
// Windows.
class OutputBuffer : public std::streambuf {
 public:
  OutputBuffer();
  OutputBuffer(const OutputBuffer&) = delete;
  OutputBuffer& operator=(const OutputBuffer&) = delete;
  ~OutputBuffer() override = default;

  // Writes out what is held and gives `status`; or, when anything could not be written (a full
  // disk, a closed handle), writes "thermalog: cannot write the output: <reason>" on err and
  // gives 1: a listing that silently went nowhere would pass for an empty one.
  int finish(int status, std::ostream& err);

 protected:
  // Writes the bytes: "" when all were written, else the system's reason.
  virtual std::string writeBytes(std::string_view bytes) = 0;
  // Pushes out what the system itself still holds: "" or the reason.
  virtual std::string flushBytes();

  int_type overflow(int_type c) override;
  int sync() override;

 private:
  std::array<char, 1 << 16> buffer_{};
  std::string error_;
  bool failed_ = false;
};

}  // namespace cli
