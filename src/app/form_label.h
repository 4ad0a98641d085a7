// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#pragma once

#include <QLabel>

// A label or picture of the window: it reports clicks and changes of size or place, which a
// plain QLabel does not, and an auto-sized one fits itself to every new text.
class FormLabel : public QLabel {
  Q_OBJECT

 public:
  explicit FormLabel(QWidget* parent = nullptr) : QLabel(parent) {}

  void setAutoSize(bool on);
  bool autoSize() const { return autoSize_; }

  // Hides QLabel::setText on purpose: a label placed by hand, outside any layout, would
  // otherwise keep the width of its first text and clip a longer one.
  void setText(const QString& text);

 signals:
  void clicked();
  void boundsChanged();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  bool autoSize_ = false;
  bool pressed_ = false;
};
