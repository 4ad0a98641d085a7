// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "support/bmp_file.h"

namespace bench_support {

// The side of the large planner picture the map benchmarks read: 10,000 pixels, 400 MB at 32 bits.
inline constexpr int kBigSide = 10000;

// Writes the landscape Big3 below `install`: a kBigSide x kBigSide 32-bit bottom-up picture of
// fields 64 pixels a side, and its .trn of the same size.
inline void writeBigLandscape(const std::filesystem::path& install) {
  const std::filesystem::path folder = install / "Landscapes" / "Big3";
  const testing_support::BmpLayout layout{kBigSide, kBigSide, 32, false, false};
  testing_support::writeBmp(folder / "Big3.bmp", layout, [](int x, int y) {
    return static_cast<std::uint32_t>(((x / 64) * 40) & 0xFF) << 16 |
           static_cast<std::uint32_t>(((y / 64) * 40) & 0xFF) << 8 | 0x40U;
  });
  testing_support::writeTrn(folder / "Big3.trn", kBigSide, kBigSide);
}

// A flight plan of a 300 km triangle in Big3's middle, with a line, a cylinder and a sector.
inline std::string bigLandscapePlan() {
  return "[Task]\r\nLandscape=Big3\r\nCount=5\r\nTPName0=Field\r\nTPPosX0=400000\r\n"
         "TPPosY0=400000\r\nTPName1=Start\r\nTPPosX1=400000\r\nTPPosY1=400000\r\nTPRadius1=3000\r\n"
         "TPAngle1=180\r\nTPName2=One\r\nTPPosX2=300000\r\nTPPosY2=500000\r\nTPRadius2=500\r\n"
         "TPAngle2=360\r\nTPName3=Two\r\nTPPosX3=500000\r\nTPPosY3=600000\r\nTPRadius3=3000\r\n"
         "TPAngle3=90\r\nTPName4=Finish\r\nTPPosX4=400000\r\nTPPosY4=400000\r\nTPRadius4=1000\r\n"
         "TPAngle4=180\r\n";
}

}  // namespace bench_support
