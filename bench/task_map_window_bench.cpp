// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
// The Qt map window (offscreen) on a race over a 10,000 x 10,000 32-bit planner picture (400 MB):
// its opening until the first paint is done, a notch of the wheel with its repaint, and a step of
// a drag with its repaint, each in a 1000 x 700 view.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <system_error>

#include "big_landscape.h"
#include "qt/task_map_window.h"
#include "shell/race_rows.h"
#include "shell/task_map_shown.h"

namespace {

namespace fs = std::filesystem;

constexpr int kViewWidth = 1000;
constexpr int kViewHeight = 700;

// The landscape and a race on it, written once in the system's temporary folder and removed at
// the end: fields of 64 pixels and a 300 km triangle in the landscape's middle.
struct Landscape {
  fs::path root;
  fs::path install;
  fs::path plan;

  Landscape() {
    root = fs::temp_directory_path() / ("thermalog-map-window-bench-" + std::to_string(::getpid()));
    install = root / "Condor";
    bench_support::writeBigLandscape(install);
    plan = root / "Race 1 on 2027.01.03.fpl";
    std::ofstream(plan, std::ios::binary) << bench_support::bigLandscapePlan();
  }
  ~Landscape() {
    std::error_code error;
    fs::remove_all(root, error);
  }

  shell::SelectedRace race() const { return {plan.filename().string(), plan, {}, {}}; }
};

const Landscape& landscape() {
  static const Landscape made;
  return made;
}

// The window's map, open on the race and shown at the view's size.
struct OpenMap {
  shell::TaskMapShown shown;
  std::unique_ptr<TaskMapWindow> window;

  OpenMap() {
    shown.open(landscape().race(), platform::Host(), landscape().install.string());
    window = std::make_unique<TaskMapWindow>(shown, nullptr);
    shown.setChanged([this] { window->refresh(); });
    window->resize(kViewWidth, kViewHeight);
    window->show();
  }
};

// What the screen would show now: the view painted into a picture of its own.
QImage painted(TaskMapWindow& window) {
  QImage image(window.view()->size(), QImage::Format_ARGB32_Premultiplied);
  window.view()->render(&image);
  return image;
}

bool hasPicture(const OpenMap& map) {
  return map.shown.hasPicture() && map.window->view()->width() == kViewWidth;
}

// The left button pressed, moved with it held, or released at `at`.
void mouse(QWidget* view, QEvent::Type type, QPointF at) {
  const Qt::MouseButtons held =
      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(Qt::LeftButton);
  QMouseEvent event(type, at, view->mapToGlobal(at),
                    type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held, {});
  QApplication::sendEvent(view, &event);
}

// From nothing to the first paint: the race's map read, the picture opened, the window made and
// shown, and the task's part of the picture painted.
void BM_OpenMapWindow(benchmark::State& state) {
  landscape();
  for (auto _ : state) {
    OpenMap map;
    QCoreApplication::processEvents();
    benchmark::DoNotOptimize(painted(*map.window));
    if (!hasPicture(map))
      state.SkipWithError("the map shows no picture");
  }
}

// A notch of the wheel over the view, in and out in turn, and the repaint it asks for.
void BM_WheelNotch(benchmark::State& state) {
  OpenMap map;
  QCoreApplication::processEvents();
  painted(*map.window);
  TaskMapWindow& window = *map.window;
  const QPointF at(kViewWidth * 0.4, kViewHeight * 0.6);
  bool in = true;
  for (auto _ : state) {
    QWheelEvent wheel(at, window.view()->mapToGlobal(at), {}, QPoint(0, in ? 120 : -120),
                      Qt::NoButton, {}, Qt::NoScrollPhase, false);
    QApplication::sendEvent(window.view(), &wheel);
    benchmark::DoNotOptimize(painted(window));
    in = !in;
  }
  if (!hasPicture(map))
    state.SkipWithError("the map shows no picture");
}

// One move of a drag, 40 view pixels one way and back in turn, and its repaint.
void BM_DragStep(benchmark::State& state) {
  OpenMap map;
  QCoreApplication::processEvents();
  painted(*map.window);
  QWidget* view = map.window->view();
  const QPointF from(kViewWidth / 2.0, kViewHeight / 2.0);
  mouse(view, QEvent::MouseButtonPress, from);
  bool away = true;
  for (auto _ : state) {
    mouse(view, QEvent::MouseMove, away ? from + QPointF(40, 25) : from);
    benchmark::DoNotOptimize(painted(*map.window));
    away = !away;
  }
  mouse(view, QEvent::MouseButtonRelease, from);
  if (!hasPicture(map))
    state.SkipWithError("the map shows no picture");
}

}  // namespace

BENCHMARK(BM_OpenMapWindow)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_WheelNotch)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DragStep)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
