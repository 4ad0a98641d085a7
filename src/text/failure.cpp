// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include "text/failure.h"

#include <cerrno>
#include <string>
#include <utility>

namespace text {

namespace {

// Turns failures into values and into the one sentence shown for them: the makers fill the fields
// their operation needs, text() words them, and Error carries both.
std::string quoted(const std::filesystem::path& file) {
  const std::u8string name = file.u8string();
  // u8string() yields char8_t, which std::string does not take; the cast keeps the UTF-8 bytes as
  // they are.
  return '"' + std::string(reinterpret_cast<const char*>(name.data()), name.size()) + '"';
}

}  // namespace

std::string Failure::text() const {
  switch (operation) {
    case Operation::OpenFile:
      return "Cannot open " + quoted(hostPath) + ": " + reason;
    case Operation::ReadFile:
      return "Cannot read " + quoted(hostPath) + ": " + reason;
    case Operation::ReadRegistryText:
      return "Registry value \"" + name + "\" is not text";
  }
  return reason;
}

Failure fileFailure(Operation operation, const std::filesystem::path& file, int error,
                    std::size_t limit) {
  Failure failure;
  failure.operation = operation;
  failure.hostPath = file;
  failure.code = std::error_code(error, std::generic_category());
  // The shift drops any part of a MiB: a limit of 33554432 bytes reads as 32 MiB.
  failure.reason = error == EFBIG
                       ? "file too large (more than " + std::to_string(limit >> 20) + " MiB)"
                       : failure.code.message();
  return failure;
}

Failure registryValueNotText(std::string_view valueName) {
  Failure failure;
  failure.operation = Operation::ReadRegistryText;
  failure.name = std::string(valueName);
  return failure;
}

// The base class is initialised first, so text() reads the failure before it is moved from.
Error::Error(Failure failure) : std::runtime_error(failure.text()), failure_(std::move(failure)) {}

}  // namespace text
