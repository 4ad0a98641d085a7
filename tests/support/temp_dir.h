#pragma once

#include <filesystem>
#include <string_view>

namespace testing_support {

// A fresh folder under the system's temporary folder, removed with everything in it when the
// object goes. Tests keep every file they make inside one of these.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }

  // Writes bytes to a file below the folder, making the folders on the way. Returns its path.
  std::filesystem::path write(const std::filesystem::path& relative, std::string_view bytes) const;
  // Makes a folder (and its parents) below the folder. Returns its path.
  std::filesystem::path makeDir(const std::filesystem::path& relative) const;

 private:
  std::filesystem::path path_;
};

// Reads a whole file as bytes; empty when it cannot be read.
std::string readAll(const std::filesystem::path& file);

}  // namespace testing_support
