// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include "qt/race_rows.h"

#include <QCollator>
#include <QCollatorSortKey>
#include <QLocale>
#include <QTreeWidget>
#include <algorithm>
#include <numeric>

#include "qt/shown_text.h"

namespace qt {
namespace {

constexpr int kDescriptionColumn = 5;

// Texts are case-folded before they reach the collator as well: the keys of the C locale's
// collator (no regional settings at all) would otherwise still tell "a" from "A".
QCollator listCollator() {
  QCollator collator(QLocale::system());
  collator.setCaseSensitivity(Qt::CaseInsensitive);
  collator.setNumericMode(false);  // "10" sorts before "9"
  return collator;
}

}  // namespace

RaceRow::RaceRow(const shell::RaceList& list, std::size_t index)
    : QTreeWidgetItem(QTreeWidgetItem::UserType), list_(&list), index_(index) {}

QVariant RaceRow::data(int column, int role) const {
  if (role != Qt::DisplayRole && role != Qt::EditRole)
    return QTreeWidgetItem::data(column, role);
  if (column < 1 || column >= shell::kRaceColumns)
    return QTreeWidgetItem::data(column, role);
  const shell::RaceRow& shellRow = row();
  if (column >= 3 && !shellRow.described)
    return QTreeWidgetItem::data(column, role);
  const std::string_view cell = list_->cellText(index_, column);
  // The description is UTF-8 already, and cut as the cell shows it.
  if (column == kDescriptionColumn)
    return QString::fromUtf8(cell.data(), static_cast<qsizetype>(cell.size()));
  return shown(cell);
}

bool RaceRow::operator<(const QTreeWidgetItem& other) const {
  const auto* raceRow = dynamic_cast<const RaceRow*>(&other);
  return raceRow != nullptr && index_ < raceRow->index_;
}

std::optional<std::size_t> selectedRaceRow(const QTreeWidget* list) {
  const QList<QTreeWidgetItem*> rows = list->selectedItems();
  const auto* row = rows.isEmpty() ? nullptr : dynamic_cast<const RaceRow*>(rows.first());
  if (row == nullptr)
    return std::nullopt;
  return row->index();
}

std::vector<std::size_t> collationPlaces(const std::vector<std::string_view>& texts) {
  const QCollator collator = listCollator();
  std::vector<QCollatorSortKey> keys;
  keys.reserve(texts.size());
  for (const std::string_view text : texts)
    keys.push_back(collator.sortKey(shown(text).toCaseFolded()));
  std::vector<std::size_t> order(texts.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(),
                   [&keys](std::size_t a, std::size_t b) { return keys[a].compare(keys[b]) < 0; });
  std::vector<std::size_t> places(texts.size());
  for (std::size_t i = 0; i < order.size(); ++i) {
    const bool same = i > 0 && keys[order[i]].compare(keys[order[i - 1]]) == 0;
    places[order[i]] = same ? places[order[i - 1]] : i;
  }
  return places;
}

}  // namespace qt
