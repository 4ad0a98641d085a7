// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string_view>
#include <vector>

namespace races {

// A landscape's planner picture is one pixel per 90 m: 20,000 pixels is 1,800 km, far beyond any
// landscape, while a header claiming more would make a window allocate gigabytes.
inline constexpr int kMaxPictureSide = 20000;

// Why a picture is not read.
enum class PictureFault {
  None,
  Unreadable,   // it cannot be opened or its header cannot be read
  Unsupported,  // not a BMP of a kind read here, or shorter than its header says
  TooLarge,     // more than kMaxPictureSide pixels a side
};

// How the pixels of an uncompressed 24- or 32-bit BMP lie in its file.
struct PictureFormat {
  int width = 0;
  int height = 0;
  int bytesPerPixel = 0;       // 3 or 4
  bool topDown = false;        // the first stored row is the top one (a negative height)
  std::uint64_t pixelsAt = 0;  // file offset of the first stored row
  std::uint64_t rowBytes = 0;  // a stored row with its padding to four bytes
  // Red, green and blue within a 32-bit pixel read little-endian (BI_BITFIELDS, or BI_RGB's).
  std::array<std::uint32_t, 3> masks{0x00FF0000, 0x0000FF00, 0x000000FF};
};

struct PictureHeader {
  std::optional<PictureFormat> format;
  PictureFault fault = PictureFault::None;  // when there is no format
};

// The header from the file's first bytes (at least 66 of them for BI_BITFIELDS), checked against
// the file's size so that every row it promises is there.
PictureHeader parsePictureHeader(std::string_view bytes, std::uint64_t fileSize);
// Reads only the header of the file. No exception for what the file holds or the disk answers.
PictureHeader readPictureHeader(const std::filesystem::path& file);

// Pixels as 0xAARRGGBB, top row first. A pixel outside the picture is 0 (transparent), so that a
// view can show its own background there.
struct PictureRegion {
  int columns = 0;
  int rows = 0;
  std::vector<std::uint32_t> pixels;
  bool complete = true;  // false when a row could not be read (the file shrank): it stays 0

  std::uint32_t at(int column, int row) const {
    return pixels[static_cast<std::size_t>(row) * static_cast<std::size_t>(columns) +
                  static_cast<std::size_t>(column)];
  }
};

// An open picture that hands out parts of itself: a landscape's picture is often 10,000 x 10,000
// pixels (400 MB), so only the rows and columns a view shows are read, row by row.
class MapPicture {
 public:
  // None, with the reason in `fault`, when the file is not a picture read here.
  static std::optional<MapPicture> open(const std::filesystem::path& file, PictureFault& fault);

  const PictureFormat& format() const { return format_; }
  int width() const { return format_.width; }
  int height() const { return format_.height; }

  // `columns` x `rows` output pixels; output pixel (c, r) is the picture's pixel under the point
  // (left + (c + 0.5) * step, top + (r + 0.5) * step), counted in picture pixels from its top-left
  // corner. A step above 1 scales down, below 1 enlarges. Sizes are clamped to kMaxPictureSide;
  // a step that is not a positive finite number gives an empty region.
  PictureRegion region(double left, double top, double step, int columns, int rows);

 private:
  MapPicture(std::ifstream stream, PictureFormat format);

  std::ifstream stream_;
  PictureFormat format_;
};

}  // namespace races
