// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <functional>
#include <optional>
#include <vector>

// Where a map window drew its marks, found in its pixels whatever toolkit drew them: the tests
// of both windows read the same crosses and rings this way.
namespace testing_support {

struct Spot {
  double x = 0;
  double y = 0;
  int pixels = 0;
};

// Whether the pixel at (x, y) is of the colour looked for.
using PixelTest = std::function<bool(int x, int y)>;

// The middles of the groups of matching pixels, pixels further than `apart` from a group's first
// pixel starting a group of their own: the median of their columns and rows. A mark is a cross,
// so the medians stand on its arms however much of them a leg or a marker hides. With a `reach`
// (a marker's), the upright arm's column is the mean of its pixels beyond the marker above and
// below the middle, the level arm's row likewise: a median stays within an arm some pixels wide.
inline std::vector<Spot> spotsWhere(int width, int height, const PixelTest& matches, double apart,
                                    double reach = 0) {
  struct Group {
    int firstX;
    int firstY;
    std::vector<int> xs;
    std::vector<int> ys;
  };
  std::vector<Group> groups;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (!matches(x, y))
        continue;
      Group* found = nullptr;
      for (Group& group : groups) {
        if (std::hypot(group.firstX - x, group.firstY - y) < apart)
          found = &group;
      }
      if (found == nullptr) {
        groups.push_back({x, y, {}, {}});
        found = &groups.back();
      }
      found->xs.push_back(x);
      found->ys.push_back(y);
    }
  }
  const auto median = [](std::vector<int> values) {
    std::sort(values.begin(), values.end());
    const std::size_t half = values.size() / 2;
    return values.size() % 2 != 0 ? values[half] : (values[half - 1] + values[half]) / 2.0;
  };
  std::vector<Spot> spots;
  for (const Group& group : groups) {
    Spot spot{median(group.xs), median(group.ys), static_cast<int>(group.xs.size())};
    double xs = 0;
    double ys = 0;
    int upright = 0;
    int level = 0;
    for (std::size_t i = 0; i < group.xs.size(); ++i) {
      if (std::abs(group.ys[i] - spot.y) > reach && std::abs(group.xs[i] - spot.x) < reach) {
        xs += group.xs[i];
        ++upright;
      }
      if (std::abs(group.xs[i] - spot.x) > reach && std::abs(group.ys[i] - spot.y) < reach) {
        ys += group.ys[i];
        ++level;
      }
    }
    if (upright > 0)
      spot.x = xs / upright;
    if (level > 0)
      spot.y = ys / level;
    spots.push_back(spot);
  }
  return spots;
}

// A marker's ring around (x, y): the middle of the matching pixels within `reach`; none when
// too few match to be a ring.
inline std::optional<Spot> ringWhere(int width, int height, double x, double y, int reach,
                                     const PixelTest& matches) {
  Spot ring;
  for (int dy = -reach; dy <= reach; ++dy) {
    for (int dx = -reach; dx <= reach; ++dx) {
      const int px = static_cast<int>(std::lround(x)) + dx;
      const int py = static_cast<int>(std::lround(y)) + dy;
      if (px >= 0 && py >= 0 && px < width && py < height && matches(px, py)) {
        ring.x += px;
        ring.y += py;
        ++ring.pixels;
      }
    }
  }
  if (ring.pixels < 12)
    return std::nullopt;
  ring.x /= ring.pixels;
  ring.y /= ring.pixels;
  return ring;
}

}  // namespace testing_support
