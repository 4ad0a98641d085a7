// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include "qt/race_rows.h"

#include <QCollator>
#include <QHeaderView>
#include <QLocale>
#include <QTreeWidget>
#include <optional>
#include <string>
#include <utility>

#include "env/simulator_places.h"
#include "platform/paths.h"
#include "qt/shown_text.h"
#include "races/race_folder.h"
#include "races/race_list.h"

namespace qt {
namespace {

constexpr int kFileNameColumn = 1;
constexpr int kDateColumn = 2;
constexpr int kLandscapeColumn = 3;
constexpr int kClassColumn = 4;
constexpr int kDescriptionColumn = 5;

// Texts are case-folded before they reach the collator as well: the keys of the C locale's
// collator (no regional settings at all) would otherwise still tell "a" from "A".
QCollator listCollator() {
  QCollator collator(QLocale::system());
  collator.setCaseSensitivity(Qt::CaseInsensitive);
  collator.setNumericMode(false);  // "10" sorts before "9"
  return collator;
}

// A name as far as its cell shows it: a longer one is kept cut where the cell cuts it.
std::string keptName(std::string name) {
  if (std::optional<std::string> cut = shownCut(name))
    return std::move(*cut);
  name.shrink_to_fit();
  return name;
}

}  // namespace

RaceRow::RaceRow(const races::RaceFile& file, const std::string& dateText,
                 std::shared_ptr<const std::filesystem::path> folder)
    : QTreeWidgetItem(QTreeWidgetItem::UserType),
      fileName_(file.name),
      dateText_(dateText),
      folder_(std::move(folder)),
      stamp_(file.stamp),
      isFolder_(file.folder) {}

void RaceRow::setSummary(races::RaceSummary summary) {
  landscape_ = keptName(std::move(summary.landscape));
  planeClass_ = keptName(std::move(summary.planeClass));
  // The folder test keeps the landscape's own bytes, unless they are longer than any cell shows:
  // such a name names no folder, and the folder is then looked for under the name as shown.
  if (summary.landscapeBytes.size() <= static_cast<std::size_t>(kShownLength)) {
    landscapeBytes_ = std::move(summary.landscapeBytes);
    landscapeBytes_.shrink_to_fit();
  } else {
    landscapeBytes_.clear();
  }
  link_ = races::findCondorClubTask(summary.description);
  if (std::optional<std::string> cut = shownCut(summary.description)) {
    description_ = std::move(*cut);
  } else {
    description_ = std::move(summary.description);
    description_.shrink_to_fit();
  }
  described_ = true;
  read_ = true;
  emitDataChanged();
}

void RaceRow::setUnread() {
  landscape_ = env::kUnknown;
  landscapeBytes_.clear();
  planeClass_ = env::kUnknown;
  description_ = env::kUnknown;
  link_ = {};
  described_ = true;
  read_ = false;
  emitDataChanged();
}

QVariant RaceRow::data(int column, int role) const {
  if (role != Qt::DisplayRole && role != Qt::EditRole)
    return QTreeWidgetItem::data(column, role);
  switch (column) {
    case kFileNameColumn:
      return shown(fileName_);
    case kDateColumn:
      return shown(dateText_);
    case kLandscapeColumn:
    case kClassColumn:
      if (described_)
        return shown(column == kLandscapeColumn ? landscape_ : planeClass_);
      break;
    case kDescriptionColumn:
      if (described_)
        return QString::fromStdString(description_);
      break;
    default:
      break;
  }
  return QTreeWidgetItem::data(column, role);
}

bool RaceRow::operator<(const QTreeWidgetItem& other) const {
  const auto* row = dynamic_cast<const RaceRow*>(&other);
  if (row != nullptr && sortKey_ && row->sortKey_)
    return sortKey_->compare(*row->sortKey_) < 0;
  const QTreeWidget* list = treeWidget();
  const int column = list != nullptr ? list->sortColumn() : 0;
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

}  // namespace qt
