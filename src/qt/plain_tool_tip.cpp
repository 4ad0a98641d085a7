// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include "qt/plain_tool_tip.h"

#include <QTextDocument>
#include <QWidget>

namespace qt {

QString plainToolTip(const QString& text) {
  if (!Qt::mightBeRichText(text))
    return text;
  // Escaping turns "<b>" into "&lt;b&gt;", so the paragraph is the only markup left; its style
  // stops HTML from folding blanks and line breaks.
  return QStringLiteral("<p style=\"white-space:pre\">") + text.toHtmlEscaped() +
         QStringLiteral("</p>");
}

void setPlainToolTip(QWidget* widget, const QString& text) {
  widget->setToolTip(plainToolTip(text));
}

}  // namespace qt
