// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#pragma once

#include <windows.h>

#include <cstdint>
#include <filesystem>
#include <vector>

#include "races/map_picture.h"
#include "shell/shell.h"

namespace win32 {

// The map window's class names and its drawing area's control ID, which tests and other programs
// look for.
inline constexpr wchar_t kTaskMapClass[] = L"TTaskMap";
inline constexpr wchar_t kTaskMapViewClass[] = L"TTaskMapView";
inline constexpr int kTaskMapViewId = 301;
// Ctrl+S saves to this file when the variable is set (tests), with no dialog.
inline constexpr wchar_t kMapSavePathVariable[] = L"THERMALOG_MAP_SAVE_PATH";

// A drawing of the map in a top-down 32-bit DIB section, as the screen shows it and Ctrl+S saves
// it.
class MapFrame {
 public:
  MapFrame() = default;
  ~MapFrame();
  MapFrame(const MapFrame&) = delete;
  MapFrame& operator=(const MapFrame&) = delete;

  // A frame of that size (device pixels); false when the system gave none.
  bool make(HDC like, int width, int height);
  HDC dc() const { return dc_; }
  int width() const { return width_; }
  int height() const { return height_; }
  // 0x00RRGGBB, top row first; flush GDI before touching them.
  std::uint32_t* pixels() const { return pixels_; }

 private:
  void release();

  HDC dc_ = nullptr;
  HBITMAP bitmap_ = nullptr;
  HGDIOBJ old_ = nullptr;
  std::uint32_t* pixels_ = nullptr;
  int width_ = 0;
  int height_ = 0;
};

// The task's map on Windows: a top-level window owned by TForm1 holding one drawing area, which
// shows the shell's map of the selected race. The wheel zooms around the pointer, a left drag
// pans, and Ctrl+S saves the view as a PNG picture.
class TaskMapWindow {
 public:
  TaskMapWindow(HINSTANCE instance, shell::Shell& shell);
  ~TaskMapWindow();
  TaskMapWindow(const TaskMapWindow&) = delete;
  TaskMapWindow& operator=(const TaskMapWindow&) = delete;

  // Makes the window, owned by `owner`; false when the system refused.
  bool create(HWND owner);
  HWND handle() const { return window_; }
  HWND view() const { return view_; }
  // Ctrl+S; true when the message was the window's.
  bool dispatch(const MSG& message);
  // The race shown, or its map, changed.
  void refresh();
  void saveView();

 private:
  static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  static LRESULT CALLBACK viewProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT handleView(UINT message, WPARAM wParam, LPARAM lParam);
  void sized();
  double ratio() const { return dpi_ / 96.0; }
  void forget();
  void makeFont();
  // The view drawn into the frame at the view's size: task_map_draw.cpp.
  void render();
  void drawPicture();
  void drawOver(const shell::MapDrawing& drawing);
  // False when the picture could not be written whole.
  bool writePng(const std::filesystem::path& file);

  HINSTANCE instance_;
  shell::Shell& shell_;
  HWND window_ = nullptr;
  HWND view_ = nullptr;
  HFONT font_ = nullptr;
  UINT dpi_ = 96;
  MapFrame frame_;
  // The picture's part under the view, read again only when the view or the map changed.
  races::PictureRegion region_;
  bool stale_ = true;
  bool dragging_ = false;
  POINT dragFrom_{};
};

}  // namespace win32
