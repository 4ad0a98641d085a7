// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
// A made-up landscape whose planner picture carries a cross at each turnpoint of its races, for
// the map windows' tests: a marker drawn in the right place stands on its cross.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "support/bmp_file.h"
#include "support/map_plan.h"

namespace testing_support {

inline constexpr int kMarkedWidth = 400;
inline constexpr int kMarkedHeight = 300;
inline constexpr std::uint32_t kMarkedLand = 0x708C60;
inline constexpr std::uint32_t kMarkedCross = 0x0000FF;
// A cross's arms reach beyond the marker drawn over it.
inline constexpr int kMarkedArm = 8;

// Each point at the middle of a pixel where a cross meets.
inline const std::vector<PlanPoint> kMarkedTask = {
    {"Alpha", 61.5, 81.5, 0, 180},
    {"Bravo", 301.5, 71.5, 1500, 360},
    {"Charlie", 221.5, 231.5, 900, 90},
    {"Delta", 101.5, 221.5, 0, 180},
};

inline std::uint32_t markedColour(int x, int y) {
  for (const PlanPoint& p : kMarkedTask) {
    const int column = static_cast<int>(p.column);
    const int row = static_cast<int>(p.row);
    if ((y == row && std::abs(x - column) <= kMarkedArm) ||
        (x == column && std::abs(y - row) <= kMarkedArm))
      return kMarkedCross;
  }
  return kMarkedLand;
}

// Landscapes\Marked3 with its picture and .trn, and Landscapes\Bare3 with its .trn alone, in the
// installation folder `install`; in `races` a.fpl (the marked task on Marked3), b.fpl (Bravo,
// Charlie and back to Bravo on Marked3) and c.fpl (the marked task on Bare3).
inline void writeMarkedRaces(const std::filesystem::path& install,
                             const std::filesystem::path& races) {
  const auto marked = install / "Landscapes" / "Marked3";
  writeBmp(marked / "Marked3.bmp", {kMarkedWidth, kMarkedHeight, 32}, markedColour);
  writeTrn(marked / "Marked3.trn", kMarkedWidth, kMarkedHeight);
  writeTrn(install / "Landscapes" / "Bare3" / "Bare3.trn", kMarkedWidth, kMarkedHeight);
  std::filesystem::create_directories(races);
  const auto plan = [&races](const char* name, const char* landscape,
                             const std::vector<PlanPoint>& points) {
    std::ofstream(races / name, std::ios::binary | std::ios::trunc)
        << mapPlan(landscape, kMarkedWidth, kMarkedHeight, points);
  };
  plan("a.fpl", "Marked3", kMarkedTask);
  plan("b.fpl", "Marked3", {kMarkedTask[1], kMarkedTask[2], kMarkedTask[1]});
  plan("c.fpl", "Bare3", kMarkedTask);
}

}  // namespace testing_support
