// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include "app/race_rows.h"

#include <QCollator>
#include <QHeaderView>
#include <QLocale>
#include <QTreeWidget>

#include "app/shown_text.h"
#include "env/simulator_places.h"
#include "platform/paths.h"
#include "races/race_folder.h"
#include "races/race_list.h"
#include "text/windows1252.h"

namespace app {
namespace {

// Fills, reads and sorts the rows of the race list. A row starts with its file name and date, then
// receives its other cells from a summary or as unknown; the free row functions prefer the bytes a
// RaceRow keeps and fall back to cell text for other items. A header click gives the rows
// collation keys, sorts through operator< and takes the keys away again.
constexpr int kFileNameColumn = 1;
constexpr int kLandscapeColumn = 3;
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

RaceRow::RaceRow(const races::RaceFile& file, const std::string& dateText,
                 std::shared_ptr<const std::filesystem::path> folder)
    : QTreeWidgetItem(QTreeWidgetItem::UserType),
      fileName_(file.name),
      folder_(std::move(folder)),
      stamp_(file.stamp),
      isFolder_(file.folder) {
  setText(kFileNameColumn, shown(fileName_));
  setText(2, shown(dateText));
}

void RaceRow::setSummary(races::RaceSummary summary) {
  // The landscape keeps its own bytes for the folder test; the cells show them readable.
  setText(kLandscapeColumn, shown(text::utf8OrWindows1252(summary.landscape)));
  setText(4, shown(text::utf8OrWindows1252(summary.planeClass)));
  setText(kDescriptionColumn, shown(summary.description));
  landscape_ = std::move(summary.landscape);
  planeClass_ = std::move(summary.planeClass);
  description_ = std::move(summary.description);
  read_ = true;
}

void RaceRow::setUnread() {
  landscape_ = env::kUnknown;
  planeClass_ = env::kUnknown;
  description_ = env::kUnknown;
  for (int column : {kLandscapeColumn, 4, kDescriptionColumn})
    setText(column, QString::fromLatin1(env::kUnknown));
  read_ = false;
}

bool RaceRow::operator<(const QTreeWidgetItem& other) const {
  const auto* row = dynamic_cast<const RaceRow*>(&other);
  // Keys are used only when both rows hold one; a mixed pair compares by cell text.
  if (row != nullptr && sortKey_ && row->sortKey_)
    return sortKey_->compare(*row->sortKey_) < 0;
  const QTreeWidget* list = treeWidget();
  // An item outside a tree has no sort column, so column 0 is compared.
  const int column = list != nullptr ? list->sortColumn() : 0;
  // Built once, at the first comparison by text, because building a collator for each comparison
  // would be slow.
  static const QCollator collator = listCollator();
  return collator.compare(text(column).toCaseFolded(), other.text(column).toCaseFolded()) < 0;
}

const RaceRow* selectedRow(const QTreeWidget* list) {
  const QList<QTreeWidgetItem*> rows = list->selectedItems();
  return rows.isEmpty() ? nullptr : dynamic_cast<const RaceRow*>(rows.first());
}

void sortOnHeaderClick(QTreeWidget* list) {
  struct SortState : QObject {
    using QObject::QObject;
    int column = 2;
    Qt::SortOrder order = Qt::AscendingOrder;
  };
  auto* state = new SortState(list);
  state->setObjectName(QStringLiteral("RaceListSortState"));
  // The header shows the state, also while the rows are still in scan order; the state alone
  // decides it, whatever the header would flip to by itself.
  QHeaderView* header = list->header();
  header->setSortIndicatorShown(true);
  header->setSortIndicator(state->column, state->order);
  QObject::connect(header, &QHeaderView::sectionClicked, state, [list, state](int column) {
    if (column == state->column) {
      state->order = state->order == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    } else {
      state->column = column;
      state->order = Qt::AscendingOrder;
    }
    list->header()->setSortIndicator(state->column, state->order);
    const int count = list->topLevelItemCount();
    if (count < 2)
      return;
    // One key per row instead of a collation per comparison keeps large lists quick.
    const QCollator collator = listCollator();
    for (int i = 0; i < count; ++i) {
      if (auto* row = dynamic_cast<RaceRow*>(list->topLevelItem(i)))
        row->setSortKey(collator.sortKey(row->text(column).toCaseFolded()));
    }
    list->sortItems(column, state->order);
    for (int i = 0; i < count; ++i) {
      if (auto* row = dynamic_cast<RaceRow*>(list->topLevelItem(i)))
        row->setSortKey(std::nullopt);
    }
  });
}

}  // namespace app
