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
#include <stdexcept>
#include <string>
#include <vector>

#include "env/discovery.h"
#include "env/simulator_places.h"
#include "platform/file_copy.h"
#include "qt/busy_pointer.h"
#include "qt/form_label.h"
#include "qt/main_window.h"
#include "qt/plain_tool_tip.h"
#include "qt/race_rows.h"
#include "qt/shown_text.h"
#include "races/flight_plan_copy.h"
#include "races/own_standing.h"
#include "races/race_folder.h"
#include "races/race_list.h"
#include "races/race_view.h"
#include "races/results_table.h"
#include "races/task_details.h"
#include "races/task_length.h"
#include "shell/copy_texts.h"
#include "shell/task_texts.h"
#include "shell/texts.h"
#include "text/ini_lookup.h"
#include "text/text_file.h"

namespace {

namespace fs = std::filesystem;

QString qs(const std::string& text) {
  return qt::shown(text);
}

// The copy question. Both buttons take one role so that "yes" stays left of "No" on every
// platform's button order; Escape and the close box answer neither, which reads as Cancel.
class ConfirmationBox : public QMessageBox {
 public:
  enum class Answer { Yes, No, Cancel };

  ConfirmationBox(const QString& text, QWidget* parent)
      : QMessageBox(QMessageBox::Question, QStringLiteral("Confirmation Request"), QString(),
                    QMessageBox::NoButton, parent) {
    // The question names a race file and a destination: neither is ever read as markup. The
    // format goes first: the box chooses its wrapping as the text is set.
    setTextFormat(Qt::PlainText);
    setText(text);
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
      throw std::runtime_error(read.reason);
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
  const qt::RaceRow* row = qt::selectedRow(ListFiles);
  if (row == nullptr)
    return;
  ListTP();
  nomscene->setText(qs(row->landscape()));
  setIndicator(IsDirOK1, races::landscapeInstalled(state_.DirInstall, row->landscapeFolder())
                             ? env::Light::Ok
                             : env::Light::Missing);
}

void TForm1::ListTP() {
  Memo2->clear();
  showTaskLength(QString());
  const qt::RaceRow* row = qt::selectedRow(ListFiles);
  if (row == nullptr)
    return;
  Trace(QStringLiteral("information asked about ") + qs(row->fileName()));
  const races::RaceView race =
      races::viewRace(row->flightPlan(), row->fileName(), state_.Dirraces, pilotNames(),
                      races::ListedSummary{row->summary(), row->link()});

  shownResults_ = race.resultsStamp;
  if (race.hasResults()) {
    Trace(QStringLiteral("Fichier csv ") + qs(race.resultsText) + QStringLiteral(" found"));
    Trace(QString::number(race.standings ? race.standings->lines : 0) +
          QStringLiteral("records found "));
    showStandings(race.standings);
    showOwnStanding(race.own);
  } else {
    TracePlain(QStringLiteral("Results file for ") + qs(race.file) + QStringLiteral(" not found"));
    // The standings of the race shown before are not this race's.
    ListClass->clear();
  }

  followShownRace(row->flightPlan(), race.resultsFile);
  if (race.planError)
    std::rethrow_exception(race.planError);
  QStringList task;
  for (const std::string& line : shell::taskLines(race.taskPoints))
    task << qs(line);
  Memo2->setPlainText(task.join(u'\n'));
  showTaskLength(race.length ? qs(races::taskLengthText(*race.length)) : QString());

  RefCC->setText(QString::number(race.link.taskMarker));
  RefCC2->setText(QString::number(race.link.foundMarker));
  state_.CcTaskId = race.link.taskId;
  CCtask->setText(qs(race.link.taskId));
  onCC->setVisible(race.link.hasLink());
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
  qt::setPlainToolTip(Memo2, text);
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
      state_.CopyMode = races::CopyTarget::DefaultFlight;
      break;
    case 1:
      state_.CopyMode = races::CopyTarget::UserFlightPlans;
      break;
    default:
      break;
  }
}

void TForm1::ListFilesDblClick() {
  if (state_.CopyMode == races::CopyTarget::DefaultFlight) {
    Trace(QStringLiteral("Asked to copy FPL as default"));
  } else if (state_.CopyMode == races::CopyTarget::UserFlightPlans) {
    Trace(QStringLiteral("Asked to copy FPL in Condor3 FlightPlans"));
  }
  const qt::RaceRow* row = qt::selectedRow(ListFiles);
  if (row == nullptr)
    return;
  // Taken before the question: the row may be gone once it has been answered.
  const std::string fileName = row->fileName();
  const fs::path source = row->flightPlan();
  const races::CopyPlan plan = races::planCopy(state_.CopyMode, state_.PersoCondorDir,
                                               state_.SecondName, state_.FirstName, fileName);
  const std::string& destination = plan.destination;

  ConfirmationBox question(qs(shell::copyQuestion(fileName, destination)), this);
  std::string status;
  if (question.ask() == ConfirmationBox::Answer::Yes) {
    const races::CopyOutcome outcome = races::copyFlightPlan(plan, source);
    // Why a copy failed, which the status bar does not say.
    if (!outcome.copied)
      Trace(qs(shell::format(shell::Text::CopyFailedTrace, {shell::copyProblem(outcome)})));
    status = shell::copyStatus(fileName, destination, state_.CopyMode, outcome.copied);
  } else {
    status = shell::copyCancelledStatus(fileName, destination);
  }
  StatusPanel0->setText(qs(status));
}
