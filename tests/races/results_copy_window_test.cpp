// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include <sys/stat.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QMessageBox>
#include <algorithm>

#include "races_window_fixture.h"
#include "support/error_reports.h"
#include "support/gui_helpers.h"
#include "support/unopenable_file.h"

namespace races_test {
namespace {

using testing_support::cellText;
using testing_support::readAll;

// Reads twelve cells: column 0, which is blank in the expected rows, and then the eleven result
// columns from Rank to Score.
QStringList tableRow(const QTreeWidget* table, int row) {
  QStringList cells;
  for (int c = 0; c < 12; ++c)
    cells << cellText(table, row, c);
  return cells;
}

// One text per row, its cells parted by "|", makes a shifted column visible in a failed
// comparison. The blank column 0 is why the expected rows begin with "|".
QStringList tableRows(const QTreeWidget* table) {
  QStringList rows;
  for (int r = 0; r < table->topLevelItemCount(); ++r)
    rows << tableRow(table, r).join(u'|');
  return rows;
}

// Three points are the least that give each kind of line in kTaskLines: point 0 is the takeoff,
// point 1 the start and the last one the arrival.
const std::string kTask = "Count=3\r\nTPName0=Bovec\r\nTPName1=Kobarid\r\nTPName2=Tolmin\r\n";
const QStringList kTaskLines{"Takeoff from : Bovec", "Start: Kobarid", "Arrival: Tolmin"};

// Fields end at commas and at unquoted blanks, and a value with a unit is put together again from
// two fields: "120.3 km" is read as "120.3" and "km" and shown as one cell. The quotes keep "ASG
// 29" a single field.
TEST_F(RacesWindowTest, ShowsTheStandingsOfTheResultsFileAsRowsAndColumns) {
  writePlan("a.fpl", flightPlan("AA3", "Club", "d", kTask));
  // In row 2 "Jo Smith" takes two fields, so the distance cell joins "LS8" and "55", and "km"
  // falls into the time column. Row 3 has two fields; its joined cells hold just the blank that
  // would part value and unit.
  temp_.write(races_ / "a.csv",
              "Rank,Status,Player,CN,RN,Plane,Dist,Time,Speed,Penalty,Score\r\n"
              "1,Finished,Anna.Kestrel,KA,D-1234,\"ASG 29\",120.3 km,01:23:45,98.1 km/h,0.0 p,"
              "1000.0 p\r\n"
              "2,Landed,Jo Smith,JS,D-1,LS8,55,km,,,,\"\",,\r\n"
              "3,Flying\r\n");
  reload();
  clearTrace();
  clickRace("a.fpl");

  EXPECT_TRUE(form_->ListClass->isVisible());
  EXPECT_EQ(tableRows(form_->ListClass),
            (QStringList{"|1|Finished|Anna.Kestrel|KA|D-1234|ASG 29|120.3 km|01:23:45|98.1 km/h|"
                         "0.0 p|1000.0 p",
                         // an unquoted blank cuts the name: every later column moves on by one
                         "|2|Landed|Jo|Smith|JS|D-1|LS8 55|km| | | ", "|3|Flying||||| || | | "}));
  const QString results = QString::fromStdString(races_.string()) + "\\a.csv";
  // The count of 4 includes the heading line, which is not shown as a row: one heading and three
  // pilots.
  EXPECT_EQ(traceMessages(), (QStringList{"information asked about a.fpl",
                                          "Fichier csv " + results + " found", "4records found "}));
  EXPECT_EQ(taskPanel(), kTaskLines);
}

TEST_F(RacesWindowTest, TheResultsTableStaysShownAndEmptyForARaceWithoutResults) {
  writePlan("a.fpl", flightPlan("AA3", "Club", "d", kTask));
  writePlan("b.fpl", flightPlan("AA3", "Club", "d", kTask));
  temp_.write(races_ / "a.csv", "h\r\n1,Finished,Anna\r\n");
  reload();
  // Race a is shown first so that the table holds a row which the click on b has to remove.
  clickRace("a.fpl");
  clearTrace();
  clickRace("b.fpl");
  EXPECT_TRUE(form_->ListClass->isVisible());
  EXPECT_EQ(form_->ListClass->topLevelItemCount(), 0);  // no standings of another race
  EXPECT_EQ(traceMessages(), (QStringList{"information asked about b.fpl",
                                          "[plain] Results file for b.fpl not found"}));
}

// The results path comes from the plan's path by changing its extension. Replacing the first
// ".fpl" found would damage the folder's name, and replacing a lower-case one alone would leave
// "Upper.FPL" unchanged and read the plan as standings.
TEST_F(RacesWindowTest, TheResultsPathReplacesOnlyTheFileNamesOwnExtension) {
  // A folder name holding ".fpl" stays as it is.
  const fs::path folder = temp_.makeDir("old.fpl races/RaceResults");
  // The window already exists with its first folder, so the new one takes effect in the list with
  // the reload below.
  form_->state().Dirraces = folder.string();
  temp_.write(folder / "Race.fpl", flightPlan("AA3", "Club", "d", kTask));
  temp_.write(folder / "Race.csv", "h\r\n1,Finished,Anna\r\n");
  // A plan named in capitals is never read as its own results.
  temp_.write(folder / "Upper.FPL", flightPlan("AA3", "Club", "d", kTask));
  temp_.write(folder / "Lone.FPL", flightPlan("AA3", "Club", "d", kTask));
  temp_.write(folder / "Upper.csv", "h\r\n2,Landed,Jo\r\n");
  reload();

  clearTrace();
  clickRace("Race.fpl");
  EXPECT_EQ(traceMessages()[1],
            "Fichier csv " + QString::fromStdString(folder.string()) + "\\Race.csv found");
  EXPECT_EQ(cellText(form_->ListClass, 0, 3), "Anna");

  clickRace("Upper.FPL");
  EXPECT_EQ(cellText(form_->ListClass, 0, 3), "Jo");

  clearTrace();
  // Lone is clicked straight after Upper, whose row is still in the table, so standings left
  // behind would be noticed.
  clickRace("Lone.FPL");
  EXPECT_EQ(traceMessages(), (QStringList{"information asked about Lone.FPL",
                                          "[plain] Results file for Lone.FPL not found"}));
  EXPECT_EQ(form_->ListClass->topLevelItemCount(), 0);  // Upper's standings are not Lone's
  EXPECT_EQ(taskPanel(), kTaskLines);
}

// The plan's name leads to "Cup.csv" but the disk holds "Cup.CSV", which a plain lookup on a
// case-sensitive file system would not find.
TEST_F(RacesWindowTest, AResultsFileInOtherLetterCaseIsFoundAsWineWouldFindIt) {
  writePlan("Cup.fpl", flightPlan("AA3", "Club", "d", kTask));
  temp_.write(races_ / "Cup.CSV", "h\r\n3,Finished,Kim\r\n");
  reload();
  clickRace("Cup.fpl");
  EXPECT_EQ(cellText(form_->ListClass, 0, 3), "Kim");
  EXPECT_EQ(taskPanel(), kTaskLines);
}

// One results file and what the table must show for it. A null firstPilot means that no row is
// expected, so there is no cell to compare; an empty text means a row without a pilot.
struct BadResults {
  const char* name;
  std::string bytes;
  int rows;
  const char* firstPilot;
};

TEST_F(RacesWindowTest, OddResultsFilesStillShowTheTask) {
  // Builds little-endian UTF-16 by hand: the byte order mark FF FE, then each ASCII character
  // followed by a zero byte.
  std::string utf16 = "\xFF\xFE";
  for (const char c : std::string("h\r\n1,Finished,Anna\r\n")) {
    utf16 += c;
    utf16 += '\0';
  }
  // The first line is dropped as the heading and a blank line still counts as a row: "h", "1" and
  // an empty line give 2 rows. A file with a heading alone and one with no bytes both give none.
  const BadResults cases[] = {
      {"utf16", utf16, 1, "Anna"},
      {"cr only", "h\r1,Finished,Anna\r2,Landed,Jo\r", 2, "Anna"},
      {"short lines", "h\r\n1\r\n\r\n", 2, ""},
      {"megabyte line", "h\r\n1,Finished,Anna," + std::string(1 << 20, 'x') + "\r\n", 1, "Anna"},
      {"header only", "h\r\n", 0, nullptr},
      {"empty", "", 0, nullptr},
  };
  for (const BadResults& c : cases) {
    writePlan(std::string(c.name) + ".fpl", flightPlan("AA3", "Club", "d", kTask));
    temp_.write(races_ / (std::string(c.name) + ".csv"), c.bytes);
  }
  reload();
  // The cases share one window and run in order, so each also shows that the rows before it were
  // cleared; "header only" follows a file that had a row.
  for (const BadResults& c : cases) {
    SCOPED_TRACE(c.name);
    clickRace(QString::fromLatin1(c.name) + ".fpl");
    EXPECT_TRUE(form_->ListClass->isVisible());
    EXPECT_EQ(form_->ListClass->topLevelItemCount(), c.rows);
    if (c.firstPilot != nullptr) {
      EXPECT_EQ(cellText(form_->ListClass, 0, 3), c.firstPilot);
    }
    EXPECT_EQ(taskPanel(), kTaskLines);
  }
}

TEST_F(RacesWindowTest, AResultsFileThatCannotBeReadShowsAnEmptyTableAndTheTask) {
  writePlan("a.fpl", flightPlan("AA3", "Club", "d", kTask));
  writePlan("b.fpl", flightPlan("AA3", "Club", "d", kTask));
  temp_.write(races_ / "b.csv", "h\r\n1,Finished,Anna\r\n");
  // The file has to exist but refuse to open. A missing file would take the other path, the one
  // for a race without results.
  const testing_support::UnopenableFile unopenable(races_ / "a.csv");
  if (!unopenable.made())
    GTEST_SKIP() << "no socket can stand in for an unopenable file here";
  reload();
  clickRace("b.fpl");
  // The collector is set up before the click so that it catches a box raised while the race is
  // read; none may appear.
  testing_support::ErrorReports reports;
  clickRace("a.fpl");
  EXPECT_EQ(reports.texts, QStringList());
  EXPECT_TRUE(form_->ListClass->isVisible());
  EXPECT_EQ(form_->ListClass->topLevelItemCount(), 0);
  EXPECT_EQ(taskPanel(), kTaskLines);
}

// Answers the copy question with a button or a key and records what the dialog looked like.
struct Question {
  // Both records are shared pointers because they are filled later, when the dialog shows, after
  // answerQuestion has returned its Question.
  std::shared_ptr<testing_support::SeenMessageBox> seen;
  std::shared_ptr<QStringList> shownLeftToRight = std::make_shared<QStringList>();
};

// Call this before the action that asks: the question blocks its caller, so the answer must
// already be waiting. With Key_unknown the button of the given text is clicked; with another key
// the button text is ignored.
Question answerQuestion(const QString& button, Qt::Key key = Qt::Key_unknown) {
  Question question;
  auto order = question.shownLeftToRight;
  question.seen = testing_support::detail::whenMessageBoxShows(
      [button, key, order](QMessageBox* box) {
        // Hidden buttons are left out so that the record holds what the pilot sees.
        QList<QAbstractButton*> shown;
        for (QAbstractButton* b : box->buttons()) {
          if (b->isVisible())
            shown << b;
        }
        // A button's own position is relative to its parent widget, so each is mapped to the box
        // before the x values are compared. The order of buttons() need not be the order on
        // screen.
        std::sort(shown.begin(), shown.end(), [box](QAbstractButton* l, QAbstractButton* r) {
          return l->mapTo(box, QPoint()).x() < r->mapTo(box, QPoint()).x();
        });
        for (QAbstractButton* b : shown)
          *order << b->text();
        if (key == Qt::Key_unknown) {
          for (QAbstractButton* b : shown) {
            if (b->text() == button)
              b->click();
          }
        } else if (key == Qt::Key_Close) {
          // Key_Close is not sent as a key here; it selects closing the window, as its close box
          // does.
          box->close();
        } else {
          // The key goes to the box and not to a button, so the dialog's own default and escape
          // handling decides the answer.
          QTest::keyClick(box, key);
        }
        // A box the answer did not close would block the test for good.
        QTimer::singleShot(1000, box, [box] {
          // The box is the timer's context object, so the timer is dropped if the box is destroyed
          // first. Otherwise the test fails here, and done(0) ends the dialog so that the test can
          // go on.
          ADD_FAILURE() << "the question stayed open after its answer";
          box->done(0);
        });
      },
      5000);
  return question;
}

// Starts with one race listed and selected, and with a file already in both places a copy can go
// to. The two old files have different texts, so a test can tell which one was replaced and which
// was left alone.
class CopyTest : public RacesWindowTest {
 protected:
  // The base comes first because it creates the window. The files must exist before the reload
  // that lists them, and the row must be listed before it is clicked. The failure test calls this
  // again, so it rewrites the old files each time.
  void SetUp() override {
    RacesWindowTest::SetUp();
    source_ = writePlan("Race 1 on 2026.06.10.fpl", flightPlan("AA3", "Club", "new race", kTask));
    pilot_ = temp_.makeDir(user_ / "Pilots" / "Kestrel_Anna");
    flightPlans_ = temp_.makeDir(user_ / "FlightPlans");
    defaultFlight_ = temp_.write(pilot_ / "Flightplan.fpl", "old default flight");
    userPlan_ = temp_.write(flightPlans_ / "Race 1 on 2026.06.10.fpl", "old user plan");
    reload();
    clickRace(kRace);
  }

  // Button 1 of the group selects the FlightPlans folder and button 0 the default flight. A failed
  // ASSERT leaves this helper but not the test that called it.
  void chooseUserFlightPlans() {
    QTest::mouseClick(form_->RadioGroup1Items->button(1), Qt::LeftButton);
    ASSERT_EQ(form_->state().CopyMode, races::CopyTarget::UserFlightPlans);
  }

  QString status() const { return form_->StatusPanel0->text(); }
  QString userText() const { return QString::fromStdString(user_.string()); }
  void doubleClick() { testing_support::doubleClickRow(list(), rowOf(kRace)); }

  // Must equal the file name written out in SetUp, or the row to click is not found.
  static inline const QString kRace = QStringLiteral("Race 1 on 2026.06.10.fpl");
  fs::path source_;
  fs::path pilot_;
  fs::path flightPlans_;
  fs::path defaultFlight_;
  fs::path userPlan_;
};

// Covers the whole path of a confirmed copy: the double click asks, the yes starts the copy, and
// the status bar names the same destination as the question.
TEST_F(CopyTest, TheDefaultFlightIsReplacedAfterAYes) {
  clearTrace();
  Question question = answerQuestion("yes");
  doubleClick();

  ASSERT_TRUE(question.seen->seen);
  const QString destination = userText() + "\\Pilots\\Kestrel_Anna\\Flightplan.fpl";
  EXPECT_EQ(question.seen->title, "Confirmation Request");
  EXPECT_EQ(question.seen->icon, QMessageBox::Question);
  EXPECT_EQ(question.seen->text, "Do you confirm to copy " + kRace + " to " + destination + " ?");
  // "No" is both the right-hand button and the default, so a hasty Enter does not overwrite the
  // flight plan.
  EXPECT_EQ(*question.shownLeftToRight, (QStringList{"yes", "No"}));
  EXPECT_EQ(question.seen->defaultButton, "No");
  // The file is compared with the source byte for byte, and the next line shows that the other
  // mode's file was not touched.
  EXPECT_EQ(readAll(defaultFlight_), readAll(source_));
  EXPECT_EQ(readAll(userPlan_), "old user plan");
  EXPECT_EQ(status(), "Copy of \"" + kRace + "\" to " + destination + " : succeeded");
  EXPECT_EQ(traceMessages(), QStringList{"Asked to copy FPL as default"});
  // Nothing else changes.
  EXPECT_EQ(list()->selectedItems().value(0)->text(1), kRace);
  EXPECT_EQ(taskPanel(), kTaskLines);
}

TEST_F(CopyTest, AUserFlightPlanKeepsTheRacesNameAndIsReplacedAfterAYes) {
  chooseUserFlightPlans();
  clearTrace();
  Question question = answerQuestion("yes");
  doubleClick();

  ASSERT_TRUE(question.seen->seen);
  EXPECT_EQ(readAll(userPlan_), readAll(source_));
  EXPECT_EQ(readAll(defaultFlight_), "old default flight");
  // The wording differs by mode: this one ends in "done" and names the folder, while the default
  // flight ends in "succeeded" and names the file.
  EXPECT_EQ(status(), "Copy of \"" + kRace + "\" to " + userText() + "\\FlightPlans\\ : done");
  EXPECT_EQ(traceMessages(), QStringList{"Asked to copy FPL in Condor3 FlightPlans"});
}

TEST_F(CopyTest, EnterEscapeAndTheCloseBoxCopyNothing) {
  const struct {
    const char* name;
    Qt::Key key;
  } answers[] = {{"Enter answers No", Qt::Key_Return},
                 {"Escape", Qt::Key_Escape},
                 {"close box", Qt::Key_Close},
                 {"No", Qt::Key_unknown}};
  const QString destination = userText() + "\\Pilots\\Kestrel_Anna\\Flightplan.fpl";
  for (const auto& answer : answers) {
    SCOPED_TRACE(answer.name);
    // Cleared in each round, or the message of the round before would satisfy the check even if
    // this one wrote nothing.
    form_->StatusPanel0->clear();
    Question question = answerQuestion("No", answer.key);
    doubleClick();
    ASSERT_TRUE(question.seen->seen);
    // The expected text ends in a blank, which is part of the message and must be kept in the
    // comparison.
    EXPECT_EQ(status(), "Copy of \"" + kRace + "\" to " + destination + " cancelled ");
    EXPECT_EQ(readAll(defaultFlight_), "old default flight");
  }
}

TEST_F(CopyTest, ADoubleClickWithoutASelectedRowOnlyTraces) {
  list()->clearSelection();
  form_->StatusPanel0->setText("before");
  clearTrace();
  testing_support::ErrorReports boxes;  // the question would be closed and counted here too
  // The point lies 5 pixels above the lower edge of the list, below its single row, so the double
  // click hits no item and selects nothing.
  QTest::mouseDClick(list()->viewport(), Qt::LeftButton, {},
                     QPoint(40, list()->viewport()->height() - 5));
  EXPECT_EQ(boxes.texts, QStringList());
  EXPECT_EQ(status(), "before");
  // The request is traced before the selection is looked at, which is why the line appears
  // although nothing is asked or copied.
  EXPECT_EQ(traceMessages(), QStringList{"Asked to copy FPL as default"});
}

// One way for a copy to fail. copyMode is 2 for the FlightPlans folder and 1 for the default
// flight, and emptyDestination marks the case in which the messages name no destination.
struct CopyFailure {
  const char* name;
  int copyMode;
  std::function<void()> arrange;
  bool emptyDestination;
  const char* reason;  // a part of the trace's line
};

// The status bar says only that the copy failed; the trace under /d says why.
TEST_F(CopyTest, FailuresAreReportedInTheStatusAndTheirReasonInTheTrace) {
  // The reasons write their paths with "/" because they name the place on the host, while the
  // question and the status bar show the Windows form.
  const CopyFailure cases[] = {
      {"source vanished", 1, [this] { fs::remove(source_); }, false,
       "the race's flight plan is gone or is not a file"},
      {"no pilot folder", 1, [this] { form_->state().SecondName = "---"; }, false,
       "Pilots/---_Anna does not exist"},
      {"no FlightPlans folder", 2, [this] { fs::remove_all(flightPlans_); }, false,
       "FlightPlans does not exist"},
      {"no user folder", 1,
       [this] { form_->state().PersoCondorDir = (temp_.path() / "gone").string(); }, true,
       "the user's Condor3 folder does not exist"},
      {"read-only destination", 1, [this] { ::chmod(defaultFlight_.c_str(), 0444); }, false,
       "the destination is read-only"},
  };
  for (const CopyFailure& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case on a fresh copy of the folders.
    TearDown();
    // The race folder lies inside the user's folder and goes with it, so it is made again before
    // SetUp writes the plan there. The window was closed first, so none is open on folders that
    // vanish.
    fs::remove_all(user_);
    races_ = temp_.makeDir("Condor3/RaceResults");
    SetUp();
    if (c.copyMode == 2)
      chooseUserFlightPlans();
    // Runs after the race was listed and selected, so the window still offers a row whose file or
    // folder is now gone.
    c.arrange();
    // Worked out after arrange, since that may change the names: with "---" as second name the
    // text ends in "\Pilots\---_Anna\Flightplan.fpl".
    const std::string destination = c.emptyDestination ? std::string()
                                    : c.copyMode == 1
                                        ? form_->state().PersoCondorDir + "\\Pilots\\" +
                                              form_->state().SecondName + "_Anna\\Flightplan.fpl"
                                        : form_->state().PersoCondorDir + "\\FlightPlans\\";
    const QString shown = QString::fromStdString(destination);
    Question question = answerQuestion("yes");
    doubleClick();
    // The question comes even when the copy cannot succeed; the failure is found after the yes.
    ASSERT_TRUE(question.seen->seen);
    EXPECT_EQ(question.seen->text, "Do you confirm to copy " + kRace + " to " + shown + " ?");
    EXPECT_EQ(status(), "Copy of \"" + kRace + "\" to " + shown + " : failed");
    // Takes the last message, since the request is traced before the failure. With no messages
    // value() gives an empty text, so the check below fails instead of reading out of range.
    const QString traced = traceMessages().value(traceMessages().size() - 1);
    EXPECT_TRUE(traced.startsWith("Copy failed: ") && traced.contains(c.reason))
        << traced.toStdString();
    if (fs::exists(defaultFlight_)) {
      // A failed copy must leave the earlier flight plan whole, neither emptied nor partly
      // written.
      EXPECT_EQ(readAll(defaultFlight_), "old default flight");
    }
    ::chmod(defaultFlight_.c_str(), 0644);
  }
}

TEST_F(CopyTest, APilotNameWithASeparatorWritesNothingOutsideThePilotsFolder) {
  // Unguarded, Pilots\x\..\.._\Flightplan.fpl would land in the user's folder itself.
  temp_.makeDir(user_ / "Pilots" / "x");
  const fs::path outside = temp_.makeDir(user_ / ".._");
  // With an empty first name the joined folder name is "x\..\.._", which holds separators and so
  // cannot be one folder below Pilots.
  form_->state().SecondName = "x\\..\\..";
  form_->state().FirstName = "";
  // The pilot agrees here, so the refusal has to come from the copy itself and not from the
  // answer.
  Question question = answerQuestion("yes");
  doubleClick();
  ASSERT_TRUE(question.seen->seen);
  EXPECT_TRUE(status().endsWith(" : failed")) << status().toStdString();
  EXPECT_FALSE(fs::exists(outside / "Flightplan.fpl"));
  EXPECT_EQ(readAll(defaultFlight_), "old default flight");
}

TEST_F(CopyTest, TheRadioGroupChangesOnlyTheNextCopy) {
  Question first = answerQuestion("yes");
  doubleClick();
  ASSERT_TRUE(first.seen->seen);
  chooseUserFlightPlans();
  // The first copy went to the default flight, and changing the mode afterwards neither repeats
  // nor moves it.
  EXPECT_EQ(readAll(userPlan_), "old user plan");  // a click on the group copies nothing
  Question second = answerQuestion("yes");
  doubleClick();
  ASSERT_TRUE(second.seen->seen);
  EXPECT_EQ(readAll(userPlan_), readAll(source_));
  // Going back to button 0 shows that the choice can be reversed, with no copy in between.
  QTest::mouseClick(form_->RadioGroup1Items->button(0), Qt::LeftButton);
  EXPECT_EQ(form_->state().CopyMode, races::CopyTarget::DefaultFlight);
}

}  // namespace
}  // namespace races_test
