// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include <benchmark/benchmark.h>

#include <string>

#include "platform/wine_registry.h"

namespace {

// A machine file about the size of a fresh prefix's system.reg (1.6 MB), the wanted key last.
std::string bigMachineFile() {
  std::string file =
      "WINE REGISTRY Version 2\n;; All keys relative to REGISTRY\\\\Machine\n\n#arch=win64\n";
  // The size test runs before each block, so the last one may carry the file slightly past
  // 1,600,000 bytes. Counting i from 100000 gives every block its own path.
  for (int i = 0; file.size() < 1600000; ++i) {
    file += "\n[Software\\\\Classes\\\\CLSID\\\\{" + std::to_string(100000 + i) +
            "-0000-0000-C000-000000000046}\\\\InprocServer32] 1797345739\n#time=1dd8ca27cf03676\n"
            "@=\"C:\\\\windows\\\\system32\\\\combase.dll\"\n\"ThreadingModel\"=\"Both\"\n"
            "\"Data\"=hex:00,01,02,03,04,05,06,07,08,09,0a,0b,0c,0d,0e,0f,10,11,12,13,14,15,\\\n"
            "  16,17,18,19,1a,1b,1c\n";
  }
  file +=
      "\n[Software\\\\Wow6432Node\\\\Condor3] 1797345785\n#time=1dd8ca2981dddea\n"
      "\"InstallDir\"=\"C:\\\\Condor3\"\n";
  return file;
}

void findKeyInSystemReg(benchmark::State& state) {
  // Built once outside the timed loop, so only the lookup is measured.
  const std::string file = bigMachineFile();
  for (auto _ : state) {
    // The path differs from the file's spelling: a leading backslash, SOFTWARE in capitals, and
    // single backslashes where the file doubles them. A match therefore needs case folding and
    // unescaping.
    auto key = platform::wine::findKey(file, "\\SOFTWARE\\Wow6432Node\\Condor3");
    benchmark::DoNotOptimize(key);
  }
  // Counts the whole file per lookup, which fits because the wanted block ends it.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(file.size()));
}
BENCHMARK(findKeyInSystemReg)->Unit(benchmark::kMillisecond);

}  // namespace
