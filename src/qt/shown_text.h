// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#pragma once

#include <QString>
#include <optional>
#include <string>
#include <string_view>

namespace qt {

// Qt lays out a text whole to show any part of it: a one-line description, turnpoint name or
// results field of megabytes, from a file downloaded anywhere, froze the window for seconds at
// every repaint and, at a few hundred megabytes, crashed it. Every text a widget shows is cut to
// this many characters, the cut marked with an ellipsis; the program's logic keeps whole values.
inline constexpr qsizetype kShownLength = 4000;

// As a widget shows it: UTF-8 (bytes that are not, as U+FFFD), cut as above. Only the bytes that
// can be shown are converted.
QString shown(std::string_view bytes);
QString shown(QString text);

// The same cut kept as UTF-8, for what holds a text only to show it: none when a widget shows the
// text whole. Bytes that are not UTF-8 come back as U+FFFD, as they are shown.
std::optional<std::string> shownCut(std::string_view bytes);

}  // namespace qt
