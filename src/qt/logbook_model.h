// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#pragma once

#include <QAbstractTableModel>

#include "shell/logbook.h"

namespace qt {

// The shell's logbook as an item model: row i is its shown row i, every cell asked for when it
// is drawn, so that a filter's keystroke redraws only the rows in sight.
class LogbookModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  LogbookModel(const shell::Logbook& logbook, QObject* parent);

  // The logbook changed: every row and column again.
  void reset();

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  const shell::Logbook& logbook_;
};

}  // namespace qt
