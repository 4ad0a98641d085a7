// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include <QButtonGroup>
#include <QDesktopServices>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPersistentModelIndex>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QUrl>
#include <algorithm>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/form_label.h"
#include "app/main_window.h"
#include "app/race_rows.h"
#include "app/shown_text.h"
#include "env/discovery.h"
#include "env/simulator_places.h"
#include "platform/file_copy.h"
#include "races/flight_plan_copy.h"
#include "races/own_standing.h"
#include "races/race_folder.h"
#include "races/race_list.h"
#include "races/results_table.h"
#include "races/task_details.h"
#include "races/task_length.h"
#include "text/ini_lookup.h"
#include "text/text_file.h"
#include "text/windows1252.h"

namespace {

namespace fs = std::filesystem;

QString qs(const std::string& text) {
  return app::shown(text);
}

// The copy question. Both buttons take one role so that "yes" stays left of "No" on every
// platform's button order; Escape and the close box answer neither, which reads as Cancel.
class ConfirmationBox : public QMessageBox {
 public:
  enum class Answer { Yes, No, Cancel };

  ConfirmationBox(const QString& text, QWidget* parent)
      : QMessageBox(QMessageBox::Question, QStringLiteral("Confirmation Request"), text,
                    QMessageBox::NoButton, parent) {
    yes_ = addButton(QStringLiteral("yes"), QMessageBox::AcceptRole);
    no_ = addButton(QStringLiteral("No"), QMessageBox::AcceptRole);
    setDefaultButton(no_);
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    setOption(QMessageBox::Option::DontUseNativeDialog);  // the key handling below is ours
#endif
  }

  Answer ask() {
    exec();
    if (clickedButton() == yes_)
      return Answer::Yes;
    return clickedButton() == no_ ? Answer::No : Answer::Cancel;
  }

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    // Without a button of a rejecting role the message box would ignore Escape.
    if (event->matches(QKeySequence::Cancel)) {
      reject();
      return;
    }
    QMessageBox::keyPressEvent(event);
  }
  void closeEvent(QCloseEvent* event) override {
    QDialog::closeEvent(event);
  }

 private:
  QPushButton* yes_ = nullptr;
  QPushButton* no_ = nullptr;
};

}  // namespace

void TForm1::Loadraces() {
  Trace(QStringLiteral("Loading races from ") + qs(state_.Dirraces));
  stopFollowingRaceFolder();
  BarFiles->setValue(0);
  const auto folder = std::make_shared<const fs::path>(races::raceFolderPath(state_.Dirraces));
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
  ListFiles->setCursor(Qt::ArrowCursor);

  // Nothing repaints until the load returns to the event loop, so the rows go in as one batch
  // and the bar, the counter and the pointer take the state the last row left them in.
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
  try {
    for (const races::RaceFile& file : files) {
      auto* row = new app::RaceRow(file, races::raceDateText(file.name), folder);
      rows.append(row);
      row->setSummary(races::readRaceSummary(text::IniLookup(row->flightPlan())));
      ++counter;
    }
  } catch (...) {
    // The row being built stays with its name and date; the pointer stays busy.
    showRows();
    ListFiles->setCursor(Qt::WaitCursor);
    // The load ends here, but the list still follows its folder: the races it did not reach,
    // and those saved later, are listed at the folder's next change, the plan that failed among
    // them as one that cannot be read yet.
    followRaceFolder(*folder, false);
    throw;
  }
  showRows();
  Nraces->setText(QString::number(counter));
  setListFilesHintShown(true);
  Trace(QString::number(counter) + QStringLiteral(" races  found "));
  followRaceFolder(*folder, true);
  // The start's load hands the keyboard to the list, unless the pilot has put it elsewhere.
  if (startLoading_ && !focusMovedByPilot() && ListFiles->isEnabled())
    ListFiles->setFocus(Qt::OtherFocusReason);
}

void TForm1::RacesExistClick() {
  Loadraces();
}

void TForm1::ListFilesClick() {
  const QTreeWidgetItem* row = app::selectedRow(ListFiles);
  if (row == nullptr)
    return;
  ListTP();
  const std::string landscape = app::rowLandscape(*row);
  nomscene->setText(qs(text::utf8OrWindows1252(landscape)));
  setIndicator(IsDirOK1, races::landscapeInstalled(state_.DirInstall, landscape)
                             ? env::Light::Ok
                             : env::Light::Missing);
}

void TForm1::ListTP() {
  Memo2->clear();
  showTaskLength(QString());
  const QTreeWidgetItem* row = app::selectedRow(ListFiles);
  if (row == nullptr)
    return;
  const std::string fileName = app::rowFileName(*row);
  Trace(QStringLiteral("information asked about ") + qs(fileName));
  const fs::path flightPlanFile = app::rowFlightPlan(*row, state_.Dirraces);

  const std::optional<fs::path> resultsFile = races::resultsFileOf(flightPlanFile);
  shownResults_ = resultsFile ? platform::stampOf(*resultsFile) : std::nullopt;
  if (resultsFile) {
    const std::string resultsText = races::resultsPathFor(state_.Dirraces + "\\" + fileName);
    Trace(QStringLiteral("Fichier csv ") + qs(resultsText) + QStringLiteral(" found"));
    std::optional<races::Standings> standings;
    try {
      standings = races::readStandings(text::TextLines(text::readFileBytes(*resultsFile)));
    } catch (const std::exception&) {
      // A results file that cannot be read shows as an empty table; the task still follows.
    }
    Trace(QString::number(standings ? standings->lines : 0) + QStringLiteral("records found "));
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
    showOwnStanding(standings ? races::ownStanding(standings->rows, pilotNames()) : std::nullopt);
  } else {
    TracePlain(QStringLiteral("Results file for ") + qs(fileName) + QStringLiteral(" not found"));
    // The standings of the race shown before are not this race's.
    ListClass->clear();
  }

  followShownRace(flightPlanFile, resultsFile);
  const text::IniLookup flightPlan(flightPlanFile);
  QStringList task;
  for (const std::string& line : races::taskLines(flightPlan))
    task << qs(line);
  Memo2->setPlainText(task.join(u'\n'));
  const std::optional<races::TaskLength> length = races::taskLength(flightPlan);
  showTaskLength(length ? qs(races::taskLengthText(*length)) : QString());

  const races::CondorClubTask link = races::findCondorClubTask(app::rowDescription(*row));
  RefCC->setText(QString::number(link.taskMarker));
  RefCC2->setText(QString::number(link.foundMarker));
  state_.CcTaskId = link.taskId;
  CCtask->setText(qs(link.taskId));
  onCC->setVisible(link.hasLink());
}

races::PilotNames TForm1::pilotNames() const {
  return {state_.FirstName, state_.SecondName, state_.CN};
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
  Memo2->setToolTip(text);
  Memo2->setAccessibleDescription(text);
}

void TForm1::onCCClick() {
  const std::string url = races::condorClubUrl(races::condorClubHost(), state_.CcTaskId);
  if (!QDesktopServices::openUrl(QUrl(QString::fromStdString(url), QUrl::StrictMode)))
    StatusPanel0->setText(QStringLiteral("Cannot open ") + qs(url));
}

void TForm1::RadioGroup1Click() {
  switch (RadioGroup1Items->checkedId()) {
    case 0:
      state_.CopyMode = 1;
      break;
    case 1:
      state_.CopyMode = 2;
      break;
    default:
      break;
  }
}

void TForm1::ListFilesDblClick() {
  if (state_.CopyMode == 1) {
    Trace(QStringLiteral("Asked to copy FPL as default"));
  } else if (state_.CopyMode == 2) {
    Trace(QStringLiteral("Asked to copy FPL in Condor3 FlightPlans"));
  }
  const std::string destination = races::copyDestination(state_.CopyMode, state_.PersoCondorDir,
                                                         state_.SecondName, state_.FirstName);
  const QTreeWidgetItem* row = app::selectedRow(ListFiles);
  if (row == nullptr)
    return;
  const std::string fileName = app::rowFileName(*row);
  // Taken before the question: the row may be gone once it has been answered.
  const fs::path source = app::rowFlightPlan(*row, state_.Dirraces);

  ConfirmationBox question(qs(races::copyQuestion(fileName, destination)), this);
  std::string status;
  if (question.ask() == ConfirmationBox::Answer::Yes) {
    const bool copied = races::copyFlightPlan(state_.CopyMode, destination, source, fileName,
                                              state_.SecondName, state_.FirstName)
                            .copied;
    status =
        races::copyStatus(fileName, destination, races::copyOutcomeWord(state_.CopyMode, copied));
  } else {
    status = races::copyCancelledStatus(fileName, destination);
  }
  StatusPanel0->setText(qs(status));
}
