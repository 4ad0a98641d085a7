// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include "qt/task_map_paint.h"

#include <QFontMetricsF>
#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QPolygonF>
#include <cmath>
#include <numbers>
#include <optional>

namespace qt {

namespace {

constexpr double kHalo = shell::kMapHalo;
constexpr double kLabelPadding = shell::kMapLabelPadding;

// A true bearing's direction on screen, north up: (east, south) for (x, y).
QPointF along(double bearing, double length) {
  // Screen y grows downwards, hence the minus: bearing 0 with length 10 gives (0, -10), and
  // bearing 90 gives (10, 0).
  const double radians = bearing * std::numbers::pi / 180.0;
  return {std::sin(radians) * length, -std::cos(radians) * length};
}

QColor halo(const QPalette& palette) {
  QColor colour = palette.color(QPalette::Base);
  colour.setAlpha(200);
  return colour;
}

// A stroke drawn twice: wide in the halo's colour, then narrow in its own.
void strokeWithHalo(QPainter& painter, const QPainterPath& path, const QColor& colour, double width,
                    const QPalette& palette) {
  // The wide stroke has to come first, or it would cover the narrow one. It adds kHalo on each
  // side, so that much of it stays visible.
  painter.strokePath(path, QPen(halo(palette), width + 2 * kHalo, Qt::SolidLine, Qt::RoundCap));
  painter.strokePath(path, QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
}

// Plain text in a box of the palette's window colours, its top-left corner at `at`.
void label(QPainter& painter, const QString& text, QPointF at, const QPalette& palette) {
  // Callers place the box by measuring with the painter's font too, so both must use the same font
  // and padding.
  const QFontMetricsF metrics(painter.font());
  const QRectF box(at, QSizeF(metrics.horizontalAdvance(text) + 2 * kLabelPadding,
                              metrics.height() + 2 * kLabelPadding));
  QColor back = palette.color(QPalette::Window);
  back.setAlpha(215);
  painter.fillRect(box, back);
  painter.setPen(palette.color(QPalette::WindowText));
  painter.drawText(box, Qt::AlignCenter | Qt::TextSingleLine, text);
}

// The zone's shape with its middle left out, so that the point's own place stays clear.
QPainterPath zoneShape(const shell::MapDrawing::Zone& zone) {
  const QPointF centre(zone.x, zone.y);
  QPainterPath middle;
  middle.addEllipse(centre, shell::kMarkRadius, shell::kMarkRadius);
  QPainterPath shape;
  switch (zone.kind) {
    case races::ZoneKind::Cylinder:
      shape.addEllipse(centre, zone.radius, zone.radius);
      break;
    case races::ZoneKind::Sector: {
      // Qt counts degrees anticlockwise from east, bearings clockwise from north.
      const QRectF outer(zone.x - zone.radius, zone.y - zone.radius, 2 * zone.radius,
                         2 * zone.radius);
      shape.moveTo(centre);
      // The arc starts at the clockwise end of the sector and sweeps anticlockwise. With direction
      // 180 and angle 90, bearings 135 to 225, it starts at 90 - 225 = -135 (south-west) and ends
      // at -45 (south-east).
      shape.arcTo(outer, 90 - (zone.direction + zone.angle / 2), zone.angle);
      shape.closeSubpath();
      break;
    }
    case races::ZoneKind::Line: {
      // The line lies across the zone's direction and reaches radius to each side of the centre.
      const QPointF side = along(zone.direction + 90, zone.radius);
      const QPointF near = along(zone.direction + 90, shell::kMarkRadius);
      shape.moveTo(centre + near);
      shape.lineTo(centre + side);
      shape.moveTo(centre - near);
      shape.lineTo(centre - side);
      // Returned before the subtraction below, which works on areas: an open line has none, so its
      // gap is made by starting each half at kMarkRadius.
      return shape;
    }
  }
  return shape.subtracted(middle);
}

void paintZones(QPainter& painter, const shell::MapDrawing& drawing, const QPalette& palette) {
  QColor fill(kZoneColour);
  fill.setAlpha(shell::kZoneFillAlpha);
  for (const shell::MapDrawing::Zone& zone : drawing.zones) {
    const QPainterPath shape = zoneShape(zone);
    // A line encloses no area, so only the other kinds are filled. The outline follows the fill
    // and stays on top of it.
    if (zone.kind != races::ZoneKind::Line)
      painter.fillPath(shape, fill);
    strokeWithHalo(painter, shape, QColor(kZoneColour), shell::kZoneLineWidth, palette);
  }
}

void paintLegs(QPainter& painter, const shell::MapDrawing& drawing, const QPalette& palette) {
  for (const shell::MapDrawing::Leg& leg : drawing.legs) {
    // A leg may have no line to draw. It is skipped here only; its label is still painted below.
    const std::optional<shell::ViewSegment> line = shell::legLine(leg);
    if (!line)
      continue;
    QPainterPath path(QPointF(line->from.x, line->from.y));
    path.lineTo(line->to.x, line->to.y);
    strokeWithHalo(painter, path, QColor(kLegColour), shell::kLegLineWidth, palette);
  }
  // Labels get a pass of their own, so that no later leg's line crosses an earlier label.
  for (const shell::MapDrawing::Leg& leg : drawing.legs) {
    const QString text = QString::fromStdString(leg.label);
    const QFontMetricsF metrics(painter.font());
    const QPointF middle((leg.fromX + leg.toX) / 2, (leg.fromY + leg.toY) / 2);
    // label() takes a top-left corner, so half the text's size and one padding are taken off to
    // centre the box on the middle of the leg.
    label(painter, text,
          middle - QPointF(metrics.horizontalAdvance(text) / 2 + kLabelPadding,
                           metrics.height() / 2 + kLabelPadding),
          palette);
  }
}

void paintMarks(QPainter& painter, const shell::MapDrawing& drawing, const QPalette& palette,
                int width, int height) {
  for (const shell::MapDrawing::Mark& mark : drawing.marks) {
    QPainterPath ring;
    ring.addEllipse(QPointF(mark.x, mark.y), shell::kRingRadius, shell::kRingRadius);
    // Only the first ring at a place gets a halo; under a dashed ring it would paint over the ring
    // already there.
    if (mark.stacked == 0) {
      strokeWithHalo(painter, ring, markColour(mark.role), shell::kRingLineWidth, palette);
      continue;
    }
    // A mark at the place of an earlier one (a finish back at the start) dashes its ring over
    // the earlier ring, so that both colours show and the ring stays the marker's size.
    QPen dashed(markColour(mark.role), shell::kRingLineWidth, Qt::CustomDashLine, Qt::FlatCap);
    // Dash lengths count in pen widths: two drawn, two left open. The flat caps keep the dashes
    // from growing into the gaps.
    dashed.setDashPattern({2, 2});
    painter.strokePath(ring, dashed);
  }
  const QFontMetricsF metrics(painter.font());
  for (const shell::MapDrawing::Mark& mark : drawing.marks) {
    const QString text = QString::fromStdString(mark.label);
    // The same size that label() works out for its box. The two must agree, or the corner chosen
    // below would not fit the box painted.
    const QSizeF box(metrics.horizontalAdvance(text) + 2 * kLabelPadding,
                     metrics.height() + 2 * kLabelPadding);
    const shell::LabelCorner corner =
        shell::markLabelCorner(mark, box.width(), box.height(), width, height);
    label(painter, text, QPointF(corner.x, corner.y), palette);
  }
}

void paintNorthAndScale(QPainter& painter, const shell::MapDrawing& drawing,
                        const QPalette& palette, int width, int height) {
  const QColor ink = palette.color(QPalette::WindowText);
  const QFontMetricsF metrics(painter.font());
  // The north arrow in the top-right corner: the picture's top is north.
  const shell::NorthArrow north = shell::northArrow(width);
  // The first point is read unconditionally, so the outline must not be empty.
  QPainterPath arrow(QPointF(north.outline[0].x, north.outline[0].y));
  for (std::size_t i = 1; i < north.outline.size(); ++i)
    arrow.lineTo(north.outline[i].x, north.outline[i].y);
  arrow.closeSubpath();
  strokeWithHalo(painter, arrow, ink, shell::kNorthLineWidth, palette);
  // The halo's stroke also covers a band inside the outline, so the fill comes after it to make
  // the arrow solid.
  painter.fillPath(arrow, ink);
  const QString letter = QString::fromStdString(drawing.north);
  label(painter, letter,
        QPointF(north.labelTop.x - metrics.horizontalAdvance(letter) / 2 - kLabelPadding,
                north.labelTop.y),
        palette);

  // The kilometre scale in the bottom-left corner.
  if (drawing.scale.lengthPx <= 0)
    return;
  // The scale is the last thing painted, which lets the return above leave it out without losing
  // anything else.
  const shell::ScaleBar scale = shell::scaleBar(height, drawing.scale.lengthPx);
  QPainterPath bar(QPointF(scale.line[0].x, scale.line[0].y));
  for (std::size_t i = 1; i < scale.line.size(); ++i)
    bar.lineTo(scale.line[i].x, scale.line[i].y);
  strokeWithHalo(painter, bar, ink, shell::kScaleLineWidth, palette);
  // The layout gives the label's bottom-left corner and label() wants the top-left one, so the
  // whole box height, text and two paddings, is subtracted.
  label(painter, QString::fromStdString(drawing.scale.label),
        QPointF(scale.labelBottomLeft.x,
                scale.labelBottomLeft.y - metrics.height() - 2 * kLabelPadding),
        palette);
}

}  // namespace

QColor markColour(shell::MapDrawing::Role role) {
  // The top byte of a QRgb is its alpha: 0x123456 becomes 0xFF123456, fully opaque.
  return QColor(QRgb(0xFF000000U | shell::markRgb(role)));
}

// Painted back to front: grid, zones, legs, marks, then the north arrow and scale. Labels use
// whatever font the painter already has, so the caller sets it beforehand; the render hint and pen
// set here stay changed afterwards.
void paintMapDrawing(QPainter& painter, const shell::MapDrawing& drawing, const QPalette& palette,
                     int width, int height) {
  painter.setRenderHint(QPainter::Antialiasing);
  if (drawing.grid) {
    QColor line = palette.color(QPalette::Text);
    line.setAlpha(50);
    painter.setPen(QPen(line, 1));
    for (const double x : drawing.gridX)
      painter.drawLine(QPointF(x, 0), QPointF(x, height));
    for (const double y : drawing.gridY)
      painter.drawLine(QPointF(0, y), QPointF(width, y));
  }
  paintZones(painter, drawing, palette);
  paintLegs(painter, drawing, palette);
  paintMarks(painter, drawing, palette, width, height);
  paintNorthAndScale(painter, drawing, palette, width, height);
}

}  // namespace qt
