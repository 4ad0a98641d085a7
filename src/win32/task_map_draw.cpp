// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
// The map drawn with GDI into a DIB section: the shown part of the picture (or a plain grid), then
// the shell's drawing over it in the shell's colours and widths, scaled to the window's DPI. The
// fills that let the picture show through are blended on the frame's own pixels, which GDI
// cannot do.
#include <windows.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <string>
#include <vector>

#include "shell/map_style.h"
#include "shell/task_map_shown.h"
#include "win32/task_map_window.h"
#include "win32/wide.h"

namespace win32 {

namespace {

COLORREF colourRef(std::uint32_t rgb) {
  return RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

std::uint32_t rgbOf(COLORREF colour) {
  return (std::uint32_t(GetRValue(colour)) << 16) | (std::uint32_t(GetGValue(colour)) << 8) |
         GetBValue(colour);
}

std::uint32_t mix(std::uint32_t under, std::uint32_t over, int alpha) {
  std::uint32_t out = 0;
  for (int shift = 0; shift <= 16; shift += 8) {
    const int a = int((under >> shift) & 0xFF);
    const int b = int((over >> shift) & 0xFF);
    out |= std::uint32_t((a * (255 - alpha) + b * alpha + 127) / 255) << shift;
  }
  return out;
}

// A true bearing's direction on screen, north up: (east, south).
shell::ViewPoint along(double bearing, double length) {
  const double radians = bearing * std::numbers::pi / 180.0;
  return {std::sin(radians) * length, -std::cos(radians) * length};
}

// Points of an arc of `radius` around (x, y) from one bearing to the other, clockwise.
void addArc(std::vector<shell::ViewPoint>& points, double x, double y, double radius, double from,
            double to) {
  const int steps = std::max(8, int(std::ceil(std::abs(to - from) / 360.0 * radius)));
  for (int i = 0; i <= steps; ++i) {
    const shell::ViewPoint p = along(from + (to - from) * i / steps, radius);
    points.push_back({x + p.x, y + p.y});
  }
}

// The frame with its scale: the shell's view pixels to the frame's device pixels.
class Canvas {
 public:
  Canvas(const MapFrame& frame, double ratio, HFONT font)
      : frame_(frame), dc_(frame.dc()), ratio_(ratio), font_(font) {}

  // GDI's coordinate n is the middle of pixel n, where the view's n + 0.5 is.
  POINT at(double x, double y) const {
    return {LONG(std::lround(x * ratio_ - 0.5)), LONG(std::lround(y * ratio_ - 0.5))};
  }
  int px(double units) const { return std::max(1, int(std::lround(units * ratio_))); }
  std::vector<POINT> devicePoints(const std::vector<shell::ViewPoint>& points) const {
    std::vector<POINT> device;
    device.reserve(points.size() + 1);
    for (const shell::ViewPoint& p : points)
      device.push_back(at(p.x, p.y));
    return device;
  }

  void polyline(const std::vector<shell::ViewPoint>& points, COLORREF colour, double width,
                bool closed, DWORD cap = PS_ENDCAP_ROUND) const {
    std::vector<POINT> device = devicePoints(points);
    if (closed && !device.empty())
      device.push_back(device.front());
    LOGBRUSH brush{BS_SOLID, colour, 0};
    HPEN pen = ExtCreatePen(PS_GEOMETRIC | PS_SOLID | cap | PS_JOIN_ROUND, DWORD(px(width)), &brush,
                            0, nullptr);
    HGDIOBJ old = SelectObject(dc_, pen);
    Polyline(dc_, device.data(), int(device.size()));
    SelectObject(dc_, old);
    DeleteObject(pen);
  }

  // A stroke drawn twice: wide in the halo's colour, then narrow in its own.
  void stroke(const std::vector<shell::ViewPoint>& points, std::uint32_t rgb, double width,
              bool closed) const {
    polyline(points, halo(), width + 2 * shell::kMapHalo, closed);
    polyline(points, colourRef(rgb), width, closed);
  }

  void dashedRing(double x, double y, std::uint32_t rgb) const {
    std::vector<shell::ViewPoint> ring;
    addArc(ring, x, y, shell::kRingRadius, 0, 360);
    std::vector<POINT> device = devicePoints(ring);
    // Dashes and gaps as long as the ring is wide, so that the ring beneath shows in between.
    const DWORD dash = DWORD(px(2 * shell::kRingLineWidth));
    const DWORD styles[] = {dash, dash};
    LOGBRUSH brush{BS_SOLID, colourRef(rgb), 0};
    HPEN pen = ExtCreatePen(PS_GEOMETRIC | PS_USERSTYLE | PS_ENDCAP_FLAT | PS_JOIN_ROUND,
                            DWORD(px(shell::kRingLineWidth)), &brush, 2, styles);
    HGDIOBJ old = SelectObject(dc_, pen);
    Polyline(dc_, device.data(), int(device.size()));
    SelectObject(dc_, old);
    DeleteObject(pen);
  }

  // Blends `rgb` over every pixel whose middle `inside` takes, within the box (view pixels).
  template <typename Inside>
  void blend(double left, double top, double right, double bottom, std::uint32_t rgb, int alpha,
             const Inside& inside) const {
    GdiFlush();
    const int x0 = std::max(0, int(std::floor(left * ratio_)));
    const int y0 = std::max(0, int(std::floor(top * ratio_)));
    const int x1 = std::min(frame_.width(), int(std::ceil(right * ratio_)));
    const int y1 = std::min(frame_.height(), int(std::ceil(bottom * ratio_)));
    for (int y = y0; y < y1; ++y) {
      std::uint32_t* row = frame_.pixels() + std::size_t(y) * std::size_t(frame_.width());
      for (int x = x0; x < x1; ++x) {
        if (inside((x + 0.5) / ratio_, (y + 0.5) / ratio_))
          row[x] = mix(row[x] & 0xFFFFFF, rgb, alpha);
      }
    }
  }

  // The width and height of a label's box for `text`, its padding included, in view pixels.
  SIZE textSize(const std::wstring& text) const {
    HGDIOBJ old = SelectObject(dc_, font_);
    SIZE size{};
    GetTextExtentPoint32W(dc_, text.c_str(), int(text.size()), &size);
    SelectObject(dc_, old);
    return size;
  }
  double boxWidth(const std::wstring& text) const {
    return textSize(text).cx / ratio_ + 2 * shell::kMapLabelPadding;
  }
  double boxHeight(const std::wstring& text) const {
    return textSize(text).cy / ratio_ + 2 * shell::kMapLabelPadding;
  }

  // Plain text in a box of the window's colours, its top-left corner at (x, y).
  void label(const std::wstring& text, double x, double y) const {
    const double width = boxWidth(text);
    const double height = boxHeight(text);
    const std::uint32_t back = rgbOf(GetSysColor(COLOR_BTNFACE));
    blend(x, y, x + width, y + height, back, 215, [](double, double) { return true; });
    RECT box{LONG(std::lround(x * ratio_)), LONG(std::lround(y * ratio_)),
             LONG(std::lround((x + width) * ratio_)), LONG(std::lround((y + height) * ratio_))};
    HGDIOBJ old = SelectObject(dc_, font_);
    SetBkMode(dc_, TRANSPARENT);
    SetTextColor(dc_, GetSysColor(COLOR_BTNTEXT));
    DrawTextW(dc_, text.c_str(), int(text.size()), &box,
              DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    SelectObject(dc_, old);
  }

  static COLORREF halo() { return GetSysColor(COLOR_WINDOW); }

  HDC dc() const { return dc_; }

 private:
  const MapFrame& frame_;
  HDC dc_;
  double ratio_;
  HFONT font_;
};

// The zone's outline with its middle left out, so that the point's own place stays clear: none
// when the zone lies within the marker.
std::vector<std::vector<shell::ViewPoint>> zoneOutline(const shell::MapDrawing::Zone& zone) {
  const double inner = shell::kMarkRadius;
  std::vector<std::vector<shell::ViewPoint>> lines;
  if (zone.radius <= inner)
    return lines;
  switch (zone.kind) {
    case races::ZoneKind::Cylinder:
      lines.emplace_back();
      addArc(lines.back(), zone.x, zone.y, zone.radius, 0, 360);
      lines.emplace_back();
      addArc(lines.back(), zone.x, zone.y, inner, 0, 360);
      break;
    case races::ZoneKind::Sector: {
      const double from = zone.direction - zone.angle / 2;
      const double to = zone.direction + zone.angle / 2;
      std::vector<shell::ViewPoint> edge;
      addArc(edge, zone.x, zone.y, zone.radius, from, to);
      std::vector<shell::ViewPoint> middle;
      addArc(middle, zone.x, zone.y, inner, to, from);
      edge.insert(edge.end(), middle.begin(), middle.end());
      lines.push_back(std::move(edge));
      break;
    }
    case races::ZoneKind::Line:
      for (const double side : {90.0, -90.0}) {
        const shell::ViewPoint from = along(zone.direction + side, inner);
        const shell::ViewPoint to = along(zone.direction + side, zone.radius);
        lines.push_back({{zone.x + from.x, zone.y + from.y}, {zone.x + to.x, zone.y + to.y}});
      }
      break;
  }
  return lines;
}

bool inZone(const shell::MapDrawing::Zone& zone, double x, double y) {
  const double dx = x - zone.x;
  const double dy = y - zone.y;
  const double distance = std::hypot(dx, dy);
  if (distance <= shell::kMarkRadius || distance > zone.radius)
    return false;
  if (zone.kind == races::ZoneKind::Cylinder)
    return true;
  const double bearing = std::atan2(dx, -dy) * 180.0 / std::numbers::pi;
  const double off = std::remainder(bearing - zone.direction, 360.0);
  return std::abs(off) <= zone.angle / 2;
}

}  // namespace

void TaskMapWindow::drawPicture() {
  GdiFlush();
  const std::uint32_t background = rgbOf(GetSysColor(COLOR_WINDOW));
  std::uint32_t* pixels = frame_.pixels();
  for (int y = 0; y < frame_.height(); ++y) {
    std::uint32_t* row = pixels + std::size_t(y) * std::size_t(frame_.width());
    int x = 0;
    if (y < region_.rows) {
      // Only the shown part was read, already at the screen's scale: no scaling here.
      for (; x < std::min(region_.columns, frame_.width()); ++x) {
        const std::uint32_t pixel = region_.at(x, y);
        row[x] = (pixel >> 24) != 0 ? pixel & 0xFFFFFF : background;
      }
    }
    std::fill(row + x, row + frame_.width(), background);
  }
}

void TaskMapWindow::drawOver(const shell::MapDrawing& drawing) {
  const Canvas canvas(frame_, ratio(), font_);
  const double width = frame_.width() / ratio();
  const double height = frame_.height() / ratio();
  if (drawing.grid) {
    const COLORREF line =
        colourRef(mix(rgbOf(GetSysColor(COLOR_WINDOW)), rgbOf(GetSysColor(COLOR_WINDOWTEXT)), 50));
    for (const double x : drawing.gridX)
      canvas.polyline({{x, 0}, {x, height}}, line, 1, false, PS_ENDCAP_FLAT);
    for (const double y : drawing.gridY)
      canvas.polyline({{0, y}, {width, y}}, line, 1, false, PS_ENDCAP_FLAT);
  }

  for (const shell::MapDrawing::Zone& zone : drawing.zones) {
    if (zone.kind != races::ZoneKind::Line)
      canvas.blend(zone.x - zone.radius, zone.y - zone.radius, zone.x + zone.radius,
                   zone.y + zone.radius, shell::kMapZoneColour, shell::kZoneFillAlpha,
                   [&zone](double x, double y) { return inZone(zone, x, y); });
    for (const std::vector<shell::ViewPoint>& line : zoneOutline(zone))
      canvas.stroke(line, shell::kMapZoneColour, shell::kZoneLineWidth, false);
  }

  for (const shell::MapDrawing::Leg& leg : drawing.legs) {
    if (const std::optional<shell::ViewSegment> line = shell::legLine(leg))
      canvas.stroke({line->from, line->to}, shell::kMapLegColour, shell::kLegLineWidth, false);
  }
  for (const shell::MapDrawing::Leg& leg : drawing.legs) {
    const std::wstring text = wide(leg.label);
    canvas.label(text, (leg.fromX + leg.toX) / 2 - canvas.boxWidth(text) / 2,
                 (leg.fromY + leg.toY) / 2 - canvas.boxHeight(text) / 2);
  }

  for (const shell::MapDrawing::Mark& mark : drawing.marks) {
    if (mark.stacked == 0) {
      std::vector<shell::ViewPoint> ring;
      addArc(ring, mark.x, mark.y, shell::kRingRadius, 0, 360);
      canvas.stroke(ring, shell::markRgb(mark.role), shell::kRingLineWidth, true);
    } else {
      // A mark at the place of an earlier one (a finish back at the start) dashes its ring over
      // the earlier ring, so that both colours show.
      canvas.dashedRing(mark.x, mark.y, shell::markRgb(mark.role));
    }
  }
  for (const shell::MapDrawing::Mark& mark : drawing.marks) {
    const std::wstring text = wide(mark.label);
    const shell::LabelCorner corner =
        shell::markLabelCorner(mark, canvas.boxWidth(text), canvas.boxHeight(text), width, height);
    canvas.label(text, corner.x, corner.y);
  }

  const std::uint32_t ink = rgbOf(GetSysColor(COLOR_WINDOWTEXT));
  const shell::NorthArrow north = shell::northArrow(width);
  const std::vector<shell::ViewPoint> arrow(north.outline.begin(), north.outline.end());
  canvas.stroke(arrow, ink, shell::kNorthLineWidth, true);
  std::vector<POINT> corners = canvas.devicePoints(arrow);
  HBRUSH fill = CreateSolidBrush(colourRef(ink));
  HGDIOBJ oldBrush = SelectObject(canvas.dc(), fill);
  HGDIOBJ oldPen = SelectObject(canvas.dc(), GetStockObject(NULL_PEN));
  Polygon(canvas.dc(), corners.data(), int(corners.size()));
  SelectObject(canvas.dc(), oldPen);
  SelectObject(canvas.dc(), oldBrush);
  DeleteObject(fill);
  const std::wstring letter = wide(drawing.north);
  canvas.label(letter, north.labelTop.x - canvas.boxWidth(letter) / 2, north.labelTop.y);

  if (drawing.scale.lengthPx <= 0)
    return;
  const shell::ScaleBar scale = shell::scaleBar(height, drawing.scale.lengthPx);
  canvas.stroke(std::vector<shell::ViewPoint>(scale.line.begin(), scale.line.end()), ink,
                shell::kScaleLineWidth, false);
  const std::wstring length = wide(drawing.scale.label);
  canvas.label(length, scale.labelBottomLeft.x, scale.labelBottomLeft.y - canvas.boxHeight(length));
}

void TaskMapWindow::render() {
  RECT client{};
  GetClientRect(view_, &client);
  const int width = std::max(1, int(client.right));
  const int height = std::max(1, int(client.bottom));
  if (frame_.width() != width || frame_.height() != height || frame_.dc() == nullptr) {
    HDC screen = GetDC(view_);
    const bool made = frame_.make(screen, width, height);
    ReleaseDC(view_, screen);
    if (!made)
      return;
  }
  shell::TaskMapShown& shown = shell_.taskMap();
  if (stale_) {
    stale_ = false;
    region_ = shown.region(ratio());
  }
  drawPicture();
  drawOver(shown.drawing());
  GdiFlush();
}

MapFrame::~MapFrame() {
  release();
}

void MapFrame::release() {
  if (dc_ != nullptr) {
    SelectObject(dc_, old_);
    DeleteDC(dc_);
  }
  if (bitmap_ != nullptr)
    DeleteObject(bitmap_);
  dc_ = nullptr;
  bitmap_ = nullptr;
  pixels_ = nullptr;
  width_ = height_ = 0;
}

bool MapFrame::make(HDC like, int width, int height) {
  release();
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;  // top-down, as the picture's region is
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  bitmap_ = CreateDIBSection(like, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (bitmap_ == nullptr)
    return false;
  dc_ = CreateCompatibleDC(like);
  old_ = SelectObject(dc_, bitmap_);
  pixels_ = static_cast<std::uint32_t*>(bits);
  width_ = width;
  height_ = height;
  return true;
}

}  // namespace win32
