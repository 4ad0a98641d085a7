#include <QDesktopServices>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QTreeWidget>
#include <QUrl>
#include <algorithm>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "app/form_label.h"
#include "app/main_window.h"
#include "app/race_rows.h"
#include "platform/dir_scan.h"
#include "platform/paths.h"
#include "races/race_list.h"
#include "races/task_details.h"
#include "text/ini_lookup.h"

namespace {

namespace fs = std::filesystem;

QString qs(const std::string& text) {
  return QString::fromStdString(text);
}

QTreeWidgetItem* selectedRow(const QTreeWidget* list) {
  const QList<QTreeWidgetItem*> rows = list->selectedItems();
  return rows.isEmpty() ? nullptr : rows.first();
}

// The folder a race's files lie in, as the scan of `Dirraces` + "\*.fpl" sees it. Joining the
// scan's own name bytes to it opens exactly the file that was listed.
fs::path raceFolder(const std::string& dirraces) {
  return platform::toHostPath(dirraces + "\\");
}

}  // namespace

void TForm1::Loadraces() {
  Trace(QStringLiteral("Loading races from ") + qs(state_.Dirraces));
  BarFiles->setValue(0);
  const int planCount = races::CountRaceFiles(state_.Dirraces);
  BarFiles->setRange(0, planCount);
  ListFiles->clear();
  setListFilesHintShown(false);
  nomscene->setText(QStringLiteral("---"));
  Memo2->clear();
  ListClass->clear();
  ListFiles->setSelectionMode(QAbstractItemView::SingleSelection);
  // The button must not open the page of a race that is no longer listed.
  onCC->hide();
  state_.CcTaskId.clear();
  yieldToEventLoop();

  const std::vector<platform::DirEntry> entries =
      platform::scanDirectory(state_.Dirraces + "\\*.fpl", platform::ScanFilter::Open);
  const fs::path folder = raceFolder(state_.Dirraces);
  int counter = 0;
  ListFiles->setCursor(Qt::ArrowCursor);

  // Nothing repaints until the load returns to the event loop, so the rows go in as one batch
  // and the bar, the counter and the pointer take the state the last row left them in.
  QList<QTreeWidgetItem*> rows;
  rows.reserve(static_cast<qsizetype>(entries.size()));
  const auto showRows = [this, &rows, &counter, planCount] {
    ListFiles->addTopLevelItems(rows);
    if (counter > 0) {
      BarFiles->setValue(std::min(counter, planCount));  // the bar ignores values past its end
      Nraces->setText(QString::number(counter));
      ListFiles->setEnabled(true);
    }
  };
  try {
    for (const platform::DirEntry& entry : entries) {
      if (entry.attributes == platform::kAttributeFolder || entry.name == "." ||
          entry.name == "..") {
        continue;
      }
      auto* row = new app::RaceRow(entry.name, races::raceDateText(entry.name));
      rows.append(row);
      row->setSummary(races::readRaceSummary(text::IniLookup(folder / entry.name)));
      ++counter;
    }
  } catch (...) {
    // The row being built stays with its name and date; the pointer stays busy.
    showRows();
    ListFiles->setCursor(Qt::WaitCursor);
    throw;
  }
  showRows();
  Nraces->setText(QString::number(counter));
  setListFilesHintShown(true);
  Trace(QString::number(counter) + QStringLiteral(" races  found "));
}

void TForm1::RacesExistClick() {
  Loadraces();
}

void TForm1::ListFilesClick() {
  const QTreeWidgetItem* row = selectedRow(ListFiles);
  if (row == nullptr)
    return;
  ListTP();
  const std::string landscape = app::rowLandscape(*row);
  nomscene->setText(qs(landscape));
  const bool installed = platform::isFolder(state_.DirInstall + "\\Landscapes\\" + landscape);
  setIndicator(IsDirOK1, installed ? 0 : 1);
}

void TForm1::ListTP() {
  Memo2->clear();
  const QTreeWidgetItem* row = selectedRow(ListFiles);
  if (row == nullptr)
    return;
  const std::string fileName = app::rowFileName(*row);
  Trace(QStringLiteral("information asked about ") + qs(fileName));
  const std::string flightPlanText = state_.Dirraces + "\\" + fileName;
  const fs::path folder = raceFolder(state_.Dirraces);

  const text::IniLookup flightPlan(folder / fileName);
  QStringList task;
  for (const std::string& line : races::taskLines(flightPlan))
    task << qs(line);
  Memo2->setPlainText(task.join(u'\n'));

  const races::CondorClubTask link = races::findCondorClubTask(app::rowDescription(*row));
  RefCC->setText(QString::number(link.taskMarker));
  RefCC2->setText(QString::number(link.foundMarker));
  state_.CcTaskId = link.taskId;
  CCtask->setText(qs(link.taskId));
  onCC->setVisible(link.hasLink());
}

void TForm1::onCCClick() {
  const std::string url = races::condorClubUrl(races::condorClubHost(), state_.CcTaskId);
  QDesktopServices::openUrl(QUrl(qs(url), QUrl::StrictMode));
}

void TForm1::RadioGroup1Click() {}

void TForm1::ListFilesDblClick() {}
