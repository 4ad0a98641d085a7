// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
// The window's controls at their designed places, scaled by the screen's DPI, as another program
// finds them by their control IDs.
#include <gtest/gtest.h>

#include <memory>

#include "shell/colours.h"
#include "win32/form_fixture.h"
#include "win32/wide.h"

namespace {

using win32_testing::findControl;
using win32_testing::placeOf;

// Checks a newly created window against its design: a table of places in 96-dpi units is scaled to
// the form's DPI and compared with the rectangles, styles, texts and colours read back from the
// controls. The fixture makes a new form for each test with a long start delay, and the tests do
// not pump messages, so they see the window before its deferred start has changed anything.
// Controls other than the status bar lie on a canvas inside a scrolling area, so places are
// measured from the canvas and hold whether or not the window fits the screen.
struct Place {
  int id;
  const char* name;
  int x, y, width, height;  // 96-dpi units; width 0: a label sized to its text
};

// The layout as designed: every control with a window of its own.
constexpr Place kPlaces[] = {
    {101, "ListFiles", 24, 136, 784, 421},
    {102, "IsDirOK", 24, 112, 20, 20},
    {103, "RacesExist", 152, 112, 20, 20},
    {104, "Pilot", 667, 23, 0, 0},
    {105, "pilotiniok", 640, 24, 20, 20},
    {106, "Prenom", 640, 80, 0, 0},
    {107, "CNname", 640, 54, 0, 0},
    {108, "nom", 640, 104, 0, 0},
    {109, "Memo2", 816, 232, 234, 324},
    {110, "Nraces", 416, 112, 0, 0},
    {111, "RadioGroup1", 880, 40, 160, 72},
    {114, "ResultRace", 24, 565, 0, 0},
    {115, "CondorRef", 24, 54, 0, 0},
    {116, "Image1", 504, 4, 128, 128},
    {117, "Memo3", 816, 624, 234, 168},
    {118, "CondorPath", 24, 80, 426, 23},
    {119, "CondorPathBrowse", 450, 80, 23, 23},
    {120, "Image2", 776, 40, 110, 94},
    {121, "Label2", 48, 112, 0, 0},
    {122, "Label3", 312, 112, 0, 0},
    {123, "BarFiles", 7, 160, 16, 396},
    {124, "Label4", 176, 112, 0, 0},
    {125, "ResultRace1", 816, 208, 0, 0},
    {126, "ResultRace2", 816, 592, 0, 0},
    {127, "StatusBar1", 0, 788, 1058, 23},
    {128, "IsDirOK1", 816, 168, 20, 20},
    {129, "Label5", 816, 136, 0, 0},
    {130, "nomscene", 848, 168, 0, 0},
    {131, "Image3", 392, 3, 110, 76},
    {132, "Label6", 8, 4, 0, 0},
    {133, "Image4", 7, 141, 16, 16},
    {134, "RefCC", 892, 208, 0, 0},
    {135, "RefCC2", 941, 208, 0, 0},
    {136, "CCtask", 984, 208, 0, 0},
    {137, "onCC", 980, 162, 60, 26},
    {138, "ListClass", 24, 592, 780, 195},
    {139, "Memo1", 432, 592, 618, 195},
    {140, "Label1", 312, -8, 41, 66},
    {141, "Image5", 360, 16, 32, 32},
};

class Win32Layout : public testing::Test {
 protected:
  void SetUp() override {
    // The form is made directly rather than with startedForm, whose short delay and waiting would
    // let the start run and change the states checked here.
    form_ = std::make_unique<win32::Form>(GetModuleHandleW(nullptr), std::vector<std::string>{},
                                          win32::FormDelays{60000});
    ASSERT_TRUE(form_->create(SW_SHOWNOACTIVATE));
  }
  // MulDiv rounds to the nearest pixel: at 120 dpi a height of 23 is 28.75 and becomes 29, while
  // at 96 dpi units and pixels are the same.
  int scaled(int units) const { return MulDiv(units, int(form_->dpi()), 96); }
  bool fitsTheScreen() const {
    // The designed client area, whose foot is the status bar's: 788 + 23 = 811.
    // AdjustWindowRectExForDpi then adds the caption and borders, because the whole frame has to
    // fit.
    RECT frame{0, 0, scaled(1058), scaled(811)};
    AdjustWindowRectExForDpi(&frame, DWORD(GetWindowLongPtrW(form_->handle(), GWL_STYLE)), FALSE, 0,
                             form_->dpi());
    MONITORINFO monitor{};
    // GetMonitorInfoW fails unless the size is set first.
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(form_->handle(), MONITOR_DEFAULTTONEAREST), &monitor);
    // The work area leaves out the taskbar; a frame of exactly its size still counts as fitting.
    return frame.right - frame.left <= monitor.rcWork.right - monitor.rcWork.left &&
           frame.bottom - frame.top <= monitor.rcWork.bottom - monitor.rcWork.top;
  }
  std::unique_ptr<win32::Form> form_;
};

// Places are measured on the part of the client area that holds the controls, which scrolls
// where the window does not fit the screen and lies at the client area's origin where it does.
TEST_F(Win32Layout, EveryControlStandsAtItsScaledPlace) {
  HWND form = form_->handle();
  // The canvas is reached as the parent of ListFiles, and the loop below then requires the same
  // parent for the other controls.
  HWND canvas = GetParent(findControl(form, 101));
  if (fitsTheScreen()) {
    EXPECT_EQ(placeOf(form, canvas).left, 0);
    EXPECT_EQ(placeOf(form, canvas).top, 0);
  }
  RECT client;
  GetClientRect(form, &client);
  for (const Place& place : kPlaces) {
    HWND control = findControl(form, place.id);
    ASSERT_NE(control, nullptr) << place.name;
    if (place.id == 127) {
      // The status bar stays at the client area's foot, in sight when the rest scrolls.
      const RECT bar = placeOf(form, control);
      EXPECT_EQ(bar.left, 0);
      EXPECT_EQ(bar.bottom, client.bottom);
      EXPECT_EQ(bar.right, client.right);
      EXPECT_EQ(bar.bottom - bar.top, scaled(place.height));
      continue;
    }
    EXPECT_EQ(GetParent(control), canvas) << place.name;
    // At 144 dpi ListFiles is expected at 24 * 1.5 = 36 and 136 * 1.5 = 204, and 784 * 1.5 = 1176
    // wide. Measuring from the canvas keeps these numbers free of any scrolling.
    const RECT box = placeOf(canvas, control);
    EXPECT_EQ(box.left, scaled(place.x)) << place.name;
    EXPECT_EQ(box.top, scaled(place.y)) << place.name;
    // Labels have no designed size; LabelsAreAsWideAsTheirTextInTheirFace checks theirs against
    // the text.
    if (place.width != 0) {
      EXPECT_EQ(box.right - box.left, scaled(place.width)) << place.name;
      EXPECT_EQ(box.bottom - box.top, scaled(place.height)) << place.name;
    }
  }
}

TEST_F(Win32Layout, RunsAtTheScreensDpi) {
  HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  EXPECT_EQ(int(form_->dpi()), dpi);
  // Puts the DPI into the test report, so that a result can be matched to the scale it was
  // obtained at.
  RecordProperty("dpi", dpi);
}

TEST_F(Win32Layout, LabelsAreAsWideAsTheirTextInTheirFace) {
  for (const Place& place : kPlaces) {
    if (place.width != 0)
      continue;
    HWND label = findControl(form_->handle(), place.id);
    ASSERT_NE(label, nullptr) << place.name;
    HDC dc = GetDC(label);
    // DrawTextW measures with the font selected in the device context, so the label's own font
    // must go in first or the default one would be measured.
    HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(label, WM_GETFONT, 0, 0)));
    const std::wstring text = win32::windowText(label);
    RECT needed{0, 0, 0, 0};
    // DT_CALCRECT draws nothing and extends the rectangle to the text's size. Without
    // DT_SINGLELINE, line breaks add to the height, and DT_NOPREFIX counts an ampersand as a
    // character.
    DrawTextW(dc, text.c_str(), -1, &needed, DT_CALCRECT | DT_NOPREFIX);
    SelectObject(dc, old);
    ReleaseDC(label, dc);
    RECT box;
    GetClientRect(label, &box);
    // A label may be larger than its text, so only a smaller one fails.
    EXPECT_GE(box.right, needed.right) << place.name << " cuts its text";
    EXPECT_GE(box.bottom, needed.bottom) << place.name << " cuts its text";
  }
}

TEST_F(Win32Layout, TheCopyChoiceHoldsTwoRadioItemsTheDefaultFlightChosen) {
  HWND group = findControl(form_->handle(), 111);
  // The group and its items are both measured from the form, so their edges can be compared
  // whichever window is the items' parent.
  const RECT groupBox = placeOf(form_->handle(), group);
  const std::pair<int, const char*> items[] = {{112, "Default flight"}, {113, "User flightplans"}};
  for (const auto& [id, caption] : items) {
    HWND item = findControl(form_->handle(), id);
    ASSERT_NE(item, nullptr) << caption;
    EXPECT_EQ(win32_testing::textOf(item), caption);
    // The low four bits hold the button type. BS_AUTORADIOBUTTON makes Windows clear the other
    // radio buttons of the group when one is clicked.
    EXPECT_EQ(GetWindowLongPtrW(item, GWL_STYLE) & 0x0F, BS_AUTORADIOBUTTON) << caption;
    const RECT box = placeOf(form_->handle(), item);
    EXPECT_GE(box.left, groupBox.left) << caption;
    EXPECT_LE(box.right, groupBox.right) << caption;
    EXPECT_GE(box.top, groupBox.top) << caption;
    EXPECT_LE(box.bottom, groupBox.bottom) << caption;
  }
  EXPECT_EQ(SendMessageW(findControl(form_->handle(), 112), BM_GETCHECK, 0, 0), BST_CHECKED);
  EXPECT_EQ(SendMessageW(findControl(form_->handle(), 113), BM_GETCHECK, 0, 0), BST_UNCHECKED);
}

TEST_F(Win32Layout, StartsWithTheDesignedStates) {
  HWND form = form_->handle();
  EXPECT_FALSE(IsWindowEnabled(findControl(form, 101))) << "ListFiles before a load";
  EXPECT_FALSE(IsWindowVisible(findControl(form, 139))) << "Memo1 without /d";
  EXPECT_FALSE(IsWindowVisible(findControl(form, 138))) << "ListClass before a race";
  EXPECT_FALSE(IsWindowVisible(findControl(form, 137))) << "onCC before a race";
  EXPECT_FALSE(IsWindowEnabled(findControl(form, 120))) << "Image2";
  for (int id : {134, 135, 136})
    EXPECT_FALSE(IsWindowVisible(findControl(form, id))) << id;
  // Picture controls carry their state as window text, which makes it readable without looking at
  // the image.
  EXPECT_EQ(win32_testing::textOf(findControl(form, 102)), "FlightPlans folder: Not checked");
  EXPECT_EQ(win32_testing::textOf(findControl(form, 105)), "Pilot profile: Not checked");
  EXPECT_EQ(win32_testing::textOf(findControl(form, 133)), "Reload the race list");
  EXPECT_EQ(win32_testing::textOf(findControl(form, 131)), "Thermalog emblem");
  EXPECT_EQ(win32_testing::textOf(findControl(form, 132)), "Thermalog");
  EXPECT_EQ(win32_testing::textOf(findControl(form, 140)), "3");
  // Only the presence of text in the second part is checked, since parts count from 0.
  EXPECT_NE(win32_testing::statusPart(findControl(form, 127), 1), "");
}

TEST_F(Win32Layout, TheListsHaveTheDesignedColumns) {
  HWND races = findControl(form_->handle(), 101);
  const char* captions[] = {"Num", "Race name", "Date", "Scenery", "Class", "Description"};
  for (int i = 0; i < 6; ++i) {
    wchar_t caption[64] = {};
    LVCOLUMNW column{};
    // The mask names the fields the list view is to fill; the caption is written to the buffer
    // given in pszText.
    column.mask = LVCF_TEXT | LVCF_WIDTH;
    column.pszText = caption;
    column.cchTextMax = 64;
    ASSERT_TRUE(SendMessageW(races, LVM_GETCOLUMNW, WPARAM(i), reinterpret_cast<LPARAM>(&column)));
    EXPECT_EQ(win32::utf8(caption), captions[i]);
  }
  // With LVS_OWNERDATA the list view stores no cell texts and asks its parent for them when
  // needed.
  EXPECT_TRUE(GetWindowLongPtrW(races, GWL_STYLE) & LVS_OWNERDATA) << "a virtual list";
  HWND results = findControl(form_->handle(), 138);
  LVCOLUMNW score{};
  score.mask = LVCF_WIDTH;
  // Columns count from 0, so this is the twelfth; its width is compared in device pixels.
  ASSERT_TRUE(SendMessageW(results, LVM_GETCOLUMNW, 11, reinterpret_cast<LPARAM>(&score)));
  EXPECT_EQ(score.cx, scaled(297));
}

TEST_F(Win32Layout, TheRaceListIsReadableBlueOnTheTitleBarsColour) {
  HWND races = findControl(form_->handle(), 101);
  const COLORREF text = COLORREF(SendMessageW(races, LVM_GETTEXTCOLOR, 0, 0));
  const COLORREF back = COLORREF(SendMessageW(races, LVM_GETBKCOLOR, 0, 0));
  // The exact shade is left open: blue must exceed both red and green, and the contrast with the
  // background must reach kDrawnContrast.
  EXPECT_GT(GetBValue(text), GetRValue(text));
  EXPECT_GT(GetBValue(text), GetGValue(text));
  EXPECT_GE(shell::contrastRatio({GetRValue(text), GetGValue(text), GetBValue(text)},
                                 {GetRValue(back), GetGValue(back), GetBValue(back)}),
            shell::kDrawnContrast);
}

// Where the designed window does not fit the screen, it opens no larger than the screen's free
// area, the client area scrolls to every control and the status bar stays in sight.
TEST_F(Win32Layout, FitsTheScreenOrScrollsWithTheStatusBarInSight) {
  HWND form = form_->handle();
  RECT client;
  GetClientRect(form, &client);
  HWND status = findControl(form, 127);
  const RECT bar = placeOf(form, status);
  EXPECT_EQ(bar.bottom, client.bottom);
  EXPECT_TRUE(IsWindowVisible(status));
  HWND list = findControl(form, 138);
  // Two steps up from the list: its parent is the canvas, and the canvas's parent is the window
  // that scrolls.
  HWND scroller = GetParent(GetParent(list));
  // The lambda runs at once, and only if the window has the vertical scroll style; otherwise the
  // result is false without asking for the range.
  const bool scrolls = (GetWindowLongPtrW(scroller, GWL_STYLE) & WS_VSCROLL) != 0 && [scroller] {
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_ALL;
    GetScrollInfo(scroller, SB_VERT, &info);
    // The maximum is inclusive, so a range from 0 to 810 holds 811 positions: a page of 700 leaves
    // something to scroll, a page of 811 does not.
    return int(info.nPage) <= info.nMax;
  }();
  // On a large enough screen the client area must have exactly the designed size, and the
  // scrolling checks below do not apply.
  if (fitsTheScreen()) {
    EXPECT_EQ(client.right, scaled(1058));
    EXPECT_EQ(client.bottom, scaled(811));
    EXPECT_FALSE(scrolls);
    return;
  }
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  GetMonitorInfoW(MonitorFromWindow(form, MONITOR_DEFAULTTONEAREST), &monitor);
  RECT frame;
  GetWindowRect(form, &frame);
  EXPECT_LE(frame.bottom - frame.top, monitor.rcWork.bottom - monitor.rcWork.top);
  EXPECT_LE(frame.right - frame.left, monitor.rcWork.right - monitor.rcWork.left);
  ASSERT_TRUE(scrolls);
  // The results' foot lies below the visible part, until the area is scrolled to its end.
  RECT visible;
  GetClientRect(scroller, &visible);
  // The list's designed foot is 592 + 195 = 787, just above the status bar's top at 788, so it is
  // out of sight when the height is cut short.
  EXPECT_GT(placeOf(scroller, list).bottom, visible.bottom);
  // Sent rather than posted, so the scrolling has been handled before the next line measures the
  // list again.
  SendMessageW(scroller, WM_VSCROLL, SB_BOTTOM, 0);
  EXPECT_LE(placeOf(scroller, list).bottom, visible.bottom);
  // Controls never move relative to each other.
  const RECT memo = placeOf(scroller, findControl(form, 139));
  // Both left edges shift together when the canvas scrolls, so their distance stays at 432 - 24 =
  // 408 units, which is 612 pixels at 144 dpi.
  EXPECT_EQ(memo.left - placeOf(scroller, list).left, scaled(432 - 24));
}

}  // namespace
