// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
// The Windows twin of raw_read: the floor under any Windows load of a race folder. It lists the
// folder's flight plans and reads each one's bytes once, doing nothing with them, and times the
// three file calls apart, because under Wine each is a round trip to the Wine server. With
// --threads N the plans are read by N threads at once (the program itself reads on one thread;
// this only shows how far the server's round trips overlap).
//
//   win32_raw_read FOLDER [--threads N]
//
// Prints "files=<n> bytes=<total> list=<s> open=<s> read=<s> close=<s> seconds=<s>" on one
// thread (each call timed over every plan in turn), or "files=<n> bytes=<total> list=<s>
// seconds=<s> threads=<n>" with --threads.
#include <windows.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cwchar>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double since(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double>(to - from).count();
}

std::vector<std::wstring> listPlans(const std::wstring& folder) {
  std::vector<std::wstring> paths;
  WIN32_FIND_DATAW found;
  HANDLE scan = FindFirstFileW((folder + L"\\*.fpl").c_str(), &found);
  if (scan == INVALID_HANDLE_VALUE)
    return paths;
  do {
    if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0)
      paths.push_back(folder + L"\\" + found.cFileName);
  } while (FindNextFileW(scan, &found));
  FindClose(scan);
  return paths;
}

HANDLE openPlan(const std::wstring& path) {
  return CreateFileW(path.c_str(), GENERIC_READ,
                     FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                     FILE_ATTRIBUTE_NORMAL, nullptr);
}

// A flight plan is a few kilobytes; one read takes it whole.
constexpr DWORD kBufferBytes = 1 << 20;

unsigned long long readAll(HANDLE file, std::vector<char>& buffer) {
  unsigned long long total = 0;
  DWORD got = 0;
  while (ReadFile(file, buffer.data(), kBufferBytes, &got, nullptr) && got > 0)
    total += got;
  return total;
}

int oneThread(const std::vector<std::wstring>& paths, double listed) {
  std::vector<char> buffer(kBufferBytes);
  std::vector<HANDLE> files(paths.size());
  const auto opening = Clock::now();
  for (std::size_t i = 0; i < paths.size(); ++i)
    files[i] = openPlan(paths[i]);
  const auto reading = Clock::now();
  unsigned long long bytes = 0;
  for (HANDLE file : files)
    bytes += file == INVALID_HANDLE_VALUE ? 0 : readAll(file, buffer);
  const auto closing = Clock::now();
  for (HANDLE file : files)
    if (file != INVALID_HANDLE_VALUE)
      CloseHandle(file);
  const auto done = Clock::now();
  std::printf("files=%zu bytes=%llu list=%.3f open=%.3f read=%.3f close=%.3f seconds=%.3f\n",
              paths.size(), bytes, listed, since(opening, reading), since(reading, closing),
              since(closing, done), listed + since(opening, done));
  return 0;
}

int manyThreads(const std::vector<std::wstring>& paths, double listed, int threads) {
  std::atomic<std::size_t> next{0};
  std::atomic<unsigned long long> bytes{0};
  const auto work = [&] {
    std::vector<char> buffer(kBufferBytes);
    for (std::size_t i = next++; i < paths.size(); i = next++) {
      HANDLE file = openPlan(paths[i]);
      if (file == INVALID_HANDLE_VALUE)
        continue;
      bytes += readAll(file, buffer);
      CloseHandle(file);
    }
  };
  const auto start = Clock::now();
  std::vector<std::thread> workers;
  for (int k = 0; k < threads; ++k)
    workers.emplace_back(work);
  for (auto& worker : workers)
    worker.join();
  const auto done = Clock::now();
  std::printf("files=%zu bytes=%llu list=%.3f seconds=%.3f threads=%d\n", paths.size(),
              bytes.load(), listed, listed + since(start, done), threads);
  return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  int threads = 1;
  if (argc == 4 && std::wcscmp(argv[2], L"--threads") == 0)
    threads = _wtoi(argv[3]);
  if ((argc != 2 && argc != 4) || threads < 1) {
    std::fputs("usage: win32_raw_read FOLDER [--threads N]\n", stderr);
    return 2;
  }
  const auto start = Clock::now();
  const std::vector<std::wstring> paths = listPlans(argv[1]);
  const double listed = since(start, Clock::now());
  return threads == 1 ? oneThread(paths, listed) : manyThreads(paths, listed, threads);
}
