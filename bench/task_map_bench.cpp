// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
// A race's map on a 10,000 x 10,000 32-bit planner picture (400 MB), the size of the large
// landscapes: the map's facts with the picture's first view of the task, and a zoom step after it,
// each shown in a 1000 x 700 view.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "big_landscape.h"
#include "races/map_picture.h"
#include "races/task_map.h"
#include "text/ini_lookup.h"

namespace {

namespace fs = std::filesystem;

constexpr int kSide = bench_support::kBigSide;
constexpr int kViewColumns = 1000;
constexpr int kViewRows = 700;

// The landscape is written once, in the system's temporary folder, and removed at the end.
struct Landscape {
  fs::path install;
  std::string plan;

  Landscape() {
    install = fs::temp_directory_path() / ("thermalog-map-bench-" + std::to_string(std::rand()));
    bench_support::writeBigLandscape(install);
    plan = bench_support::bigLandscapePlan();
  }
  ~Landscape() {
    std::error_code error;
    fs::remove_all(install, error);
  }
};

const Landscape& landscape() {
  static const Landscape made;
  return made;
}

struct View {
  double left = 0;
  double top = 0;
  double step = 1;
};

// The task's points zoomed to fit the view with a margin of a tenth on each side.
View fitted(const races::TaskMap& map) {
  double left = kSide;
  double top = kSide;
  double right = 0;
  double bottom = 0;
  for (const races::MapPoint& point : map.points) {
    left = std::min(left, *point.column);
    right = std::max(right, *point.column);
    top = std::min(top, *point.row);
    bottom = std::max(bottom, *point.row);
  }
  const double step =
      std::max((right - left) / (kViewColumns * 0.8), (bottom - top) / (kViewRows * 0.8));
  return {(left + right) / 2 - step * kViewColumns / 2, (top + bottom) / 2 - step * kViewRows / 2,
          step};
}

// The facts of the map (the .trn's and the picture's headers, every point), the picture opened and
// the first view of the task read from it.
void BM_OpenTaskMap(benchmark::State& state) {
  const Landscape& big = landscape();
  const text::IniLookup plan = text::IniLookup::fromBytes(big.plan);
  for (auto _ : state) {
    const races::TaskMap map = races::taskMap(platform::Host(), plan, big.install.string());
    races::PictureFault fault = races::PictureFault::None;
    std::optional<races::MapPicture> picture = races::MapPicture::open(*map.picture.picture, fault);
    const View view = fitted(map);
    benchmark::DoNotOptimize(
        picture->region(view.left, view.top, view.step, kViewColumns, kViewRows));
  }
}

// One turn of the wheel in and one out on the open picture, each a region of its own.
void BM_ZoomStep(benchmark::State& state) {
  const Landscape& big = landscape();
  const races::TaskMap map =
      races::taskMap(platform::Host(), text::IniLookup::fromBytes(big.plan), big.install.string());
  races::PictureFault fault = races::PictureFault::None;
  std::optional<races::MapPicture> picture = races::MapPicture::open(*map.picture.picture, fault);
  const View fit = fitted(map);
  bool in = true;
  for (auto _ : state) {
    const double step = in ? fit.step / 1.25 : fit.step;
    benchmark::DoNotOptimize(
        picture->region(fit.left + 100, fit.top + 100, step, kViewColumns, kViewRows));
    in = !in;
  }
}

// The whole picture in the view, the most rows a view reads.
void BM_WholePicture(benchmark::State& state) {
  const Landscape& big = landscape();
  races::PictureFault fault = races::PictureFault::None;
  std::optional<races::MapPicture> picture =
      races::MapPicture::open(big.install / "Landscapes" / "Big3" / "Big3.bmp", fault);
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        picture->region(0, 0, static_cast<double>(kSide) / kViewRows, kViewColumns, kViewRows));
  }
}

}  // namespace

BENCHMARK(BM_OpenTaskMap)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ZoomStep)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WholePicture)->Unit(benchmark::kMillisecond);
