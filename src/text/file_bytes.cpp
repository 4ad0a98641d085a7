// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include "text/file_bytes.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <system_error>
#include <utility>
#include <vector>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace text {

#ifdef _WIN32

bool tryReadFile(const std::filesystem::path& file, std::size_t limit, std::string& bytes,
                 int& error) {
  std::error_code sizeError;
  const auto claimed = std::filesystem::file_size(file, sizeError);
  if (!sizeError && claimed > limit) {
    error = EFBIG;
    return false;
  }
  std::FILE* stream = _wfopen(file.c_str(), L"rb");
  if (!stream) {
    error = errno;
    return false;
  }
  bytes.clear();
  char chunk[65536];
  std::size_t got = 0;
  bool tooLarge = false;
  while ((got = std::fread(chunk, 1, sizeof chunk, stream)) > 0) {
    if (got > limit - bytes.size()) {
      tooLarge = true;
      break;
    }
    bytes.append(chunk, got);
  }
  const bool failed = tooLarge || std::ferror(stream) != 0;
  error = tooLarge ? EFBIG : failed ? (errno ? errno : EIO) : 0;
  std::fclose(stream);
  if (failed) {
    std::string().swap(bytes);
  }
  return !failed;
}

#else

namespace {

constexpr std::size_t kPage = 4096;
constexpr std::size_t kChunk = std::size_t{1} << 20;

std::size_t roundUpToPage(std::size_t size) {
  return (size + kPage - 1) / kPage * kPage;
}

enum class Fill { Full, End, Failed };

// Reads into data[used, room) until it is full or the file ends; a read that brings `used` to
// `end` counts as the end.
Fill fill(int fd, char* data, std::size_t room, std::size_t& used, std::size_t end, int& error) {
  while (used < room) {
    const ssize_t got = ::read(fd, data + used, room - used);
    if (got > 0) {
      used += static_cast<std::size_t>(got);
      if (used == end) {
        return Fill::End;
      }
    } else if (got == 0) {
      return Fill::End;
    } else if (errno != EINTR) {
      error = errno;
      return Fill::Failed;
    }
  }
  return Fill::Full;
}

}  // namespace

bool tryReadFile(const std::filesystem::path& file, std::size_t limit, std::string& bytes,
                 int& error) {
  // O_NONBLOCK: opening a FIFO must not wait for a writer.
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    error = errno;
    return false;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0) {
    error = errno;
    ::close(fd);
    return false;
  }
  if (S_ISDIR(info.st_mode)) {
    ::close(fd);
    error = EISDIR;
    return false;
  }
  // Only a regular file has an end to read to: a FIFO may never get a writer and a device such as
  // /dev/zero never ends, so either would hang or exhaust memory. They read as empty.
  if (!S_ISREG(info.st_mode)) {
    ::close(fd);
    bytes.clear();
    error = 0;
    return true;
  }
  if (static_cast<std::uintmax_t>(info.st_size) > limit) {
    ::close(fd);
    error = EFBIG;
    return false;
  }
  // Reads go in whole pages, up to one page past the cap: a file that does not tell its size
  // (files of /proc claim 0) shows that it is over the cap by filling that page, and files that
  // take only aligned reads (pagemap wants multiples of 8 bytes) are read as they should be.
  const std::size_t ceiling = roundUpToPage(limit) + kPage;
  // One byte more than the size, so that a file that has not grown needs no buffer growth.
  const std::size_t expected = static_cast<std::size_t>(info.st_size);
  bytes.resize(std::min(roundUpToPage(expected + 1), ceiling));
  std::size_t used = 0;
  // Syscalls are the bulk of opening a flight plan: once the size fstat gave is in, take that as
  // the end rather than paying a read that returns 0.
  Fill state = fill(fd, bytes.data(), bytes.size(), used, expected, error);
  // A file that holds more than it claimed: the rest goes to chunks that are neither zero-filled
  // nor joined unless the whole stays under the cap, so that a file that never ends costs one
  // pass over the cap's worth of memory.
  std::vector<std::pair<std::unique_ptr<char[]>, std::size_t> > chunks;
  std::size_t total = used;
  while (state == Fill::Full && total < ceiling) {
    const std::size_t room = std::min(kChunk, ceiling - total);
    chunks.emplace_back(std::make_unique_for_overwrite<char[]>(room), 0);
    state = fill(fd, chunks.back().first.get(), room, chunks.back().second, SIZE_MAX, error);
    total += chunks.back().second;
  }
  ::close(fd);
  if (state == Fill::Failed || total > limit) {
    error = state == Fill::Failed ? error : EFBIG;
    std::string().swap(bytes);
    return false;
  }
  bytes.resize(total);
  for (const auto& [chunk, size] : chunks) {
    std::memcpy(bytes.data() + used, chunk.get(), size);
    used += size;
  }
  error = 0;
  return true;
}

#endif

}  // namespace text
