// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
// The floor every other reader is measured against: list a folder's flight plans and read each
// one's bytes once (open, fstat, read, close), doing nothing with them.
//
//   raw_read FOLDER                      one pass over FOLDER/*.fpl
//   raw_read --file PATH --repeat R      PATH read R times; the median of one read
//
// Prints "files=<n> bytes=<total> seconds=<time> cpu=<time>": wall-clock seconds of the pass (or
// of one read) and the process CPU time of the pass, user and system, which a busy machine
// disturbs far less.

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

std::vector<char> buffer(1 << 20);

double cpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// Bytes read, or -1.
long readWhole(const char* path) {
  const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    return -1;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0) {
    ::close(fd);
    return -1;
  }
  const auto size = static_cast<std::size_t>(info.st_size);
  if (buffer.size() < size) {
    buffer.resize(size);
  }
  std::size_t used = 0;
  while (used < size) {
    const ssize_t got = ::read(fd, buffer.data() + used, size - used);
    if (got <= 0) {
      break;
    }
    used += static_cast<std::size_t>(got);
  }
  ::close(fd);
  return static_cast<long>(used);
}

bool endsWithFpl(std::string_view name) {
  if (name.size() < 4) {
    return false;
  }
  std::string tail(name.substr(name.size() - 4));
  for (char& c : tail) {
    c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  }
  return tail == ".fpl";
}

int readFolder(const std::string& folder) {
  const double cpuStart = cpuSeconds();
  const auto start = Clock::now();
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) {
    std::perror(folder.c_str());
    return 1;
  }
  long files = 0;
  long bytes = 0;
  std::string path = folder + "/";
  const std::size_t base = path.size();
  while (const dirent* entry = ::readdir(dir)) {
    if (!endsWithFpl(entry->d_name)) {
      continue;
    }
    path.resize(base);
    path += entry->d_name;
    const long got = readWhole(path.c_str());
    if (got >= 0) {
      ++files;
      bytes += got;
    }
  }
  ::closedir(dir);
  const std::chrono::duration<double> took = Clock::now() - start;
  std::printf("files=%ld bytes=%ld seconds=%.6f cpu=%.6f\n", files, bytes, took.count(),
              cpuSeconds() - cpuStart);
  return 0;
}

int readFileRepeatedly(const char* path, int repeat) {
  std::vector<double> times;
  long bytes = 0;
  for (int i = 0; i < repeat; ++i) {
    const auto start = Clock::now();
    bytes = readWhole(path);
    const std::chrono::duration<double> took = Clock::now() - start;
    times.push_back(took.count());
  }
  if (bytes < 0) {
    std::perror(path);
    return 1;
  }
  std::nth_element(times.begin(), times.begin() + repeat / 2, times.end());
  std::printf("files=1 bytes=%ld seconds=%.9f\n", bytes,
              times[static_cast<std::size_t>(repeat / 2)]);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2) {
    return readFolder(argv[1]);
  }
  if (argc == 5 && std::strcmp(argv[1], "--file") == 0 && std::strcmp(argv[3], "--repeat") == 0) {
    const int repeat = std::atoi(argv[4]);
    if (repeat > 0) {
      return readFileRepeatedly(argv[2], repeat);
    }
  }
  std::fprintf(stderr, "usage: raw_read FOLDER | raw_read --file PATH --repeat R\n");
  return 2;
}
