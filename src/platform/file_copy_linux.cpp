// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <random>
#include <string>
#include <system_error>
#include <thread>

#include "platform/file_copy.h"
#include "text/file_bytes.h"

namespace platform {
namespace fs = std::filesystem;

namespace {

constexpr std::size_t kBlockSize = 4096;
constexpr int kOpenAttempts = 3;

class FileHandle {
 public:
  explicit FileHandle(int fd = -1) : fd_(fd) {}
  ~FileHandle() { reset(); }
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;
  FileHandle(FileHandle&& other) noexcept : fd_(other.release()) {}
  int get() const { return fd_; }
  explicit operator bool() const { return fd_ >= 0; }
  int release() {
    const int fd = fd_;
    fd_ = -1;
    return fd;
  }
  void reset() {
    if (fd_ >= 0) {
      ::close(fd_);
      fd_ = -1;
    }
  }

 private:
  int fd_;
};

FileHandle openSource(const std::string& path) {
  for (int attempt = 1; attempt <= kOpenAttempts; ++attempt) {
    FileHandle source(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (source) {
      return source;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return FileHandle();
}

bool writeAll(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t written = ::write(fd, data, size);
    if (written < 0 && errno == EINTR) {
      continue;
    }
    if (written <= 0 || static_cast<std::size_t>(written) != size) {
      return false;  // a short block fails the copy
    }
    size = 0;
  }
  return true;
}

// At most text::kTextFileLimit bytes: no flight plan is larger than the readers take, and a
// source that grows past it (a link to an endless file, a file still being appended to) is no
// plan, and would otherwise fill the disk while the window waits.
bool copyData(int from, int to) {
  char buffer[kBlockSize];
  std::size_t total = 0;
  while (true) {
    const ssize_t got = ::read(from, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) {
      continue;
    }
    if (got < 0) {
      return false;
    }
    if (got == 0) {
      return true;
    }
    total += static_cast<std::size_t>(got);
    if (total > text::kTextFileLimit) {
      return false;
    }
    if (!writeAll(to, buffer, static_cast<std::size_t>(got))) {
      return false;
    }
  }
}

// A new file beside target, created with the default permissions (umask applied). The name is
// short and fixed whatever the target's own name, which may already use the whole 255 bytes a
// name can have.
FileHandle createTemporary(const fs::path& target, fs::path& made) {
  std::random_device random;
  for (int attempt = 0; attempt < 100; ++attempt) {
    // Appended piece by piece: GCC 12 at -O3 warns falsely (-Wrestrict) on "+" with a literal.
    std::string name = ".thermalog-";
    name += std::to_string(random() % 1000000);
    made = target.parent_path() / name;
    FileHandle handle(::open(made.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (handle || errno != EEXIST) {
      return handle;
    }
  }
  return FileHandle();
}

// Where the copy goes: the destination, or for a link the place its chain of links ends at
// (which may not exist yet). Empty for a loop or a link that cannot be read.
fs::path followLinks(fs::path place) {
  constexpr int kMaxLinks = 40;  // as the kernel allows when it resolves a path
  for (int hops = 0; hops <= kMaxLinks; ++hops) {
    struct stat info {};
    if (::lstat(place.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) {
      return place;
    }
    std::error_code error;
    const fs::path target = fs::read_symlink(place, error);
    if (error || target.empty()) {
      return {};
    }
    place = target.is_absolute() ? target : place.parent_path() / target;
  }
  return {};
}

bool copyResolved(const std::string& sourcePath, fs::path destination) {
  FileHandle source = openSource(sourcePath);
  if (!source) {
    return false;
  }
  struct stat sourceInfo {};
  // Only a regular file is a flight plan: a device such as /dev/zero would fill the disk, a FIFO
  // could block the window for good.
  if (::fstat(source.get(), &sourceInfo) != 0 || !S_ISREG(sourceInfo.st_mode) ||
      static_cast<std::uintmax_t>(sourceInfo.st_size) > text::kTextFileLimit) {
    return false;
  }
  ::fcntl(source.get(), F_SETFL, ::fcntl(source.get(), F_GETFL) & ~O_NONBLOCK);

  // Writing goes to what a link names, as a copy onto a link would on Windows, but only into a
  // regular file or a new one: renaming over a device, a FIFO or a socket would replace that
  // node, wherever the link points.
  destination = followLinks(destination);
  std::error_code error;
  if (destination.filename().empty() || !fs::is_directory(destination.parent_path(), error)) {
    return false;
  }
  struct stat destinationInfo {};
  const bool replacing = ::lstat(destination.c_str(), &destinationInfo) == 0;
  if (!replacing && errno != ENOENT) {
    return false;
  }
  if (replacing) {
    if (!S_ISREG(destinationInfo.st_mode) || (destinationInfo.st_mode & 0222) == 0) {
      return false;
    }
    if (destinationInfo.st_dev == sourceInfo.st_dev &&
        destinationInfo.st_ino == sourceInfo.st_ino) {
      return true;  // onto itself: the content is already there
    }
  }

  fs::path temporary;
  FileHandle out = createTemporary(destination, temporary);
  if (!out) {
    return false;
  }
  // A replaced file keeps who may read it: a private file stays private.
  bool written = !replacing || ::fchmod(out.get(), destinationInfo.st_mode & 0777) == 0;
  written = written && copyData(source.get(), out.get()) && ::fsync(out.get()) == 0;
  written = (::close(out.release()) == 0) && written;
  if (!written || ::rename(temporary.c_str(), destination.c_str()) != 0) {
    ::unlink(temporary.c_str());
    return false;
  }
  return true;
}

}  // namespace

bool copyHostFile(const fs::path& source, const fs::path& destination) {
  try {
    if (source.empty() || destination.empty()) {
      return false;
    }
    return copyResolved(source.string(), destination);
  } catch (const std::system_error&) {
    // std::random_device, for the temporary file's name, when the system gives it no entropy.
    return false;
  }
}

}  // namespace platform
