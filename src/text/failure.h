// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#pragma once

// The program's one shape of failure. A Failure says what the program was doing, on which file or
// name, and what the system answered. A routine that goes on after a failure keeps it as a value
// (std::optional<Failure>); one that cannot throws it as text::Error, which the window's guard
// and the command line report by its text. Every layer above this one uses the same two types.

#include <cstddef>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

namespace text {

// What was being done when it failed.
enum class Operation {
  OpenFile,          // a file to look values up in (IniLookup)
  ReadFile,          // a file read whole (its lines, its bytes)
  ReadRegistryText,  // a registry value that should hold text holds another kind
};

struct Failure {
  Operation operation = Operation::ReadFile;
  // The file on this host, for a file; empty when what failed was read by its Windows name.
  std::filesystem::path hostPath;
  // The name it was read by, for what is not a host file: a registry value's name.
  std::string name;
  // The system's answer when it gave one: its code, and its words (for a file over the size a
  // reader takes, the reader's words about that size).
  std::error_code code;
  std::string reason;

  // The one sentence the error report and the command line show for it.
  std::string text() const;
};

// A file that could not be opened or read, with the system's error number (errno). EFBIG stands
// for a file over `limit` bytes, which the reason names in MiB.
Failure fileFailure(Operation operation, const std::filesystem::path& file, int error,
                    std::size_t limit);

// A registry value named `valueName` that holds data of a kind other than text.
Failure registryValueNotText(std::string_view valueName);

// The failure thrown where it goes to the general error report; what() is failure().text().
class Error : public std::runtime_error {
 public:
  explicit Error(Failure failure);
  const Failure& failure() const noexcept { return failure_; }

 private:
  Failure failure_;
};

}  // namespace text
