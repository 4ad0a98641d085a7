// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
// Times the real Windows window's load of a race folder, as load_timer does the Linux window's:
// TForm1 made and shown (with "/nl" and its deferred start held back, so that discovery does not
// point it at the pilot's own folders), the folder set, Loadraces run through the shell's guard,
// and the list painted with its first rows. Run under Wine by bench/win32_load.sh.
//
//   win32_load_timer FOLDER      one load of FOLDER (a Windows path)
//
// Prints "key=value" pairs, times in seconds: "seconds" until the list shows every row and is
// painted, "returned_seconds" until Loadraces returned, "cpu" the process's user and kernel time
// for the whole (what Wine's own server does for it is not counted).
#include <windows.h>
// windows.h before the headers that build on it.
#include <commctrl.h>
#include <objbase.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "win32/form.h"
#include "win32/wide.h"
#include "win32_timing.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

std::size_t countPlans(const fs::path& folder) {
  std::size_t plans = 0;
  std::error_code failed;
  for (const auto& entry : fs::directory_iterator(folder, failed)) {
    std::wstring extension = entry.path().extension().wstring();
    std::transform(extension.begin(), extension.end(), extension.begin(), ::towlower);
    plans += extension == L".fpl" ? 1 : 0;
  }
  return plans;
}

using bench_support::cpuSeconds;
using bench_support::settle;

int timeLoad(const std::wstring& folder) {
  const std::size_t plans = countPlans(folder);
  const std::unique_ptr<win32::Form> made = bench_support::quietForm("win32_load_timer");
  if (!made)
    return 1;
  win32::Form& form = *made;
  HWND list = form.control(shell::Control::ListFiles);

  const auto start = Clock::now();
  const double cpuStart = cpuSeconds();
  form.shell().state().Dirraces = win32::utf8(folder);
  form.shell().runGuarded([&] { form.shell().Loadraces(); });
  const double returned = std::chrono::duration<double>(Clock::now() - start).count();
  // What the pilot sees: the rows in the list view and its visible part painted.
  RedrawWindow(list, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  const double shown = std::chrono::duration<double>(Clock::now() - start).count();
  const double cpu = cpuSeconds() - cpuStart;

  const auto rows = std::size_t(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0));
  if (rows != plans || form.shell().raceList().size() != plans) {
    std::fprintf(stderr, "win32_load_timer: the list holds %zu rows, the folder %zu flight plans\n",
                 rows, plans);
    return 1;
  }
  std::printf("rows=%zu returned_seconds=%.6f seconds=%.6f cpu=%.6f\n", rows, returned, shown, cpu);
  return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: win32_load_timer FOLDER\n");
    return 2;
  }
  const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
  const int status = timeLoad(argv[1]);
  std::fflush(stdout);
  if (SUCCEEDED(com))
    CoUninitialize();
  return status;
}
