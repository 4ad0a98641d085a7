// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#pragma once

#include <QChar>
#include <QString>

#include "qt/shown_text.h"

namespace testing_support {

// True when a widget's text is a longer text cut as the window cuts what it shows: exactly
// qt::kShownLength characters, the last one the ellipsis that marks the cut.
inline bool isShownCut(const QString& text) {
  return text.size() == qt::kShownLength && text.endsWith(QChar(0x2026));
}

}  // namespace testing_support
