// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include <sys/stat.h>

#include <QApplication>
#include <QCursor>
#include <QDesktopServices>

#include "races_window_fixture.h"
#include "support/gui_helpers.h"
#include "support/unopenable_file.h"

namespace races_test {
namespace {

using testing_support::answerNextMessageBox;
using testing_support::cellText;

// Drives the form's race list as a pilot would and compares the widgets, the form's state and the
// trace with what is expected. A test writes flight plans into the temporary races folder, calls
// reload() to fill the list, then clicks a row to fill the task, landscape, results and link
// panels, or a header to sort. A plan written after a reload needs another one before it has a
// row. Rows come in the folder's scan order until a header is clicked, so tests either ask
// scanOrder() or sort before they compare.
TEST_F(RacesWindowTest, ListsThreeFlightPlansInScanOrder) {
  writePlan("Race 157438007 on 2026.06.10.fpl", flightPlan("AA3", "Standard", "Caf\xE9 \x80 cup"));
  writePlan("Alpine cup on 2025-03-14.fpl", flightPlan("", "Club", "Task #AXUBEC found"));
  writePlan("Race.fpl", "[Task]\r\nCount=3\r\n");
  // A results file beside the plans must add neither a row nor a step of the bar: the counts below
  // stay at 3.
  temp_.write(races_ / "Race.csv", "header\r\n");
  clearTrace();

  reload();

  // Keyed by file name because the scan order depends on the file system; the rows are put in that
  // order below.
  const std::map<QString, std::vector<QString>> expected = {
      {"Race 157438007 on 2026.06.10.fpl",
       {"", "Race 157438007 on 2026.06.10.fpl", "2026.06.10", "AA3", "Standard",
        "Caf\u00e9 \u20ac cup"}},
      {"Alpine cup on 2025-03-14.fpl",
       {"", "Alpine cup on 2025-03-14.fpl", "2025-03-14", "", "Club", "Task #AXUBEC found"}},
      {"Race.fpl", {"", "Race.fpl", "ce.fpl", "---", "---", "---"}},
  };
  std::vector<std::vector<QString>> inScanOrder;
  // A scanned name that is not in the map makes at() throw, so an unexpected file fails the test
  // as well.
  for (const std::string& name : scanOrder())
    inScanOrder.push_back(expected.at(QString::fromStdString(name)));
  EXPECT_EQ(rows(), inScanOrder);
  EXPECT_EQ(form_->Nraces->text(), "3");
  EXPECT_EQ(form_->BarFiles->maximum(), 3);
  EXPECT_EQ(form_->BarFiles->value(), 3);
  EXPECT_TRUE(list()->isEnabled());
  EXPECT_FALSE(list()->toolTip().isEmpty());  // hint back on
  EXPECT_EQ(list()->cursor().shape(), Qt::ArrowCursor);
  EXPECT_EQ(list()->selectionMode(), QAbstractItemView::SingleSelection);
  EXPECT_EQ(traceMessages(),
            (QStringList{"Loading races from " + QString::fromStdString(races_.string()),
                         "3 races  found "}));
}

TEST_F(RacesWindowTest, AnEmptyOrMissingFolderListsNothing) {
  // The second folder is never created. It must give the same empty list as the first, without an
  // error.
  for (const std::string& folder : {races_.string(), (temp_.path() / "none").string()}) {
    SCOPED_TRACE(folder);
    form_->state().Dirraces = folder;
    clearTrace();
    reload();
    EXPECT_EQ(list()->topLevelItemCount(), 0);
    EXPECT_EQ(form_->Nraces->text(), "0");
    EXPECT_EQ(form_->BarFiles->maximum(), 0);
    EXPECT_EQ(form_->BarFiles->value(), 0);
    EXPECT_FALSE(list()->isEnabled());  // no row added: the flag stays as it was
    EXPECT_EQ(traceMessages().last(), "0 races  found ");
  }
}

TEST_F(RacesWindowTest, FoldersWithMoreThanTheFolderAttributeAreListedButNotCounted) {
  writePlan("a on 2025-01-01.fpl", flightPlan("AA3", "Club", "one"));
  writePlan("b on 2025-01-02.fpl", flightPlan("AA3", "Club", "two"));
  temp_.makeDir(races_ / "plain folder.fpl");  // attribute set exactly 16: passed over
  temp_.makeDir(races_ / ".hidden.fpl");       // 16 + 2
  const fs::path readOnly = temp_.makeDir(races_ / "read-only.fpl");
  // Without any write permission the folder also carries the read-only attribute, so its value is
  // 17 and no longer exactly 16.
  ASSERT_EQ(::chmod(readOnly.c_str(), 0555), 0);  // 16 + 1

  reload();

  // Sorted here, as the order of the scan is not what this test is about.
  QStringList names = column(1);
  names.sort();
  EXPECT_EQ(names, (QStringList{".hidden.fpl", "a on 2025-01-01.fpl", "b on 2025-01-02.fpl",
                                "read-only.fpl"}));
  for (const QString& folder : {QStringLiteral(".hidden.fpl"), QStringLiteral("read-only.fpl")}) {
    SCOPED_TRACE(folder.toStdString());
    const int row = rowOf(folder);
    EXPECT_EQ(cellText(list(), row, 3), "---");
    EXPECT_EQ(cellText(list(), row, 4), "---");
    EXPECT_EQ(cellText(list(), row, 5), "---");
  }
  // The label counts rows and the bar counts plans: two files and two folders make 4 rows, but
  // only the two files move the bar.
  EXPECT_EQ(form_->Nraces->text(), "4");
  EXPECT_EQ(form_->BarFiles->maximum(), 2);
  EXPECT_EQ(form_->BarFiles->value(), 2);
  ::chmod(readOnly.c_str(), 0755);
}

TEST_F(RacesWindowTest, ReloadingShowsEachRaceOnceAlsoWhenAReloadArrivesDuringTheLoad) {
  writePlan("a.fpl", flightPlan("AA3", "Club", "one"));
  writePlan("b.fpl", flightPlan("AA3", "Club", "two"));
  reload();
  // The second load must replace the rows of the first; adding to them would give 4.
  reload();
  EXPECT_EQ(list()->topLevelItemCount(), 2);

  // A click on the reload picture that waits in the queue is handled while the load lets
  // events run: it must run after that load, not inside it.
  clearTrace();
  // Posted events only wait in the queue, so nothing happens until the load below lets events run.
  // Press and release are both needed to make a click, and Qt deletes them once they are
  // delivered.
  const QPoint centre = form_->Image4->rect().center();
  QCoreApplication::postEvent(
      form_->Image4,
      new QMouseEvent(QEvent::MouseButtonPress, centre, form_->Image4->mapToGlobal(centre),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
  QCoreApplication::postEvent(
      form_->Image4,
      new QMouseEvent(QEvent::MouseButtonRelease, centre, form_->Image4->mapToGlobal(centre),
                      Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
  reload();
  EXPECT_EQ(list()->topLevelItemCount(), 2);
  EXPECT_EQ(form_->Nraces->text(), "2");
  const QString loading = "Loading races from " + QString::fromStdString(races_.string());
  // The order of the messages proves that the loads did not overlap: a load run inside the other
  // would put the second "Loading" line before the first "found" line.
  EXPECT_EQ(traceMessages(), (QStringList{loading, "2 races  found ", loading, "2 races  found "}));
}

TEST_F(RacesWindowTest, LoadingEmptiesTheDependentPanelsAndHidesTheCondorClubButton) {
  writePlan("a.fpl", flightPlan("AA3", "Club", "--- Task #AXUBEC found on www.condor.club"));
  temp_.write(races_ / "a.csv", "h\r\n1,Finished,Pilot\r\n");
  reload();
  clickRace("a.fpl");
  // The details must be there before the second load, or finding them gone afterwards would prove
  // nothing.
  ASSERT_TRUE(form_->onCC->isVisible());
  ASSERT_EQ(form_->ListClass->topLevelItemCount(), 1);

  reload();
  expectNoRaceDetails();
}

TEST_F(RacesWindowTest, AFlightPlanThatCannotBeOpenedStopsTheLoadThroughTheErrorReport) {
  writePlan("good.fpl", flightPlan("AA3", "Club", "fine"));
  const fs::path locked = races_ / "locked on 2025-05-05.fpl";
  const testing_support::UnopenableFile unopenable(locked);
  if (!unopenable.made())
    GTEST_SKIP() << "no socket can stand in for an unopenable file here";
  // A mark that shows whether the load wrote the counter: it survives only if the locked plan is
  // the first one scanned.
  form_->Nraces->setText("---");

  // Prepared before the load, because the message box appears while reload() is still running and
  // has to be answered then.
  auto report = answerNextMessageBox("Continue");
  reload();

  ASSERT_TRUE(report->seen);
  EXPECT_TRUE(report->text.contains(QString::fromStdString(locked.string())))
      << report->text.toStdString();
  // What was done before the failing row stays: the rows before, the new row with its name and
  // date only, the counter and bar at the previous row's values, hint off; but the load is over,
  // and so is its busy pointer.
  const std::vector<std::string> order = scanOrder();
  // Either plan may be scanned first. With good.fpl first there are 2 rows, the counter says 1 and
  // the bar stands at 1; with the locked plan first there is 1 row, the counter keeps its mark and
  // the bar stands at 0.
  const bool goodFirst = order.front() == "good.fpl";
  ASSERT_EQ(list()->topLevelItemCount(), goodFirst ? 2 : 1);
  const int lockedRow = goodFirst ? 1 : 0;
  EXPECT_EQ(rows()[lockedRow],
            (std::vector<QString>{"", "locked on 2025-05-05.fpl", "2025-05-05", "", "", ""}));
  EXPECT_EQ(form_->Nraces->text(), goodFirst ? "1" : "---");
  EXPECT_EQ(form_->BarFiles->value(), goodFirst ? 1 : 0);
  // The plans are counted before any is read, so the maximum includes the one that failed.
  EXPECT_EQ(form_->BarFiles->maximum(), 2);
  EXPECT_TRUE(list()->toolTip().isEmpty());
  EXPECT_EQ(list()->cursor().shape(), Qt::ArrowCursor);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  EXPECT_FALSE(traceMessages().last().endsWith("races  found "));
}

// The pointer shapes a widget takes, in order.
class CursorHistory : public QObject {
 public:
  // The widget is not owned and must outlive this object, whose destructor still uses it.
  explicit CursorHistory(QWidget* widget) : widget_(widget) { widget->installEventFilter(this); }
  ~CursorHistory() override { widget_->removeEventFilter(this); }
  CursorHistory(const CursorHistory&) = delete;
  CursorHistory& operator=(const CursorHistory&) = delete;

  QList<Qt::CursorShape> shapes;

 protected:
  // Qt sends CursorChange after the new cursor is set, so the shape read here is the new one.
  // Returning false lets the widget handle the event as usual.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == widget_ && event->type() == QEvent::CursorChange)
      shapes << widget_->cursor().shape();
    return false;
  }

 private:
  QWidget* widget_;
};

TEST_F(RacesWindowTest, ThePointerIsBusyWhileRowsAreBuiltAndTheArrowAfterAnyLoad) {
  writePlan("good.fpl", flightPlan("AA3", "Club", "fine"));
  for (const bool unreadable : {false, true}) {
    SCOPED_TRACE(unreadable ? "a plan that cannot be opened" : "every plan read");
    // Held by a pointer so that the locked plan exists in the second round only, and until that
    // round ends.
    std::unique_ptr<testing_support::UnopenableFile> locked;
    if (unreadable) {
      locked = std::make_unique<testing_support::UnopenableFile>(races_ / "locked.fpl");
      if (!locked->made())
        GTEST_SKIP() << "no socket can stand in for an unopenable file here";
    }
    // Only where a report comes: a waiting answer would outlive the case and take the next one.
    const auto report = unreadable ? answerNextMessageBox("Continue") : nullptr;
    // Watches from just before the load, so the list holds this load's changes alone.
    const CursorHistory history(list());
    reload();

    EXPECT_EQ(report != nullptr && report->seen, unreadable);
    // Exactly one change each way: a pointer set again for each row, or restored twice, would show
    // here only if it changed the shape in between.
    EXPECT_EQ(history.shapes, (QList<Qt::CursorShape>{Qt::WaitCursor, Qt::ArrowCursor}));
    EXPECT_EQ(list()->cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  }
}

TEST_F(RacesWindowTest, SortsByTheClickedColumnAsThePilotExpects) {
  writePlan("b on 2025-01-09.fpl", flightPlan("Tatra3", "Club", "Banana"));
  writePlan("Race 10 on 2025-01-10.fpl", flightPlan("AA3", "Standard", "apple"));
  writePlan("Race 9 on 2024-12-31.fpl", flightPlan("slovenia3", "18m", "cherry"));
  reload();
  clickRace("b on 2025-01-09.fpl");

  // The state starts at "Date" ascending although nothing was sorted: the first click descends.
  clickHeader(2);
  EXPECT_EQ(column(2), (QStringList{"2025-01-10", "2025-01-09", "2024-12-31"}));
  clickHeader(2);
  EXPECT_EQ(column(2), (QStringList{"2024-12-31", "2025-01-09", "2025-01-10"}));
  // Another column starts ascending; letters without regard to case, digits as characters.
  clickHeader(1);
  // "b" comes before "Race" because case is ignored, and "Race 10" before "Race 9" because the
  // character 1 is less than 9.
  EXPECT_EQ(column(1), (QStringList{"b on 2025-01-09.fpl", "Race 10 on 2025-01-10.fpl",
                                    "Race 9 on 2024-12-31.fpl"}));
  clickHeader(5);
  EXPECT_EQ(column(5), (QStringList{"apple", "Banana", "cherry"}));
  clickHeader(3);
  EXPECT_EQ(column(3), (QStringList{"AA3", "slovenia3", "Tatra3"}));
  clickHeader(3);
  EXPECT_EQ(column(3), (QStringList{"Tatra3", "slovenia3", "AA3"}));
  // The selected race stays selected, at its new place, and nothing else ran.
  const QList<QTreeWidgetItem*> selected = list()->selectedItems();
  ASSERT_EQ(selected.size(), 1);
  EXPECT_EQ(selected.first()->text(1), "b on 2025-01-09.fpl");
  EXPECT_EQ(list()->header()->sortIndicatorSection(), 3);
  EXPECT_EQ(list()->header()->sortIndicatorOrder(), Qt::DescendingOrder);

  // A reload lists in scan order again, but the state stays: "Scenery" was last descending.
  reload();
  // The state was left at descending, so this click on the same column turns it to ascending.
  clickHeader(3);
  EXPECT_EQ(column(3), (QStringList{"AA3", "slovenia3", "Tatra3"}));
}

TEST_F(RacesWindowTest, EqualTextsDifferingInCaseSortTogether) {
  writePlan("1.fpl", flightPlan("A", "C", "same"));
  writePlan("2.fpl", flightPlan("A", "C", "middle"));
  writePlan("3.fpl", flightPlan("A", "C", "SAME"));
  writePlan("4.fpl", flightPlan("A", "C", "zulu"));
  reload();
  clickHeader(5);
  QStringList sorted = column(5);
  EXPECT_EQ(sorted.first(), "middle");
  EXPECT_EQ(sorted.last(), "zulu");
  // Which of "same" and "SAME" comes first is left open. The test asks only that they stand next
  // to each other, between "middle" and "zulu".
  EXPECT_EQ(sorted.mid(1, 2).join(u',').toLower(), "same,same");
}

TEST_F(RacesWindowTest, WithFewerThanTwoRowsAClickOnlyChangesTheSortState) {
  writePlan("b on 2025-01-02.fpl", flightPlan("A", "C", "d"));
  reload();
  clickHeader(2);  // descending now, though one row cannot move
  writePlan("a on 2025-01-01.fpl", flightPlan("A", "C", "d"));
  writePlan("c on 2025-01-03.fpl", flightPlan("A", "C", "d"));
  reload();
  // The state went from ascending to descending with the single row, so this click gives
  // ascending. Had that earlier click been ignored, the dates would now come in descending order.
  clickHeader(2);
  EXPECT_EQ(column(2), (QStringList{"2025-01-01", "2025-01-02", "2025-01-03"}));
}

struct TaskCase {
  // Also the stem of the plan's file name, so it must be unique among the cases.
  const char* name;
  const char* keys;
  QStringList lines;
};

// TPName0 is the takeoff and TPName1 the start, whatever the count. With Count=n the arrival is
// TPName(n-1), and the turning points are TPName2 to TPName(n-2). For 5 that gives Tolmin and
// Idrija as TP1 and TP2 and Ajdovscina as the arrival; for 3 there is no turning point. A key that
// does not exist shows "---".
TEST_F(RacesWindowTest, ShowsTheTaskLinesForEveryCount) {
  const char* points =
      "TPName0=Bovec\r\nTPName1=Kobarid\r\nTPName2=Tolmin\r\nTPName3=Idrija\r\n"
      "TPName4=Ajdovscina\r\n";
  const TaskCase cases[] = {
      {"count absent", "", {"Takeoff from : Bovec", "Start: Kobarid", "Arrival: ---"}},
      {"count 1", "Count=1\r\n", {"Takeoff from : Bovec", "Start: Kobarid", "Arrival: Bovec"}},
      {"count 2", "Count=2\r\n", {"Takeoff from : Bovec", "Start: Kobarid", "Arrival: Kobarid"}},
      {"count 3", "Count=3\r\n", {"Takeoff from : Bovec", "Start: Kobarid", "Arrival: Tolmin"}},
      {"count 4",
       "Count=4\r\n",
       {"Takeoff from : Bovec", "Start: Kobarid", "TP1 : Tolmin", "Arrival: Idrija"}},
      {"count 5",
       "Count=5\r\n",
       {"Takeoff from : Bovec", "Start: Kobarid", "TP1 : Tolmin", "TP2 : Idrija",
        "Arrival: Ajdovscina"}},
      {"count beyond the keys",
       "Count=7\r\n",
       {"Takeoff from : Bovec", "Start: Kobarid", "TP1 : Tolmin", "TP2 : Idrija",
        "TP3 : Ajdovscina", "TP4 : ---", "Arrival: ---"}},
  };
  for (const TaskCase& c : cases) {
    writePlan(std::string(c.name) + ".fpl",
              flightPlan("AA3", "Club", "d", std::string(c.keys) + points));
  }
  // The arrival of an absent Count is the key TPName-2.
  writePlan("arrival key.fpl", flightPlan("AA3", "Club", "d", "TPName-2=Landing\r\n"));
  reload();
  for (const TaskCase& c : cases) {
    SCOPED_TRACE(c.name);
    clickRace(QString::fromLatin1(c.name) + ".fpl");
    EXPECT_EQ(taskPanel(), c.lines);
  }
  clickRace("arrival key.fpl");
  EXPECT_EQ(taskPanel(), (QStringList{"Takeoff from : ---", "Start: ---", "Arrival: Landing"}));
}

TEST_F(RacesWindowTest, AFlightPlanThatVanishedShowsPlaceholders) {
  const fs::path plan = writePlan("gone.fpl", flightPlan("AA3", "Club", "d", "Count=4\r\n"));
  reload();
  // Removed after the load, so the row is still there to be clicked. Count=4 would show a TP1
  // line; its absence below proves that the click reads the file anew.
  fs::remove(plan);
  clearTrace();
  clickRace("gone.fpl");
  EXPECT_EQ(taskPanel(), (QStringList{"Takeoff from : ---", "Start: ---", "Arrival: ---"}));
  EXPECT_EQ(traceMessages(), (QStringList{"information asked about gone.fpl",
                                          "[plain] Results file for gone.fpl not found"}));
}

// Catches the addresses the desktop is asked to open.
class UrlCatcher : public QObject {
  Q_OBJECT
 public:
  // Qt calls the slot by its name, which needs Q_OBJECT and the included moc file. The handler
  // holds for the whole process, so the destructor has to take it away before this object is gone.
  UrlCatcher() { QDesktopServices::setUrlHandler("http", this, "open"); }
  ~UrlCatcher() override { QDesktopServices::unsetUrlHandler("http"); }
  QStringList urls;
 public slots:
  // Fully encoded, so that an escaped blank stays %20 and can be compared with the expected
  // address.
  void open(const QUrl& url) { urls << url.toString(QUrl::FullyEncoded); }
};

struct LinkCase {
  const char* name;
  const char* description;
  // One-based place of "Task #", or 0 when it is absent. The search minds capitals.
  const char* refCC;
  // One-based place of the first "found" after the marker, or 0. One that stands only before the
  // marker does not count.
  const char* refCC2;
  // The text between the two, its trailing blank included. In the first case the marker at 5 is
  // six bytes long, so the id runs from 11 to 17, just before the "found" at 18.
  const char* taskId;
  bool shown;
  const char* url;  // nullptr: not opened
};

TEST_F(RacesWindowTest, FindsTheCondorClubTaskAndOpensItsPage) {
  // The button needs both words, but the id between them may be empty. In the last case &, = and #
  // are escaped as %26, %3D and %23, so they stay inside the netid value and cannot start a
  // parameter or a fragment.
  const LinkCase cases[] = {
      {"real description", "--- Task #AXUBEC found on www.condor.club", "5", "18", "AXUBEC ", true,
       "http://www.condor.club/showtask/0/?netid=AXUBEC%20&x=0&y=0"},
      {"no marker", "A free text", "0", "0", "", false, nullptr},
      {"found only before", "found it: Task #12", "11", "0", "", false, nullptr},
      {"found right after", "Task #found", "1", "7", "", true,
       "http://www.condor.club/showtask/0/?netid=&x=0&y=0"},
      {"other capitals", "task #12 found", "0", "0", "", false, nullptr},
      {"parameters cannot be added", "Task #1&x=5#top found", "1", "17", "1&x=5#top ", true,
       "http://www.condor.club/showtask/0/?netid=1%26x%3D5%23top%20&x=0&y=0"},
  };
  for (const LinkCase& c : cases)
    writePlan(std::string(c.name) + ".fpl", flightPlan("AA3", "Club", c.description));
  reload();
  for (const LinkCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new catcher for each case, so that the comparison below also proves that one click opens
    // exactly one address.
    UrlCatcher catcher;
    clickRace(QString::fromLatin1(c.name) + ".fpl");
    EXPECT_EQ(form_->RefCC->text(), c.refCC);
    EXPECT_EQ(form_->RefCC2->text(), c.refCC2);
    EXPECT_EQ(form_->CCtask->text(), c.taskId);
    EXPECT_EQ(form_->state().CcTaskId, c.taskId);
    EXPECT_EQ(form_->onCC->isVisible(), c.shown);
    if (c.shown) {
      QTest::mouseClick(form_->onCC, Qt::LeftButton);
      EXPECT_EQ(catcher.urls, QStringList{c.url});
    }
  }
}

TEST_F(RacesWindowTest, TheCondorClubHostComesFromTheEnvironment) {
  testing_support::ScopedEnvironment host("THERMALOG_CONDORCLUB_HOST", "club.example");
  writePlan("a.fpl", flightPlan("AA3", "Club", "Task #42 found"));
  reload();
  clickRace("a.fpl");
  UrlCatcher catcher;
  QTest::mouseClick(form_->onCC, Qt::LeftButton);
  // Only the host differs from the default address; the path and the query stay as they are.
  EXPECT_EQ(catcher.urls, QStringList{"http://club.example/showtask/0/?netid=42%20&x=0&y=0"});
}

TEST_F(RacesWindowTest, TellsWhetherTheLandscapeIsInstalled) {
  temp_.makeDir(install_ / "Landscapes" / "AA3");
  // The name exists under Landscapes but is a file, so it must count as not installed.
  temp_.write(install_ / "Landscapes" / "Flat3", "a file, not a landscape folder");
  writePlan("installed.fpl", flightPlan("AA3", "Club", "d"));
  writePlan("missing.fpl", flightPlan("Tatra3", "Club", "d"));
  writePlan("file.fpl", flightPlan("Flat3", "Club", "d"));
  // Joined to the path, an empty name would point at Landscapes itself, which does exist, so
  // testing for a folder alone would wrongly find it.
  writePlan("empty.fpl", flightPlan("", "Club", "d"));
  writePlan("absent.fpl", "[Task]\r\nCount=2\r\n");
  // From Landscapes\AA3 the three steps up lead to the folder that holds the installation. That
  // folder exists, yet the landscape must show as not installed.
  writePlan("climbing.fpl", flightPlan("AA3\\..\\..\\..", "Club", "d"));
  reload();
  const struct {
    const char* race;
    const char* shown;
    // 0 when the landscape's folder is found, 1 when it is not. A property that was never set
    // would also read as 0, so the cases with 1 prove that it is really written.
    int indicator;
  } cases[] = {
      {"installed.fpl", "AA3", 0}, {"missing.fpl", "Tatra3", 1},
      {"file.fpl", "Flat3", 1},    {"empty.fpl", "", 1},  // names no folder inside Landscapes
      {"absent.fpl", "---", 1},    {"climbing.fpl", "AA3\\..\\..\\..", 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.race);
    clickRace(c.race);
    EXPECT_EQ(form_->nomscene->text(), c.shown);
    EXPECT_EQ(form_->IsDirOK1->property("indicatorState").toInt(), c.indicator);
  }
}

TEST_F(RacesWindowTest, AClickThatSelectsNoRowChangesNothing) {
  writePlan("a.fpl", flightPlan("AA3", "Club", "Task #7 found", "Count=3\r\nTPName0=Bovec\r\n"));
  reload();
  clickRace("a.fpl");
  const QString panel = form_->Memo2->toPlainText();
  list()->clearSelection();
  clearTrace();
  // Five pixels above the lower edge of the view, well below the only row, so the click lands on
  // no item.
  QTest::mouseClick(list()->viewport(), Qt::LeftButton, {},
                    QPoint(40, list()->viewport()->height() - 5));
  ASSERT_TRUE(list()->selectedItems().isEmpty());
  EXPECT_EQ(form_->Memo2->toPlainText(), panel);
  EXPECT_EQ(form_->nomscene->text(), "AA3");
  EXPECT_TRUE(form_->onCC->isVisible());
  EXPECT_EQ(traceMessages(), QStringList());  // nothing traced
}

TEST_F(RacesWindowTest, ANameThatIsNotUtf8ShowsReplacementAndStillOpensItsFile) {
  const std::string name = "Caf\xE9 on 2025-07-01.fpl";
  writePlan(name,
            flightPlan("AA3", "Club", "d", "Count=2\r\nTPName0=Bovec\r\nTPName1=Kobarid\r\n"));
  temp_.write(races_ / "Caf\xE9 on 2025-07-01.csv", "h\r\n1,Finished,Anna\r\n");
  reload();
  ASSERT_EQ(list()->topLevelItemCount(), 1);
  // E9 followed by a blank is not valid UTF-8 and shows as one replacement character. That text no
  // longer leads back to the file, so the panels below can fill only if the row kept the name's
  // own bytes.
  EXPECT_EQ(cellText(list(), 0, 1), QString::fromUtf8("Caf\uFFFD on 2025-07-01.fpl"));
  testing_support::clickRow(list(), 0);
  EXPECT_EQ(taskPanel(),
            (QStringList{"Takeoff from : Bovec", "Start: Kobarid", "Arrival: Kobarid"}));
  EXPECT_EQ(form_->ListClass->topLevelItemCount(), 1);
}

}  // namespace
}  // namespace races_test

#include "race_list_window_test.moc"

namespace races_test {
namespace {

// Set THERMALOG_SCREENSHOT to a file name to look at the demo prefix's races as the pilot sees
// them, one race selected.
TEST(RacesScreenshot, DemoPrefix) {
  const QString file = qEnvironmentVariable("THERMALOG_SCREENSHOT");
  if (file.isEmpty())
    GTEST_SKIP() << "THERMALOG_SCREENSHOT not set";
  testing_support::ScopedEnvironment prefix("WINEPREFIX", THERMALOG_DEMO_PREFIX);
  TForm1 form(QStringList{"thermalog", "/d", "/nl"});
  // Stopped so that no tick of the timer changes the form while the picture is prepared.
  form.Timer1->stop();
  form.state().DirInstall = "C:\\Condor3";
  form.state().PersoCondorDir = "C:\\users\\pilot\\Documents\\Condor3";
  form.state().Dirraces = form.state().PersoCondorDir + "\\RaceResults";
  // Signals are blocked so that setting the text does not set off whatever is connected to the
  // field; the state was already filled by hand above.
  form.CondorPath->blockSignals(true);
  form.CondorPath->setText(QString::fromStdString(form.state().PersoCondorDir));
  form.CondorPath->blockSignals(false);
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  QTest::mouseClick(form.Image4, Qt::LeftButton);
  ASSERT_GT(form.ListFiles->topLevelItemCount(), 2);
  testing_support::clickRow(form.ListFiles, 1);
  // Lets the events that the click left in the queue run before the form is grabbed.
  QCoreApplication::processEvents();
  ASSERT_TRUE(form.grab().save(file));
}

}  // namespace
}  // namespace races_test
