// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
// Opening a flight plan and reading the race list's three summary keys: the race list does this
// once per saved race, for thousands of races.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "text/ini_lookup.h"
#include "text/text_file.h"

namespace {

const std::filesystem::path kPlan =
    THERMALOG_TEST_FIXTURES "/fpl/downloads_LakeKeepitC3_213km_6tp.fpl";

// The largest real plan (5.4 KB) with its DisabledAirspaces line grown as real files grow it
// (lines of about 6,000 characters are seen), to 10 KB.
std::string tenKilobytePlan() {
  std::string bytes = text::readFileBytes(kPlan);
  const std::string key = "DisabledAirspaces=";
  std::size_t end = bytes.find("\r\n", bytes.find(key));
  std::string more;
  for (int n = 1000; bytes.size() + more.size() < 10 * 1024; ++n) {
    more += "," + std::to_string(n);
  }
  bytes.insert(end, more);
  return bytes;
}

void readSummary(benchmark::State& state, const text::IniLookup& lookup) {
  benchmark::DoNotOptimize(lookup.readText("Task", "Landscape", "---"));
  benchmark::DoNotOptimize(lookup.readText("Plane", "Class", "---"));
  benchmark::DoNotOptimize(lookup.readText("Description", "Text", "---"));
  (void)state;
}

void openAndRead(benchmark::State& state, const std::filesystem::path& file) {
  for (auto _ : state) {
    const text::IniLookup lookup(file);
    readSummary(state, lookup);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(std::filesystem::file_size(file)));
}

void fromBytesAndRead(benchmark::State& state, const std::string& bytes) {
  for (auto _ : state) {
    const auto lookup = text::IniLookup::fromBytes(bytes);
    readSummary(state, lookup);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(bytes.size()));
}

void BM_OpenRealPlanReadSummary(benchmark::State& state) {
  openAndRead(state, kPlan);
}

void BM_OpenTenKilobytePlanReadSummary(benchmark::State& state) {
  const auto file = std::filesystem::temp_directory_path() / "thermalog-text-bench.fpl";
  {
    std::ofstream out(file, std::ios::binary);
    out << tenKilobytePlan();
  }
  openAndRead(state, file);
  std::filesystem::remove(file);
}

void BM_FromBytesRealPlanReadSummary(benchmark::State& state) {
  fromBytesAndRead(state, text::readFileBytes(kPlan));
}

void BM_FromBytesTenKilobytePlanReadSummary(benchmark::State& state) {
  fromBytesAndRead(state, tenKilobytePlan());
}

}  // namespace

BENCHMARK(BM_OpenRealPlanReadSummary);
BENCHMARK(BM_OpenTenKilobytePlanReadSummary);
BENCHMARK(BM_FromBytesRealPlanReadSummary);
BENCHMARK(BM_FromBytesTenKilobytePlanReadSummary);
