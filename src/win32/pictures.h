// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#pragma once

#include <windows.h>

#include <array>
#include <cstddef>

namespace win32 {

// The window's pictures: the Linux window's, painted by the same code into PNG files at 96, 144
// and 192 dpi, which this build carries and decodes with WIC. Alpha kept, premultiplied for
// AlphaBlend.
enum class PictureName {
  Logo,
  Arrow,
  Emblem,
  Reload,
  EnglishFlag,
  CondorClub,
  IndicatorOk,
  IndicatorMissing,
};
inline constexpr std::size_t kPictureCount = 8;

struct Picture {
  HBITMAP bitmap = nullptr;  // 32-bit premultiplied top-down DIB section
  int width = 0;             // in device pixels
  int height = 0;
};

class Pictures {
 public:
  Pictures() = default;
  ~Pictures();
  Pictures(const Pictures&) = delete;
  Pictures& operator=(const Pictures&) = delete;

  // Decodes every picture at the scale nearest above `dpi` (96, 144 or 192), scaled down to
  // `dpi` where it lies between; the last set is kept when the decoder fails.
  void load(UINT dpi);
  const Picture& operator[](PictureName name) const { return pictures_[std::size_t(name)]; }

 private:
  void release();
  std::array<Picture, kPictureCount> pictures_{};
};

// Draws a picture at its logical size scaled to the device context's, its top left at (x, y).
void drawPicture(HDC dc, const Picture& picture, int x, int y, int width, int height);

}  // namespace win32
