// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#pragma once

#include <QList>
#include <QObject>
#include <QPixmap>

// The pictures of the window, painted here at their own sizes (no files to ship). Each is painted
// at `ratio` device pixels per logical pixel, so that it is as sharp as the text around it on a
// scaled screen; its logical size stays the one given.
namespace pictures {

QPixmap logo(qreal ratio = 1.0);              // 128 x 128: a glider pilot
QPixmap arrow(qreal ratio = 1.0);             // 96 x 96: blue curved arrow pointing right
QPixmap emblem(qreal ratio = 1.0);            // 83 x 75: a glider circling in a thermal
QPixmap reload(qreal ratio = 1.0);            // 16 x 16: folder with a magnifying glass
QPixmap englishFlag(qreal ratio = 1.0);       // 32 x 32: round flag of the interface language
QPixmap condorClub(qreal ratio = 1.0);        // 60 x 26: button to the CondorClub page
QPixmap indicatorOk(qreal ratio = 1.0);       // 20 x 20, drawn in the top-left 16 x 16
QPixmap indicatorMissing(qreal ratio = 1.0);  // 20 x 20, drawn in the top-left 16 x 16

}  // namespace pictures

// The status indicators' images: 0 Ok, 1 Missing.
class ImageList : public QObject {
  Q_OBJECT

 public:
  explicit ImageList(QObject* parent = nullptr);

  // Paints the images again for a screen of this device pixel ratio.
  void setDevicePixelRatio(qreal ratio);
  qreal devicePixelRatio() const { return ratio_; }

  int count() const { return static_cast<int>(images_.size()); }
  QPixmap image(int index) const;

 private:
  QList<QPixmap> images_;
  qreal ratio_ = 0;
};
