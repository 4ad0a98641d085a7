// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#pragma once

#include <QString>

class QWidget;

namespace qt {

// A tooltip has no text format of its own: Qt guesses from its first line whether it is markup,
// and would draw a race's or pilot's text that starts like a tag as HTML (opening any file an
// <img> names). This gives a form that Qt shows as the text itself, line breaks and runs of
// blanks kept: the text as it is when Qt would not take it for markup, else escaped inside an
// explicit paragraph that keeps its white space.
QString plainToolTip(const QString& text);

// Every tooltip of the window is set through this.
void setPlainToolTip(QWidget* widget, const QString& text);

}  // namespace qt
