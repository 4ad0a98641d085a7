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

// A libraryfolders.vdf of 1 MiB naming one library over and over (a damaged or crafted file),
// the library holding 20 prefixes: made in a folder of its own under the system's temporary
// folder, so it needs no THERMALOG_BENCH_HOME. Each library is searched once: the cost is the
// file's parsing, not 20,000 listings of the library.
void repeatedSteamLibrary(benchmark::State& state) {
  namespace fs = std::filesystem;
  const fs::path home = fs::temp_directory_path() / "thermalog-bench-vdf-home";
  const fs::path library = fs::temp_directory_path() / "thermalog-bench-vdf-library";
  for (int i = 0; i < 20; ++i) {
    fs::create_directories(library / "steamapps/compatdata" / std::to_string(i) / "pfx");
  }
  const fs::path steamapps = home / ".local/share/Steam/steamapps";
  fs::create_directories(steamapps);
  std::string vdf = "\"libraryfolders\"\n{\n";
  const std::string entry = "\t\"path\"\t\"" + library.string() + "\"\n";
  std::size_t repeats = 0;
  while (vdf.size() + entry.size() + 2 <= (std::size_t{1} << 20)) {
    vdf += entry;
    ++repeats;
  }
  vdf += "}\n";
  std::ofstream(steamapps / "libraryfolders.vdf", std::ios::binary) << vdf;
  const auto where = platform::SearchHome::from(home.string(), "", "");
  for (auto _ : state) {
    const auto candidates = platform::findSimulatorPrefixes(where);
    benchmark::DoNotOptimize(candidates.data());
  }
  state.counters["repeats"] = static_cast<double>(repeats);
  fs::remove_all(home);
  fs::remove_all(library);
}
BENCHMARK(repeatedSteamLibrary)->Unit(benchmark::kMillisecond);

}  // namespace
