// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
// Mapping a Windows-form path onto a Wine prefix: an installation or Personal folder of about
// 4 KB made of "x\..\" pieces, in a folder of 1,000 entries whose "X" is found only without
// regard to case, against the short text that names the same folder.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "platform/paths.h"

namespace {

namespace fs = std::filesystem;

constexpr int kEntries = 1000;
constexpr int kPieces = 800;

// A prefix of its own in the temporary folder, with C:\D holding kEntries folders; removed when
// the program ends.
class BenchPrefix {
 public:
  BenchPrefix() {
    std::string pattern = (fs::temp_directory_path() / "thermalog-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr)
      return;
    root_ = pattern;
    const fs::path d = root_ / "drive_c" / "D";
    fs::create_directories(d / "X");
    for (int i = 1; i < kEntries; ++i)
      fs::create_directory(d / ("entry" + std::to_string(i)));
    fs::create_directories(root_ / "dosdevices");
    fs::create_directory_symlink("../drive_c", root_ / "dosdevices" / "c:");
  }
  ~BenchPrefix() {
    std::error_code error;
    if (!root_.empty())
      fs::remove_all(root_, error);
  }
  BenchPrefix(const BenchPrefix&) = delete;
  BenchPrefix& operator=(const BenchPrefix&) = delete;
  bool ready() const { return !root_.empty(); }
  platform::Host host() const { return platform::Host(root_); }

 private:
  fs::path root_;
};

// The prefix made once for all the benchmarks; none when it could not be made.
std::optional<platform::Host> prefixReady(benchmark::State& state) {
  static BenchPrefix prefix;
  if (!prefix.ready()) {
    state.SkipWithError("cannot make a temporary folder");
    return std::nullopt;
  }
  return prefix.host();
}

std::string longText() {
  std::string text = "C:\\D\\";
  for (int i = 0; i < kPieces; ++i)
    text += "x\\..\\";
  return text + "x";
}

void mapLongText(benchmark::State& state) {
  const auto host = prefixReady(state);
  if (!host)
    return;
  const std::string text = longText();
  for (auto _ : state)
    benchmark::DoNotOptimize(platform::toHostPath(*host, text));
  state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(mapLongText)->Unit(benchmark::kMicrosecond);

void isFolderLongText(benchmark::State& state) {
  const auto host = prefixReady(state);
  if (!host)
    return;
  const std::string text = longText();
  bool folder = false;
  for (auto _ : state)
    benchmark::DoNotOptimize(folder = platform::isFolder(*host, text));
  state.counters["folder"] = folder ? 1 : 0;
}
BENCHMARK(isFolderLongText)->Unit(benchmark::kMicrosecond);

// The same folder named plainly: one listing of D for the letter case of "x".
void mapShortText(benchmark::State& state) {
  const auto host = prefixReady(state);
  if (!host)
    return;
  for (auto _ : state)
    benchmark::DoNotOptimize(platform::toHostPath(*host, "C:\\D\\x"));
}
BENCHMARK(mapShortText)->Unit(benchmark::kMicrosecond);

}  // namespace
