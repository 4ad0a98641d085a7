// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include "shell/map_view.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "races/map_picture.h"

namespace shell {

namespace {

// Whatever the task, the view never shows more than a few pictures of the largest size across.
constexpr double kLargestStep = races::kMaxPictureSide / 50.0;

}  // namespace

void MapView::resize(int width, int height) {
  // Resizing keeps the centre, as a pilot widening the window expects.
  width_ = std::max(width, 1);
  height_ = std::max(height, 1);
}

void MapView::setStep(double step) {
  step_ = std::clamp(step, kSmallestStep, kLargestStep);
}

void MapView::fit(const races::TaskMap& map) {
  double left = std::numeric_limits<double>::infinity();
  double top = left;
  double right = -left;
  double bottom = -left;
  for (const races::MapPoint& point : map.points) {
    if (!point.column || !point.row)
      continue;
    const double radius = point.zone.radiusPx.value_or(0);
    left = std::min(left, *point.column - radius);
    right = std::max(right, *point.column + radius);
    top = std::min(top, *point.row - radius);
    bottom = std::max(bottom, *point.row + radius);
  }
  if (left > right) {
    // Nothing placed: the whole map, or a square kilometre's worth of nothing.
    const races::MapSize size = map.size.value_or(races::MapSize{});
    left = 0;
    top = 0;
    right = std::max(size.width, 1);
    bottom = std::max(size.height, 1);
  }
  const double inner = 1 - 2 * kFitMargin;
  // A task of one point still shows some land around it.
  const double spanColumns = std::max(right - left, 20.0);
  const double spanRows = std::max(bottom - top, 20.0);
  setStep(std::max(spanColumns / (width_ * inner), spanRows / (height_ * inner)));
  centreColumn_ = (left + right) / 2;
  centreRow_ = (top + bottom) / 2;
}

void MapView::zoomAt(double notches, double x, double y) {
  const double column = columnAt(x);
  const double row = rowAt(y);
  setStep(step_ / std::pow(kZoomFactor, notches));
  centreColumn_ = column - x * step_ + width_ * step_ / 2;
  centreRow_ = row - y * step_ + height_ * step_ / 2;
}

void MapView::panBy(double dx, double dy) {
  centreColumn_ -= dx * step_;
  centreRow_ -= dy * step_;
}

MapScale chooseMapScale(double step, double longestPx) {
  const double kilometresPerPx = step * races::kMetresPerPixel / 1000.0;
  if (!(kilometresPerPx > 0) || !(longestPx > 0))
    return {};
  const double longest = longestPx * kilometresPerPx;
  double power = std::pow(10.0, std::floor(std::log10(longest)));
  double chosen = power;
  for (const double factor : {5.0, 2.0, 1.0}) {
    if (factor * power <= longest) {
      chosen = factor * power;
      break;
    }
  }
  return {chosen, chosen / kilometresPerPx};
}

}  // namespace shell
