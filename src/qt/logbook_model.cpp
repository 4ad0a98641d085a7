// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include "qt/logbook_model.h"

#include "qt/shown_text.h"
#include "shell/texts.h"

namespace qt {

// Presents the logbook as a flat, read-only table by passing each request straight to it, with no
// copy of the rows. The logbook is held by reference, so it must outlive the model, and whoever
// changes it must call reset() for the views to follow.
LogbookModel::LogbookModel(const shell::Logbook& logbook, QObject* parent)
    : QAbstractTableModel(parent), logbook_(logbook) {}

void LogbookModel::reset() {
  // Nothing happens between the two calls because the logbook has already changed; views drop
  // their indexes and selection.
  beginResetModel();
  endResetModel();
}

int LogbookModel::rowCount(const QModelIndex& parent) const {
  // A valid parent is a cell, and cells have no children.
  return parent.isValid() ? 0 : static_cast<int>(logbook_.shownCount());
}

int LogbookModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : logbook_.columnCount();
}

QVariant LogbookModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid())
    return {};
  if (role == Qt::DisplayRole)
    return shown(logbook_.cellText(static_cast<std::size_t>(index.row()), index.column()));
  if (role == Qt::ToolTipRole && index.column() == logbook_.taskMapColumn())
    return shown(shell::text(shell::Text::LogbookTaskMapHint));
  if (role == Qt::TextAlignmentRole && logbook_.numberColumn(index.column()))
    return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
  return {};
}

QVariant LogbookModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
    return {};
  return shown(logbook_.header(section));
}

}  // namespace qt
