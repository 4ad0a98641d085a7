// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
// The window without a mouse: Tab reaches every picture button, and the CondorClub button opens
// its page from the keyboard.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "support/temp_dir.h"
#include "win32/form_fixture.h"

namespace {

namespace fs = std::filesystem;

using win32_testing::findControl;
using win32_testing::Installation;

constexpr char kRace[] = "Race 157438007 on 2026.06.10.fpl";

class Win32Keyboard : public testing::Test {
 protected:
  void SetUp() override {
    form_ = win32_testing::startedForm();
    ASSERT_NE(form_, nullptr);
    list_ = findControl(form_->handle(), win32::kListFilesId);
    ASSERT_TRUE(win32_testing::pumpUntil(
        *form_, [this] { return SendMessageW(list_, LVM_GETITEMCOUNT, 0, 0) > 0; }));
    // A race with a CondorClub task, so that its button is shown.
    const int row = win32_testing::rowOfRace(list_, kRace);
    ASSERT_GE(row, 0);
    SetFocus(list_);
    win32_testing::selectRow(list_, row);
    ASSERT_TRUE(win32_testing::pumpUntil(
        *form_, [this] { return IsWindowVisible(findControl(form_->handle(), win32::kOnCCId)); }));
  }

  // A key as the keyboard gives it to the focused control, through the window's message loop.
  void press(WPARAM key) {
    for (const UINT message : {UINT(WM_KEYDOWN), UINT(WM_KEYUP)}) {
      MSG sent{};
      sent.hwnd = GetFocus();
      sent.message = message;
      sent.wParam = key;
      sent.lParam = message == WM_KEYUP ? LPARAM(0xC0000001) : LPARAM(1);
      form_->dispatch(sent);
    }
    win32_testing::pumpFor(*form_, 20);
  }

  Installation installation_;
  std::unique_ptr<win32::Form> form_;
  HWND list_ = nullptr;
};

TEST_F(Win32Keyboard, TabReachesEveryPictureButton) {
  std::vector<int> reached;
  for (int i = 0; i < 40; ++i) {
    press(VK_TAB);
    reached.push_back(GetDlgCtrlID(GetFocus()));
  }
  const struct {
    const char* name;
    int id;
  } buttons[] = {
      {"the logo (folders found)", win32::kImage1Id},
      {"the reload picture", win32::kImage4Id},
      {"the CondorClub button", win32::kOnCCId},
      {"the folder's browse button", win32::kBrowseId},
  };
  for (const auto& button : buttons) {
    SCOPED_TRACE(button.name);
    EXPECT_NE(std::find(reached.begin(), reached.end(), button.id), reached.end());
  }
  // The cycle comes back to where it started.
  EXPECT_NE(std::find(reached.begin(), reached.end(), win32::kListFilesId), reached.end());
}

// scripts/test-windows puts an xdg-open on PATH that writes the address it is given into this
// file: under Wine, ShellExecuteW of an address reaches it.
TEST_F(Win32Keyboard, SpaceAndReturnOnTheCondorClubButtonOpenItsPage) {
  const char* log = std::getenv("THERMALOG_TEST_OPENED");
  if (log == nullptr)
    GTEST_SKIP() << "no replaced xdg-open (scripts/test-windows gives one)";
  const fs::path opened = fs::path(std::string("Z:") + log);
  const struct {
    const char* name;
    WPARAM key;
  } keys[] = {{"Space", VK_SPACE}, {"Return", VK_RETURN}};
  for (const auto& key : keys) {
    SCOPED_TRACE(key.name);
    fs::remove(opened);
    SetFocus(findControl(form_->handle(), win32::kOnCCId));
    ASSERT_EQ(GetDlgCtrlID(GetFocus()), win32::kOnCCId);
    press(key.key);
    win32_testing::pumpUntil(
        *form_, [&] { return fs::exists(opened) && fs::file_size(opened) > 0; }, 10000);
    ASSERT_TRUE(fs::exists(opened));
    const std::string address = testing_support::readAll(opened);
    EXPECT_NE(address.find("www.condor.club"), std::string::npos) << address;
    EXPECT_NE(address.find("AXUBEC"), std::string::npos) << address;
  }
  fs::remove(opened);
}

}  // namespace
