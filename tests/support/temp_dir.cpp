// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include "support/temp_dir.h"

#include <cstdlib>
#include <fstream>
#include <random>
#include <stdexcept>
#include <string>
#include <system_error>

namespace testing_support {

// Gives tests a private folder and lets them change the process's environment and current folder
// for a limited time. Each constructor makes its change and the matching destructor takes it back,
// so a test that ends early still cleans up. Environment and current folder belong to the whole
// process, so overlapping objects must end in reverse order of their making, as local variables
// do.
TempDir::TempDir() {
  std::random_device random;
  const auto base = std::filesystem::temp_directory_path();
  for (int attempt = 0; attempt < 100; ++attempt) {
    auto candidate = base / ("thermalog-test-" + std::to_string(random()));
    std::error_code error;
    // Returns false when the name is already taken, so a folder made by another process is never
    // adopted. Any failure leads to a new random name, up to 100 times.
    if (std::filesystem::create_directory(candidate, error)) {
      // Resolves symbolic links on the way, so the path matches what the system reports for the
      // same folder.
      path_ = std::filesystem::canonical(candidate);
      return;
    }
  }
  throw std::runtime_error("cannot make a temporary folder");
}

// Uses the error_code overloads because a destructor must not throw.
TempDir::~TempDir() {
  std::error_code error;
  // Tests may leave read-only files and folders behind; give write access back before removal.
  for (auto it = std::filesystem::recursive_directory_iterator(path_, error);
       !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
    // permissions() follows links, so without this test a link could change a file outside the
    // folder.
    if (!it->is_symlink(error)) {
      // A folder gets its access back before the next increment descends into it.
      std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                   std::filesystem::perm_options::add, error);
    }
  }
  std::filesystem::remove_all(path_, error);
}

std::filesystem::path TempDir::write(const std::filesystem::path& relative,
                                     std::string_view bytes) const {
  // The path has to be relative: joining an absolute one would replace path_.
  const auto file = path_ / relative;
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) {
    throw std::runtime_error("cannot write " + file.string());
  }
  return file;
}

std::filesystem::path TempDir::makeDir(const std::filesystem::path& relative) const {
  const auto dir = path_ / relative;
  std::filesystem::create_directories(dir);
  return dir;
}

std::string readAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void setVariable(const char* name, const std::optional<std::string>& value) {
#ifdef _WIN32
  // On Windows an empty value removes the variable, so an empty string and none have the same
  // effect here.
  _putenv_s(name, value ? value->c_str() : "");
#else
  if (value) {
    setenv(name, value->c_str(), 1);
  } else {
    unsetenv(name);
  }
#endif
}

ScopedVariable::ScopedVariable(const char* name, const std::optional<std::string>& value)
    : name_(name) {
  // Copied before the change, as the pointer from getenv may not survive it. When the variable was
  // unset, old_ stays empty and the destructor removes it again.
  if (const char* old = std::getenv(name))
    old_ = old;
  setVariable(name, value);
}

ScopedVariable::~ScopedVariable() {
  setVariable(name_, old_);
}

ScopedCurrentPath::ScopedCurrentPath(const std::filesystem::path& path)
    : old_(std::filesystem::current_path()) {
  // If this throws, the folder is unchanged and the destructor does not run.
  std::filesystem::current_path(path);
}

ScopedCurrentPath::~ScopedCurrentPath() {
  std::error_code error;
  std::filesystem::current_path(old_, error);
}

}  // namespace testing_support
