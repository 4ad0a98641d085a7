// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
// Times the Windows map window on a race over a 10,000 x 10,000 32-bit planner picture (400 MB),
// its view 1000 x 700, as task_map_window_bench does the Qt one: the real TForm1 (with "/nl" and
// its deferred start held back) lists a folder holding the one race and selects it, then the map
// window is opened until its view has painted, a notch of the wheel over the view is turned (in
// and out in turn) with its repaint, and a drag moves a step (40 by 25 pixels, there and back in
// turn) with its repaint. Each paint is forced with UpdateWindow and checked on the view's own
// pixels. Run under Wine by bench/win32_map.sh.
//
//   win32_map_timer FOLDER [RUNS]    the landscape and the race written into FOLDER (a Windows
//                                    path), then RUNS openings (7) and 5 x RUNS notches and steps
//
// Prints "key=value" pairs: the view's step at the first paint (picture pixels a view pixel), the
// medians in milliseconds (of an opening, also its part before the first paint; of a repaint, the
// read of the picture's part under the view alone), and the openings' mean CPU time (the
// process's user and kernel time: what Wine's own server does for it is not counted).
#include <windows.h>
// windows.h before the headers that build on it.
#include <commctrl.h>
#include <objbase.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cwchar>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "big_landscape.h"
#include "win32/form.h"
#include "win32/task_map_window.h"
#include "win32/wide.h"
#include "win32_timing.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kViewWidth = 1000;
constexpr int kViewHeight = 700;

using bench_support::cpuSeconds;
using bench_support::settle;

double millisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// The view's client area made kViewWidth x kViewHeight device pixels, its frame around it.
void sizeView(HWND map) {
  RECT frame{0, 0, kViewWidth, kViewHeight};
  AdjustWindowRectExForDpi(&frame, DWORD(GetWindowLongPtrW(map, GWL_STYLE)), FALSE,
                           DWORD(GetWindowLongPtrW(map, GWL_EXSTYLE)), GetDpiForWindow(map));
  SetWindowPos(map, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The picture's fields all have the blue 0x40: a strip along the view's top edge, which the task
// zoomed with its margin leaves to the picture and which no corner piece covers, shows it only
// when the view drew the picture there.
bool showsPicture(HWND view) {
  RECT client{};
  GetClientRect(view, &client);
  if (client.right != kViewWidth || client.bottom != kViewHeight)
    return false;
  HDC dc = GetDC(view);
  int seen = 0;
  for (int x = 300; x < 700; x += 40)
    seen += GetBValue(GetPixel(dc, x, 3)) == 0x40 ? 1 : 0;
  ReleaseDC(view, dc);
  return seen >= 8;
}

// Marks the strip that showsPicture reads, so that a paint that did not happen cannot pass.
void markStrip(HWND view) {
  HDC dc = GetDC(view);
  for (int x = 300; x < 700; x += 40)
    SetPixel(dc, x, 3, RGB(0xFF, 0, 0xFF));
  ReleaseDC(view, dc);
}

struct Bench {
  fs::path root;
  int runs = 7;
};

int timeMap(const Bench& bench) {
  const fs::path install = bench.root / "Condor";
  const fs::path races = bench.root / "RaceResults";
  bench_support::writeBigLandscape(install);
  fs::create_directories(races);
  std::ofstream(races / "Race 1 on 2027.01.03.fpl", std::ios::binary)
      << bench_support::bigLandscapePlan();

  const std::unique_ptr<win32::Form> made = bench_support::quietForm("win32_map_timer");
  if (!made)
    return 1;
  win32::Form& form = *made;
  shell::Shell& shell = form.shell();
  shell.state().DirInstall = win32::utf8(install.wstring());
  shell.state().Dirraces = win32::utf8(races.wstring());
  shell.runGuarded([&] { shell.Loadraces(); });
  HWND list = form.control(shell::Control::ListFiles);
  LVITEMW item{};
  item.stateMask = item.state = LVIS_SELECTED | LVIS_FOCUSED;
  SendMessageW(list, LVM_SETITEMSTATE, 0, reinterpret_cast<LPARAM>(&item));
  settle(form, 100);
  if (!shell.selectedRace()) {
    std::fprintf(stderr, "win32_map_timer: the race list holds no race to select\n");
    return 1;
  }

  // From nothing to the first paint: the race's map read, the picture opened, the window made,
  // shown at the view's size and painted. One opening first, untimed, warms Wine and the cache.
  std::vector<double> openings;
  // Of which the part before the first paint: the map read, the window made, shown and sized.
  std::vector<double> beforePaint;
  // The process's times tick in 15.6 ms steps: their sum over the openings, not one each.
  double openingCpu = 0;
  for (int run = 0; run <= bench.runs; ++run) {
    const double cpu = cpuSeconds();
    const Clock::time_point start = Clock::now();
    form.showTaskMap();
    HWND map = form.taskMapHandle();
    HWND view = map != nullptr ? GetDlgItem(map, win32::kTaskMapViewId) : nullptr;
    if (view == nullptr) {
      std::fprintf(stderr, "win32_map_timer: the map window did not open\n");
      return 1;
    }
    // The window opens at its own size and fits the task there; the view is then made the size
    // the Qt window's is timed at, keeping that zoom, before its first paint.
    sizeView(map);
    const double made = millisecondsSince(start);
    UpdateWindow(view);
    const double took = millisecondsSince(start);
    const double cpuTook = (cpuSeconds() - cpu) * 1000;
    if (!showsPicture(view) || !shell.taskMap().hasPicture()) {
      std::fprintf(stderr, "win32_map_timer: the map's view shows no picture\n");
      return 1;
    }
    if (run > 0) {
      openings.push_back(took);
      beforePaint.push_back(made);
      openingCpu += cpuTook;
    }
    if (run < bench.runs) {
      DestroyWindow(map);
      settle(form, 50);
    }
  }
  settle(form, 100);
  HWND view = GetDlgItem(form.taskMapHandle(), win32::kTaskMapViewId);

  const shell::MapView& shownView = shell.taskMap().view();
  const double fitStep = shownView.step();
  const auto place = [&] {
    return std::array<double, 3>{shownView.step(), shownView.left(), shownView.top()};
  };
  // Each step must move the view and paint the picture anew, or it timed nothing.
  const auto steps = [&](const std::function<void(bool)>& step, std::vector<double>& times) {
    bool forth = true;
    for (int i = 0; i < 5 * bench.runs; ++i) {
      markStrip(view);
      const std::array<double, 3> before = place();
      const Clock::time_point start = Clock::now();
      step(forth);
      UpdateWindow(view);
      times.push_back(millisecondsSince(start));
      if (place() == before || !showsPicture(view))
        return false;
      forth = !forth;
    }
    return true;
  };

  // A notch of the wheel over the view, in and out in turn; the message carries its point on the
  // screen.
  POINT at{kViewWidth * 4 / 10, kViewHeight * 6 / 10};
  ClientToScreen(view, &at);
  std::vector<double> notches;
  const bool wheeled = steps(
      [&](bool in) {
        SendMessageW(view, WM_MOUSEWHEEL, MAKEWPARAM(0, in ? WHEEL_DELTA : -WHEEL_DELTA),
                     MAKELPARAM(at.x, at.y));
      },
      notches);

  // One move of a drag with the left button held, there and back in turn.
  const POINT from{kViewWidth / 2, kViewHeight / 2};
  SendMessageW(view, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(from.x, from.y));
  std::vector<double> moves;
  const bool dragged = steps(
      [&](bool away) {
        const POINT to = away ? POINT{from.x + 40, from.y + 25} : from;
        SendMessageW(view, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(to.x, to.y));
      },
      moves);
  SendMessageW(view, WM_LBUTTONUP, 0, MAKELPARAM(from.x, from.y));
  if (!wheeled || !dragged) {
    std::fprintf(stderr, "win32_map_timer: a step left the view where it was or did not paint\n");
    return 1;
  }

  // Of a repaint, the read of the picture's part under the view alone, as the paint asks for it.
  std::vector<double> reads;
  for (int i = 0; i < 5 * bench.runs; ++i) {
    const Clock::time_point start = Clock::now();
    const races::PictureRegion region = shell.taskMap().region(1.0);
    reads.push_back(millisecondsSince(start));
    if (region.columns != kViewWidth || region.rows != kViewHeight || !region.complete) {
      std::fprintf(stderr, "win32_map_timer: the view's part of the picture was not read whole\n");
      return 1;
    }
  }

  std::printf(
      "runs=%d fit_step=%.2f open_ms=%.2f made_ms=%.2f open_cpu_ms=%.2f wheel_ms=%.2f "
      "drag_ms=%.2f read_ms=%.2f\n",
      bench.runs, fitStep, median(openings), median(beforePaint), openingCpu / bench.runs,
      median(notches), median(moves), median(reads));
  return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc < 2 || argc > 3 || (argc == 3 && std::wcstol(argv[2], nullptr, 10) < 1)) {
    std::fprintf(stderr, "usage: win32_map_timer FOLDER [RUNS]\n");
    return 2;
  }
  Bench bench{fs::path(argv[1]) / ("thermalog-map-" + std::to_string(GetCurrentProcessId()))};
  if (argc == 3)
    bench.runs = int(std::wcstol(argv[2], nullptr, 10));
  const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
  const int status = timeMap(bench);
  std::fflush(stdout);
  std::error_code failed;
  fs::remove_all(bench.root, failed);
  if (SUCCEEDED(com))
    CoUninitialize();
  return status;
}
