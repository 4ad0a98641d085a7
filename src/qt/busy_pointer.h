// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#pragma once

#include <QPointer>
#include <QWidget>

namespace qt {

// The busy pointer over a widget for as long as the guard lives; after it, the default arrow.
// A load that stops at a plan it cannot read leaves by an exception, and the pointer must not
// stay busy over a list that is no longer loading.
class BusyPointer {
 public:
  explicit BusyPointer(QWidget* widget) : widget_(widget) { widget->setCursor(Qt::WaitCursor); }
  ~BusyPointer() {
    if (widget_ != nullptr)
      widget_->setCursor(Qt::ArrowCursor);
  }
  BusyPointer(const BusyPointer&) = delete;
  BusyPointer& operator=(const BusyPointer&) = delete;

 private:
  QPointer<QWidget> widget_;  // the window may be closed while a load lets events run
};

}  // namespace qt
