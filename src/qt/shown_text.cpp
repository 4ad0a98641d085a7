// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include "qt/shown_text.h"

namespace qt {

namespace {

constexpr QChar kEllipsis(0x2026);

// A character takes at most four bytes (a byte that is no UTF-8 becomes one character): a longer
// text has more characters in this prefix than can be shown, and is cut.
QString shownHead(std::string_view bytes) {
  constexpr std::size_t kBytes = static_cast<std::size_t>(kShownLength) * 4 + 4;
  const std::string_view head = bytes.substr(0, kBytes);
  return QString::fromUtf8(head.data(), static_cast<qsizetype>(head.size()));
}

}  // namespace

QString shown(QString text) {
  if (text.size() <= kShownLength)
    return text;
  qsizetype keep = kShownLength - 1;
  if (text.at(keep - 1).isHighSurrogate())
    --keep;  // never half a character
  text.truncate(keep);
  text.append(kEllipsis);
  return text;
}

QString shown(std::string_view bytes) {
  return shown(shownHead(bytes));
}

std::optional<std::string> shownCut(std::string_view bytes) {
  // No text has more characters than bytes.
  if (bytes.size() <= static_cast<std::size_t>(kShownLength))
    return std::nullopt;
  QString text = shownHead(bytes);
  if (text.size() <= kShownLength)
    return std::nullopt;
  return shown(std::move(text)).toStdString();
}

}  // namespace qt
