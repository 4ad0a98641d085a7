#pragma once

#include <filesystem>

#ifndef _WIN32
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#endif

namespace testing_support {

// Makes a file system entry that exists, is not a folder, and that no one can open: a Unix domain
// socket. Permission bits would not do, since the tests run as root. Returns false where sockets
// cannot be made this way.
inline bool makeUnopenableFile(const std::filesystem::path& where) {
#ifdef _WIN32
  (void)where;
  return false;
#else
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::string name = where.string();
  if (name.size() >= sizeof address.sun_path) {
    return false;
  }
  std::memcpy(address.sun_path, name.c_str(), name.size() + 1);
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  if (fd < 0) {
    return false;
  }
  const bool bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  ::close(fd);  // the socket's name stays in the folder
  return bound;
#endif
}

}  // namespace testing_support
