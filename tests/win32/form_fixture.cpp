// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include "win32/form_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "win32/dialogs.h"
#include "win32/wide.h"

namespace win32_testing {

namespace {

namespace fs = std::filesystem;

// Drives a live form from the test's own thread, finding controls by ID and reading them with
// window messages. Dialogs and menus run modal loops that would hold the test up, so thread timers
// started beforehand look for them every 50 ms from inside those loops, record what they show and
// answer them. The callbacks share namespace-level variables with the code that starts the timers,
// which limits a test to one awaited dialog and one menu at a time. An Installation has to exist
// before startedForm makes the form that is to find it.
constexpr wchar_t kShellFolders[] =
    L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";

struct Search {
  int id;
  HWND found;
};

BOOL CALLBACK matchId(HWND window, LPARAM lParam) {
  auto& search = *reinterpret_cast<Search*>(lParam);
  if (GetDlgCtrlID(window) == search.id) {
    search.found = window;
    return FALSE;
  }
  return TRUE;
}

// The dialog being answered, one at a time on the test's thread.
int answerId = 0;
// Empty while a dialog is awaited; once filled, lookForDialog leaves later dialogs alone until a
// new DialogAnswer resets it.
std::optional<SeenDialog> answered;

BOOL CALLBACK collectButton(HWND child, LPARAM lParam) {
  auto& buttons = *reinterpret_cast<std::vector<std::tuple<int, int, std::string, bool>>*>(lParam);
  wchar_t name[32];
  GetClassNameW(child, name, 32);
  if (lstrcmpiW(name, L"Button") == 0) {
    RECT box;
    GetWindowRect(child, &box);
    // The button type sits in the low four bits of the style, so other flags are masked off before
    // the comparison.
    const bool isDefault = (GetWindowLongPtrW(child, GWL_STYLE) & 0x0F) == BS_DEFPUSHBUTTON;
    buttons.emplace_back(int(box.left), GetDlgCtrlID(child), textOf(child), isDefault);
  }
  return TRUE;
}

BOOL CALLBACK answerDialog(HWND window, LPARAM) {
  wchar_t name[32];
  GetClassNameW(window, name, 32);
  if (lstrcmpW(name, L"#32770") != 0 || !IsWindowVisible(window))
    return TRUE;
  SeenDialog seen;
  seen.title = textOf(window);
  seen.message = textOf(GetDlgItem(window, win32::kDialogMessageId));
  std::vector<std::tuple<int, int, std::string, bool>> buttons;
  EnumChildWindows(window, collectButton, reinterpret_cast<LPARAM>(&buttons));
  // The tuples begin with the left edge, so sorting them gives the order on screen.
  std::sort(buttons.begin(), buttons.end());
  for (const auto& [left, id, caption, isDefault] : buttons) {
    seen.buttons.emplace_back(id, caption);
    if (isDefault)
      seen.defaultId = id;
  }
  // Stored before the answer is sent: handling the click may run messages, and a timer tick among
  // them must not answer the dialog twice.
  answered = seen;
  // The Escape keys are posted because the dialog's loop turns Escape into a cancel as it takes
  // keys from the queue; a sent key would bypass that loop.
  if (answerId == 0) {
    // Escape, as the keyboard gives it to the dialog.
    PostMessageW(window, WM_KEYDOWN, VK_ESCAPE, 0);
    PostMessageW(window, WM_KEYUP, VK_ESCAPE, 0);
  } else {
    SendMessageW(GetDlgItem(window, answerId), BM_CLICK, 0, 0);
  }
  return FALSE;
}

void CALLBACK lookForDialog(HWND, UINT, UINT_PTR, DWORD) {
  if (!answered)
    EnumThreadWindows(GetCurrentThreadId(), answerDialog, 0);
}

std::wstring windowsPath(const fs::path& path) {
  return fs::absolute(path).make_preferred().wstring();
}

void setText(HKEY root, const wchar_t* key, const wchar_t* name, const std::wstring& value) {
  HKEY opened = nullptr;
  ASSERT_EQ(RegCreateKeyExW(root, key, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &opened, nullptr),
            ERROR_SUCCESS);
  // The size is in bytes and counts the terminator: a 9-character text takes (9 + 1) * 2 = 20
  // bytes.
  RegSetValueExW(opened, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                 DWORD((value.size() + 1) * sizeof(wchar_t)));
  RegCloseKey(opened);
}

std::optional<std::wstring> readText(HKEY root, const wchar_t* key, const wchar_t* name) {
  wchar_t value[1024];
  DWORD size = sizeof value;
  if (RegGetValueW(root, key, name, RRF_RT_REG_SZ, nullptr, value, &size) != ERROR_SUCCESS)
    return std::nullopt;
  return std::wstring(value);
}

fs::path demoUserFolder() {
  std::string demo = THERMALOG_DEMO_PREFIX;
  // The source tree is a host path: Wine shows the host's root as drive Z.
  if (!demo.empty() && demo.front() == '/')
    demo = "Z:" + demo;
  return fs::path(demo) / "drive_c" / "users" / "pilot" / "Documents" / "Condor3";
}

}  // namespace

// EnumChildWindows also visits grandchildren, which GetDlgItem would not, and matchId stops it at
// the first match; null means no control has the ID.
HWND findControl(HWND form, int id) {
  Search search{id, nullptr};
  EnumChildWindows(form, matchId, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

RECT placeOf(HWND form, HWND control) {
  RECT box;
  GetWindowRect(control, &box);
  // The RECT is passed as two POINTs, so both corners are mapped in one call.
  MapWindowPoints(HWND_DESKTOP, form, reinterpret_cast<POINT*>(&box), 2);
  return box;
}

std::string textOf(HWND window) {
  return win32::utf8(win32::windowText(window));
}

std::string cellOf(HWND list, int row, int column) {
  wchar_t buffer[1024] = {};
  LVITEMW item{};
  item.iSubItem = column;
  item.pszText = buffer;
  item.cchTextMax = 1024;
  SendMessageW(list, LVM_GETITEMTEXTW, WPARAM(row), reinterpret_cast<LPARAM>(&item));
  return win32::utf8(buffer);
}

int rowOfRace(HWND list, const std::string& race) {
  const int rows = int(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0));
  for (int row = 0; row < rows; ++row) {
    if (cellOf(list, row, 1) == race)
      return row;
  }
  return -1;
}

void selectRow(HWND list, int row) {
  LVITEMW item{};
  item.stateMask = item.state = LVIS_SELECTED | LVIS_FOCUSED;
  SendMessageW(list, LVM_SETITEMSTATE, WPARAM(row), reinterpret_cast<LPARAM>(&item));
}

std::string statusPart(HWND bar, int part) {
  // The low word is the length without the terminator, hence the extra character below. A tab
  // followed by "3 races" has length 8, is read into 9 characters, and ends as the 7 visible ones.
  const LRESULT length = LOWORD(SendMessageW(bar, SB_GETTEXTLENGTHW, WPARAM(part), 0));
  std::wstring text(std::size_t(length) + 1, L'\0');
  SendMessageW(bar, SB_GETTEXTW, WPARAM(part), reinterpret_cast<LPARAM>(text.data()));
  text.resize(std::size_t(length));
  std::erase(text, L'\t');
  return win32::utf8(text);
}

// The condition is tested before each pass, so one that already holds returns true without
// dispatching anything. A pass empties the queue, and the thread sleeps only when it found
// nothing. WM_QUIT ends the pass but not the wait.
bool pumpUntil(win32::Form& form, const std::function<bool()>& done, DWORD timeoutMs) {
  const ULONGLONG until = GetTickCount64() + timeoutMs;
  while (!done()) {
    if (GetTickCount64() > until)
      return false;
    MSG message;
    bool any = false;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      any = true;
      if (message.message == WM_QUIT)
        break;
      form.dispatch(message);
    }
    if (!any)
      Sleep(5);
  }
  return true;
}

void pumpFor(win32::Form& form, DWORD ms) {
  const ULONGLONG until = GetTickCount64() + ms;
  // The extra second keeps the time limit behind the condition: for 50 ms the condition ends the
  // wait after 50 and the limit stands at 1050.
  pumpUntil(
      form, [until] { return GetTickCount64() > until; }, ms + 1000);
}

namespace {

// The menu being answered, one at a time on the test's thread.
struct MenuAnswer {
  std::string choose;
  SeenMenu seen;
};
MenuAnswer* menuAnswer = nullptr;

void CALLBACK answerMenu(HWND, UINT, UINT_PTR timer, DWORD) {
  HWND popup = FindWindowW(L"#32768", nullptr);
  if (popup == nullptr || !IsWindowVisible(popup) || menuAnswer == nullptr)
    return;
  // Stopped as soon as the menu is found, so that a later tick cannot send a second set of keys.
  KillTimer(nullptr, timer);
  auto* menu = reinterpret_cast<HMENU>(SendMessageW(popup, MN_GETHMENU, 0, 0));
  SeenMenu& seen = menuAnswer->seen;
  int chosen = -1;
  for (int i = 0; menu != nullptr && i < GetMenuItemCount(menu); ++i) {
    wchar_t text[200]{};
    GetMenuStringW(menu, UINT(i), text, 200, MF_BYPOSITION);
    seen.entries.push_back(win32::utf8(text));
    seen.enabled.push_back((GetMenuState(menu, UINT(i), MF_BYPOSITION) & MF_GRAYED) == 0);
    // The first matching entry wins; an empty choice is ruled out first, since a separator's empty
    // text would match it.
    if (chosen < 0 && !menuAnswer->choose.empty() && seen.entries.back() == menuAnswer->choose)
      chosen = i;
  }
  // The first press of Down lights the first entry; separators are passed over.
  int presses = 0;
  // With the entries Open, separator and Delete, choosing Delete gives index 2 and two presses.
  // With nothing chosen the index is -1, so no press is counted and Escape follows.
  for (int i = 0; i <= chosen; ++i)
    presses += (GetMenuState(menu, UINT(i), MF_BYPOSITION) & MF_SEPARATOR) != 0 ? 0 : 1;
  for (int i = 0; i < presses; ++i)
    PostMessageW(popup, WM_KEYDOWN, VK_DOWN, 0);
  PostMessageW(popup, WM_KEYDOWN, chosen >= 0 ? VK_RETURN : VK_ESCAPE, 0);
}

}  // namespace

SeenMenu openRaceListMenu(win32::Form& form, int row, const std::string& choose) {
  HWND list = findControl(form.handle(), win32::kListFilesId);
  POINT at{8, 8};
  if (row >= 0) {
    // LVM_GETITEMRECT reads the wanted kind of rectangle from the left field, then overwrites the
    // whole RECT with the result.
    RECT box{LVIR_BOUNDS, 0, 0, 0};
    SendMessageW(list, LVM_GETITEMRECT, WPARAM(row), reinterpret_cast<LPARAM>(&box));
    at = POINT{box.left + 30, (box.top + box.bottom) / 2};
    selectRow(list, row);
    pumpFor(form, 50);
  }
  ClientToScreen(list, &at);
  MenuAnswer answer{choose, {}};
  menuAnswer = &answer;
  const UINT_PTR timer = SetTimer(nullptr, 0, 50, answerMenu);
  SendMessageW(list, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(list), MAKELPARAM(at.x, at.y));
  // Needed for the case that no menu appeared, when answerMenu has not stopped the timer itself.
  KillTimer(nullptr, timer);
  // The answer lives on this function's stack, so the shared pointer must not outlast it.
  menuAnswer = nullptr;
  pumpFor(form, 50);
  return answer.seen;
}

DialogAnswer::DialogAnswer(int id) {
  answerId = id;
  answered.reset();
  timer_ = SetTimer(nullptr, 0, 50, lookForDialog);
}

DialogAnswer::~DialogAnswer() {
  KillTimer(nullptr, timer_);
}

// This refers to the shared record, so making another DialogAnswer empties what an earlier
// reference shows.
const std::optional<SeenDialog>& DialogAnswer::seen() const {
  return answered;
}

Installation::Installation() {
  fs::create_directories(userPath().parent_path());
  fs::copy(demoUserFolder(), userPath(), fs::copy_options::recursive);
  // The demo's installation folder is not there: the same text for both registry views.
  setText(HKEY_CURRENT_USER, L"Software\\Condor3", L"InstallDir", windowsPath(root_.path()));
  setText(HKEY_CURRENT_USER, L"Software\\Condor3", L"LastPlayer", L"Kestrel_Anna");
  setText(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Wow6432Node\\Condor3", L"InstallDir",
          windowsPath(root_.path()));
  // Read before the next line replaces it, so that the destructor can put the user's own folder
  // back.
  oldPersonal_ = readText(HKEY_CURRENT_USER, kShellFolders, L"Personal");
  setText(HKEY_CURRENT_USER, kShellFolders, L"Personal", windowsPath(root_.path() / "Documents"));
}

Installation::~Installation() {
  RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\Condor3");
  RegDeleteTreeW(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Wow6432Node\\Condor3");
  if (oldPersonal_)
    setText(HKEY_CURRENT_USER, kShellFolders, L"Personal", *oldPersonal_);
}

std::string Installation::userFolder() const {
  return win32::utf8(windowsPath(userPath()));
}

std::unique_ptr<win32::Form> startedForm(std::vector<std::string> arguments, bool waitForStart) {
  auto form = std::make_unique<win32::Form>(GetModuleHandleW(nullptr), std::move(arguments),
                                            win32::FormDelays{20});
  if (!form->create(SW_SHOWNOACTIVATE))
    return nullptr;
  if (waitForStart) {
    HWND status = findControl(form->handle(), win32::kStatusBar1Id);
    HWND folder = findControl(form->handle(), win32::kCondorPathId);
    // The start ends by setting the folder field, or by telling that the registry has nothing.
    HWND window = form->handle();
    // The handle was taken beforehand so that a window closed during the start also ends the wait.
    // If the time runs out, the form is returned all the same.
    pumpUntil(*form, [&] {
      return !IsWindow(window) || !textOf(folder).empty() || !statusPart(status, 0).empty();
    });
    pumpFor(*form, 50);
  }
  return form;
}

}  // namespace win32_testing
