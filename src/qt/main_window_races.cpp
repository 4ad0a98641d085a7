// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include <QHeaderView>
#include <QPersistentModelIndex>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QTimer>
#include <QTreeWidget>
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "qt/main_window.h"
#include "qt/plain_tool_tip.h"
#include "qt/race_rows.h"
#include "qt/shown_text.h"
#include "races/results_table.h"

namespace {

QString qs(const std::string& text) {
  return qt::shown(text);
}

}  // namespace

void TForm1::Loadraces() {
  shell_.Loadraces();
}

void TForm1::RacesExistClick() {
  shell_.RacesExistClick();
}

void TForm1::ListFilesColumnClick(int column) {
  shell_.ListFilesColumnClick(column);
}

void TForm1::changeRaceRows(const RowsChange& change) {
  using Kind = RowsChange::Kind;
  const shell::RaceList& rows = shell_.raceList();
  switch (change.kind) {
    case Kind::Reset: {
      ListFiles->clear();
      ListFiles->setSelectionMode(QAbstractItemView::SingleSelection);
      QList<QTreeWidgetItem*> items;
      for (std::size_t i = 0; i < rows.size(); ++i)
        items.append(new qt::RaceRow(rows, i));
      ListFiles->addTopLevelItems(items);
      break;
    }
    case Kind::Added: {
      QList<QTreeWidgetItem*> items;
      items.reserve(static_cast<qsizetype>(change.rows.size()));
      for (const std::size_t i : change.rows)
        items.append(new qt::RaceRow(rows, i));
      ListFiles->addTopLevelItems(items);
      break;
    }
    case Kind::Removed:
      for (auto i = change.rows.rbegin(); i != change.rows.rend(); ++i)
        delete ListFiles->topLevelItem(static_cast<int>(*i));
      renumberRaceRows();
      break;
    case Kind::Changed:
      for (const std::size_t i : change.rows) {
        if (auto* row = dynamic_cast<qt::RaceRow*>(ListFiles->topLevelItem(static_cast<int>(i))))
          row->refresh();
      }
      break;
    case Kind::Reordered: {
      // Each row goes to the place the shell gave it; Qt's own sort moves the rows with their
      // selection.
      for (std::size_t now = 0; now < change.rows.size(); ++now) {
        auto* row =
            dynamic_cast<qt::RaceRow*>(ListFiles->topLevelItem(static_cast<int>(change.rows[now])));
        if (row != nullptr)
          row->setIndex(now);
      }
      QHeaderView* header = ListFiles->header();
      const int column = header->sortIndicatorSection();
      const Qt::SortOrder order = header->sortIndicatorOrder();
      ListFiles->sortItems(0, Qt::AscendingOrder);
      header->setSortIndicator(column, order);
      break;
    }
  }
}

void TForm1::renumberRaceRows() {
  for (int i = 0; i < ListFiles->topLevelItemCount(); ++i) {
    if (auto* row = dynamic_cast<qt::RaceRow*>(ListFiles->topLevelItem(i)))
      row->setIndex(static_cast<std::size_t>(i));
  }
}

std::optional<std::size_t> TForm1::selectedRaceRow() const {
  return qt::selectedRaceRow(ListFiles);
}

void TForm1::showRaceListHint(bool shown) {
  setListFilesHintShown(shown);
}

void TForm1::showRaceListBusy(bool busy) {
  ListFiles->setCursor(busy ? Qt::WaitCursor : Qt::ArrowCursor);
}

void TForm1::showRaceListSort(int column, bool ascending) {
  ListFiles->header()->setSortIndicator(column,
                                        ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
}

void TForm1::focusRaceList() {
  if (!focusMovedByPilot() && ListFiles->isEnabled())
    ListFiles->setFocus(Qt::OtherFocusReason);
}

void TForm1::setProgress(int position, int maximum) {
  // The bar repaints at once when its value moves; here it may wait for the next paint.
  BarFiles->setUpdatesEnabled(false);
  BarFiles->setRange(0, maximum);
  BarFiles->setValue(position);
  BarFiles->setUpdatesEnabled(true);
}

void TForm1::ListFilesClick() {
  shell_.ListFilesClick();
}

void TForm1::ListTP() {
  shell_.ListTP();
}

void TForm1::showStandings(const std::optional<races::Standings>& standings) {
  ListClass->show();
  ListClass->clear();
  QList<QTreeWidgetItem*> items;
  if (standings) {
    items.reserve(static_cast<qsizetype>(standings->rows.size()) + 1);
    for (const races::ResultsRowTexts& row : standings->rows) {
      QStringList cells{QString()};
      for (const std::string& cell : row)
        cells << qs(cell);
      items.append(new QTreeWidgetItem(cells));
    }
    if (standings->cut())
      items.append(
          new QTreeWidgetItem(QStringList{QString(), qs(std::string(races::kStandingsCut))}));
  }
  ListClass->addTopLevelItems(items);
}

void TForm1::showOwnStanding(std::optional<std::size_t> row) {
  QTreeWidgetItem* const mine = row ? ListClass->topLevelItem(static_cast<int>(*row)) : nullptr;
  if (mine == nullptr)
    return;
  ListClass->setCurrentItem(mine);
  ListClass->scrollToItem(mine);
  // The table shows the scroll bars its new rows need only from the event loop, and a
  // horizontal bar then covers the bottom of the view: scroll again after that, unless the
  // pilot has moved on.
  QTimer::singleShot(0, ListClass,
                     [list = ListClass, index = QPersistentModelIndex(ListClass->currentIndex())] {
                       if (index.isValid() && list->currentIndex() == index)
                         list->scrollTo(index);
                     });
}

void TForm1::showTaskLength(const QString& text) {
  // Beside the turnpoint lines, never among them: the panel keeps its lines as they are.
  qt::setPlainToolTip(Memo2, text);
  Memo2->setAccessibleDescription(text);
}

void TForm1::onCCClick() {
  shell_.onCCClick();
}

void TForm1::RadioGroup1Click() {
  shell_.RadioGroup1Click();
}

void TForm1::ListFilesDblClick() {
  shell_.ListFilesDblClick();
}
