// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#pragma once

#include <QDateTime>
#include <QMargins>
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <exception>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/dir_scan.h"
#include "platform/host.h"
#include "qt/trace.h"
#include "races/own_standing.h"
#include "races/results_table.h"
#include "shell/app_state.h"
#include "shell/shell.h"
#include "shell/window.h"

class FormLabel;
class QAction;
class TaskMapWindow;
class QMenu;
class ImageList;
class QButtonGroup;
class QGroupBox;
class QKeyEvent;
class QScrollBar;
class QWheelEvent;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QStatusBar;
class QFileSystemWatcher;
class QTimer;
class QToolButton;
class QTreeWidget;

namespace qt {
class LogbookWindow;
}

// The application title: error reports carry it as their title.
inline constexpr char kApplicationTitle[] = "Thermalog3EN";

// How long the window waits on its own. Tests shorten them; the program keeps these.
struct WindowDelays {
  // From the window's creation to its start, which reads the simulator's installation.
  int startMs = 2000;
  // The simulator writes a race's flight plan and then its results: the list waits for the
  // folder to be quiet this long before it reads, so that a burst of files is one update.
  int raceFolderQuietMs = 500;
  // Where the system tells nothing of the folder's changes (its inotify instances or watches are
  // used up), the list checks the folder this often.
  int raceFolderPollMs = 3000;
};

// The one window. Its routines are the event handlers; they talk through AppState and the
// controls below, which carry the names of the window's layout as members and as objectName.
class TForm1 : public QWidget, public shell::Window {
  Q_OBJECT

 public:
  // Reads the registry and the drives of `host` (the entry chooses it) and takes the switches
  // from `arguments` (program name first, as argv).
  TForm1(platform::Host host, QStringList arguments, QWidget* parent = nullptr);
  // The same with delays of the caller's own.
  TForm1(platform::Host host, QStringList arguments, const WindowDelays& delays,
         QWidget* parent = nullptr);
  // These read the host the environment names (platform::Host::fromEnvironment), as Wine's own
  // programs do. Takes the switches from QCoreApplication::arguments().
  explicit TForm1(QWidget* parent = nullptr);
  // Takes the switches from `arguments` (program name first, as argv), for tests.
  explicit TForm1(QStringList arguments, QWidget* parent = nullptr);
  // The same with delays of the test's own.
  TForm1(QStringList arguments, const WindowDelays& delays, QWidget* parent = nullptr);
  ~TForm1() override;

  AppState& state() { return shell_.state(); }
  const AppState& state() const { return shell_.state(); }

  // Routines, each run through the error guard by the wiring.
  using Routine = void (TForm1::*)();
  void FormCreate();
  void Timer1Timer();
  void loadreg();
  void ReadPilot();
  void CondorPathChange();
  void Loadraces();
  void RacesExistClick();
  void ListFilesClick();
  void ListTP();
  void ListFilesDblClick();
  void RadioGroup1Click();
  void onCCClick();
  void Image1Click();
  // The race list follows its folder: entries of "*.fpl" that appeared, changed or vanished since
  // the list was read. Runs once the folder has been quiet for the delay it is given.
  void RaceFolderUpdate();
  // A click on a header of the race list sorts it by that column.
  void ListFilesColumnClick(int column);
  // The task's map of the selected race in a window of its own, which follows the selection
  // (main_window_map.cpp).
  void showTaskMap();
  // The logbook's window (main_window_logbook.cpp), opened by Ctrl+L and the race list's menu.
  void openLogbook();
  qt::LogbookWindow* logbook() const;
  // Selects this row of the race list (an index into the shell's rows) and brings the window
  // forward.
  void selectRaceRow(std::size_t row);

  // Trace panel. Trace and TracePlain write only in debug mode; appendLine always writes.
  void Trace(const QString& message);
  void TracePlain(const QString& message);
  void appendLine(const QString& line);
  void appendTraceLine(const std::string& line) override;
  void reportError(const std::string& text) override;
  void runPendingEvents() override;
  // What the shell's start shows, in the controls the layout names.
  void setCaption(const std::string& text) override;
  void enableControl(shell::Control control, bool enabled) override;
  void enableStartTimer() override;
  void disableStartTimer() override;
  // The race list the shell's rows make (main_window_races.cpp) and its following of the folder
  // (main_window_follow.cpp).
  void changeRaceRows(const RowsChange& change) override;
  std::optional<std::size_t> selectedRaceRow() const override;
  void showRaceListHint(bool shown) override;
  void showRaceListBusy(bool busy) override;
  void showRaceListSort(int column, bool ascending) override;
  void focusRaceList() override;
  void setProgress(int position, int maximum) override;
  bool followFolder(const std::filesystem::path& folder) override;
  void followFiles(const std::vector<std::filesystem::path>& files) override;
  void startFollowTimer(Timer timer, int milliseconds) override;
  void stopFollowTimer(Timer timer) override;
  bool followTimerActive(Timer timer) const override;

  // What the shell's clicks ask of the window (main_window_shell.cpp).
  void setText(shell::Control control, const std::string& text) override;
  void setLines(shell::Control control, const std::vector<std::string>& lines) override;
  void setShown(shell::Control control, bool shown) override;
  bool isShown(shell::Control control) const override;
  void setLight(shell::Control control, env::Light light) override;
  void showTaskLength(const std::string& text) override;
  void showStandings(const std::optional<races::Standings>& standings,
                     std::optional<std::size_t> ownRow) override;
  void clearStandings() override;
  int copyTargetChoice() const override;
  CopyAnswer askCopyQuestion(const std::string& question) override;
  bool openAddress(const std::string& url) override;

  // The regional time stamp of the trace, also used by status messages.
  QString timeStamp() const;
  void setClock(std::function<QDateTime()> clock);
  void setStampLocale(const QLocale& locale);

  // -1 blank, 0 Ok (image 0 of DirOK), 1 Missing (image 1); also kept in the dynamic property
  // "indicatorState", and told to screen readers as the accessible description "Ok", "Missing"
  // or none.
  void setIndicator(QLabel* indicator, int state);

  // Switches the race list's hint on or off (it is off while the list loads).
  void setListFilesHintShown(bool shown);

  // The general error report around one routine: an exception that leaves `routine` is shown
  // and goes no further (never into Qt's event loop). A routine started from inside another
  // one (a signal raised by a setText, an event handled while the outer routine lets events
  // run) keeps its error for the outermost guard, which reports it when the outer one ends.
  void runGuarded(const std::function<void()>& routine);
  // Lets pending events run from inside a routine (the loads do). A folder change, a reload or
  // a click on the race list that arrives meanwhile waits and runs once after the outermost
  // routine has ended, so that no load ever runs inside another.
  void yieldToEventLoop();
  // After a call that may have run a nested routine (CondorPath->setText from loadreg):
  // rethrows that routine's error, so that the caller ends there too.
  void rethrowNestedError();
  // Sets the folder field and ends the calling routine when the change handler failed.
  void setCondorPathText(const QString& text);

  // Controls, named as in the window's layout.
  QTreeWidget* ListFiles = nullptr;
  FormLabel* IsDirOK = nullptr;
  FormLabel* RacesExist = nullptr;
  FormLabel* Pilot = nullptr;
  FormLabel* pilotiniok = nullptr;
  FormLabel* Prenom = nullptr;
  FormLabel* CNname = nullptr;
  FormLabel* nom = nullptr;
  QPlainTextEdit* Memo2 = nullptr;
  FormLabel* Nraces = nullptr;
  QGroupBox* RadioGroup1 = nullptr;
  QButtonGroup* RadioGroup1Items = nullptr;  // ids 0 and 1; checkedId() -1 when none
  FormLabel* ResultRace = nullptr;
  FormLabel* CondorRef = nullptr;
  FormLabel* Image1 = nullptr;
  QPlainTextEdit* Memo3 = nullptr;
  QLineEdit* CondorPath = nullptr;
  FormLabel* Image2 = nullptr;
  FormLabel* Label2 = nullptr;
  FormLabel* Label3 = nullptr;
  QProgressBar* BarFiles = nullptr;
  FormLabel* Label4 = nullptr;
  FormLabel* ResultRace1 = nullptr;
  FormLabel* ResultRace2 = nullptr;
  QStatusBar* StatusBar1 = nullptr;
  QLabel* StatusPanel0 = nullptr;
  QLabel* StatusPanel1 = nullptr;
  FormLabel* IsDirOK1 = nullptr;
  FormLabel* Label5 = nullptr;
  FormLabel* nomscene = nullptr;
  FormLabel* Image3 = nullptr;
  FormLabel* Label6 = nullptr;
  FormLabel* Image4 = nullptr;
  FormLabel* RefCC = nullptr;
  FormLabel* RefCC2 = nullptr;
  FormLabel* CCtask = nullptr;
  FormLabel* onCC = nullptr;
  QTreeWidget* ListClass = nullptr;
  QPlainTextEdit* Memo1 = nullptr;
  FormLabel* Label1 = nullptr;
  FormLabel* Image5 = nullptr;
  ImageList* DirOK = nullptr;
  QTimer* Timer1 = nullptr;

 protected:
  // Clicks and double-clicks anywhere in the race list, its empty part included, and the keys
  // that stand for them.
  bool eventFilter(QObject* watched, QEvent* event) override;
  // A move to a screen of another pixel ratio paints the pictures again; a new palette gives
  // the controls' colour pairs again.
  bool event(QEvent* event) override;
  void changeEvent(QEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

  // Connects a signal to a routine through the error guard:
  // connect(sender, &Sender::signal, this, guarded(&TForm1::Routine)).
  auto guarded(Routine routine) {
    return [this, routine] { runGuarded([this, routine] { runRoutine(routine); }); };
  }
  // The same for routines that wait while another routine yields (see yieldToEventLoop).
  auto deferrable(Routine routine) {
    return [this, routine] { runOrDefer(routine); };
  }

 private:
  void buildLayout();
  // The race list's context menu, on the race under the pointer, which a right-click first
  // selects and shows as a click does. Each entry is one line of fillRaceListMenu.
  void showRaceListMenu(const QPoint& at);
  void fillRaceListMenu(QMenu& menu);
  void wireLogbook();
  // The window on its screen (main_window_screen.cpp): the designed size where it fits, else no
  // larger than the screen's free area with a client area that scrolls.
  void keepDesignedPlaces();
  void fitToScreen(bool place);
  // The status bar along the bottom and the bars the window's present size needs.
  void layOutClientArea();
  // The window manager frames the window only after it shows, and may change the frame later:
  // when the frame differs from the one the window was fitted with, fit again, the frame kept
  // inside the free area.
  void fitToFrame();
  void scrollClientArea();
  void bringIntoView(QWidget* widget);
  void buildRaceFolderFollow();
  QTimer* followTimer(Timer timer) const;
  void renumberRaceRows();
  // The pilot's own line of the results shown, selected and brought into sight; the task's
  // length as the turnpoint panel's tooltip and description (empty when unknown).
  void showStandings(const std::optional<races::Standings>& standings);
  void showOwnStanding(std::optional<std::size_t> row);
  void showTaskLength(const QString& text);
  void setIndicator(QLabel* indicator, env::Light light);
  void wireEvents();
  void wireTaskMap();
  // An entry of the race list's context menu, shown in the order they are added.
  void addRaceListMenuEntry(QAction* entry);
  // The control of the layout's name.
  QWidget* control(shell::Control name) const;
  // What the desktop adds to the layout (main_window_desktop.cpp): readable colour pairs under
  // any palette, pictures at the screen's pixel ratio, names for screen readers, the icon.
  void applyColours();
  void paintPictures();
  void nameControls();
  void setThemeIcon();
  // A key on the race list: true when it was handled as the mouse's equivalent.
  bool listFilesKeyPress(QKeyEvent* key);
  bool focusMovedByPilot() const;
  void browseForFolder();
  // The folder field's browse button, as the line edit made it from its trailing action.
  QToolButton* browseButton() const;
  void runRoutine(Routine routine);
  // A routine of the pilot's waits while another yields; one the program starts by itself (a
  // timer's) waits while any routine runs (see shell::Shell::runOrDefer).
  using DeferWhile = shell::Shell::DeferWhile;
  void runOrDefer(Routine routine, DeferWhile when = DeferWhile::Yielding);
  // The name the shell keeps a waiting routine under.
  static const char* deferredName(Routine routine);

  shell::Shell shell_;
  AppState& state_ = shell_.state();
  QStringList arguments_;
  WindowDelays delays_;
  bool firstFocusSeen_ = false;
  QPointer<QWidget> firstFocus_;
  // Tell the shell when the followed folder, or the shown race's files, changed, and when the
  // folder has been quiet or is due for a check.
  QFileSystemWatcher* raceFolderWatch_ = nullptr;
  QTimer* raceFolderQuiet_ = nullptr;
  QTimer* raceFolderPoll_ = nullptr;
  bool listPressed_ = false;
  bool listDoubleClicked_ = false;
  qreal picturesRatio_ = 0;
  // Each control of the client area at its designed place, and the bars that scroll them.
  std::vector<std::pair<QPointer<QWidget>, QPoint>> designedPlaces_;
  QScrollBar* clientScrollH_ = nullptr;
  QScrollBar* clientScrollV_ = nullptr;
  QRect clientView_;
  // The frame the window was last fitted with (none before the window manager framed it).
  QMargins fittedFrame_;
  bool shownOnce_ = false;
  TaskMapWindow* taskMapWindow_ = nullptr;
  QList<QAction*> raceListMenuEntries_;
  QPointer<QWidget> logbook_;  // the logbook's window while it is open
};
