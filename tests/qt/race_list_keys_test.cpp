// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
// The keys that stand for the race list's clicks, and F5.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QButtonGroup>
#include <QDesktopServices>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QIcon>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStatusBar>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QUrl>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "qt/colours.h"
#include "qt/form_label.h"
#include "qt/main_window.h"
#include "qt/pictures.h"
#include "races/races_window_fixture.h"
#include "support/error_reports.h"
#include "support/gui_helpers.h"
#include "support/temp_dir.h"
#include "support/window_test.h"

namespace {

namespace fs = std::filesystem;
using races_test::flightPlan;
using races_test::RacesWindowTest;
// Checks that the keys do in the race list what the mouse does: moving the current row shows that
// race, Return and Enter ask to copy it, and F5 reloads the list. The expected result mostly comes
// from a real click in the same window, recorded as a snapshot of the panels and the trace and
// compared with what the key leaves. The trace has to be cleared between the two, or older
// messages would be compared as well. The last test builds its own window, started without /nl.
const std::string kTaskA = "Count=2\r\nTPName0=Bovec\r\nTPName1=Tolmin\r\n";
const std::string kTaskB = "Count=2\r\nTPName0=Sisteron\r\nTPName1=Digne\r\n";
const std::string kTaskC = "Count=2\r\nTPName0=Manilla\r\nTPName1=Gunnedah\r\n";

// Three races with different turnpoints and landscapes, so a panel still showing the previous race
// makes a comparison fail. Bravo also gets a folder for its landscape and a results file, which
// takes the race's name with .csv.
class KeyboardTest : public RacesWindowTest {
 protected:
  void SetUp() override {
    RacesWindowTest::SetUp();
    writePlan("alpha.fpl", flightPlan("Slovenia3", "Club", "one", kTaskA));
    writePlan("bravo.fpl", flightPlan("Provence3", "Open", "two", kTaskB));
    writePlan("charlie.fpl", flightPlan("LakeKeepitC3", "15m", "three", kTaskC));
    temp_.makeDir(install_ / "Landscapes" / "Provence3");
    temp_.write(races_ / "bravo.csv", "h\r\n1,Finished,Anna\r\n");
    // The files are written after the base has set up the window, so the list has to be read again
    // before it shows them.
    reload();
    ASSERT_EQ(list()->topLevelItemCount(), 3);
  }

  // What the panels show for the selected race.
  struct Details {
    QString tps, scenery, standings;
    int landscapeState;
    QStringList trace;
    // Compares all the members, so a field added here is checked by the tests without further
    // change.
    bool operator==(const Details&) const = default;
  };
  Details details() const {
    QString standings;
    // Each row ends in a semicolon, so neighbouring cells cannot run together and a table without
    // rows gives an empty string.
    for (int r = 0; r < form_->ListClass->topLevelItemCount(); ++r)
      standings += form_->ListClass->topLevelItem(r)->text(3) + u';';
    return {form_->Memo2->toPlainText(), form_->nomscene->text(), standings,
            form_->IsDirOK1->property("indicatorState").toInt(), traceMessages()};
  }
  // The panels as a click on row `row` leaves them, starting from a click on `from`.
  Details afterClick(int from, int row) {
    // The first click makes sure that the second one really changes the row. Clearing the trace in
    // between leaves the messages of the second click alone.
    testing_support::clickRow(list(), from);
    clearTrace();
    testing_support::clickRow(list(), row);
    const Details shown = details();
    return shown;
  }
};

TEST_F(KeyboardTest, MovingTheCurrentRowByKeyShowsWhatAClickOnThatRowShows) {
  const int last = list()->topLevelItemCount() - 1;
  // Taken from the list, so the search text fits whichever race is in row 1. Three letters are
  // enough, as the three names differ from the first.
  const QString secondName = list()->topLevelItem(1)->text(1);
  const struct {
    const char* name;
    int from;
    std::function<void(QTreeWidget*)> keys;
    int to;
  } moves[] = {
      {"Down", 0, [](QTreeWidget* l) { QTest::keyClick(l, Qt::Key_Down); }, 1},
      {"Up", 2, [](QTreeWidget* l) { QTest::keyClick(l, Qt::Key_Up); }, 1},
      {"End", 0, [](QTreeWidget* l) { QTest::keyClick(l, Qt::Key_End); }, last},
      {"Home", last, [](QTreeWidget* l) { QTest::keyClick(l, Qt::Key_Home); }, 0},
      {"Page Down", 0, [](QTreeWidget* l) { QTest::keyClick(l, Qt::Key_PageDown); }, last},
      {"Page Up", last, [](QTreeWidget* l) { QTest::keyClick(l, Qt::Key_PageUp); }, 0},
      // Type-ahead searches the current column, the race name's since the click on it.
      {"type-ahead", 0, [secondName](QTreeWidget* l) { QTest::keyClicks(l, secondName.left(3)); },
       1},
  };
  for (const auto& move : moves) {
    SCOPED_TRACE(move.name);
    // The click's result is recorded first; then the list goes back to the starting row with an
    // empty trace, so the key begins where that click began.
    const Details reference = afterClick(move.from, move.to);
    // Guards against a comparison of two empty panels, which would pass without showing anything.
    ASSERT_FALSE(reference.tps.isEmpty());
    testing_support::clickRow(list(), move.from);
    clearTrace();
    list()->setFocus();
    move.keys(list());
    ASSERT_EQ(list()->currentItem(), list()->topLevelItem(move.to));
    EXPECT_EQ(details(), reference);
  }
}

TEST_F(KeyboardTest, AKeyThatLeavesTheRowWhereItIsShowsNothingAgain) {
  testing_support::clickRow(list(), 0);
  clearTrace();
  list()->setFocus();
  QTest::keyClick(list(), Qt::Key_Home);
  QTest::keyClick(list(), Qt::Key_Left);
  EXPECT_EQ(list()->currentItem(), list()->topLevelItem(0));
  // Home and Left on the first row change nothing, so an empty trace shows that the race was not
  // loaded a second time.
  EXPECT_TRUE(form_->Memo1->toPlainText().isEmpty()) << form_->Memo1->toPlainText().toStdString();
}

TEST_F(KeyboardTest, ReturnAndEnterAskTheCopyQuestionOfTheSelectedRace) {
  const fs::path pilot = temp_.makeDir(user_ / "Pilots" / "Kestrel_Anna");
  // Known contents at the destination tell a refused copy, which leaves them, from a confirmed
  // one, which replaces them with the plan.
  const fs::path defaultFlight = temp_.write(pilot / "Flightplan.fpl", "old default flight");
  const QString destination =
      QString::fromStdString(user_.string()) + "\\Pilots\\Kestrel_Anna\\Flightplan.fpl";
  const int row = rowOf("bravo.fpl");
  for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
    SCOPED_TRACE(key == Qt::Key_Return ? "Return" : "Enter");
    testing_support::clickRow(list(), row);
    list()->setFocus();
    // "No" first: nothing is copied; then "yes": the race is copied, as after a double-click.
    auto no = testing_support::answerNextMessageBox("No");
    QTest::keyClick(list(), key);
    // Checked without waiting: the question is asked and answered while the key press is being
    // handled.
    ASSERT_TRUE(no->seen);
    EXPECT_EQ(no->title, "Confirmation Request");
    EXPECT_EQ(no->text, "Do you confirm to copy bravo.fpl to " + destination + " ?");
    EXPECT_EQ(no->buttons, (QStringList{"yes", "No"}));
    EXPECT_EQ(testing_support::readAll(defaultFlight), "old default flight");
    EXPECT_EQ(form_->StatusPanel0->text(),
              "Copy of \"bravo.fpl\" to " + destination + " cancelled ");

    auto yes = testing_support::answerNextMessageBox("yes");
    QTest::keyClick(list(), key);
    ASSERT_TRUE(yes->seen);
    EXPECT_EQ(testing_support::readAll(defaultFlight),
              testing_support::readAll(races_ / "bravo.fpl"));
    EXPECT_EQ(form_->StatusPanel0->text(),
              "Copy of \"bravo.fpl\" to " + destination + " : succeeded");
    // Puts the old contents back, so that the round for Enter starts as the one for Return did.
    temp_.write(defaultFlight, "old default flight");
  }
}

TEST_F(KeyboardTest, ReturnWithoutASelectedRaceAsksNothing) {
  list()->clearSelection();
  list()->setFocus();
  testing_support::ErrorReports boxes;  // a question would be closed and counted here
  QTest::keyClick(list(), Qt::Key_Return);
  EXPECT_EQ(boxes.texts, QStringList());
}

// The reloads a window ran, counted from its trace (lines with or without their time stamps).
int reloadsIn(const QStringList& trace) {
  int count = 0;
  for (const QString& line : trace) {
    // The two forms are joined by "or", so a line adds at most one to the count.
    count += line.startsWith(QStringLiteral("Loading races from ")) ||
                     line.contains(QStringLiteral(" : Loading races from "))
                 ? 1
                 : 0;
  }
  return count;
}

TEST_F(KeyboardTest, F5AnywhereInTheWindowReloadsOnceUnderNl) {
  form_->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
  writePlan("delta.fpl", flightPlan("AA3", "Club", "four", kTaskA));
  // Widgets of different kinds, since a text field, a list or a button may treat a key in its own
  // way before the window sees it.
  QWidget* const places[] = {form_->ListFiles, form_->CondorPath, form_->Memo2,
                             form_->RadioGroup1Items->button(1)};
  // The first F5 finds delta.fpl and takes the list from three rows to four; the later ones must
  // keep it at four.
  int expectedRows = 4;
  for (QWidget* place : places) {
    SCOPED_TRACE(place->objectName().toStdString());
    place->setFocus();
    clearTrace();
    QTest::keyClick(place, Qt::Key_F5);
    // Exactly one: none would mean that the focused widget swallowed the key, two that it was
    // handled twice.
    EXPECT_EQ(reloadsIn(traceMessages()), 1);
    EXPECT_EQ(list()->topLevelItemCount(), expectedRows);
  }
  // The reload picture's click does what F5 does.
  clearTrace();
  reload();
  EXPECT_EQ(reloadsIn(traceMessages()), 1);
}

TEST(F5Test, ReloadsOnceWithoutNlToo) {
  testing_support::TempDir temp;
  // The environment is set before the window is built and, being declared earlier, is restored
  // after the window is gone.
  testing_support::ScopedEnvironment home("HOME",
                                          QByteArray::fromStdString(temp.makeDir("h").string()));
  testing_support::ScopedEnvironment prefix("WINEPREFIX", THERMALOG_DEMO_PREFIX);
  TForm1 form(QStringList{"thermalog", "/d"});
  form.Timer1->stop();
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  // The timer is stopped above and its work done by hand, so it happens once and at a known point;
  // the rows counted next are the ones F5 must bring back.
  form.Timer1Timer();
  const int rows = form.ListFiles->topLevelItemCount();
  ASSERT_GT(rows, 0);
  form.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  // Drops the messages of the start, so a load made there is not counted as F5's.
  form.Memo1->clear();
  // Keys go where the focus is, here the trace panel.
  ASSERT_NE(QApplication::focusWidget(), nullptr);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
  EXPECT_EQ(reloadsIn(form.Memo1->toPlainText().split(u'\n')), 1);
  // The same number of rows shows that the reload replaced the list and did not append to it.
  EXPECT_EQ(form.ListFiles->topLevelItemCount(), rows);
}

}  // namespace
