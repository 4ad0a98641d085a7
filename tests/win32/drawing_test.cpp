// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
// What the window's controls draw, read back from their pixels: captions drawn whole in the face
// they are measured in, and the progress bar filling from the top.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "win32/form_fixture.h"
#include "win32/wide.h"

namespace {

using win32_testing::findControl;

// A control's client area as it paints it, one COLORREF-like 0x00RRGGBB value a pixel.
struct Painted {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;
  std::uint32_t at(int x, int y) const { return pixels[std::size_t(y * width + x)]; }
};

Painted paintOf(HWND control) {
  RECT box;
  GetClientRect(control, &box);
  Painted painted{box.right, box.bottom, {}};
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = painted.width;
  info.bmiHeader.biHeight = -painted.height;  // top row first
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  void* bits = nullptr;
  HDC screen = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ old = SelectObject(dc, bitmap);
  // As the screen shows it: painted by the control's own WM_PAINT, then read from its window.
  RedrawWindow(control, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
  HDC shown = GetDC(control);
  BitBlt(dc, 0, 0, painted.width, painted.height, shown, 0, 0, SRCCOPY);
  ReleaseDC(control, shown);
  GdiFlush();
  const auto* first = static_cast<const std::uint32_t*>(bits);
  painted.pixels.assign(first, first + painted.width * painted.height);
  for (std::uint32_t& pixel : painted.pixels)
    pixel &= 0xFFFFFF;
  SelectObject(dc, old);
  DeleteObject(bitmap);
  DeleteDC(dc);
  ReleaseDC(nullptr, screen);
  return painted;
}

bool dark(std::uint32_t pixel) {
  return ((pixel >> 16) & 0xFF) + ((pixel >> 8) & 0xFF) + (pixel & 0xFF) < 3 * 96;
}

std::uint32_t rgbOf(COLORREF colour) {
  return (std::uint32_t(GetRValue(colour)) << 16) | (std::uint32_t(GetGValue(colour)) << 8) |
         GetBValue(colour);
}

class Win32Drawing : public testing::Test {
 protected:
  void SetUp() override {
    form_ = win32_testing::startedForm();
    ASSERT_NE(form_, nullptr);
  }
  std::unique_ptr<win32::Form> form_;
};

TEST_F(Win32Drawing, TheCopyChoicesCaptionIsDrawnWhole) {
  HWND group = findControl(form_->handle(), win32::kRadioGroup1Id);
  ASSERT_NE(group, nullptr);
  const std::wstring caption = win32::windowText(group);
  ASSERT_EQ(win32::utf8(caption), "FPL to be copied to");
  HDC dc = GetDC(group);
  HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(group, WM_GETFONT, 0, 0)));
  RECT needed{0, 0, 0, 0};
  DrawTextW(dc, caption.c_str(), -1, &needed, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
  SelectObject(dc, old);
  ReleaseDC(group, dc);
  RECT box;
  GetClientRect(group, &box);
  EXPECT_LE(needed.right, box.right) << "the caption is wider than its group";

  // The text's dark strokes in the caption's line span the whole measured width.
  const Painted painted = paintOf(group);
  int left = painted.width;
  int right = -1;
  for (int y = 0; y < std::min(int(needed.bottom), painted.height); ++y) {
    for (int x = 0; x < painted.width; ++x) {
      if (dark(painted.at(x, y))) {
        left = std::min(left, x);
        right = std::max(right, x);
      }
    }
  }
  ASSERT_GE(right, left) << "no caption drawn";
  // The glyphs' side bearings leave a few pixels of the measured width blank; a cut takes at least
  // a letter.
  const int bearings = MulDiv(4, int(form_->dpi()), 96);
  EXPECT_GE(right - left + 1, needed.right - bearings) << "the caption is cut";
}

TEST_F(Win32Drawing, TheCopyChoicesFitTheirText) {
  for (const int id : {win32::kCopyToDefaultId, win32::kCopyToUserId}) {
    HWND item = findControl(form_->handle(), id);
    ASSERT_NE(item, nullptr);
    HDC dc = GetDC(item);
    HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(item, WM_GETFONT, 0, 0)));
    const std::wstring text = win32::windowText(item);
    RECT needed{0, 0, 0, 0};
    DrawTextW(dc, text.c_str(), -1, &needed, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
    SelectObject(dc, old);
    ReleaseDC(item, dc);
    RECT box;
    GetClientRect(item, &box);
    // The round box and its gap stand before the text.
    const int mark = GetSystemMetricsForDpi(SM_CXMENUCHECK, form_->dpi());
    EXPECT_LE(mark + needed.right, box.right) << win32::utf8(text) << " is cut";
  }
}

TEST_F(Win32Drawing, TheProgressBarFillsFromTheTop) {
  HWND bar = findControl(form_->handle(), win32::kBarFilesId);
  ASSERT_NE(bar, nullptr);
  SendMessageW(bar, PBM_SETRANGE32, 0, 4);
  SendMessageW(bar, PBM_SETPOS, 1, 0);
  const Painted painted = paintOf(bar);
  const std::uint32_t fill = rgbOf(GetSysColor(COLOR_HIGHLIGHT));
  const int x = painted.width / 2;
  EXPECT_EQ(painted.at(x, painted.height / 8), fill) << "the first quarter is filled";
  EXPECT_NE(painted.at(x, painted.height / 2), fill);
  EXPECT_NE(painted.at(x, painted.height * 7 / 8), fill) << "the foot is not";
  EXPECT_EQ(SendMessageW(bar, PBM_GETPOS, 0, 0), 1);
}

}  // namespace
