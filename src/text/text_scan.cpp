#include "text/text_scan.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace text::detail {

ByteOrderMark detectByteOrderMark(std::string_view bytes) {
  if (bytes.size() >= 3 && bytes.substr(0, 3) == "\xEF\xBB\xBF") {
    return {Encoding::Bytes, 3};
  }
  if (bytes.size() >= 2 && bytes.substr(0, 2) == "\xFF\xFE") {
    return {Encoding::Utf16Le, 2};
  }
  if (bytes.size() >= 2 && bytes.substr(0, 2) == "\xFE\xFF") {
    return {Encoding::Utf16Be, 2};
  }
  return {Encoding::Bytes, 0};
}

std::size_t findLineBreak(std::string_view text, std::size_t from) {
  // memchr in bounded windows: fast on long lines, and a file without LF (CR-only line ends)
  // does not make every line search the whole rest of the text.
  constexpr std::size_t kWindow = 256;
  std::size_t pos = from;
  while (pos < text.size()) {
    const std::size_t length = std::min(text.size() - pos, kWindow);
    const char* window = text.data() + pos;
    const void* lf = std::memchr(window, '\n', length);
    const std::size_t limit =
        lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - window) : length;
    if (const void* cr = std::memchr(window, '\r', limit)) {
      return pos + static_cast<std::size_t>(static_cast<const char*>(cr) - window);
    }
    if (lf) {
      return pos + limit;
    }
    pos += length;
  }
  return text.size();
}

std::string fileErrorText(std::string_view what, const std::filesystem::path& file, int error) {
  const std::u8string name = file.u8string();
  std::string text(what);
  text += " \"";
  text.append(reinterpret_cast<const char*>(name.data()), name.size());
  text += "\": ";
  text += std::generic_category().message(error);
  return text;
}

#ifdef _WIN32

bool tryReadFile(const std::filesystem::path& file, std::string& bytes, int& error) {
  std::FILE* stream = _wfopen(file.c_str(), L"rb");
  if (!stream) {
    error = errno;
    return false;
  }
  bytes.clear();
  char chunk[65536];
  std::size_t got = 0;
  while ((got = std::fread(chunk, 1, sizeof chunk, stream)) > 0) {
    bytes.append(chunk, got);
  }
  const bool failed = std::ferror(stream) != 0;
  error = failed ? (errno ? errno : EIO) : 0;
  std::fclose(stream);
  return !failed;
}

#else

bool tryReadFile(const std::filesystem::path& file, std::string& bytes, int& error) {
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
  // One byte more than the size, so that a file that has not grown needs no buffer growth.
  const std::size_t expected = static_cast<std::size_t>(info.st_size);
  const std::size_t capacity = expected + 1;
  bytes.resize(capacity < 4096 ? 4096 : capacity);
  std::size_t used = 0;
  for (;;) {
    if (used == bytes.size()) {
      bytes.resize(bytes.size() * 2);
    }
    const ssize_t got = ::read(fd, bytes.data() + used, bytes.size() - used);
    if (got > 0) {
      used += static_cast<std::size_t>(got);
      // Syscalls are the bulk of opening a flight plan: once the size fstat gave is in, take
      // that as the end rather than paying a read that returns 0.
      if (used == expected) {
        break;
      }
      continue;
    }
    if (got == 0) {
      break;
    }
    if (errno == EINTR) {
      continue;
    }
    error = errno;
    ::close(fd);
    return false;
  }
  ::close(fd);
  bytes.resize(used);
  error = 0;
  return true;
}

#endif

}  // namespace text::detail
