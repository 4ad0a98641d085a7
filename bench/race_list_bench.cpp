// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
// Loading and sorting the race list of a RaceResults folder with 10,000 saved races, through the
// real window (offscreen): the pilot clicks the reload picture, then a column header.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QApplication>
#include <QHeaderView>
#include <QTimer>
#include <QTreeWidget>
#include <filesystem>
#include <fstream>
#include <string>

#include "qt/main_window.h"
#include "text/text_file.h"

namespace {

namespace fs = std::filesystem;

constexpr int kRaces = 10000;

// A folder of kRaces copies of a real 5 KB plan, named as the simulator names saved races.
class RaceFolder {
 public:
  RaceFolder() {
    root_ = fs::temp_directory_path() / ("thermalog-race-bench-" + std::to_string(::getpid()));
    races_ = root_ / "RaceResults";
    fs::create_directories(races_);
    const std::string plan =
        text::readFileBytes(THERMALOG_TEST_FIXTURES "/fpl/downloads_LakeKeepitC3_213km_6tp.fpl");
    for (int i = 0; i < kRaces; ++i) {
      const std::string day = std::to_string(10 + i % 18);
      std::ofstream(
          races_ / ("Race " + std::to_string(157438007 + i * 7919) + " on 2026.06." + day + ".fpl"),
          std::ios::binary)
          << plan;
    }
  }
  ~RaceFolder() {
    std::error_code error;
    fs::remove_all(root_, error);
  }
  std::string races() const { return races_.string(); }

 private:
  fs::path root_;
  fs::path races_;
};

const RaceFolder& folder() {
  static const RaceFolder races;
  return races;
}

void LoadRaceList(benchmark::State& state) {
  TForm1 form(QStringList{"thermalog", "/nl"});
  form.Timer1->stop();
  form.state().Dirraces = folder().races();
  for (auto _ : state) {
    form.runGuarded([&form] { form.RacesExistClick(); });
    QCoreApplication::processEvents();  // the rows as the event loop then shows them
  }
  if (form.ListFiles->topLevelItemCount() != kRaces)
    state.SkipWithError("not every race was listed");
}
BENCHMARK(LoadRaceList)->Unit(benchmark::kMillisecond)->Iterations(5);

void SortRaceList(benchmark::State& state) {
  TForm1 form(QStringList{"thermalog", "/nl"});
  form.Timer1->stop();
  form.state().Dirraces = folder().races();
  form.runGuarded([&form] { form.RacesExistClick(); });
  form.ListFiles->setCurrentItem(form.ListFiles->topLevelItem(kRaces / 2));
  for (auto _ : state) {
    emit form.ListFiles->header()->sectionClicked(1);
    QCoreApplication::processEvents();
  }
}
BENCHMARK(SortRaceList)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
