// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include <QPersistentModelIndex>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QTimer>
#include <QTreeWidget>
#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "env/discovery.h"
#include "env/simulator_places.h"
#include "qt/busy_pointer.h"
#include "qt/form_label.h"
#include "qt/main_window.h"
#include "qt/plain_tool_tip.h"
#include "qt/race_rows.h"
#include "qt/shown_text.h"
#include "races/race_folder.h"
#include "races/race_list.h"
#include "races/results_table.h"
#include "text/failure.h"
#include "text/ini_lookup.h"
#include "text/text_file.h"

namespace {

namespace fs = std::filesystem;

QString qs(const std::string& text) {
  return qt::shown(text);
}

}  // namespace

void TForm1::Loadraces() {
  Trace(QStringLiteral("Loading races from ") + qs(state_.Dirraces));
  stopFollowingRaceFolder();
  BarFiles->setValue(0);
  const auto folder = std::make_shared<const fs::path>(state_.raceFolder());
  journalRaceFolder(*folder);
  // One read of the folder: the bar's length is counted from the list the rows are made from.
  const std::vector<races::RaceFile> files = races::listRaceFiles(*folder);
  const int planCount = races::countRaceFiles(files);
  BarFiles->setRange(0, planCount);
  ListFiles->clear();
  setListFilesHintShown(false);
  // The button must not open the page of a race that is no longer listed.
  clearRaceDetails();
  ListFiles->setSelectionMode(QAbstractItemView::SingleSelection);
  yieldToEventLoop();

  int counter = 0;
  // Busy while rows are built; the arrow once the load ends, whichever way it ends.
  const qt::BusyPointer busy(ListFiles);

  // Nothing repaints until the load returns to the event loop, so the rows go in as one batch
  // and the bar and the counter take the state the last row left them in.
  QList<QTreeWidgetItem*> rows;
  rows.reserve(static_cast<qsizetype>(files.size()));
  const auto showRows = [this, &rows, &counter, planCount] {
    ListFiles->addTopLevelItems(rows);
    if (counter > 0) {
      BarFiles->setValue(std::min(counter, planCount));  // the bar ignores values past its end
      Nraces->setText(QString::number(counter));
      ListFiles->setEnabled(true);
    }
  };
  for (const races::RaceFile& file : files) {
    auto* row = new qt::RaceRow(file, races::raceDateText(file.name), folder);
    rows.append(row);
    races::RaceRowRead read = races::readRaceRow(row->flightPlan());
    if (!read.summary) {
      // The row being built stays with its name and date. The list's first update reads it
      // again, as it has seen no stamp for it.
      row->setStamp({});
      showRows();
      // The load ends here, but the list still follows its folder: the races it did not reach,
      // and those saved later, are listed at the folder's next change, the plan that failed
      // among them as one that cannot be read yet.
      followRaceFolder(*folder, false);
      throw text::Error(*read.failure);
    }
    row->setSummary(std::move(*read.summary));
    ++counter;
  }
  showRows();
  Nraces->setText(QString::number(counter));
  setListFilesHintShown(true);
  Trace(QString::number(counter) + QStringLiteral(" races  found "));
  followRaceFolder(*folder, true);
  // The start's load hands the keyboard to the list, unless the pilot has put it elsewhere.
  if (shell_.startLoading() && !focusMovedByPilot() && ListFiles->isEnabled())
    ListFiles->setFocus(Qt::OtherFocusReason);
}

void TForm1::RacesExistClick() {
  Loadraces();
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
