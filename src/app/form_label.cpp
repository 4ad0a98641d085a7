// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include "app/form_label.h"

#include <QMouseEvent>
#include <QPainter>

void FormLabel::setAutoSize(bool on) {
  autoSize_ = on;
  if (autoSize_)
    adjustSize();
}

// QLabel::setText is not virtual, so a text set through a QLabel pointer skips the fitting done
// here.
void FormLabel::setText(const QString& text) {
  QLabel::setText(text);
  if (autoSize_)
    adjustSize();
}

void FormLabel::mousePressEvent(QMouseEvent* event) {
  pressed_ = event->button() == Qt::LeftButton;
  QLabel::mousePressEvent(event);
}

// A click is a left press and a left release inside the label; dragging off before letting go
// cancels it. The flag is cleared before clicked() is emitted, so a slot finds the label ready for
// the next press.
void FormLabel::mouseReleaseEvent(QMouseEvent* event) {
  const bool click =
      pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
  pressed_ = false;
  QLabel::mouseReleaseEvent(event);
  if (click)
    emit clicked();
}

void FormLabel::moveEvent(QMoveEvent* event) {
  QLabel::moveEvent(event);
  emit boundsChanged();
}

void FormLabel::resizeEvent(QResizeEvent* event) {
  QLabel::resizeEvent(event);
  emit boundsChanged();
}

void FormLabel::paintEvent(QPaintEvent* event) {
  // A disabled picture keeps its colours: only its clicks are off.
  if (!isEnabled() && !pixmap().isNull()) {
    QPainter painter(this);
    // Drawn unscaled from the top left corner, which matches how makePicture aligns its pictures.
    painter.drawPixmap(0, 0, pixmap());
    return;
  }
  QLabel::paintEvent(event);
}
