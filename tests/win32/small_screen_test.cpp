// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
// The window on a laptop's screen of 1366 x 768: a desktop of that size of its own (Wine makes a
// virtual desktop for each desktop name, at the size its registry gives the name).
#include <gtest/gtest.h>

#include <memory>

#include "win32/form_fixture.h"

namespace {

using win32_testing::findControl;
using win32_testing::placeOf;

constexpr wchar_t kDesktop[] = L"Thermalog1366x768";

class Win32SmallScreen : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Before the thread has a window: a thread with one cannot change its desktop.
    HKEY key = nullptr;
    constexpr wchar_t kSize[] = L"1366x768";
    if (RegCreateKeyExW(HKEY_CURRENT_USER, L"Software\\Wine\\Explorer\\Desktops", 0, nullptr, 0,
                        KEY_SET_VALUE, nullptr, &key, nullptr) == ERROR_SUCCESS) {
      RegSetValueExW(key, kDesktop, 0, REG_SZ, reinterpret_cast<const BYTE*>(kSize), sizeof kSize);
      RegCloseKey(key);
    }
    desktop_ = CreateDesktopW(kDesktop, nullptr, nullptr, 0, GENERIC_ALL, nullptr);
    if (desktop_ != nullptr)
      SetThreadDesktop(desktop_);
  }

  void SetUp() override {
    ASSERT_NE(desktop_, nullptr);
    form_ = std::make_unique<win32::Form>(GetModuleHandleW(nullptr), std::vector<std::string>{},
                                          win32::FormDelays{60000});
    ASSERT_TRUE(form_->create(SW_SHOWNOACTIVATE));
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(form_->handle(), MONITOR_DEFAULTTONEAREST), &monitor);
    area_ = monitor.rcWork;
    // The screen this is about, or the test would pass on a large one.
    ASSERT_EQ(monitor.rcMonitor.right - monitor.rcMonitor.left, 1366);
    ASSERT_EQ(monitor.rcMonitor.bottom - monitor.rcMonitor.top, 768);
  }

  static inline HDESK desktop_ = nullptr;
  std::unique_ptr<win32::Form> form_;
  RECT area_{};
};

TEST_F(Win32SmallScreen, OpensWithinTheWorkAreaScrollsAndKeepsTheStatusBarInSight) {
  HWND form = form_->handle();
  RECT frame;
  GetWindowRect(form, &frame);
  EXPECT_GE(frame.left, area_.left);
  EXPECT_GE(frame.top, area_.top);
  EXPECT_LE(frame.right, area_.right);
  EXPECT_LE(frame.bottom, area_.bottom);

  RECT client;
  GetClientRect(form, &client);
  HWND status = findControl(form, win32::kStatusBar1Id);
  ASSERT_NE(status, nullptr);
  EXPECT_TRUE(IsWindowVisible(status));
  EXPECT_EQ(placeOf(form, status).bottom, client.bottom);

  // The results' foot is below the visible part until the client area is scrolled to its end;
  // the status bar stays where it was.
  HWND results = findControl(form, win32::kListClassId);
  HWND scroller = GetParent(GetParent(results));
  SCROLLINFO info{};
  info.cbSize = sizeof info;
  info.fMask = SIF_ALL;
  ASSERT_TRUE(GetScrollInfo(scroller, SB_VERT, &info));
  EXPECT_LE(int(info.nPage), info.nMax);
  RECT visible;
  GetClientRect(scroller, &visible);
  EXPECT_GT(placeOf(scroller, results).bottom, visible.bottom);
  const RECT barBefore = placeOf(form, status);
  SendMessageW(scroller, WM_VSCROLL, SB_BOTTOM, 0);
  EXPECT_LE(placeOf(scroller, results).bottom, visible.bottom);
  const RECT barAfter = placeOf(form, status);
  EXPECT_EQ(barAfter.top, barBefore.top);
  EXPECT_EQ(barAfter.bottom, client.bottom);
}

}  // namespace
