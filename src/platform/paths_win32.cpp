// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include "platform/paths.h"
#include "platform/win32_text.h"

namespace platform {

// Turns the program's UTF-8 path text into wide Windows paths and tells folders from files; Host
// goes unused, as the running system resolves drives itself. Both tests share attributesOf, where
// any failure becomes INVALID_FILE_ATTRIBUTES, so both then answer false.
Host Host::fromEnvironment() {
  return Host();
}

std::filesystem::path toHostPath(const Host&, std::string_view text) {
  // The path is kept wide, as Windows names files: no conversion that could fail.
  return std::filesystem::path(win32::utf8ToWide(text));
}

// Any ".." stays in the joined path for Windows to resolve when it is opened.
std::filesystem::path hostPathBelow(const std::filesystem::path& folder, std::string_view text) {
  return folder / win32::utf8ToWide(text);
}

std::filesystem::path hostName(std::string_view name) {
  return std::filesystem::path(win32::utf8ToWide(name));
}

std::string nameText(const std::filesystem::path& name) {
  return win32::wideToUtf8(name.wstring());
}

namespace {

DWORD attributesOf(std::string_view text) {
  if (text.empty()) {
    return INVALID_FILE_ATTRIBUTES;
  }
  const std::wstring wide = win32::utf8ToWide(text);
  const DWORD attributes = GetFileAttributesW(wide.c_str());
  // INVALID_FILE_ATTRIBUTES has every bit set, the reparse bit too: without the first test a
  // missing path would go on to be opened as a link.
  if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0) {
    return attributes;
  }
  // A link: the answer is about what it points at.
  HANDLE handle =
      CreateFileW(wide.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                  OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  // A link whose target is gone fails to open, so it counts as neither folder nor file.
  if (handle == INVALID_HANDLE_VALUE) {
    return INVALID_FILE_ATTRIBUTES;
  }
  BY_HANDLE_FILE_INFORMATION info{};
  const BOOL ok = GetFileInformationByHandle(handle, &info);
  // Closed before ok is looked at, so a failed query leaks no handle.
  CloseHandle(handle);
  return ok ? info.dwFileAttributes : INVALID_FILE_ATTRIBUTES;
}

}  // namespace

bool isFolder(const Host&, std::string_view text) {
  const DWORD attributes = attributesOf(text);
  // 0xFFFFFFFF & FILE_ATTRIBUTE_DIRECTORY is nonzero, so without the first test a missing path
  // would pass as a folder.
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

bool isFile(const Host&, std::string_view text) {
  const DWORD attributes = attributesOf(text);
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

}  // namespace platform
#endif
