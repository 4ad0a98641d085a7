// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
// The logbook's chart drawn with GDI from the shell's chart data: a bar per month of the
// kilometres flown on the left axis, the place as a share of the field as a line with points on
// the right one, 0 (the winner) at the top.
#include <windows.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "shell/texts.h"
#include "win32/logbook_window.h"
#include "win32/wide.h"

namespace win32 {

namespace {

// A round step for an axis from 0 to `top` with about `ticks` marks.
double axisStep(double top, int ticks) {
  // The raw distance is split into a power of ten and a factor, then raised to the next of 1, 2, 5
  // or 10. A top of 730 with 4 ticks gives 182.5, power 100, factor 2 and a step of 200. top must
  // be above zero for the logarithm; paintChart passes at least 1.
  const double raw = top / ticks;
  const double power = std::pow(10.0, std::floor(std::log10(raw)));
  for (const double factor : {1.0, 2.0, 5.0, 10.0}) {
    if (raw <= factor * power)
      return factor * power;
  }
  return 10.0 * power;
}

std::wstring number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", value);
  return wide(text);
}

void write(HDC dc, int x, int y, const std::wstring& text, UINT align) {
  // The alignment stays set in the device context, so each call sets its own; it decides whether x
  // is the text's left edge, centre or right edge.
  SetTextAlign(dc, align);
  TextOutW(dc, x, y, text.c_str(), int(text.size()));
}

}  // namespace

// Draws into whichever device context it is given, on screen or in memory, and puts the old font
// back on each way out.
void LogbookWindow::paintChart(HDC dc, const RECT& area) const {
  FillRect(dc, &area, GetSysColorBrush(COLOR_WINDOW));
  HGDIOBJ oldFont = SelectObject(dc, font_);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  const int lineHeight = metrics.tmHeight;
  const shell::LogbookChart chart = shell_.logbook().chart();

  write(dc, (area.left + area.right) / 2, scaled(4),
        wide(shell::text(shell::Text::LogbookChartTitle)), TA_CENTER | TA_TOP);
  // The margins hold the axis labels at both sides, the title and legend above, and the months
  // below.
  const RECT plot{area.left + scaled(56), scaled(8) + lineHeight * 2, area.right - scaled(56),
                  area.bottom - scaled(8) - lineHeight};
  // The legend under the title: a bar's colour and the line's.
  {
    const std::wstring km = wide(shell::text(shell::Text::LogbookChartKm));
    const std::wstring places = wide(shell::text(shell::Text::LogbookChartPlaces));
    const int y = scaled(4) + lineHeight;
    const int swatch = lineHeight * 2 / 3;
    int x = plot.left;
    HBRUSH bar = CreateSolidBrush(kLogbookBarColour);
    const RECT barSwatch{x, y + lineHeight / 6, x + swatch, y + lineHeight / 6 + swatch};
    FillRect(dc, &barSwatch, bar);
    DeleteObject(bar);
    x += swatch + scaled(4);
    write(dc, x, y, km, TA_LEFT | TA_TOP);
    SIZE size{};
    GetTextExtentPoint32W(dc, km.c_str(), int(km.size()), &size);
    x += size.cx + scaled(16);
    HPEN line = CreatePen(PS_SOLID, std::max(1, scaled(2)), kLogbookLineColour);
    HGDIOBJ oldPen = SelectObject(dc, line);
    MoveToEx(dc, x, y + lineHeight / 2, nullptr);
    LineTo(dc, x + swatch * 2, y + lineHeight / 2);
    // A pen must be out of the device context before it is deleted, so the old one goes back
    // first.
    SelectObject(dc, oldPen);
    DeleteObject(line);
    write(dc, x + swatch * 2 + scaled(4), y, places, TA_LEFT | TA_TOP);
  }
  // A very small window leaves no plot. Past this test width and height are positive, which the
  // scaling below relies on.
  if (plot.right <= plot.left || plot.bottom <= plot.top) {
    SelectObject(dc, oldFont);
    return;
  }

  // The axes, their marks and their labels.
  HPEN axisPen = CreatePen(PS_SOLID, 1, GetSysColor(COLOR_GRAYTEXT));
  HGDIOBJ oldPen = SelectObject(dc, axisPen);
  MoveToEx(dc, plot.left, plot.top, nullptr);
  LineTo(dc, plot.left, plot.bottom);
  LineTo(dc, plot.right, plot.bottom);
  // LineTo leaves out its end point, so it aims one pixel beyond the corner.
  LineTo(dc, plot.right, plot.top - 1);
  const double most =
      chart.flownKm.empty() ? 0.0 : *std::max_element(chart.flownKm.begin(), chart.flownKm.end());
  // Raising the maximum to 1 gives a chart without kilometres an axis too: the step is 0.5 and the
  // top 1.
  const double step = axisStep(std::max(most, 1.0), 4);
  // The top is rounded up to whole steps: 730 with a step of 200 gives 800, and marks at 0, 200,
  // 400, 600 and 800.
  const double top = std::ceil(std::max(most, 1.0) / step) * step;
  const int height = plot.bottom - plot.top;
  const auto yOfKm = [&](double km) { return plot.bottom - int(std::lround(km / top * height)); };
  // Half a step of slack keeps the top mark when repeated addition lands slightly above top.
  for (double km = 0; km <= top + step / 2; km += step) {
    const int y = yOfKm(km);
    MoveToEx(dc, plot.left - scaled(4), y, nullptr);
    LineTo(dc, plot.left, y);
    write(dc, plot.left - scaled(6), y - lineHeight / 2, number(km), TA_RIGHT | TA_TOP);
  }
  // Shares grow downwards: in a plot 400 pixels high, 0.25 lies 100 below the top.
  const auto yOfShare = [&](double share) { return plot.top + int(std::lround(share * height)); };
  for (const double share : {0.0, 0.25, 0.5, 0.75, 1.0}) {
    const int y = yOfShare(share);
    MoveToEx(dc, plot.right, y, nullptr);
    LineTo(dc, plot.right + scaled(4), y);
    write(dc, plot.right + scaled(6), y - lineHeight / 2, number(share), TA_LEFT | TA_TOP);
  }
  SelectObject(dc, oldPen);
  DeleteObject(axisPen);

  const std::size_t months = chart.months.size();
  // Without months there are no slots, and the division below would be by zero.
  if (months == 0) {
    SelectObject(dc, oldFont);
    return;
  }
  const double slot = double(plot.right - plot.left) / double(months);
  // The half puts a whole month number in the middle of its slot: with slots of 40 pixels, month 2
  // is centred 100 from the left.
  const auto xOf = [&](double month) { return plot.left + int(std::lround((month + 0.5) * slot)); };
  // A month's label where there is room for it: every n-th, the first always.
  SIZE labelSize{};
  GetTextExtentPoint32W(dc, L"0000-00", 7, &labelSize);
  // With labels 50 pixels wide, 8 of spacing and slots of 20, the quotient 2.9 rounds up to every
  // third month.
  const std::size_t every =
      std::max<std::size_t>(1, std::size_t(std::ceil((labelSize.cx + scaled(8)) / slot)));
  HBRUSH bar = CreateSolidBrush(kLogbookBarColour);
  for (std::size_t i = 0; i < months; ++i) {
    const int middle = xOf(double(i));
    // 0.35 of the slot on either side leaves a gap between bars; the minimum keeps a bar visible
    // in a very narrow slot.
    const int half = std::max(1, int(slot * 0.35));
    // A month beyond the end of flownKm counts as 0 and gets no bar.
    const double km = i < chart.flownKm.size() ? chart.flownKm[i] : 0.0;
    if (km > 0) {
      const RECT column{middle - half, yOfKm(km), middle + half, plot.bottom};
      FillRect(dc, &column, bar);
    }
    if (i % every == 0)
      write(dc, middle, plot.bottom + scaled(2), wide(chart.months[i]), TA_CENTER | TA_TOP);
  }
  DeleteObject(bar);

  HPEN line = CreatePen(PS_SOLID, std::max(1, scaled(2)), kLogbookLineColour);
  HBRUSH dot = CreateSolidBrush(kLogbookLineColour);
  oldPen = SelectObject(dc, line);
  HGDIOBJ oldBrush = SelectObject(dc, dot);
  const int radius = std::max(2, scaled(3));
  for (std::size_t i = 0; i < chart.places.size(); ++i) {
    const int x = xOf(chart.places[i].x);
    const int y = yOfShare(chart.places[i].share);
    if (i == 0)
      MoveToEx(dc, x, y, nullptr);
    else
      LineTo(dc, x, y);
  }
  // A second pass, so the dots lie on top of the whole line.
  for (const shell::LogbookChart::Point& point : chart.places) {
    const int x = xOf(point.x);
    const int y = yOfShare(point.share);
    // Ellipse leaves out its right and bottom edges, and the added 1 keeps the dot centred on its
    // point.
    Ellipse(dc, x - radius, y - radius, x + radius + 1, y + radius + 1);
  }
  SelectObject(dc, oldBrush);
  SelectObject(dc, oldPen);
  DeleteObject(dot);
  DeleteObject(line);
  SelectObject(dc, oldFont);
}

}  // namespace win32
