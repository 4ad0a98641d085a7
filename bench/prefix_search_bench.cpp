// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
// The search for the Wine prefix that holds the simulator, over a home made by
// bench/make_home.py (THERMALOG_BENCH_HOME names it), with the files in the page cache as after
// the first run.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/prefix_search.h"
#include "platform/wine_registry.h"

namespace {

const char* benchHome() {
  return std::getenv("THERMALOG_BENCH_HOME");
}

// The home to search, or none (the benchmark then skips, saying why).
const char* homeOrSkip(benchmark::State& state) {
  const char* home = benchHome();
  if (home == nullptr)
    state.SkipWithError("set THERMALOG_BENCH_HOME to a home made by bench/make_home.py");
  return home;
}

void findSimulatorPrefixes(benchmark::State& state) {
  if (homeOrSkip(state) == nullptr)
    return;
  const auto where = platform::SearchHome::from(benchHome(), "", "");
  std::size_t found = 0;
  for (auto _ : state) {
    const auto candidates = platform::findSimulatorPrefixes(where);
    found = candidates.size();
    benchmark::DoNotOptimize(candidates.data());
  }
  state.counters["found"] = static_cast<double>(found);
}
BENCHMARK(findSimulatorPrefixes)->Unit(benchmark::kMillisecond);

// The floor: reading every user.reg of the home in one read each, as the search does, without
// looking at them.
void readEveryUserReg(benchmark::State& state) {
  if (homeOrSkip(state) == nullptr)
    return;
  std::vector<std::filesystem::path> files;
  const std::filesystem::path home(benchHome());
  for (const auto& root : {home, std::filesystem::path(home.string() + "-steamlibrary"),
                           std::filesystem::path(home.string() + "-lutris")}) {
    std::error_code error;
    for (std::filesystem::recursive_directory_iterator it(root, error), end; !error && it != end;
         it.increment(error)) {
      if (it->path().filename() == "user.reg" && it->is_regular_file()) {
        files.push_back(it->path());
      }
    }
  }
  std::string bytes;
  for (auto _ : state) {
    for (const auto& file : files) {
      std::ifstream in(file, std::ios::binary);
      bytes.resize(std::filesystem::file_size(file));
      in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
      benchmark::DoNotOptimize(bytes.data());
    }
  }
  state.counters["files"] = static_cast<double>(files.size());
}
BENCHMARK(readEveryUserReg)->Unit(benchmark::kMillisecond);

// One candidate's user.reg, read and searched for the key: the part of the search that grows
// with the size of the registry.
void findKeyInUserReg(benchmark::State& state) {
  if (homeOrSkip(state) == nullptr)
    return;
  std::ifstream in(std::string(benchHome()) + "/.wine/user.reg", std::ios::binary);
  if (!in) {
    state.SkipWithError("the home has no .wine/user.reg: make it with bench/make_home.py");
    return;
  }
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  for (auto _ : state) {
    auto key = platform::wine::findKeyWithStamp(bytes, "Software\\Condor3");
    benchmark::DoNotOptimize(key);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(findKeyInUserReg)->Unit(benchmark::kMicrosecond);

}  // namespace
