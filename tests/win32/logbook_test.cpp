// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
// The logbook's window through its real controls, opened from the real TForm1: by Ctrl+L and by
// the race list's menu, its filter, its header, its totals, its chart, its double-click and the
// task length that opens the race's map.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "win32/form_fixture.h"
#include "win32/logbook_window.h"
#include "win32/task_map_window.h"
#include "win32/wide.h"

namespace {

namespace fs = std::filesystem;

using win32_testing::cellOf;
using win32_testing::findControl;
using win32_testing::Installation;
using win32_testing::textOf;

// The fixtures macro is a string literal joined to "/logbook" at compile time, so the string is
// never empty and front() is valid. A path such as /src/f becomes Z:/src/f/logbook; one that
// already begins with a drive letter is returned unchanged.
fs::path logbookFixtures() {
  std::string folder = THERMALOG_TEST_FIXTURES "/logbook";
  // The source tree is a host path: Wine shows the host's root as drive Z.
  if (folder.front() == '/')
    folder = "Z:" + folder;
  return folder;
}

// The constructor fills the races folder before SetUp starts the form, so the form's first load
// finds exactly the logbook's fixtures. The tests then drive the windows by messages and read the
// results back from the controls.
class Win32Logbook : public testing::Test {
 protected:
  Win32Logbook() {
    // This removes the folder itself along with its contents, so it has to be created again before
    // the copying. Races left here by the installation would upset the row counts and totals that
    // the tests expect.
    fs::remove_all(installation_.racesPath());
    fs::create_directories(installation_.racesPath());
    for (const auto& entry : fs::directory_iterator(logbookFixtures()))
      fs::copy_file(entry.path(), installation_.racesPath() / entry.path().filename());
  }

  void SetUp() override {
    form_ = win32_testing::startedForm();
    ASSERT_NE(form_, nullptr);
    list_ = findControl(form_->handle(), win32::kListFilesId);
    // The races arrive while messages are pumped, so no test may start before all five are listed.
    // Adding a fixture changes this number as well as the expected columns and totals below.
    ASSERT_TRUE(win32_testing::pumpUntil(
        *form_, [this] { return SendMessageW(list_, LVM_GETITEMCOUNT, 0, 0) == 5; }));
  }

  // The form is destroyed here, while the installation it reads from still exists.
  void TearDown() override { form_.reset(); }

  // FindWindowW searches the whole desktop by class, so the owner check is what ties the window to
  // this test's form. A null result also serves the tests as proof that no logbook is open.
  HWND logbook() const {
    HWND found = FindWindowW(win32::kLogbookClass, nullptr);
    return found != nullptr && GetWindow(found, GW_OWNER) == form_->handle() ? found : nullptr;
  }
  HWND part(int id) const { return findControl(logbook(), id); }
  HWND table() const { return part(win32::kLogbookTableId); }

  int rows() const { return int(SendMessageW(table(), LVM_GETITEMCOUNT, 0, 0)); }
  // The cells come in the order shown, so comparing the vector checks the sort and the filter
  // together. An empty table gives an empty vector.
  std::vector<std::string> column(int c) const {
    std::vector<std::string> cells;
    for (int r = 0; r < rows(); ++r)
      cells.push_back(cellOf(table(), r, c));
    return cells;
  }

  // Ctrl+L as the keyboard gives it to the race list.
  void pressCtrlL() {
    SetForegroundWindow(form_->handle());
    SetFocus(list_);
    BYTE keys[256]{};
    GetKeyboardState(keys);
    // A key message carries no modifier state: Ctrl is read from the thread's key table, where the
    // high bit 0x80 means held down. The message must be dispatched while that bit is set.
    keys[VK_CONTROL] = 0x80;
    SetKeyboardState(keys);
    MSG press{list_, WM_KEYDOWN, 'L', 0, 0, {}};
    form_->dispatch(press);
    // Ctrl is released again, or later keys in the same thread would still be taken as Ctrl
    // combinations.
    keys[VK_CONTROL] = 0;
    SetKeyboardState(keys);
    win32_testing::pumpFor(*form_, 50);
  }

  // Characters go in at the caret one by one, so a second call continues the text: "2026-07" and
  // then "-01" leaves 2026-07-01. A "\b" acts as the backspace key.
  void type(HWND edit, const std::wstring& text) {
    for (const wchar_t letter : text)
      SendMessageW(edit, WM_CHAR, letter, 1);
  }

  // Sends the notification that the list view would send to its parent, instead of moving a mouse
  // over the header. It is handled before SendMessageW returns, so the new order can be read at
  // once.
  void clickHeader(int column) {
    NMLISTVIEW click{};
    click.hdr.hwndFrom = table();
    click.hdr.idFrom = win32::kLogbookTableId;
    click.hdr.code = LVN_COLUMNCLICK;
    click.iItem = -1;
    click.iSubItem = column;
    SendMessageW(logbook(), WM_NOTIFY, win32::kLogbookTableId, reinterpret_cast<LPARAM>(&click));
  }

  // The column whose header says so.
  int columnHeaded(const std::wstring& caption) const {
    for (int c = 0;; ++c) {
      wchar_t text[100]{};
      LVCOLUMNW column{};
      column.mask = LVCF_TEXT;
      column.pszText = text;
      column.cchTextMax = 100;
      // The message fails for an index past the last column, which is what ends this otherwise
      // endless loop.
      if (!SendMessageW(table(), LVM_GETCOLUMNW, WPARAM(c), reinterpret_cast<LPARAM>(&column)))
        return -1;
      if (caption == text)
        return c;
    }
  }

  // A click of the mouse in the middle of a cell.
  void clickCell(int row, int column) {
    // On input this message reads the wanted part from the rectangle's left and the column index
    // from its top; the call then overwrites both with coordinates.
    RECT box{LVIR_BOUNDS, column, 0, 0};
    // A failed assertion here leaves only this helper; the calling test goes on to its own checks.
    ASSERT_NE(
        SendMessageW(table(), LVM_GETSUBITEMRECT, WPARAM(row), reinterpret_cast<LPARAM>(&box)), 0);
    const LPARAM at = MAKELPARAM((box.left + box.right) / 2, (box.top + box.bottom) / 2);
    SendMessageW(table(), WM_LBUTTONDOWN, MK_LBUTTON, at);
    SendMessageW(table(), WM_LBUTTONUP, 0, at);
    win32_testing::pumpFor(*form_, 100);
  }

  // The map has to be owned by the main form, not by the logbook, even when a click in the logbook
  // opened it.
  HWND mapWindow() const {
    HWND found = FindWindowW(win32::kTaskMapClass, nullptr);
    return found != nullptr && GetWindow(found, GW_OWNER) == form_->handle() ? found : nullptr;
  }

  std::string selectedRace() const {
    // Starting from -1 includes row 0 in the search. With nothing selected the answer is -1, which
    // becomes an empty string.
    const int selected = int(SendMessageW(list_, LVM_GETNEXTITEM, WPARAM(-1), LVNI_SELECTED));
    return selected < 0 ? std::string() : cellOf(list_, selected, 1);
  }

  int headerArrow(int column) const {
    HWND header = reinterpret_cast<HWND>(SendMessageW(table(), LVM_GETHEADER, 0, 0));
    HDITEMW item{};
    item.mask = HDI_FORMAT;
    SendMessageW(header, HDM_GETITEMW, WPARAM(column), reinterpret_cast<LPARAM>(&item));
    // 1 is an upward arrow, -1 a downward one and 0 none.
    return (item.fmt & HDF_SORTUP) != 0 ? 1 : (item.fmt & HDF_SORTDOWN) != 0 ? -1 : 0;
  }

  // The pixels of the chart's bars and of its line, as the chart paints itself.
  std::pair<int, int> chartColours() const {
    HWND chart = part(win32::kLogbookChartId);
    RECT area{};
    GetClientRect(chart, &area);
    HDC screen = GetDC(chart);
    HDC dc = CreateCompatibleDC(screen);
    // The bitmap is made from the screen's context because a new memory context holds a monochrome
    // bitmap, and one compatible with that would lose the colours being counted.
    HBITMAP bitmap = CreateCompatibleBitmap(screen, area.right, area.bottom);
    HGDIOBJ old = SelectObject(dc, bitmap);
    SendMessageW(chart, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);
    int bars = 0;
    int line = 0;
    // Every second pixel in both directions is sampled, a quarter of the area: a chart of 400 x
    // 200 needs 20000 reads. Only exact colour matches count, so blended edge pixels are left out.
    for (int y = 0; y < area.bottom; y += 2) {
      for (int x = 0; x < area.right; x += 2) {
        const COLORREF pixel = GetPixel(dc, x, y);
        bars += pixel == win32::kLogbookBarColour ? 1 : 0;
        line += pixel == win32::kLogbookLineColour ? 1 : 0;
      }
    }
    // A bitmap cannot be deleted properly while it is selected into a context, so the old one goes
    // back first.
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
    ReleaseDC(chart, screen);
    return {bars, line};
  }

  // Declared before the form, so it is constructed first and destroyed last.
  Installation installation_;
  std::unique_ptr<win32::Form> form_;
  HWND list_ = nullptr;
};

TEST_F(Win32Logbook, CtrlLOpensTheWindowWithTheRacesAndTheirTotals) {
  EXPECT_EQ(logbook(), nullptr);
  pressCtrlL();
  ASSERT_NE(logbook(), nullptr);
  EXPECT_TRUE(IsWindowVisible(logbook()));
  EXPECT_EQ(textOf(logbook()), "Logbook");
  EXPECT_EQ(column(1),
            (std::vector<std::string>{"Race 1 on 2026.06.10.fpl", "Race 2 on 2026.06.20.fpl",
                                      "Race 3 on 2026.07.02.fpl", "Race 4 on 2026.07.15.fpl",
                                      "Race 5 on 2027.01.05.fpl"}));
  // The three filled cells agree with "3 with you" in the totals, and 1/4 with the best place of
  // 1.
  EXPECT_EQ(column(7), (std::vector<std::string>{"2/3", "1/4", "3/3", "", ""}));
  EXPECT_EQ(textOf(part(win32::kLogbookTotalsId)),
            "5 races, 3 with you, 2 finished; task 360.0 km, flown 285.5 km in 2.87 h; best "
            "place 1, median share 0.50, best speed 120.0 km/h");
  for (const int id : {win32::kLogbookFilterId, win32::kLogbookGroupId, win32::kLogbookChartId})
    EXPECT_NE(part(id), nullptr) << id;
  // Ctrl+L again brings the same window forward, not a second one.
  HWND first = logbook();
  pressCtrlL();
  EXPECT_EQ(logbook(), first);
  // FindWindowW returned the topmost window of the class, so none lies above it; this search
  // starts below it. Together the two checks rule out a second logbook.
  EXPECT_EQ(FindWindowExW(nullptr, first, win32::kLogbookClass, nullptr), nullptr);
}

TEST_F(Win32Logbook, TheRaceListsMenuOffersTheLogbookAndTheCopies) {
  // Row -1 stands for no race, and the empty text chooses no entry, so the menu is only looked at.
  const win32_testing::SeenMenu nothingChosen = win32_testing::openRaceListMenu(*form_, -1, "");
  // No race chosen: the copies are there but cannot be used.
  ASSERT_GE(nothingChosen.entries.size(), 4U);
  EXPECT_EQ(nothingChosen.entries[0], "Logbook...\tCtrl+L");
  EXPECT_FALSE(nothingChosen.enabled[2]);
  EXPECT_EQ(logbook(), nullptr);

  const win32_testing::SeenMenu open =
      win32_testing::openRaceListMenu(*form_, 1, "Logbook...\tCtrl+L");
  ASSERT_GE(open.entries.size(), 4U);
  // rfind from position 0 tests the beginning only; the rest of the label is left open.
  EXPECT_EQ(open.entries[2].rfind("Copy to ", 0), 0U) << open.entries[2];
  EXPECT_TRUE(open.enabled[2]);
  EXPECT_TRUE(open.enabled[3]);
  ASSERT_NE(logbook(), nullptr);
  EXPECT_EQ(rows(), 5);
}

TEST_F(Win32Logbook, TheFilterSearchesAsThePilotTypesAndTheTotalsFollow) {
  pressCtrlL();
  ASSERT_NE(logbook(), nullptr);
  HWND filter = part(win32::kLogbookFilterId);
  // None of the file names contains "slov", so these two rows show that the filter searches more
  // than the name column.
  type(filter, L"slov");
  EXPECT_EQ(column(1),
            (std::vector<std::string>{"Race 3 on 2026.07.02.fpl", "Race 4 on 2026.07.15.fpl"}));
  EXPECT_EQ(textOf(part(win32::kLogbookTotalsId)).rfind("2 races, 1 with you, 0 finished", 0), 0U);
  // The backspace removes the "v", so the filter now holds "slox", which matches no race.
  type(filter, L"\bx");
  EXPECT_EQ(rows(), 0);
}

TEST_F(Win32Logbook, AHeaderClickSortsAndAGroupShowsItsTotals) {
  pressCtrlL();
  ASSERT_NE(logbook(), nullptr);
  EXPECT_EQ(headerArrow(0), 1);
  clickHeader(7);
  EXPECT_EQ(column(7), (std::vector<std::string>{"1/4", "2/3", "3/3", "", ""}));
  EXPECT_EQ(headerArrow(7), 1);
  EXPECT_EQ(headerArrow(0), 0);
  clickHeader(7);
  // This is not the ascending order reversed: the rows without a place stay at the end in both
  // directions.
  EXPECT_EQ(column(7), (std::vector<std::string>{"3/3", "2/3", "1/4", "", ""}));
  EXPECT_EQ(headerArrow(7), -1);

  HWND group = part(win32::kLogbookGroupId);
  ASSERT_EQ(SendMessageW(group, CB_GETCOUNT, 0, 0), 7);
  // Selecting by message does not make a combo box notify its parent, so the change notification
  // is sent by hand afterwards.
  SendMessageW(group, CB_SETCURSEL, 4, 0);  // class
  SendMessageW(logbook(), WM_COMMAND, MAKEWPARAM(win32::kLogbookGroupId, CBN_SELCHANGE),
               reinterpret_cast<LPARAM>(group));
  EXPECT_EQ(column(0), (std::vector<std::string>{"Club", "Standard"}));
  // The group counts add up to the five races, so no race is lost or counted twice.
  EXPECT_EQ(column(1), (std::vector<std::string>{"3", "2"}));
}

TEST_F(Win32Logbook, TheDatesNarrowTheRowsOnceWhole) {
  pressCtrlL();
  ASSERT_NE(logbook(), nullptr);
  HWND from = part(win32::kLogbookFromId);
  type(from, L"2026-07");
  EXPECT_EQ(rows(), 5);  // half a date leaves that end open
  type(from, L"-01");
  EXPECT_EQ(column(1),
            (std::vector<std::string>{"Race 3 on 2026.07.02.fpl", "Race 4 on 2026.07.15.fpl",
                                      "Race 5 on 2027.01.05.fpl"}));
  type(part(win32::kLogbookToId), L"2026-12-31");
  // The end date drops the race of 2027.01.05, while the start date typed before still holds; two
  // of the three rows remain.
  EXPECT_EQ(rows(), 2);
}

TEST_F(Win32Logbook, TheChartDrawsBarsAndPlacesOfTheRowsShown) {
  pressCtrlL();
  ASSERT_NE(logbook(), nullptr);
  const auto [bars, line] = chartColours();
  type(part(win32::kLogbookFilterId), L"nothing of that name");
  ASSERT_EQ(rows(), 0);
  // With no rows only the legend's swatches keep the two colours: the bars and points are gone.
  const auto [legendBar, legendLine] = chartColours();
  EXPECT_GT(legendBar, 0);
  EXPECT_GT(legendLine, 0);
  // The margins are in samples, each standing for a 2 x 2 block, so more than 20 samples means
  // roughly 80 pixels of bars beyond the legend.
  EXPECT_GT(bars, legendBar + 20);
  EXPECT_GT(line, legendLine + 5);
}

TEST_F(Win32Logbook, ADoubleClickSelectsThatRaceInTheMainWindow) {
  pressCtrlL();
  ASSERT_NE(logbook(), nullptr);
  RECT box{LVIR_BOUNDS, 0, 0, 0};
  ASSERT_NE(SendMessageW(table(), LVM_GETITEMRECT, 2, reinterpret_cast<LPARAM>(&box)), 0);
  const LPARAM at = MAKELPARAM(box.left + 20, (box.top + box.bottom) / 2);
  // Windows delivers a double-click as down, up, double-click, up, and the same sequence is sent
  // here. Row 2 counts from zero and is Race 3.
  SendMessageW(table(), WM_LBUTTONDOWN, MK_LBUTTON, at);
  SendMessageW(table(), WM_LBUTTONUP, 0, at);
  SendMessageW(table(), WM_LBUTTONDBLCLK, MK_LBUTTON, at);
  SendMessageW(table(), WM_LBUTTONUP, 0, at);
  win32_testing::pumpFor(*form_, 100);
  const int selected = int(SendMessageW(list_, LVM_GETNEXTITEM, WPARAM(-1), LVNI_SELECTED));
  ASSERT_GE(selected, 0);
  // The main list has an order of its own, so the race is compared by name and not by row number.
  EXPECT_EQ(cellOf(list_, selected, 1), "Race 3 on 2026.07.02.fpl");
  EXPECT_EQ(textOf(findControl(form_->handle(), win32::kNomsceneId)), "Slovenia3");
}

TEST_F(Win32Logbook, AClickOnTheTaskLengthSelectsTheRaceAndShowsItsMapAbove) {
  pressCtrlL();
  ASSERT_NE(logbook(), nullptr);
  // The column is found by its caption, so the test does not depend on where it stands.
  const int taskKm = columnHeaded(L"Task km");
  ASSERT_GE(taskKm, 0);
  clickCell(3, taskKm);
  EXPECT_EQ(selectedRace(), "Race 4 on 2026.07.15.fpl");
  EXPECT_EQ(textOf(findControl(form_->handle(), win32::kNomsceneId)), "Slovenia3");
  HWND map = mapWindow();
  ASSERT_NE(map, nullptr);
  EXPECT_TRUE(IsWindowVisible(map));
  EXPECT_EQ(textOf(map), "Task map: Race 4 on 2026.07.15.fpl");
  EXPECT_EQ(GetForegroundWindow(), map);

  // Another row's task length moves the map to its race.
  SetForegroundWindow(logbook());
  clickCell(0, taskKm);
  // The handle is the one obtained before the second click, so the changed title shows that the
  // open map window was reused.
  EXPECT_EQ(textOf(map), "Task map: Race 1 on 2026.06.10.fpl");
  EXPECT_EQ(selectedRace(), "Race 1 on 2026.06.10.fpl");
}

TEST_F(Win32Logbook, AClickOnAnotherCellOpensNoMap) {
  pressCtrlL();
  ASSERT_NE(logbook(), nullptr);
  const int taskKm = columnHeaded(L"Task km");
  ASSERT_GE(taskKm, 0);
  // The column directly after the task length is included, to catch a hit test that is off by one.
  // The empty selection shows that a single click elsewhere leaves the main window alone.
  for (const int column : {0, 1, taskKm + 1}) {
    SCOPED_TRACE(column);
    clickCell(2, column);
    EXPECT_EQ(mapWindow(), nullptr);
    EXPECT_EQ(selectedRace(), "");
  }
}

TEST_F(Win32Logbook, CtrlMInTheLogbookOpensTheMapOfItsCurrentRow) {
  pressCtrlL();
  ASSERT_NE(logbook(), nullptr);
  LVITEMW current{};
  // The mask names the bits to change and the state gives their values; both are needed for the
  // row to become selected and focused.
  current.stateMask = current.state = LVIS_SELECTED | LVIS_FOCUSED;
  SendMessageW(table(), LVM_SETITEMSTATE, 1, reinterpret_cast<LPARAM>(&current));
  SetFocus(table());
  BYTE keys[256]{};
  GetKeyboardState(keys);
  keys[VK_CONTROL] = 0x80;
  SetKeyboardState(keys);
  MSG press{table(), WM_KEYDOWN, 'M', 0, 0, {}};
  // The key is addressed to the logbook's table but passes through the main form's dispatch, as do
  // the keys for its own controls.
  form_->dispatch(press);
  keys[VK_CONTROL] = 0;
  SetKeyboardState(keys);
  win32_testing::pumpFor(*form_, 100);
  const std::string race = cellOf(table(), 1, 1);
  ASSERT_NE(mapWindow(), nullptr);
  EXPECT_EQ(selectedRace(), race);
  EXPECT_EQ(textOf(mapWindow()), "Task map: " + race);
}

}  // namespace
