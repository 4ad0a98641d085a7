// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#pragma once

#include <cerrno>
#include <filesystem>
#include <string>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#endif

namespace testing_support {

// A file system entry that exists, is not a folder, and that no one can open for reading while
// the object lives. On Linux a Unix domain socket (permission bits would not do, since the tests
// run as root); on Windows a file held open by a handle that shares nothing, as a program that
// locks its file does.
class UnopenableFile {
 public:
  explicit UnopenableFile(const std::filesystem::path& where) {
#ifdef _WIN32
    handle_ = CreateFileW(where.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                          FILE_ATTRIBUTE_NORMAL, nullptr);
    made_ = handle_ != INVALID_HANDLE_VALUE;
#else
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string name = where.string();
    if (name.size() >= sizeof address.sun_path) {
      return;
    }
    std::memcpy(address.sun_path, name.c_str(), name.size() + 1);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0) {
      return;
    }
    made_ = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);  // the socket's name stays in the folder
#endif
  }
  ~UnopenableFile() {
#ifdef _WIN32
    if (made_) {
      CloseHandle(handle_);
    }
#endif
  }
  UnopenableFile(const UnopenableFile&) = delete;
  UnopenableFile& operator=(const UnopenableFile&) = delete;

  // False where such an entry cannot be made (a path too long for a socket name).
  bool made() const {
    return made_;
  }

  // The errno the C library reports for opening it: a socket cannot be opened at all; the
  // Windows C library maps a sharing violation to "permission denied".
  static int openError() {
#ifdef _WIN32
    return EACCES;
#else
    return ENXIO;
#endif
  }

 private:
  bool made_ = false;
#ifdef _WIN32
  HANDLE handle_ = INVALID_HANDLE_VALUE;
#endif
};

}  // namespace testing_support
