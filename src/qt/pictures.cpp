// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include "qt/pictures.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <numbers>

namespace pictures {
namespace {

// A transparent picture of the logical size, with room for `ratio` device pixels per logical one;
// a painter on it works in logical coordinates.
QPixmap blank(int width, int height, qreal ratio) {
  // Rounding up keeps a fractional ratio from cutting the last row or column: 83 x 75 at ratio 1.5
  // needs 124.5 x 112.5, so the pixmap gets 125 x 113 device pixels.
  QPixmap pixmap(static_cast<int>(std::ceil(width * ratio)),
                 static_cast<int>(std::ceil(height * ratio)));
  // Set before a painter opens on the pixmap. Without it, coordinates would count device pixels,
  // and at ratio 2 a picture would fill only the top-left quarter.
  pixmap.setDevicePixelRatio(ratio);
  // A new pixmap's pixels are uninitialised, so whatever a picture leaves unpainted has to be
  // cleared here.
  pixmap.fill(Qt::transparent);
  return pixmap;
}

// Render hints belong to a painter, not to its pixmap, so each new painter has to be given them.
void smooth(QPainter& painter) {
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
}

// A glossy disc in the top-left 16 x 16 of a 20 x 20 image, as the indicators want.
QPixmap glossyDisc(const QColor& rim, const QColor& body, const QColor& light, bool tick,
                   qreal ratio) {
  QPixmap pixmap = blank(20, 20, ratio);
  QPainter painter(&pixmap);
  smooth(painter);
  // The rim's pen is 1 wide and centred on this edge, so the half-pixel inset makes it cover
  // exactly 0 to 16.
  const QRectF disc(0.5, 0.5, 15.0, 15.0);
  // The light sits above the disc's centre at (8, 8). The disc's lowest point is 10.5 away from
  // it, so the body colour is all but reached there.
  QRadialGradient fill(QPointF(8.0, 5.0), 11.0);
  fill.setColorAt(0.0, light);
  fill.setColorAt(1.0, body);
  painter.setPen(QPen(rim, 1.0));
  painter.setBrush(fill);
  painter.drawEllipse(disc);
  // Highlight on the upper half.
  QLinearGradient gloss(0, 1, 0, 8);
  gloss.setColorAt(0.0, QColor(255, 255, 255, 170));
  gloss.setColorAt(1.0, QColor(255, 255, 255, 20));
  painter.setPen(Qt::NoPen);
  painter.setBrush(gloss);
  painter.drawEllipse(QRectF(3.0, 1.5, 10.0, 6.5));

  // One pen serves both marks. The brush is switched off below because drawPath would otherwise
  // fill the open tick with the gloss.
  QPen mark(Qt::white, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  painter.setPen(mark);
  painter.setBrush(Qt::NoBrush);
  if (tick) {
    QPainterPath path(QPointF(4.4, 8.3));
    path.lineTo(QPointF(6.9, 10.9));
    path.lineTo(QPointF(11.6, 5.2));
    painter.drawPath(path);
  } else {
    painter.drawLine(QPointF(5.0, 5.0), QPointF(11.0, 11.0));
    painter.drawLine(QPointF(11.0, 5.0), QPointF(5.0, 11.0));
  }
  return pixmap;
}

// A glider seen from above or below: long thin wings, fuselage and tail.
void drawGlider(QPainter& painter, const QPointF& centre, double span, const QColor& color) {
  // The outline is laid out for a span of 100 units and scaled: span 58 gives s = 0.58 and wing
  // tips 29 to either side of the centre.
  const double s = span / 100.0;
  QPainterPath wing;
  // The front edge runs from the left tip to the right one, then the rear edge runs back. Screen y
  // grows downwards, so negative offsets point to the nose.
  wing.moveTo(centre + QPointF(-50 * s, 2 * s));
  wing.quadTo(centre + QPointF(-25 * s, -3 * s), centre + QPointF(0, -2.5 * s));
  wing.quadTo(centre + QPointF(25 * s, -3 * s), centre + QPointF(50 * s, 2 * s));
  wing.quadTo(centre + QPointF(25 * s, 1.5 * s), centre + QPointF(0, 2.5 * s));
  wing.quadTo(centre + QPointF(-25 * s, 1.5 * s), centre + QPointF(-50 * s, 2 * s));
  QPainterPath body;
  // The fuselage reaches from 12 units ahead of the centre to 28 behind it, where it ends flush
  // with the tailplane (25 + 3).
  body.addRoundedRect(QRectF(centre.x() - 2.2 * s, centre.y() - 12 * s, 4.4 * s, 40 * s), 2 * s,
                      2 * s);
  QPainterPath tail;
  tail.addRoundedRect(QRectF(centre.x() - 10 * s, centre.y() + 25 * s, 20 * s, 3 * s), 1.5 * s,
                      1.5 * s);
  painter.setPen(Qt::NoPen);
  painter.setBrush(color);
  // The parts are united into one outline. Merely added to one path, their overlaps would become
  // holes under the default odd-even fill.
  painter.drawPath(wing.united(body).united(tail));
}

}  // namespace

// Painted back to front, so the order of the blocks decides what covers what: sky, cloud and
// glider, suit, neck and face, helmet and goggles, and the rim last.
QPixmap logo(qreal ratio) {
  QPixmap pixmap = blank(128, 128, ratio);
  QPainter painter(&pixmap);
  smooth(painter);
  const QRectF badge(4, 4, 120, 120);

  QLinearGradient sky(0, 4, 0, 124);
  sky.setColorAt(0.0, QColor(40, 110, 200));
  sky.setColorAt(0.6, QColor(135, 195, 240));
  sky.setColorAt(1.0, QColor(225, 242, 252));
  painter.setPen(Qt::NoPen);
  painter.setBrush(sky);
  painter.drawEllipse(badge);

  QPainterPath clip;
  clip.addEllipse(badge);
  // The clip cuts off what reaches past the round badge, such as the shoulders down at y 128. The
  // matching restore lifts it before the rim is drawn, since half of the rim's width lies outside
  // the ellipse.
  painter.save();
  painter.setClipPath(clip);

  // A cumulus and a glider above the pilot.
  painter.setBrush(QColor(255, 255, 255, 215));
  painter.drawEllipse(QRectF(74, 18, 30, 16));
  painter.drawEllipse(QRectF(88, 12, 22, 18));
  painter.drawEllipse(QRectF(98, 20, 20, 12));
  painter.save();
  // Moving the origin first makes the rotation turn the glider about its own centre. Negative
  // angles turn anticlockwise, so the right wing rises.
  painter.translate(40, 30);
  painter.rotate(-8);
  drawGlider(painter, QPointF(0, 0), 58, QColor(250, 250, 252));
  painter.restore();

  // Shoulders in a flight suit, with the harness straps.
  QPainterPath suit;
  suit.moveTo(14, 128);
  suit.cubicTo(18, 100, 38, 92, 64, 92);
  suit.cubicTo(90, 92, 110, 100, 114, 128);
  suit.closeSubpath();
  QLinearGradient suitFill(0, 92, 0, 128);
  suitFill.setColorAt(0.0, QColor(235, 120, 30));
  suitFill.setColorAt(1.0, QColor(190, 80, 15));
  painter.setBrush(suitFill);
  painter.drawPath(suit);
  painter.setPen(QPen(QColor(60, 60, 70), 4, Qt::SolidLine, Qt::FlatCap));
  painter.drawLine(QPointF(46, 96), QPointF(42, 128));
  painter.drawLine(QPointF(82, 96), QPointF(86, 128));
  painter.setPen(Qt::NoPen);

  // Neck and face.
  painter.setBrush(QColor(232, 184, 148));
  // The neck starts inside the face, which ends at y 90, and runs past the suit's top at 92, so no
  // sky shows between them.
  painter.drawRect(QRectF(55, 80, 18, 16));
  painter.drawEllipse(QRectF(44, 44, 40, 46));

  // Leather helmet with ear flaps, goggles pushed onto it.
  QPainterPath helmet;
  // The outer edge goes over the head from left to right and the inner edge comes back, leaving a
  // band that frames the face and ends in the flaps.
  helmet.moveTo(41, 74);
  helmet.cubicTo(38, 48, 50, 38, 64, 38);
  helmet.cubicTo(78, 38, 90, 48, 87, 74);
  helmet.lineTo(82, 76);
  helmet.cubicTo(84, 60, 78, 54, 64, 54);
  helmet.cubicTo(50, 54, 44, 60, 46, 76);
  helmet.closeSubpath();
  QLinearGradient leather(0, 38, 0, 76);
  leather.setColorAt(0.0, QColor(140, 85, 45));
  leather.setColorAt(1.0, QColor(95, 55, 28));
  painter.setBrush(leather);
  painter.drawPath(helmet);
  painter.setPen(QPen(QColor(60, 60, 70), 3));
  painter.drawLine(QPointF(44, 53), QPointF(84, 53));
  painter.setPen(QPen(QColor(70, 70, 80), 2));
  QRadialGradient lens(QPointF(55, 50), 8);
  lens.setColorAt(0.0, QColor(200, 235, 255));
  lens.setColorAt(1.0, QColor(70, 150, 210));
  painter.setBrush(lens);
  painter.drawEllipse(QRectF(47, 44, 15, 12));
  // The focal point does not follow the centre: left at (55, 50), it would keep the highlight at
  // the first lens. The brush holds a copy of the gradient, so it is set again as well.
  lens.setCenter(QPointF(73, 50));
  lens.setFocalPoint(QPointF(73, 50));
  painter.setBrush(lens);
  painter.drawEllipse(QRectF(66, 44, 15, 12));

  // Eyes and a smile.
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(50, 40, 35));
  painter.drawEllipse(QRectF(55, 63, 4, 4));
  painter.drawEllipse(QRectF(69, 63, 4, 4));
  painter.setPen(QPen(QColor(150, 70, 60), 2, Qt::SolidLine, Qt::RoundCap));
  painter.setBrush(Qt::NoBrush);
  // Angles are in sixteenths of a degree, anticlockwise from east: the arc runs from 200 to 340
  // degrees through the bottom at 270, which makes it a smile.
  painter.drawArc(QRectF(56, 68, 16, 11), 200 * 16, 140 * 16);
  painter.restore();

  painter.setPen(QPen(QColor(20, 60, 140), 3));
  painter.setBrush(Qt::NoBrush);
  painter.drawEllipse(badge);
  return pixmap;
}

QPixmap arrow(qreal ratio) {
  QPixmap pixmap = blank(96, 96, ratio);
  QPainter painter(&pixmap);
  smooth(painter);
  QPainterPath shaft(QPointF(14, 82));
  shaft.cubicTo(QPointF(10, 44), QPointF(32, 26), QPointF(66, 28));
  QLinearGradient blue(0, 20, 0, 90);
  blue.setColorAt(0.0, QColor(70, 150, 235));
  blue.setColorAt(1.0, QColor(20, 70, 170));
  // The same curve is stroked twice, 17 wide in dark blue and then 13 wide in the gradient, which
  // leaves a dark border 2 wide on each side.
  painter.setPen(QPen(QColor(15, 50, 130), 17, Qt::SolidLine, Qt::RoundCap));
  painter.drawPath(shaft);
  painter.setPen(QPen(QBrush(blue), 13, Qt::SolidLine, Qt::RoundCap));
  painter.drawPath(shaft);
  QPolygonF head;
  // Drawn after the shaft, the head hides the shaft's round end at (66, 28).
  head << QPointF(60, 8) << QPointF(92, 29) << QPointF(60, 50);
  painter.setPen(QPen(QColor(15, 50, 130), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(blue);
  painter.drawPolygon(head);
  painter.setPen(QPen(QColor(255, 255, 255, 110), 3, Qt::SolidLine, Qt::RoundCap));
  QPainterPath shine(QPointF(16, 70));
  shine.cubicTo(QPointF(14, 46), QPointF(32, 32), QPointF(56, 30));
  painter.drawPath(shine);
  return pixmap;
}

QPixmap emblem(qreal ratio) {
  QPixmap pixmap = blank(83, 75, ratio);
  QPainter painter(&pixmap);
  smooth(painter);
  // With a rim 2.5 wide the outline spans 0.25 to 82.75 across and 0.25 to 74.75 down, just inside
  // the 83 x 75 picture.
  const QRectF badge(1.5, 1.5, 80, 72);
  QLinearGradient sky(0, 0, 0, 75);
  sky.setColorAt(0.0, QColor(255, 205, 90));
  sky.setColorAt(0.55, QColor(250, 235, 185));
  sky.setColorAt(1.0, QColor(120, 175, 95));
  painter.setPen(QPen(QColor(20, 60, 140), 2.5));
  painter.setBrush(sky);
  painter.drawRoundedRect(badge, 14, 14);

  QPainterPath clip;
  clip.addRoundedRect(badge, 14, 14);
  // The clip stays on to the end and keeps the ground out of the rounded corners. It follows the
  // middle of the rim, so the scene can cover only the rim's inner half.
  painter.setClipPath(clip);
  // Sun, ground and the rising thermal as a widening spiral.
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(255, 170, 40));
  painter.drawEllipse(QRectF(56, 6, 18, 18));
  painter.setBrush(QColor(70, 130, 60));
  QPainterPath ground(QPointF(0, 66));
  ground.quadTo(QPointF(30, 56), QPointF(83, 64));
  ground.lineTo(83, 75);
  ground.lineTo(0, 75);
  ground.closeSubpath();
  painter.drawPath(ground);
  // A cumulus caps the thermal.
  painter.setBrush(QColor(255, 255, 255, 230));
  painter.drawEllipse(QRectF(10, 6, 26, 13));
  painter.drawEllipse(QRectF(22, 2, 22, 15));
  painter.drawEllipse(QRectF(36, 8, 18, 11));
  QPainterPath spiral;
  const int steps = 160;
  // Both ends are included, giving 161 points with t from 0 to 1. The spiral makes 2.5 turns while
  // its radius grows from 3 to 18.
  for (int i = 0; i <= steps; ++i) {
    const double t = static_cast<double>(i) / steps;
    const double angle = t * 2.5 * 2.0 * std::numbers::pi;
    const double radius = 3.0 + 15.0 * t;
    // The height climbs from 62 to 28, and the factor 0.3 flattens each turn as if seen from the
    // side. The curve starts at (37, 62) and ends at (16, 28).
    const QPointF point(34 + radius * std::cos(angle),
                        62 - 34 * t + 0.3 * radius * std::sin(angle));
    // Without this move the path would begin with a line from the origin.
    if (i == 0) {
      spiral.moveTo(point);
    } else {
      spiral.lineTo(point);
    }
  }
  painter.setPen(QPen(QColor(225, 105, 35, 190), 1.6, Qt::SolidLine, Qt::RoundCap));
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(spiral);
  painter.save();
  painter.translate(52, 30);
  painter.rotate(-20);
  drawGlider(painter, QPointF(0, 0), 40, QColor(20, 60, 140));
  painter.restore();
  return pixmap;
}

QPixmap reload(qreal ratio) {
  QPixmap pixmap = blank(16, 16, ratio);
  QPainter painter(&pixmap);
  smooth(painter);
  QLinearGradient yellow(0, 2, 0, 14);
  yellow.setColorAt(0.0, QColor(255, 220, 110));
  yellow.setColorAt(1.0, QColor(230, 170, 40));
  painter.setPen(QPen(QColor(150, 100, 20), 1));
  painter.setBrush(QColor(225, 170, 50));
  // Half coordinates make the outline, 1 wide, cover whole pixels instead of blurring over two.
  QPainterPath back(QPointF(0.5, 3.5));
  back.lineTo(5.5, 3.5);
  back.lineTo(7, 5);
  back.lineTo(13.5, 5);
  back.lineTo(13.5, 13.5);
  back.lineTo(0.5, 13.5);
  back.closeSubpath();
  painter.drawPath(back);
  painter.setBrush(yellow);
  // The front shares its sides and bottom with the back and hides all but the strip above y 6.5,
  // where the tab shows.
  painter.drawRect(QRectF(0.5, 6.5, 13, 7));
  // Magnifying glass over the bottom-right corner.
  painter.setPen(QPen(QColor(60, 60, 70), 2.2, Qt::SolidLine, Qt::RoundCap));
  // The handle goes first, so that the lens covers its inner end.
  painter.drawLine(QPointF(12.3, 12.3), QPointF(15, 15));
  painter.setPen(QPen(QColor(50, 50, 60), 1.3));
  painter.setBrush(QColor(200, 230, 255, 230));
  painter.drawEllipse(QRectF(6.5, 6.5, 7, 7));
  return pixmap;
}

QPixmap englishFlag(qreal ratio) {
  QPixmap pixmap = blank(32, 32, ratio);
  QPainter painter(&pixmap);
  smooth(painter);
  const QRectF disc(1, 1, 30, 30);
  QPainterPath clip;
  clip.addEllipse(disc);
  painter.setClipPath(clip);
  const QColor blue(1, 33, 105);
  const QColor red(200, 16, 46);
  // The pixmap's rect is in device pixels, 64 x 64 logical units at ratio 2. The clip reduces the
  // fill to the disc.
  painter.fillRect(pixmap.rect(), blue);
  painter.setPen(QPen(Qt::white, 6));
  painter.drawLine(QPointF(0, 0), QPointF(32, 32));
  painter.drawLine(QPointF(32, 0), QPointF(0, 32));
  // Red 2 wide over white 6 wide leaves a white edge of 2 on each side of the diagonals.
  painter.setPen(QPen(red, 2));
  painter.drawLine(QPointF(0, 0), QPointF(32, 32));
  painter.drawLine(QPointF(32, 0), QPointF(0, 32));
  painter.setPen(Qt::NoPen);
  painter.setBrush(Qt::white);
  // The upright cross covers the diagonals where they meet. Its white bars are 8 wide and the red
  // ones 5, leaving white edges of 1.5.
  painter.drawRect(QRectF(12, 0, 8, 32));
  painter.drawRect(QRectF(0, 12, 32, 8));
  painter.setBrush(red);
  painter.drawRect(QRectF(13.5, 0, 5, 32));
  painter.drawRect(QRectF(0, 13.5, 32, 5));
  QRadialGradient shade(QPointF(12, 10), 22);
  shade.setColorAt(0.0, QColor(255, 255, 255, 70));
  shade.setColorAt(1.0, QColor(0, 0, 0, 60));
  painter.setBrush(shade);
  painter.drawEllipse(disc);
  // Still clipped to the same circle, the outline would lose the outer half of its width.
  painter.setClipping(false);
  painter.setPen(QPen(QColor(90, 90, 100), 1));
  painter.setBrush(Qt::NoBrush);
  painter.drawEllipse(disc);
  return pixmap;
}

QPixmap condorClub(qreal ratio) {
  QPixmap pixmap = blank(60, 26, ratio);
  QPainter painter(&pixmap);
  smooth(painter);
  QLinearGradient face(0, 0, 0, 26);
  face.setColorAt(0.0, QColor(255, 255, 255));
  face.setColorAt(1.0, QColor(215, 228, 245));
  painter.setPen(QPen(QColor(20, 60, 140), 1));
  painter.setBrush(face);
  painter.drawRoundedRect(QRectF(0.5, 0.5, 59, 25), 5, 5);
  // A soaring bird: two long, slightly bent wings.
  QPainterPath bird(QPointF(21, 7));
  bird.quadTo(QPointF(25, 2.5), QPointF(30, 6));
  bird.quadTo(QPointF(35, 2.5), QPointF(39, 7));
  bird.quadTo(QPointF(35, 4.8), QPointF(30, 8));
  bird.quadTo(QPointF(25, 4.8), QPointF(21, 7));
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(30, 30, 40));
  painter.drawPath(bird);
  QFont font(QStringLiteral("Sans Serif"));
  // A size in pixels ties the text to the picture, whatever the screen's font resolution.
  font.setPixelSize(10);
  font.setBold(true);
  painter.setFont(font);
  const QFontMetricsF metrics(font);
  const QString condor = QStringLiteral("Condor");
  const QString club = QStringLiteral("Club");
  const double width = metrics.horizontalAdvance(condor) + metrics.horizontalAdvance(club);
  // The font found on the system may be wide, so the text is squeezed to at most 54 of the 60: a
  // width of 72 gives scale 0.75 and starts at 30 - 27 = 3.
  const double scale = width > 54 ? 54 / width : 1.0;
  // Translating before scaling keeps the start and the baseline unscaled; only the glyphs become
  // narrower.
  painter.translate(30 - width * scale / 2, 20);
  painter.scale(scale, 1.0);
  painter.setPen(QColor(20, 60, 140));
  painter.drawText(QPointF(0, 0), condor);
  painter.setPen(QColor(220, 100, 20));
  // The advance is given unscaled, because the painter's own scale applies to it too.
  painter.drawText(QPointF(metrics.horizontalAdvance(condor), 0), club);
  return pixmap;
}

QPixmap indicatorOk(qreal ratio) {
  return glossyDisc(QColor(0, 100, 20), QColor(30, 150, 45), QColor(120, 220, 120), true, ratio);
}

QPixmap indicatorMissing(qreal ratio) {
  return glossyDisc(QColor(130, 10, 10), QColor(200, 30, 30), QColor(250, 120, 110), false, ratio);
}

}  // namespace pictures

// ratio_ starts at 0, so this call passes the equality check and paints: the images exist from
// construction on.
ImageList::ImageList(QObject* parent) : QObject(parent) {
  setDevicePixelRatio(1.0);
}

void ImageList::setDevicePixelRatio(qreal ratio) {
  if (ratio == ratio_)
    return;
  ratio_ = ratio;
  // The order is the index that image() takes. Pixmaps handed out earlier keep their old ratio,
  // and no signal is sent, so users have to fetch them again.
  images_ = {pictures::indicatorOk(ratio), pictures::indicatorMissing(ratio)};
}

// An index out of range gives a null pixmap.
QPixmap ImageList::image(int index) const {
  return index >= 0 && index < images_.size() ? images_[index] : QPixmap();
}
