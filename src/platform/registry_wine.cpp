// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include <utility>

#include "platform/registry.h"
#include "platform/wine_files.h"
#include "platform/wine_registry.h"
#include "text/ascii.h"
#include "text/file_bytes.h"

namespace platform {

namespace wine {

std::filesystem::path userRegistryFile(const Host& host) {
  return host.winePrefix().empty() ? std::filesystem::path() : host.winePrefix() / "user.reg";
}
std::filesystem::path machineRegistryFile(const Host& host) {
  return host.winePrefix().empty() ? std::filesystem::path() : host.winePrefix() / "system.reg";
}

}  // namespace wine

namespace {

constexpr std::string_view kClasses = "software\\classes\\";

std::string_view withoutLeadingSeparators(std::string_view path) {
  while (!path.empty() && path.front() == '\\') {
    path.remove_prefix(1);
  }
  return path;
}

}  // namespace

struct RegistryKey::Impl {
  std::vector<wine::NamedValue> values;
};

struct RegistrySnapshot::Impl {
  // Outer optional: read yet; inner: could be read.
  std::optional<std::optional<std::string>> user;
  std::optional<std::optional<std::string>> machine;

  const std::optional<std::string>& bytes(const Host& host, RegistryRoot root) {
    auto& file = root == RegistryRoot::CurrentUser ? user : machine;
    if (!file) {
      // A file over the cap is one Wine itself could not load: no key opens, as for a missing one.
      std::string read;
      int error = 0;
      const auto path = root == RegistryRoot::CurrentUser ? wine::userRegistryFile(host)
                                                          : wine::machineRegistryFile(host);
      if (text::tryReadFile(path, text::kRegistryFileLimit, read, error)) {
        file.emplace(std::move(read));
      } else {
        file.emplace(std::nullopt);
      }
    }
    return *file;
  }
};

RegistrySnapshot::RegistrySnapshot(Host host)
    : host_(std::move(host)), impl_(std::make_unique<Impl>()) {}
RegistrySnapshot::~RegistrySnapshot() = default;

RegistryKey::RegistryKey() = default;
RegistryKey::~RegistryKey() = default;
RegistryKey::RegistryKey(RegistryKey&&) noexcept = default;
RegistryKey& RegistryKey::operator=(RegistryKey&&) noexcept = default;

bool RegistryKey::open(const RegistrySnapshot& registry, RegistryRoot root, std::string_view path) {
  close();
  // The file is read with an error code and the reader never throws on what it holds: nothing
  // to catch but a shortage of memory, which is not this function's to hide.
  const auto& bytes = registry.impl_->bytes(registry.host_, root);
  if (!bytes) {
    return false;
  }
  path = withoutLeadingSeparators(path);
  auto values = wine::findKey(*bytes, path);
  // A 32-bit installer's class keys land below Classes\Wow6432Node in Wine, while Windows
  // shows the 64-bit program one shared Classes view.
  if (!values && root == RegistryRoot::LocalMachine && path.size() > kClasses.size() &&
      text::equalsIgnoringAsciiCase(path.substr(0, kClasses.size()), kClasses)) {
    const std::string redirected = std::string(path.substr(0, kClasses.size())) + "Wow6432Node\\" +
                                   std::string(path.substr(kClasses.size()));
    values = wine::findKey(*bytes, redirected);
  }
  if (!values) {
    return false;
  }
  impl_ = std::make_unique<Impl>();
  impl_->values = std::move(*values);
  return true;
}

std::string RegistryKey::readText(std::string_view valueName) const {
  if (!impl_) {
    return {};
  }
  const wine::NamedValue* value = wine::lastValue(impl_->values, valueName);
  return value != nullptr ? wine::valueText(value->value, valueName) : std::string();
}

std::optional<std::string> RegistryKey::readText(std::string_view valueName,
                                                 std::size_t maxBytes) const {
  if (!impl_) {
    return std::string();
  }
  const wine::NamedValue* named = wine::lastValue(impl_->values, valueName);
  if (named == nullptr) {
    return std::string();
  }
  const wine::RegistryValue& value = named->value;
  const bool isText = value.type == wine::kTypeText || value.type == wine::kTypeExpandText;
  // Decoded text is its data; raw UTF-16 gives at least a byte for each two, less one dropped
  // NUL. A value of another kind goes on to throw as readText does.
  const std::size_t least = value.rawBytes ? value.data.size() / 2 : value.data.size();
  if (isText && least > maxBytes + (value.rawBytes ? 1 : 0)) {
    return std::nullopt;
  }
  std::string text = wine::valueText(value, valueName);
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
