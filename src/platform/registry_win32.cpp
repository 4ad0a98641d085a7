// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <cstring>
#include <utility>
#include <vector>

#include "platform/registry.h"
#include "platform/win32_text.h"
#include "text/failure.h"

namespace platform {

// Reads text values from the live Windows registry. A successful open hands its handle to an Impl,
// whose destructor closes it, so a null impl_ means that no key is open. Reads go through that
// handle, converting names from UTF-8 to UTF-16 and the result back. The snapshot adds nothing
// here, and open ignores it.
struct RegistryKey::Impl {
  HKEY key = nullptr;
  ~Impl() {
    if (key != nullptr) {
      RegCloseKey(key);
    }
  }
};

// Empty, but it must be a complete type before the destructor below can destroy the unique_ptr
// member.
struct RegistrySnapshot::Impl {};

RegistrySnapshot::RegistrySnapshot(Host host) : host_(std::move(host)) {}
RegistrySnapshot::~RegistrySnapshot() = default;

RegistryKey::RegistryKey() = default;
RegistryKey::~RegistryKey() = default;
RegistryKey::RegistryKey(RegistryKey&&) noexcept = default;
RegistryKey& RegistryKey::operator=(RegistryKey&&) noexcept = default;

bool RegistryKey::open(const RegistrySnapshot&, RegistryRoot root, std::string_view path) {
  // Closing first means a failed open leaves no key held, not the previous one.
  close();
  // RegOpenKeyExW reports by its result: nothing to catch but a shortage of memory.
  while (!path.empty() && path.front() == '\\') {
    path.remove_prefix(1);
  }
  const std::wstring widePath = win32::utf8ToWide(path);
  HKEY key = nullptr;
  const LONG result =
      RegOpenKeyExW(root == RegistryRoot::CurrentUser ? HKEY_CURRENT_USER : HKEY_LOCAL_MACHINE,
                    widePath.c_str(), 0, KEY_READ | KEY_WOW64_64KEY, &key);
  if (result != ERROR_SUCCESS) {
    return false;
  }
  impl_ = std::make_unique<Impl>();
  impl_->key = key;
  return true;
}

std::string RegistryKey::readText(std::string_view valueName) const {
  if (!impl_) {
    return {};
  }
  const std::wstring name = win32::utf8ToWide(valueName);
  DWORD type = 0;
  DWORD size = 0;
  LONG result = RegQueryValueExW(impl_->key, name.c_str(), nullptr, &type, nullptr, &size);
  std::vector<BYTE> data;
  // The value may grow between the two calls; ask again with the size it reports.
  while (result == ERROR_SUCCESS || result == ERROR_MORE_DATA) {
    data.resize(size);
    result = RegQueryValueExW(impl_->key, name.c_str(), nullptr, &type,
                              data.empty() ? nullptr : data.data(), &size);
    if (result == ERROR_SUCCESS) {
      // Cut to the bytes actually written, as the value may have shrunk since its size was asked.
      data.resize(size);
      break;
    }
  }
  // Tested before the kind, so an empty binary value gives "" rather than throwing.
  if (result != ERROR_SUCCESS || data.empty()) {
    return {};
  }
  if (type != REG_SZ && type != REG_EXPAND_SZ) {
    throw text::Error(text::registryValueNotText(valueName));
  }
  // The division drops an odd last byte: 7 bytes give 3 units.
  std::wstring text(data.size() / sizeof(wchar_t), L'\0');
  std::memcpy(text.data(), data.data(), text.size() * sizeof(wchar_t));
  if (!text.empty() && text.back() == L'\0') {
    text.pop_back();
  }
  return win32::wideToUtf8(text);
}

std::optional<std::string> RegistryKey::readText(std::string_view valueName,
                                                 std::size_t maxBytes) const {
  std::string text = readText(valueName);
  // Counts UTF-8 bytes after the NUL is dropped: "é" is one UTF-16 unit but two bytes, so a
  // maxBytes of 1 refuses it.
  if (text.size() > maxBytes) {
    return std::nullopt;
  }
  return text;
}

void RegistryKey::close() {
  impl_.reset();
}

bool RegistryKey::isOpen() const {
  return impl_ != nullptr;
}

}  // namespace platform
#endif
