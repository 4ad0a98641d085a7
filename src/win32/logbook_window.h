// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#pragma once

#include <windows.h>
// windows.h before the headers that build on it.
#include <commctrl.h>

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "shell/logbook.h"
#include "shell/shell.h"

namespace win32 {

// The logbook window's class name and its controls' IDs, which tests and other programs look for.
inline constexpr wchar_t kLogbookClass[] = L"TLogbook";
inline constexpr wchar_t kLogbookChartClass[] = L"TLogbookChart";
// The chart's colours: the bars of kilometres and the line of places.
inline constexpr COLORREF kLogbookBarColour = RGB(70, 130, 180);
inline constexpr COLORREF kLogbookLineColour = RGB(220, 110, 20);
enum LogbookControlId : int {
  kLogbookTableId = 201,
  kLogbookFilterId = 202,
  kLogbookGroupId = 203,
  kLogbookTotalsId = 204,
  kLogbookChartId = 205,
  kLogbookFromId = 206,
  kLogbookToId = 207,
};

// The logbook on Windows: a top-level window owned by TForm1 whose controls hand their events to
// the shell and show the shell's logbook as it is after each.
class LogbookWindow final : public shell::LogbookWindow {
 public:
  // `showTaskMap` shows TForm1's map window on its selected race, above the logbook.
  LogbookWindow(HINSTANCE instance, shell::Shell& shell,
                std::function<void(std::size_t)> selectRaceRow, std::function<void()> showTaskMap);
  ~LogbookWindow();
  LogbookWindow(const LogbookWindow&) = delete;
  LogbookWindow& operator=(const LogbookWindow&) = delete;

  // Makes the window, owned by `owner`, and asks the shell to fill it; false when refused.
  bool create(HWND owner);
  HWND handle() const { return window_; }
  // Tab among the controls; true when the message was the window's.
  bool dispatch(MSG& message);

  // shell::LogbookWindow
  void showLogbook() override;
  void selectRaceRow(std::size_t row) override;
  void showTaskMap() override;

 private:
  static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  static LRESULT CALLBACK chartProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT handleNotify(NMHDR& header);
  std::optional<std::pair<std::size_t, int>> cellAtPointer() const;
  void createControls();
  void layOut();
  int scaled(int units) const;
  void showColumns();
  void datesChanged();
  // The chart: logbook_chart_paint.cpp.
  void paintChart(HDC dc, const RECT& area) const;

  HINSTANCE instance_;
  shell::Shell& shell_;
  std::function<void(std::size_t)> selectRaceRow_;
  std::function<void()> showTaskMap_;
  HWND window_ = nullptr;
  HWND table_ = nullptr;
  HWND filter_ = nullptr;
  HWND from_ = nullptr;
  HWND to_ = nullptr;
  HWND group_ = nullptr;
  HWND totals_ = nullptr;
  HWND chart_ = nullptr;
  HWND fromLabel_ = nullptr;
  HWND toLabel_ = nullptr;
  HWND groupLabel_ = nullptr;
  HFONT font_ = nullptr;
  UINT dpi_ = 96;
  int shownColumns_ = -1;
  std::wstring cell_;  // the text a list view asked for last, kept while it reads it
};

}  // namespace win32
