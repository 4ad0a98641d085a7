// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
// The window by keyboard alone and through a screen reader: no control that keeps the focus,
// the race list from the first key, every picture that acts reachable, every light and value
// named.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <memory>
#include <string>

#include "qt/form_label.h"
#include "qt/main_window.h"
#include "races/races_window_fixture.h"
#include "support/gui_helpers.h"
#include "support/temp_dir.h"
#include "support/window_test.h"

namespace {

using races_test::flightPlan;
using races_test::RacesWindowTest;
using testing_support::cellText;

// EXPECT, because ASSERT cannot be used in a function that returns a value: a missing interface is
// recorded as a failure, yet null still comes back to the caller.
QAccessibleInterface* accessible(QObject* object) {
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
  EXPECT_NE(face, nullptr);
  return face;
}

// An object without an interface gives a marker text, so the caller's comparison fails readably
// instead of crashing on null.
QString accessibleText(QObject* object, QAccessible::Text kind) {
  QAccessibleInterface* face = accessible(object);
  return face == nullptr ? QStringLiteral("<no interface>") : face->text(kind);
}

// Null both when the field holds no tool button and when it holds several, so a test never presses
// an arbitrary one.
QToolButton* browseButton(QLineEdit* field) {
  const QList<QToolButton*> buttons = field->findChildren<QToolButton*>();
  return buttons.size() == 1 ? buttons.first() : nullptr;
}

// Closes the next modal dialog once it shows, counting it; gives up after five seconds.
void rejectNextDialog(int* shown) {
  // To be called before the key press that opens the dialog: the dialog runs its own event loop
  // inside that press, and only this timer, ticking in that loop, gets to close it. The counter
  // must outlive the poll.
  auto* poll = new QTimer(QApplication::instance());
  const QDeadlineTimer deadline(5000);
  poll->setInterval(10);
  QObject::connect(poll, &QTimer::timeout, poll, [poll, deadline, shown] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    // Goes on in two cases, a dialog being up or the time being out; only the first is counted
    // below.
    if (dialog == nullptr && !deadline.hasExpired())
      return;
    poll->stop();
    // Deleted later, since the timer's own slot is running here and its captures are still needed.
    poll->deleteLater();
    if (dialog != nullptr) {
      ++*shown;
      dialog->reject();
    }
  });
  poll->start();
}

// With two turnpoints the second is both start and arrival: kTaskB shows takeoff at Sisteron, then
// start and arrival at Digne.
const std::string kTaskA = "Count=2\r\nTPName0=Bovec\r\nTPName1=Tolmin\r\n";
const std::string kTaskB = "Count=2\r\nTPName0=Sisteron\r\nTPName1=Digne\r\n";
const std::string kTaskC = "Count=2\r\nTPName0=Manilla\r\nTPName1=Gunnedah\r\n";

// Three listed races that differ in landscape, class and task, so what the window shows tells
// which race was chosen. Nothing is selected when a test begins.
class KeyboardReaderTest : public RacesWindowTest {
 protected:
  void SetUp() override {
    RacesWindowTest::SetUp();
    // The only description of the three with a task number; the test that needs onCC visible
    // clicks this race.
    writePlan("alpha.fpl", flightPlan("Slovenia3", "Club", "Task #42 found", kTaskA));
    writePlan("bravo.fpl", flightPlan("Provence3", "Open", "two", kTaskB));
    writePlan("charlie.fpl", flightPlan("LakeKeepitC3", "15m", "three", kTaskC));
    // The plans must be on disk before this, as the load lists what it finds in the folder.
    reload();
    ASSERT_EQ(list()->topLevelItemCount(), 3);
    form_->activateWindow();
    // A widget has the keyboard focus only in the active window; without this the hasFocus checks
    // would depend on the window system's timing.
    QApplication::setActiveWindow(form_.get());
  }
  // Row of the first selected race, or -1 when none is selected.
  int selectedRow() const {
    const QList<QTreeWidgetItem*> selected = list()->selectedItems();
    return selected.isEmpty() ? -1 : list()->indexOfTopLevelItem(selected.first());
  }
  // Counts the line each load traces as it begins. It covers everything since the trace was last
  // cleared, so a test clears it first.
  int reloads() const {
    return static_cast<int>(traceMessages().filter(QStringLiteral("Loading races from ")).size());
  }
};

TEST_F(KeyboardReaderTest, TabLeavesTheTracePanelAndTheInstructionsWithoutTypingATab) {
  for (QPlainTextEdit* panel : {form_->Memo1, form_->Memo3}) {
    SCOPED_TRACE(panel->objectName().toStdString());
    ASSERT_TRUE(panel->isVisible());
    panel->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(panel->hasFocus());
    const QString before = panel->toPlainText();
    QTest::keyClick(panel, Qt::Key_Tab);
    EXPECT_FALSE(panel->hasFocus()) << "Tab kept the focus";
    EXPECT_EQ(panel->toPlainText(), before);
    // The Tab above moved the focus away, so it is put back before trying the other direction.
    panel->setFocus(Qt::TabFocusReason);
    // Qt delivers Shift+Tab as its own key, Key_Backtab, with the Shift modifier.
    QTest::keyClick(panel, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_FALSE(panel->hasFocus()) << "Shift+Tab kept the focus";
    EXPECT_FALSE(panel->toPlainText().contains(u'\t'));
    // Still a panel the pilot can type into.
    panel->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(panel, QStringLiteral("x"));
    EXPECT_TRUE(panel->toPlainText().contains(u'x'));
  }
}

TEST_F(KeyboardReaderTest, TypingTheStartOfARaceNameShowsThatRaceAsAClickDoes) {
  list()->setFocus();
  QTest::keyClicks(list(), QStringLiteral("br"));
  // The row is looked up by file name, so the test does not depend on how the list is sorted.
  ASSERT_EQ(selectedRow(), rowOf("bravo.fpl"));
  EXPECT_EQ(list()->currentIndex().column(), 1);
  EXPECT_EQ(taskPanel(),
            (QStringList{"Takeoff from : Sisteron", "Start: Digne", "Arrival: Digne"}));
  EXPECT_EQ(form_->nomscene->text(), "Provence3");

  // Item views join letters typed within this interval into one search; the extra 50 ms keeps the
  // wait clear of the limit.
  QTest::qWait(QApplication::keyboardInputInterval() + 50);  // a new search, not "brc"
  QTest::keyClicks(list(), QStringLiteral("c"));
  ASSERT_EQ(selectedRow(), rowOf("charlie.fpl"));
  EXPECT_EQ(form_->nomscene->text(), "LakeKeepitC3");
}

TEST_F(KeyboardReaderTest, TheFirstDownWithNothingSelectedSelectsTheFirstRace) {
  list()->setFocus();
  ASSERT_EQ(selectedRow(), -1);
  QTest::keyClick(list(), Qt::Key_Down);
  EXPECT_EQ(selectedRow(), 0);
  // Column 3 holds the landscape. Comparing with the cell instead of a fixed name keeps the check
  // true in whatever order the races are listed.
  EXPECT_EQ(form_->nomscene->text(), cellText(list(), 0, 3));
  QTest::keyClick(list(), Qt::Key_Down);
  EXPECT_EQ(selectedRow(), 1);
  EXPECT_EQ(form_->nomscene->text(), cellText(list(), 1, 3));
}

TEST_F(KeyboardReaderTest, TheCurrentCellIsNeverTheCaptionlessFirstColumn) {
  // A click on the one-pixel first column, and the current cell a screen reader reads.
  const QRect first = list()->visualRect(list()->model()->index(1, 0));
  QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, first.center());
  ASSERT_EQ(selectedRow(), 1);
  EXPECT_EQ(list()->currentIndex().column(), 1);
  QAccessibleInterface* face = accessible(list());
  ASSERT_NE(face, nullptr);
  list()->setFocus();
  // The focus child of the list is its current cell, which a screen reader announces; column 1
  // gives it the file name to read, where column 0 would give nothing useful.
  QAccessibleInterface* focused = face->focusChild();
  ASSERT_NE(focused, nullptr);
  EXPECT_EQ(focused->text(QAccessible::Name), cellText(list(), 1, 1));

  // The results table the same way, on its first column of no width.
  temp_.write(races_ / "alpha.csv", "h\r\n1,Finished,Anna,AK\r\n2,Finished,Ben,BB\r\n");
  // The click reads the results file named after the plan, so alpha.csv has to be written first.
  // Its header line makes no row: three lines give two results.
  clickRace("alpha.fpl");
  ASSERT_EQ(form_->ListClass->topLevelItemCount(), 2);
  form_->ListClass->setFocus();
  QTest::keyClick(form_->ListClass, Qt::Key_Down);
  EXPECT_NE(form_->ListClass->currentIndex().column(), 0);
  // Asks for column 0 from code, so the rule is seen to hold for more than keys and clicks.
  form_->ListClass->setCurrentItem(form_->ListClass->topLevelItem(1), 0);
  EXPECT_EQ(form_->ListClass->currentIndex().column(), 1);
}

TEST_F(KeyboardReaderTest, EveryPictureThatActsIsAButtonReachedWithTabAndPressedWithSpaceOrReturn) {
  // Tab passes over hidden widgets, so onCC joins the round only once a race with a link is shown.
  clickRace("alpha.fpl");
  ASSERT_TRUE(form_->onCC->isVisible());
  QToolButton* browse = browseButton(form_->CondorPath);
  ASSERT_NE(browse, nullptr);

  // Tab from the folder field through the browse button and the three pictures.
  form_->CondorPath->setFocus(Qt::TabFocusReason);
  QStringList reached;
  for (int i = 0; i < 4; ++i) {
    // The key goes to whatever has the focus now, since each Tab moves it on.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QWidget* now = QApplication::focusWidget();
    reached << (now == browse ? QStringLiteral("browse") : now->objectName());
  }
  EXPECT_EQ(reached, (QStringList{"browse", "Image4", "onCC", "Image1"}));

  const struct {
    QWidget* control;
    const char* name;
  } buttons[] = {{form_->Image4, "Reload the race list"},
                 {form_->onCC, "Open the race on CondorClub"},
                 {form_->Image1, "Show the folders found"},
                 {browse, "Browse for the Condor3 directory"}};
  for (const auto& b : buttons) {
    SCOPED_TRACE(b.name);
    QAccessibleInterface* face = accessible(b.control);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->role(), QAccessible::Button);
    EXPECT_EQ(face->text(QAccessible::Name), QString::fromLatin1(b.name));
    ASSERT_NE(face->actionInterface(), nullptr);
    EXPECT_TRUE(
        face->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
  }

  // Space and Return on the reload picture reload; Return on the logo shows the dump.
  clearTrace();
  QTest::keyClick(form_->Image4, Qt::Key_Space);
  QTest::keyClick(form_->Image4, Qt::Key_Return);
  // One load per key: the trace was cleared just before, so Space and Return make exactly two.
  EXPECT_EQ(reloads(), 2);
  // The logo toggles the trace panel, so the check is against the state before the key, not a
  // fixed one.
  const bool traceShown = form_->Memo1->isVisible();
  QTest::keyClick(form_->Image1, Qt::Key_Return);
  EXPECT_NE(form_->Memo1->isVisible(), traceShown);
  EXPECT_TRUE(traceMessages().contains("[plain] Debug information"));
  // A screen reader's "Press" is a click too.
  clearTrace();
  // The count is read straight after, so the press has to run the load before it returns.
  accessible(form_->Image4)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(reloads(), 1);

  // The browse button opens the folder chooser on Space and on Return.
  int choosers = 0;
  for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return}) {
    // Armed anew for each key, as one poll closes one dialog and then ends.
    rejectNextDialog(&choosers);
    QTest::keyClick(browse, key);
  }
  EXPECT_EQ(choosers, 2);
}

TEST_F(KeyboardReaderTest, AMouseClickOnAPictureTakesNoFocus) {
  // The focus starts on the list, so a picture that took it on a click would show here.
  list()->setFocus();
  QTest::mouseClick(form_->Image4, Qt::LeftButton);
  EXPECT_TRUE(list()->hasFocus());
}

TEST_F(KeyboardReaderTest, TheWindowIsAFrameWithItsTitleAndEveryValueIsNamed) {
  QAccessibleInterface* window = accessible(form_.get());
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->role(), QAccessible::Window);
  EXPECT_EQ(window->text(QAccessible::Name), form_->windowTitle());
  EXPECT_TRUE(form_->windowTitle().startsWith("Thermalog3 EN (v "));

  // Set directly, so no pilot file is needed; the race count of 3 comes from the fixture's plans.
  form_->CNname->setText(QStringLiteral("AK"));
  form_->Prenom->setText(QStringLiteral("Anna"));
  form_->nom->setText(QStringLiteral("Kestrel"));
  const struct {
    FormLabel* label;
    const char* name;
    QString value;
  } values[] = {{form_->CNname, "Pilot's competition number", "AK"},
                {form_->Prenom, "Pilot's first name", "Anna"},
                {form_->nom, "Pilot's second name", "Kestrel"},
                {form_->Nraces, "Races found", "3"}};
  for (const auto& v : values) {
    SCOPED_TRACE(v.name);
    // The name stays fixed and says what the value is, while the description follows the label's
    // text.
    EXPECT_EQ(accessibleText(v.label, QAccessible::Name), QString::fromLatin1(v.name));
    EXPECT_EQ(accessibleText(v.label, QAccessible::Description), v.value);
    EXPECT_EQ(v.label->text(), v.value) << "the window shows the value itself";
  }
}

TEST_F(KeyboardReaderTest, EveryLightAlwaysTellsItsState) {
  for (FormLabel* light : {form_->IsDirOK, form_->RacesExist, form_->pilotiniok, form_->IsDirOK1}) {
    SCOPED_TRACE(light->objectName().toStdString());
    EXPECT_EQ(accessibleText(light, QAccessible::Description), "Not checked");
  }
  // Only bravo's landscape gets a folder, so bravo finds its scenery and alpha, on Slovenia3, does
  // not. The reload then drops the chosen race and its verdict with it.
  temp_.makeDir(install_ / "Landscapes" / "Provence3");
  clickRace("bravo.fpl");
  EXPECT_EQ(accessibleText(form_->IsDirOK1, QAccessible::Description), "Ok");
  clickRace("alpha.fpl");
  EXPECT_EQ(accessibleText(form_->IsDirOK1, QAccessible::Description), "Missing");
  reload();
  EXPECT_EQ(accessibleText(form_->IsDirOK1, QAccessible::Description), "Not checked");
}

// The start's load gives the race list the focus, unless the pilot has put it elsewhere; a later
// load never takes it.
class StartFocusTest : public testing_support::WindowTestBase {
 protected:
  // The prefix is set as the fixture is built, before a test creates its window, and held until
  // after that window is gone.
  StartFocusTest() : prefix_("WINEPREFIX", THERMALOG_DEMO_PREFIX) {}

  std::unique_ptr<TForm1> shownWindow() {
    auto form = std::make_unique<TForm1>(QStringList{"thermalog"});
    // With the timer stopped, the start's load runs only when a test calls Timer1Timer, so the
    // focus can be placed before it.
    form->Timer1->stop();
    form->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    form->activateWindow();
    QApplication::setActiveWindow(form.get());
    return form;
  }

 private:
  testing_support::ScopedEnvironment prefix_;
};

TEST_F(StartFocusTest, TheStartsLoadGivesTheListTheFocus) {
  const auto form = shownWindow();
  form->Timer1Timer();
  ASSERT_GT(form->ListFiles->topLevelItemCount(), 1) << "the demo prefix's races were listed";
  // Asks the window for its focus widget, which it remembers even while it is not the active
  // window.
  EXPECT_EQ(form->focusWidget(), form->ListFiles);
}

TEST_F(StartFocusTest, FocusThePilotMovedBeforeTheStartOrALaterLoadStaysWhereItIs) {
  const auto form = shownWindow();
  // Must come before Timer1Timer: a focus already placed is what the start's load has to respect.
  form->CondorPath->setFocus(Qt::MouseFocusReason);
  form->Timer1Timer();
  ASSERT_GT(form->ListFiles->topLevelItemCount(), 1);
  EXPECT_EQ(form->focusWidget(), form->CondorPath);

  // Typing in the folder field loads the list again; the field keeps the focus.
  const QString folder = form->CondorPath->text();
  QTest::keyClick(form->CondorPath, Qt::Key_End);
  // Each edit is a change that loads: a folder ending in Condor3 becomes one ending in Condor,
  // then typing the 3 brings back the first, and its races fill the list again.
  QTest::keyClick(form->CondorPath, Qt::Key_Backspace);
  QTest::keyClicks(form->CondorPath, folder.right(1));
  ASSERT_EQ(form->CondorPath->text(), folder);
  EXPECT_GT(form->ListFiles->topLevelItemCount(), 1);
  EXPECT_EQ(form->focusWidget(), form->CondorPath);
}

}  // namespace
