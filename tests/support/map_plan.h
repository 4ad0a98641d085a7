// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
// Flight plans of tasks on a made-up landscape, their points given where they lie on its picture.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace testing_support {

struct PlanPoint {
  std::string name;
  double column = 0;  // on a picture of the plan's width and height, from its top-left corner
  double row = 0;
  int radius = 0;   // TPRadius, metres
  int angle = 360;  // TPAngle
};

// A plan of `points` after a take-off on the first of them, on a `width` x `height` landscape:
// TPPosX is metres west of its south-east corner, TPPosY metres north of it, 90 m a pixel.
inline std::string mapPlan(const std::string& landscape, int width, int height,
                           const std::vector<PlanPoint>& points) {
  std::vector<PlanPoint> all{points.front()};
  all.front().name = "Field";
  all.insert(all.end(), points.begin(), points.end());
  std::string plan = "[Version]\r\nAppVersion=3.0.6\r\n[Task]\r\nLandscape=" + landscape +
                     "\r\nCount=" + std::to_string(all.size()) + "\r\n";
  for (std::size_t i = 0; i < all.size(); ++i) {
    const std::string n = std::to_string(i);
    const PlanPoint& p = all[i];
    plan += "TPName" + n + "=" + p.name + "\r\nTPPosX" + n + "=" +
            std::to_string((width - p.column) * 90) + "\r\nTPPosY" + n + "=" +
            std::to_string((height - p.row) * 90) + "\r\nTPRadius" + n + "=" +
            std::to_string(p.radius) + "\r\nTPAngle" + n + "=" + std::to_string(p.angle) + "\r\n";
  }
  return plan + "[Plane]\r\nClass=Club\r\n[Description]\r\nText=map\r\n";
}

}  // namespace testing_support
