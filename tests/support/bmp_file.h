// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
// Landscape pictures made by the tests and benchmarks themselves: BMP files as painting programs
// and landscape converters write them, with a colour chosen for every pixel.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace testing_support {

struct BmpLayout {
  int width = 1;
  int height = 1;
  int bits = 24;  // 24 or 32
  bool topDown = false;
  bool bitFields = false;  // 32-bit with the masks below (BI_BITFIELDS)
  std::array<std::uint32_t, 3> masks{0x00FF0000, 0x0000FF00, 0x000000FF};  // red, green, blue
};

inline void putLittle(std::string& bytes, std::uint32_t value, int size) {
  for (int i = 0; i < size; ++i)
    bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
}

inline std::uint32_t rowBytes(const BmpLayout& layout) {
  return (static_cast<std::uint32_t>(layout.width) * static_cast<std::uint32_t>(layout.bits) + 31) /
         32 * 4;
}

// The file and information headers, and the masks where the layout has them.
inline std::string bmpHeader(const BmpLayout& layout) {
  const std::uint32_t headers = 54 + (layout.bitFields ? 12 : 0);
  const std::uint32_t size = headers + rowBytes(layout) * static_cast<std::uint32_t>(layout.height);
  std::string bytes = "BM";
  putLittle(bytes, size, 4);
  putLittle(bytes, 0, 4);
  putLittle(bytes, headers, 4);
  putLittle(bytes, 40, 4);
  putLittle(bytes, static_cast<std::uint32_t>(layout.width), 4);
  putLittle(bytes, static_cast<std::uint32_t>(layout.topDown ? -layout.height : layout.height), 4);
  putLittle(bytes, 1, 2);
  putLittle(bytes, static_cast<std::uint32_t>(layout.bits), 2);
  putLittle(bytes, layout.bitFields ? 3 : 0, 4);
  putLittle(bytes, rowBytes(layout) * static_cast<std::uint32_t>(layout.height), 4);
  putLittle(bytes, 2835, 4);
  putLittle(bytes, 2835, 4);
  putLittle(bytes, 0, 4);
  putLittle(bytes, 0, 4);
  if (layout.bitFields) {
    for (const std::uint32_t mask : layout.masks)
      putLittle(bytes, mask, 4);
  }
  return bytes;
}

// A 0xRRGGBB colour as the layout stores it: an 8-bit channel's value is put in its mask's place.
inline std::uint32_t storedPixel(const BmpLayout& layout, std::uint32_t colour) {
  std::uint32_t pixel = 0;
  for (int channel = 0; channel < 3; ++channel) {
    const std::uint32_t value = (colour >> (16 - 8 * channel)) & 0xFF;
    const std::uint32_t mask = layout.masks[static_cast<std::size_t>(channel)];
    int shift = 0;
    while (((mask >> shift) & 1U) == 0)
      ++shift;
    pixel |= (value << shift) & mask;
  }
  // A converter's alpha: never to be read as colour.
  return layout.bitFields ? pixel : pixel | 0xAB000000U;
}

// The stored row that holds picture row `row` (counted from the top).
template <typename Colour>
std::string bmpRow(const BmpLayout& layout, int row, const Colour& colour) {
  std::string bytes;
  bytes.reserve(rowBytes(layout));
  for (int x = 0; x < layout.width; ++x)
    putLittle(bytes, storedPixel(layout, colour(x, row)), layout.bits / 8);
  bytes.resize(rowBytes(layout), '\0');
  return bytes;
}

// colour(x, y) gives the 0xRRGGBB colour of column x, row y counted from the top-left corner.
template <typename Colour>
void writeBmp(const std::filesystem::path& file, const BmpLayout& layout, const Colour& colour) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << bmpHeader(layout);
  for (int stored = 0; stored < layout.height; ++stored)
    out << bmpRow(layout, layout.topDown ? stored : layout.height - 1 - stored, colour);
}

// A landscape's .trn header: its width and height in 90 m points, then the rest of its 36 bytes.
inline void writeTrn(const std::filesystem::path& file, int width, int height) {
  std::filesystem::create_directories(file.parent_path());
  std::string bytes;
  putLittle(bytes, static_cast<std::uint32_t>(width), 4);
  putLittle(bytes, static_cast<std::uint32_t>(height), 4);
  putLittle(bytes, 0x42B40000, 4);  // 90.0f, the points' spacing
  bytes.resize(36 + 2 * 4, '\0');   // and the first heights
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

}  // namespace testing_support
