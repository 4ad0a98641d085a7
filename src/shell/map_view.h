// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#pragma once

#include <optional>
#include <string>

#include "races/task_map.h"

namespace shell {

// The part of a landscape's picture a map window shows: its centre in picture pixels (columns and
// rows from the picture's top-left corner), the picture pixels under one view pixel (the step),
// and the view's size in view pixels. The same for every window, so that each zooms and pans
// alike.
class MapView {
 public:
  // A wheel notch scales by this; the view stays between showing a picture pixel this large and
  // a picture of the largest size whole.
  static constexpr double kZoomFactor = 1.25;
  static constexpr double kSmallestStep = 1.0 / 16;
  // Around the task, a tenth of the view on each side.
  static constexpr double kFitMargin = 0.1;

  void resize(int width, int height);
  int width() const { return width_; }
  int height() const { return height_; }
  double step() const { return step_; }
  double centreColumn() const { return centreColumn_; }
  double centreRow() const { return centreRow_; }
  // The picture's column and row at the view's top-left corner.
  double left() const { return centreColumn_ - width_ * step_ / 2; }
  double top() const { return centreRow_ - height_ * step_ / 2; }

  // The view of every placed point and its zone with the margin; the whole map (of `size`) when
  // no point is placed.
  void fit(const races::TaskMap& map);
  // `notches` of the wheel (positive zooms in) around the view pixel (x, y), which keeps the
  // place of the picture under it.
  void zoomAt(double notches, double x, double y);
  // The picture follows a drag of (dx, dy) view pixels.
  void panBy(double dx, double dy);

  // Picture pixels to view pixels and back.
  double viewX(double column) const { return (column - left()) / step_; }
  double viewY(double row) const { return (row - top()) / step_; }
  double columnAt(double x) const { return left() + x * step_; }
  double rowAt(double y) const { return top() + y * step_; }

 private:
  void setStep(double step);

  int width_ = 1;
  int height_ = 1;
  double step_ = 1;
  double centreColumn_ = 0;
  double centreRow_ = 0;
};

// A kilometre scale for a view: the longest round length (1, 2 or 5 times a power of ten
// kilometres) no longer than `longestPx` view pixels at `step` picture pixels a view pixel.
struct MapScale {
  double kilometres = 0;
  double lengthPx = 0;
};
MapScale chooseMapScale(double step, double longestPx);

}  // namespace shell
