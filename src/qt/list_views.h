// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#pragma once

#include <QColor>
#include <QList>
#include <QPalette>
#include <QRect>
#include <QString>
#include <string_view>

class QTreeWidget;
class QWidget;

namespace qt {

// One column of a report-style list: caption, width and the user's resizing limits.
struct ListColumn {
  std::string_view caption;  // UTF-8
  int width;
  int minimum;    // 0: none
  int maximum;    // 0: none
  bool autoSize;  // takes the width of its widest entry once rows arrive
};

// A report-style list: header, whole-row single selection, grid lines, no editing, selection
// kept visible without focus, header clickable but no sorting of its own.
QTreeWidget* makeReportList(QWidget* parent, const QString& name, const QRect& rect,
                            const QList<ListColumn>& columns, bool stretchLast,
                            const QList<int>& centredColumns);

// The desktop's active title-bar colour has no role in Qt's palette: the highlight, lightened
// toward the base colour as title bars are, keeps blue text on it readable.
QColor titleBarColour(const QPalette& palette);

}  // namespace qt
