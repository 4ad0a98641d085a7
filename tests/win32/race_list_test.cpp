// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
// The real window's race list over the shell's rows: the header's sort and its indicator, the
// selection that stays on its race, the type-ahead on the race name, and the list that follows
// its folder while races are saved into it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "win32/form_fixture.h"
#include "win32/wide.h"

namespace {

namespace fs = std::filesystem;

using win32_testing::cellOf;
using win32_testing::findControl;
using win32_testing::Installation;

constexpr char kRace[] = "Race 157733410 on 2026.06.28.fpl";

class Win32RaceList : public testing::Test {
 protected:
  void SetUp() override {
    form_ = win32_testing::startedForm();
    ASSERT_NE(form_, nullptr);
    list_ = findControl(form_->handle(), win32::kListFilesId);
    ASSERT_TRUE(win32_testing::pumpUntil(*form_, [this] { return rows() > 2; }));
  }

  int rows() const { return int(SendMessageW(list_, LVM_GETITEMCOUNT, 0, 0)); }

  int rowOf(const std::string& race) const {
    for (int row = 0; row < rows(); ++row) {
      if (cellOf(list_, row, 1) == race)
        return row;
    }
    return -1;
  }

  int selected() const {
    return int(SendMessageW(list_, LVM_GETNEXTITEM, WPARAM(-1), LVNI_SELECTED));
  }

  void clickHeader(int column) {
    NMLISTVIEW click{};
    click.hdr.hwndFrom = list_;
    click.hdr.idFrom = win32::kListFilesId;
    click.hdr.code = LVN_COLUMNCLICK;
    click.iItem = -1;
    click.iSubItem = column;
    SendMessageW(GetParent(list_), WM_NOTIFY, win32::kListFilesId,
                 reinterpret_cast<LPARAM>(&click));
  }

  // The arrow each header item shows: 1 up, -1 down, 0 none.
  std::vector<int> sortArrows() const {
    HWND header = reinterpret_cast<HWND>(SendMessageW(list_, LVM_GETHEADER, 0, 0));
    std::vector<int> arrows;
    for (int i = 0; i < int(SendMessageW(header, HDM_GETITEMCOUNT, 0, 0)); ++i) {
      HDITEMW item{};
      item.mask = HDI_FORMAT;
      SendMessageW(header, HDM_GETITEMW, WPARAM(i), reinterpret_cast<LPARAM>(&item));
      arrows.push_back((item.fmt & HDF_SORTUP) ? 1 : (item.fmt & HDF_SORTDOWN) ? -1 : 0);
    }
    return arrows;
  }

  Installation installation_;
  std::unique_ptr<win32::Form> form_;
  HWND list_ = nullptr;
};

TEST_F(Win32RaceList, TheHeaderShowsTheShellsSort) {
  EXPECT_EQ(sortArrows(), (std::vector<int>{0, 0, 1, 0, 0, 0})) << "the date, ascending";
  clickHeader(1);
  EXPECT_EQ(sortArrows(), (std::vector<int>{0, 1, 0, 0, 0, 0}));
  clickHeader(1);
  EXPECT_EQ(sortArrows(), (std::vector<int>{0, -1, 0, 0, 0, 0}));
}

TEST_F(Win32RaceList, TheSelectionStaysOnItsRaceWhenTheRowsAreSorted) {
  const int before = rowOf(kRace);
  ASSERT_GE(before, 0);
  LVITEMW item{};
  item.stateMask = item.state = LVIS_SELECTED | LVIS_FOCUSED;
  SendMessageW(list_, LVM_SETITEMSTATE, WPARAM(before), reinterpret_cast<LPARAM>(&item));
  win32_testing::pumpFor(*form_, 30);
  clickHeader(1);
  clickHeader(1);
  const int after = selected();
  ASSERT_GE(after, 0);
  EXPECT_NE(after, before) << "descending by name moves the race";
  EXPECT_EQ(cellOf(list_, after, 1), kRace);
}

TEST_F(Win32RaceList, TypingTheStartOfARaceNameSelectsIt) {
  // A race of another name, listed after the start; the list's own search (which under Wine
  // drops spaces) gathers the characters typed in a short while into one text.
  const std::string wave = "Wave camp.fpl";
  fs::copy_file(installation_.racesPath() / kRace, installation_.racesPath() / wave);
  SendMessageW(findControl(form_->handle(), win32::kImage4Id), BM_CLICK, 0, 0);
  ASSERT_TRUE(win32_testing::pumpUntil(*form_, [&] { return rowOf(wave) >= 0; }));
  SetFocus(list_);
  for (const wchar_t c : std::wstring(L"wAV"))
    SendMessageW(list_, WM_CHAR, c, 1);  // a repeat count of one, as a key gives it
  win32_testing::pumpFor(*form_, 30);
  ASSERT_GE(selected(), 0);
  EXPECT_EQ(cellOf(list_, selected(), 1), wave);
}

TEST_F(Win32RaceList, ARaceSavedIntoTheFolderAppearsInTheList) {
  const int before = rows();
  const std::string saved = "Race 159000001 on 2026.08.01.fpl";
  fs::copy_file(installation_.racesPath() / kRace, installation_.racesPath() / saved);
  // The list reads the folder once it has been quiet for half a second.
  EXPECT_TRUE(win32_testing::pumpUntil(
      *form_, [&] { return rowOf(saved) >= 0; }, 5000));
  EXPECT_EQ(rows(), before + 1);
  EXPECT_EQ(cellOf(list_, rowOf(saved), 2), "2026.08.01");

  fs::remove(installation_.racesPath() / saved);
  EXPECT_TRUE(win32_testing::pumpUntil(
      *form_, [&] { return rowOf(saved) < 0; }, 5000));
  EXPECT_EQ(rows(), before);
}

}  // namespace
