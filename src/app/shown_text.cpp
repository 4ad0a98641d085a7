// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include "app/shown_text.h"

namespace app {

namespace {

constexpr QChar kEllipsis(0x2026);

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
  // A character takes at most four bytes (a byte that is no UTF-8 becomes one character): a
  // longer text has more characters in this prefix than can be shown, and is cut.
  constexpr std::size_t kBytes = static_cast<std::size_t>(kShownLength) * 4 + 4;
  const std::string_view head = bytes.substr(0, kBytes);
  return shown(QString::fromUtf8(head.data(), static_cast<qsizetype>(head.size())));
}

}  // namespace app
