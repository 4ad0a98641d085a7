// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <cstddef>
#include <string>

#include "platform/file_copy.h"
#include "text/file_bytes.h"

namespace platform {
namespace {

constexpr DWORD kBlockSize = 4096;
constexpr int kOpenAttempts = 3;

class Handle {
 public:
  explicit Handle(HANDLE handle) : handle_(handle) {}
  ~Handle() { reset(); }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  Handle& operator=(Handle&& other) noexcept {
    if (this != &other) {
      reset();
      handle_ = other.handle_;
      other.handle_ = INVALID_HANDLE_VALUE;
    }
    return *this;
  }
  HANDLE get() const { return handle_; }
  bool valid() const { return handle_ != INVALID_HANDLE_VALUE; }
  bool reset() {
    const bool ok = !valid() || CloseHandle(handle_) != 0;
    handle_ = INVALID_HANDLE_VALUE;
    return ok;
  }

 private:
  HANDLE handle_;
};

bool copyWide(const std::wstring& source, const std::wstring& destination) {
  HANDLE opened = INVALID_HANDLE_VALUE;
  for (int attempt = 1; attempt <= kOpenAttempts; ++attempt) {
    opened = CreateFileW(source.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                         FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (opened != INVALID_HANDLE_VALUE) {
      break;
    }
    Sleep(10);
  }
  Handle in(opened);
  if (!in.valid()) {
    return false;
  }

  const DWORD existing = GetFileAttributesW(destination.c_str());
  if (existing != INVALID_FILE_ATTRIBUTES &&
      (existing & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY)) != 0) {
    return false;
  }
  // The temporary file lives beside the destination, so the final move stays in one volume.
  const auto slash = destination.find_last_of(L"\\/");
  const std::wstring folder = slash == std::wstring::npos ? L"." : destination.substr(0, slash);
  const std::wstring name =
      slash == std::wstring::npos ? destination : destination.substr(slash + 1);
  if (name.empty()) {
    return false;
  }
  const DWORD folderAttributes = GetFileAttributesW(folder.empty() ? L"\\" : folder.c_str());
  if (folderAttributes == INVALID_FILE_ATTRIBUTES ||
      (folderAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
    return false;
  }
  // A short fixed name: the destination's own may already use the whole 255 characters.
  std::wstring temporary;
  Handle out(INVALID_HANDLE_VALUE);
  for (int attempt = 0; attempt < 100 && !out.valid(); ++attempt) {
    temporary = (slash == std::wstring::npos ? std::wstring() : destination.substr(0, slash + 1)) +
                L".thermalog-" + std::to_wstring((GetTickCount() + attempt) % 1000000);
    out = Handle(CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                             FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!out.valid() && GetLastError() != ERROR_FILE_EXISTS) {
      return false;
    }
  }
  if (!out.valid()) {
    return false;
  }

  bool written = true;
  char buffer[kBlockSize];
  std::size_t total = 0;
  while (written) {
    DWORD got = 0;
    if (!ReadFile(in.get(), buffer, kBlockSize, &got, nullptr)) {
      written = false;
      break;
    }
    if (got == 0) {
      break;
    }
    // No flight plan is larger than the readers take; a source that grows past it is no plan.
    total += got;
    if (total > text::kTextFileLimit) {
      written = false;
      break;
    }
    DWORD put = 0;
    written = WriteFile(out.get(), buffer, got, &put, nullptr) != 0 && put == got;
  }
  written = written && FlushFileBuffers(out.get()) != 0;
  written = out.reset() && written;
  in.reset();  // a copy onto itself can then replace the file with its own content
  // Written in place, the destination would be opened for writing with no sharing; a file that
  // someone else holds open must fail the copy the same way, whatever the volume's rename rules.
  if (written && existing != INVALID_FILE_ATTRIBUTES) {
    written = Handle(CreateFileW(destination.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                 FILE_ATTRIBUTE_NORMAL, nullptr))
                  .valid();
  }
  if (!written || !MoveFileExW(temporary.c_str(), destination.c_str(),
                               MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    DeleteFileW(temporary.c_str());
    return false;
  }
  return true;
}

}  // namespace

bool copyHostFile(const std::filesystem::path& source, const std::filesystem::path& destination) {
  // The Win32 calls report by their results, and a path is already wide here: nothing to catch.
  if (source.empty() || destination.empty()) {
    return false;
  }
  return copyWide(source.wstring(), destination.wstring());
}

}  // namespace platform
#endif
