// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
// The pieces of a race's results step on a file of 500 standings, the most a results file holds:
// cutting the file into lines, each line into fields, and the fields into the table's texts.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "races/results_table.h"
#include "text/results_line.h"
#include "text/text_file.h"

namespace {

// Lines as bench/make_races.py writes them: players as First.Last with Windows-1252 letters,
// units inside the fields, CR LF.
std::string fiveHundredStandings() {
  std::string file = "Rank,Status,Player,CN,RN,Plane,Dist,Time,Speed,Penalty,Score\r\n";
  const char* pilots[] = {"J\xfcrgen.M\xfcller", "Jan.Novak",
                          "Ana.Kov\xe1"
                          "cs",
                          "Peter.Smith"};
  for (int rank = 1; rank <= 500; ++rank) {
    file += std::to_string(rank) + (rank < 350 ? ",Finished," : ",Landed,") + pilots[rank % 4] +
            ",J" + std::to_string(rank % 90) + ",SI,JS3-15," + std::to_string(200 + rank % 17) +
            ".4 km,02:0" + std::to_string(rank % 10) + ":13,114." + std::to_string(rank % 10) +
            " km/h,0.0 p," + std::to_string(1000 - rank) + ".0 p\r\n";
  }
  return file;
}

void BM_SplitTextLines500(benchmark::State& state) {
  const std::string file = fiveHundredStandings();
  for (auto _ : state) {
    benchmark::DoNotOptimize(text::splitTextLines(file));
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * file.size()));
}

void BM_SplitResultsLine500(benchmark::State& state) {
  const std::vector<std::string> lines = text::splitTextLines(fiveHundredStandings());
  for (auto _ : state) {
    for (std::size_t i = 1; i < lines.size(); ++i) {
      benchmark::DoNotOptimize(text::SplitResultsLine(lines[i]));
    }
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * (lines.size() - 1)));
}

void BM_ResultsRow500(benchmark::State& state) {
  std::vector<std::vector<std::string>> fields;
  for (const std::string& line : text::splitTextLines(fiveHundredStandings())) {
    fields.push_back(text::SplitResultsLine(line));
  }
  for (auto _ : state) {
    for (std::size_t i = 1; i < fields.size(); ++i) {
      benchmark::DoNotOptimize(races::ResultsRow(fields[i]));
    }
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * (fields.size() - 1)));
}

// The three together from the file's bytes, as the results step does after reading the file.
void BM_ResultsTable500(benchmark::State& state) {
  const std::string file = fiveHundredStandings();
  for (auto _ : state) {
    const std::vector<std::string> lines = text::splitTextLines(file);
    std::vector<races::ResultsRowTexts> rows;
    rows.reserve(lines.size());
    for (std::size_t i = 1; i < lines.size(); ++i) {
      rows.push_back(races::ResultsRow(text::SplitResultsLine(lines[i])));
    }
    benchmark::DoNotOptimize(rows);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * file.size()));
}

}  // namespace

BENCHMARK(BM_SplitTextLines500)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SplitResultsLine500)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ResultsRow500)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ResultsTable500)->Unit(benchmark::kMicrosecond);
