// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#pragma once

#include <windows.h>
// windows.h before the headers that build on it.
#include <commctrl.h>

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "shell/shell.h"
#include "shell/window.h"
#include "win32/control_ids.h"
#include "win32/folder_watch.h"
#include "win32/pictures.h"

namespace win32 {

class LogbookWindow;
class TaskMapWindow;

// The window's class name, which tests and other programs look for.
inline constexpr wchar_t kFormClass[] = L"TForm1";
// The application title: error reports carry it as their title.
inline constexpr char kApplicationTitle[] = "Thermalog3EN";

// The timer of the deferred start, and the two of the race folder's following.
inline constexpr UINT_PTR kStartTimerId = 1;
inline constexpr UINT_PTR kRaceFolderQuietTimerId = 2;
inline constexpr UINT_PTR kRaceFolderPollTimerId = 3;
// Posted by the folder watch when a followed folder changed.
inline constexpr UINT kRaceFolderChanged = WM_APP + 1;

// How long the window waits on its own. Tests shorten it; the program keeps this.
struct FormDelays {
  // From the window's creation to its start, which reads the simulator's installation.
  UINT startMs = 2000;
  // The following of the race folder: how long it waits for the folder to be quiet, and how often
  // it checks a folder whose changes the system does not tell.
  int raceFolderQuietMs = 500;
  int raceFolderPollMs = 3000;
};

// What the window's end means to the thread: the program's window ends its message loop; a
// window a test makes leaves the test's thread running.
enum class OnClose { QuitLoop, JustClose };

// TForm1 on Windows: a top-level window whose child controls show what the shell says and hand
// their events to it. Every event reaches the shell through one guard, so no exception crosses
// the window procedure.
// Registers the TForm1 window class once for the process; false when the system refused.
bool registerFormClass(HINSTANCE instance);

class Form final : public shell::Window {
 public:
  Form(HINSTANCE instance, std::vector<std::string> arguments, FormDelays delays = {},
       OnClose onClose = OnClose::JustClose);
  ~Form();
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  // Makes the window and its controls and runs FormCreate; false when the system refused.
  bool create(int showCommand);
  HWND handle() const { return window_; }
  // The child window of a designed control (the status bar for either panel).
  HWND control(shell::Control name) const;
  shell::Shell& shell() { return shell_; }
  // The dots per inch the layout is scaled to.
  UINT dpi() const { return dpi_; }
  // One message of the loop, with the window's keys: Return and F5, Tab among the controls.
  void dispatch(MSG& message);
  // The logbook's window, owned by this one: opened, or brought forward; none while closed.
  void openLogbook();
  HWND logbookHandle() const;
  // The task's map, owned by this one: opened on the selected race, or brought forward.
  void showTaskMap();
  HWND taskMapHandle() const;

  // shell::Window
  void appendTraceLine(const std::string& line) override;
  void reportError(const std::string& text) override;
  void runPendingEvents() override;
  void setText(shell::Control control, const std::string& text) override;
  void setLines(shell::Control control, const std::vector<std::string>& lines) override;
  void setShown(shell::Control control, bool shown) override;
  bool isShown(shell::Control control) const override;
  void setLight(shell::Control control, env::Light light) override;
  void showTaskLength(const std::string& text) override;
  void showStandings(const std::optional<races::Standings>& standings,
                     std::optional<std::size_t> ownRow) override;
  void clearStandings() override;
  int copyTargetChoice() const override;
  CopyAnswer askCopyQuestion(const std::string& question) override;
  bool openAddress(const std::string& url) override;
  void setCaption(const std::string& text) override;
  void enableControl(shell::Control control, bool enabled) override;
  void enableStartTimer() override;
  void disableStartTimer() override;
  void changeRaceRows(const RowsChange& change) override;
  std::optional<std::size_t> selectedRaceRow() const override;
  void showRaceListHint(bool shown) override;
  void showRaceListBusy(bool busy) override;
  void showRaceListSort(int column, bool ascending) override;
  void focusRaceList() override;
  void setProgress(int position, int maximum) override;
  bool followFolder(const std::filesystem::path& folder) override;
  void followFiles(const std::vector<std::filesystem::path>& files) override;
  void startFollowTimer(Timer timer, int milliseconds) override;
  void stopFollowTimer(Timer timer) override;
  bool followTimerActive(Timer timer) const override;

 private:
  friend bool registerFormClass(HINSTANCE instance);
  static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  static LRESULT CALLBACK scrollerProcedure(HWND window, UINT message, WPARAM wParam,
                                            LPARAM lParam);
  static LRESULT CALLBACK canvasProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT handleScroller(UINT message, WPARAM wParam, LPARAM lParam);
  // The messages of the controls, which reach their parent, the canvas.
  LRESULT handleCanvas(UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT handleCommand(int id, int code);
  LRESULT handleNotify(NMHDR& header);
  void guarded(void (shell::Shell::*routine)());

  // The layout: form_controls.cpp.
  void createControls();
  void makeFonts();
  void layOut();
  void fitToScreen();
  void updateScrollBars();
  void scrollTo(int x, int y);
  int scaled(int units) const;
  void sizeLabel(HWND label);
  HFONT fontOf(int id) const;
  void applyColours();
  void addTooltips();
  // The pictures and lights: form_paint.cpp.
  void drawItem(const DRAWITEMSTRUCT& item);
  const Picture* pictureOf(int id) const;
  bool cursorFor(HWND over);
  // The lists: form_lists.cpp, form_races.cpp.
  void createListColumns(HWND list, bool races);
  void raceCell(NMLVDISPINFOW& cell);
  LRESULT findRace(const NMLVFINDITEMW& find) const;
  void selectRaceRow(std::optional<std::size_t> row);
  void askToCopy();
  // The following: form_follow.cpp.
  void watchRaceFolder();
  bool followTimerFired(UINT_PTR id);
  void browseForFolder();
  // The logbook and the race list's menu: form_logbook.cpp.
  bool dispatchLogbook(MSG& message);
  void showRaceListMenu(LPARAM at);
  // The task's map: form_map.cpp.
  bool dispatchTaskMap(const MSG& message);

  HINSTANCE instance_;
  std::vector<std::string> arguments_;
  FormDelays delays_;
  OnClose onClose_;
  HWND window_ = nullptr;
  HWND scroller_ = nullptr;  // the client area's scrolling part, above the status bar
  HWND canvas_ = nullptr;    // holds every control but the status bar, at the designed size
  HWND tooltips_ = nullptr;
  HWND browse_ = nullptr;
  std::array<HWND, 2> copyItems_{};
  std::array<HWND, kControlCount> controls_{};
  std::array<env::Light, kControlCount> lights_{};
  UINT dpi_ = 96;
  std::array<HFONT, 9> fonts_{};
  HBRUSH white_ = nullptr;
  HBRUSH listBrush_ = nullptr;
  COLORREF blue_ = RGB(0, 0, 255);
  COLORREF listText_ = RGB(0, 0, 255);
  COLORREF listBack_ = RGB(255, 255, 255);
  POINT scroll_{};
  Pictures pictures_;
  bool startTimerRunning_ = false;
  bool raceListBusy_ = false;
  bool movingSelection_ = false;
  HWND firstFocus_ = nullptr;  // where the window put the keyboard as it first showed
  FolderWatch folderWatch_;
  std::filesystem::path followedFolder_;
  std::vector<std::filesystem::path> followedFiles_;
  std::array<bool, 2> followTimers_{};
  shell::Shell shell_;
  std::unique_ptr<LogbookWindow> logbook_;  // after the shell: it leaves the shell as it goes
  std::unique_ptr<TaskMapWindow> taskMap_;  // likewise
};

}  // namespace win32
