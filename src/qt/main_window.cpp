// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include "qt/main_window.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QShortcut>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <utility>

#include "env/discovery.h"
#include "qt/form_label.h"
#include "qt/path_text.h"
#include "qt/pictures.h"
#include "qt/race_rows.h"
#include "qt/shown_text.h"
#include "qt/task_map_window.h"
#include "shell/texts.h"

TForm1::TForm1(QWidget* parent) : TForm1(QCoreApplication::arguments(), parent) {}

TForm1::TForm1(QStringList arguments, QWidget* parent)
    : TForm1(std::move(arguments), WindowDelays{}, parent) {}

TForm1::TForm1(QStringList arguments, const WindowDelays& delays, QWidget* parent)
    : TForm1(platform::Host::fromEnvironment(), std::move(arguments), delays, parent) {}

TForm1::TForm1(platform::Host host, QStringList arguments, QWidget* parent)
    : TForm1(std::move(host), std::move(arguments), WindowDelays{}, parent) {}

TForm1::TForm1(platform::Host host, QStringList arguments, const WindowDelays& delays,
               QWidget* parent)
    : QWidget(parent),
      shell_(*this, std::move(host)),
      arguments_(std::move(arguments)),
      delays_(delays) {
  // The regional settings are read once, as the window starts; the clock is Qt's, as the
  // window's other times are.
  setStampLocale(QLocale::system());
  setClock([] { return QDateTime::currentDateTime(); });
  shell_.setFollowDelays({delays_.raceFolderQuietMs, delays_.raceFolderPollMs});
  // A row keeps a text only as far as its cell shows it, and sorts in the user's locale's order.
  shell_.raceList().setShownCut([](std::string_view text) { return qt::shownCut(text); });
  shell_.raceList().setCollation(&qt::collationPlaces);
  installFormAccessibility();
  buildLayout();
  applyColours();
  paintPictures();
  nameControls();
  setThemeIcon();
  buildRaceFolderFollow();
  Timer1->start();
  wireEvents();
  runGuarded([this] { FormCreate(); });
}

TForm1::~TForm1() {
  // The controls outlive this class's part of the object: no event of theirs may reach a
  // routine while they are taken down.
  ListFiles->viewport()->removeEventFilter(this);
  ListFiles->removeEventFilter(this);
  if (QToolButton* browse = browseButton())
    browse->removeEventFilter(this);
  for (QObject* child : findChildren<QObject*>())
    child->disconnect(this);
  // The race list's rows are views of the shell's, which goes before the controls do; so is the
  // logbook's window.
  ListFiles->clear();
  // The map shows the shell's map, which goes before the window's children do.
  shell_.taskMap().setChanged({});
  delete taskMapWindow_;
  delete logbook_.data();
}

void TForm1::wireEvents() {
  connect(Timer1, &QTimer::timeout, this, guarded(&TForm1::Timer1Timer));
  connect(CondorPath, &QLineEdit::textChanged, this, deferrable(&TForm1::CondorPathChange));
  ListFiles->viewport()->installEventFilter(this);
  ListFiles->installEventFilter(this);
  // The header shows the sort state from the start on, also while the rows are in scan order;
  // the shell's state alone decides it, whatever the header would flip to by itself.
  QHeaderView* header = ListFiles->header();
  header->setSortIndicatorShown(true);
  showRaceListSort(shell_.raceList().sortColumn(), shell_.raceList().sortAscending());
  connect(header, &QHeaderView::sectionClicked, this,
          [this](int column) { runGuarded([this, column] { ListFilesColumnClick(column); }); });
  connect(RadioGroup1Items, &QButtonGroup::idClicked, this, guarded(&TForm1::RadioGroup1Click));
  connect(Image1, &FormLabel::clicked, this, guarded(&TForm1::Image1Click));
  connect(Image4, &FormLabel::clicked, this, deferrable(&TForm1::RacesExistClick));
  connect(onCC, &FormLabel::clicked, this, guarded(&TForm1::onCCClick));

  // F5 reloads the list as the reload picture does, from anywhere in the window.
  auto* reload = new QShortcut(QKeySequence(Qt::Key_F5), this);
  reload->setObjectName(QStringLiteral("ReloadShortcut"));
  reload->setContext(Qt::WindowShortcut);
  connect(reload, &QShortcut::activated, this, deferrable(&TForm1::RacesExistClick));
  wireLogbook();

  wireTaskMap();

  QAction* browse = CondorPath->findChild<QAction*>(QStringLiteral("CondorPathBrowse"));
  connect(browse, &QAction::triggered, this, [this] { runGuarded([this] { browseForFolder(); }); });

  // Where the window put the focus when it first showed: the pilot moved it when it is
  // elsewhere by the time the start's load would take it.
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
    if (now == nullptr || !isAncestorOf(now))
      return;
    if (!firstFocusSeen_) {
      // The window's own first choice: the client area stays at its top left.
      firstFocusSeen_ = true;
      firstFocus_ = now;
      return;
    }
    // On a screen too small for the window, the control the keyboard reaches comes into sight.
    bringIntoView(now);
  });
}

bool TForm1::focusMovedByPilot() const {
  const QWidget* now = focusWidget();
  return now != nullptr && now != firstFocus_;
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  // The browse button takes Return as Space: both press it.
  if (event->type() == QEvent::KeyPress && watched == browseButton()) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      static_cast<QToolButton*>(watched)->click();
      return true;
    }
  }
  if (watched == ListFiles && event->type() == QEvent::KeyPress &&
      listFilesKeyPress(static_cast<QKeyEvent*>(event))) {
    return true;
  }
  if (watched != ListFiles->viewport())
    return QWidget::eventFilter(watched, event);
  const auto* mouse = dynamic_cast<const QMouseEvent*>(event);
  if (mouse == nullptr)
    return QWidget::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::MouseButtonPress:
      listPressed_ = mouse->button() == Qt::LeftButton;
      listDoubleClicked_ = false;
      break;
    case QEvent::MouseButtonRelease:
      // The release that ends a double-click is no click of its own.
      if (listPressed_ && !listDoubleClicked_ && mouse->button() == Qt::LeftButton) {
        listPressed_ = false;
        runOrDefer(&TForm1::ListFilesClick);
      }
      listPressed_ = false;
      break;
    case QEvent::MouseButtonDblClick:
      if (mouse->button() == Qt::LeftButton) {
        listDoubleClicked_ = true;
        runOrDefer(&TForm1::ListFilesDblClick);
      }
      break;
    default:
      break;
  }
  return QWidget::eventFilter(watched, event);
}

bool TForm1::event(QEvent* event) {
  switch (event->type()) {
    case QEvent::Show:
      // Only a shown window knows its screen for sure: fit again on it. Its frame comes later.
      if (!shownOnce_) {
        shownOnce_ = true;
        fitToScreen(true);
      }
      fitToFrame();
      break;
    case QEvent::Resize:
      layOutClientArea();
      fitToFrame();
      break;
    case QEvent::Move:
      fitToFrame();
      break;
    case QEvent::ScreenChangeInternal:
      fitToScreen(false);
      paintPictures();
      break;
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    case QEvent::DevicePixelRatioChange:
      paintPictures();
      break;
#endif
    default:
      break;
  }
  return QWidget::event(event);
}

void TForm1::changeEvent(QEvent* event) {
  // Sent also while the layout is built, before the controls exist.
  if (event->type() == QEvent::PaletteChange && ListFiles != nullptr && Label1 != nullptr)
    applyColours();
  QWidget::changeEvent(event);
}

void TForm1::browseForFolder() {
  // Qt's file dialog keeps its history in a settings file of the user's, but this program writes
  // no file besides the copied flight plan: the dialog's settings go to a folder that goes with it.
  const QString userSettings =
      QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  const QTemporaryDir dialogSettings;
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dialogSettings.path());
  QString folder;
  {
    // On Linux a Windows-form text means nothing to the dialog: it opens where the text leads
    // in the prefix, or in the prefix when the field names no folder.
    const auto start = env::folderChooserStart(state_.host, CondorPath->text().toStdString());
    QFileDialog dialog(this, QString(), qt::pathText(start));
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOptions(QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
      folder = dialog.selectedFiles().constFirst();
  }
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, userSettings);
  if (!folder.isEmpty())
    CondorPath->setText(QDir::toNativeSeparators(folder));
}

void TForm1::Image1Click() {
  shell_.Image1Click();
}

void TForm1::Trace(const QString& message) {
  shell_.Trace(message.toStdString());
}

void TForm1::TracePlain(const QString& message) {
  shell_.TracePlain(message.toStdString());
}

void TForm1::appendLine(const QString& line) {
  Memo1->appendPlainText(qt::shown(line));
}

void TForm1::appendTraceLine(const std::string& line) {
  Memo1->appendPlainText(qt::shown(line));
}

QString TForm1::timeStamp() const {
  return QString::fromStdString(shell_.timeStamp());
}

void TForm1::setClock(std::function<QDateTime()> clock) {
  shell_.setClock([clock = std::move(clock)] { return qt::localTimeOf(clock()); });
}

void TForm1::setStampLocale(const QLocale& locale) {
  shell_.setStampFormat(qt::stampFormatFor(locale));
}

void TForm1::setIndicator(QLabel* indicator, int state) {
  if (state == 0 || state == 1) {
    indicator->setPixmap(DirOK->image(state));
  } else {
    state = -1;
    indicator->clear();
  }
  indicator->setProperty("indicatorState", state);
  static constexpr shell::Text kStateTexts[] = {
      shell::Text::IndicatorNotChecked, shell::Text::IndicatorOk, shell::Text::IndicatorMissing};
  indicator->setAccessibleDescription(qt::shown(shell::text(kStateTexts[state + 1])));
}

// Every routine wired through runOrDefer is listed: a routine missing here would wait under the
// empty name, which would make it one with any other missing one.
const char* TForm1::deferredName(Routine routine) {
  static const std::pair<Routine, const char*> kNames[] = {
      {&TForm1::CondorPathChange, "CondorPathChange"},
      {&TForm1::RacesExistClick, "RacesExistClick"},
      {&TForm1::ListFilesClick, "ListFilesClick"},
      {&TForm1::ListFilesDblClick, "ListFilesDblClick"},
  };
  for (const auto& [known, name] : kNames) {
    if (known == routine)
      return name;
  }
  return "";
}

void TForm1::runGuarded(const std::function<void()>& routine) {
  shell_.runGuarded(routine);
}

void TForm1::runOrDefer(Routine routine, DeferWhile when) {
  shell_.runOrDefer(
      deferredName(routine), [this, routine] { runRoutine(routine); }, when);
}

void TForm1::runRoutine(Routine routine) {
  (this->*routine)();
}

void TForm1::yieldToEventLoop() {
  shell_.yieldToEventLoop();
}

void TForm1::runPendingEvents() {
  QCoreApplication::processEvents();
}

void TForm1::rethrowNestedError() {
  shell_.rethrowNestedError();
}

void TForm1::setCondorPathText(const QString& text) {
  CondorPath->setText(qt::shown(text));
  rethrowNestedError();
}

void TForm1::reportError(const std::string& text) {
  QMessageBox box(QMessageBox::Critical, QString::fromLatin1(kApplicationTitle), QString(),
                  QMessageBox::NoButton, this);
  // The reason names paths and values from files and the registry: never read as markup. The
  // format goes first: the box chooses its wrapping as the text is set.
  box.setTextFormat(Qt::PlainText);
  box.setText(qt::shown(text));
  QPushButton* goOn =
      box.addButton(qt::shown(shell::text(shell::Text::ReportContinue)), QMessageBox::AcceptRole);
  // One role for both keeps "Continue" left of "Quit" whatever the platform's button order.
  QPushButton* quit =
      box.addButton(qt::shown(shell::text(shell::Text::ReportQuit)), QMessageBox::AcceptRole);
  box.setDefaultButton(goOn);
  box.setEscapeButton(goOn);
  box.exec();
  if (box.clickedButton() == quit)
    QCoreApplication::quit();
}
