// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QTreeWidget>
#include <stdexcept>

#include "support/error_reports.h"
#include "window_fixture.h"

namespace app_test {
namespace {

using testing_support::answerNextMessageBox;
using testing_support::answerNextMessageBoxWithKey;
using testing_support::clickRow;
using testing_support::doubleClickRow;
using testing_support::requireChild;

// Throws errors inside the window's guarded routines and checks the box that follows, what still
// runs afterwards and how often each routine starts. A test first arms an answer to the next
// message box, then calls runGuarded or sends an event, and reads the recorded box once control is
// back. RoutineLog hooks into the window for the tests that count routines; it can also make the
// folder change throw or leave a routine's work out. One test ends the event loop and so runs in a
// child process.
class ErrorReportTest : public WindowTest {};

TEST_F(ErrorReportTest, AnErrorLeavingARoutineIsReportedAndTheWindowGoesOn) {
  auto form = makeForm();
  show(*form);
  // Armed before the throw, because the box is shown and answered inside runGuarded: the checks
  // read the record as soon as that call returns.
  auto seen = answerNextMessageBox(QStringLiteral("Continue"));
  // Stays false only if the exception really leaves the lambda at the throw.
  bool after = false;
  form->runGuarded([&] {
    throw std::runtime_error("cannot open C:\\x\\pilot.ini: Permission denied");
    after = true;
  });
  EXPECT_TRUE(seen->seen);
  EXPECT_FALSE(after);
  EXPECT_EQ(seen->title, QStringLiteral("Thermalog3EN"));
  EXPECT_EQ(seen->text, QStringLiteral("cannot open C:\\x\\pilot.ini: Permission denied"));
  EXPECT_EQ(seen->icon, QMessageBox::Critical);
  EXPECT_EQ(seen->buttons, (QStringList{"Continue", "Quit"}));
  EXPECT_EQ(seen->defaultButton, QStringLiteral("Continue"));

  // Still working: a logo click dumps.
  QTest::mouseClick(form->Image1, Qt::LeftButton);
  EXPECT_EQ(traceLines(*form).value(0), QStringLiteral("Debug information"));
}

TEST_F(ErrorReportTest, EnterAndEscapeBothContinue) {
  auto form = makeForm();
  show(*form);
  // Both keys go to the same window, so the second pass also shows that the guard works again
  // after an earlier error.
  for (Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
    SCOPED_TRACE(key);
    auto seen = answerNextMessageBoxWithKey(key);
    form->runGuarded([] { throw std::runtime_error("x"); });
    EXPECT_TRUE(seen->seen);
  }
}

// Ending the application's event loop leaves this process unable to run dialogs, so the
// quitting happens in a child process of its own.
TEST(ErrorReportQuitTest, QuitEndsTheEventLoop) {
  // The threadsafe style starts the test program afresh for the child instead of only forking, so
  // the child builds its own Qt state.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The exit code starts at 1 and becomes 0 only if the loop returned 0, the box was seen and its
  // text was "Unknown error", the text for a thrown int that carries no message. If Quit does not
  // end the loop, the timer ends it with 99 after five seconds and the code stays 1. The inner
  // block closes before std::exit, which does not destroy local objects, so the form, the
  // environment and the folder are cleaned up first.
  EXPECT_EXIT(
      {
        int code = 1;
        {
          testing_support::TempDir temp;
          testing_support::ScopedEnvironment home(
              "HOME", QByteArray::fromStdString(temp.makeDir("home").string()));
          testing_support::ScopedEnvironment prefix(
              "WINEPREFIX", QByteArray::fromStdString(temp.makeDir("prefix").string()));
          TForm1 form(QStringList{QStringLiteral("thermalog")});
          auto seen = answerNextMessageBox(QStringLiteral("Quit"));
          QTimer::singleShot(0, &form, [&] { form.runGuarded([] { throw 42; }); });
          QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(99); });  // a safety net
          const int loop = QApplication::exec();
          if (loop == 0 && seen->seen && seen->text == QStringLiteral("Unknown error"))
            code = 0;
        }
        std::exit(code);
      },
      testing::ExitedWithCode(0), "");
}

TEST_F(ErrorReportTest, FolderFieldRaisesItsChangeOnlyForADifferentText) {
  auto form = makeForm();
  RoutineLog log(*form);
  show(*form);
  auto* field = requireChild<QLineEdit>(form.get(), "CondorPath");
  field->setText(QString());
  EXPECT_EQ(log.runs["CondorPathChange"], 0);
  field->setText(QStringLiteral("C:\\users\\pilot\\Documents\\Condor3"));
  EXPECT_EQ(log.runs["CondorPathChange"], 1);
  field->setText(QStringLiteral("C:\\users\\pilot\\Documents\\Condor3"));
  EXPECT_EQ(log.runs["CondorPathChange"], 1);
  field->setFocus();
  // Puts the cursor at the end without selecting, so the typed keys are added to the text and
  // replace nothing.
  field->end(false);
  QTest::keyClicks(field, QStringLiteral("\\x"));  // every keystroke is a change
  // The typed literal is two characters, a backslash and an x, so the count goes from 1 to 3.
  EXPECT_EQ(log.runs["CondorPathChange"], 3);
}

TEST_F(ErrorReportTest, AChangeHandlerErrorEndsTheRoutineThatSetTheField) {
  auto form = makeForm();
  RoutineLog log(*form);
  log.condorPathChangeThrows = true;
  auto seen = answerNextMessageBox(QStringLiteral("Continue"));
  bool after = false;
  form->runGuarded([&] {
    // The watch counts the folder change and then throws, so the run shows as 1 although the
    // routine's own work never began. Here the error passes through the setter and ends the
    // calling lambda too.
    form->setCondorPathText(QStringLiteral("---"));
    after = true;
  });
  EXPECT_TRUE(seen->seen);
  EXPECT_EQ(seen->text, QStringLiteral("pilot.ini cannot be opened"));
  EXPECT_FALSE(after);
  EXPECT_EQ(log.runs["CondorPathChange"], 1);
}

TEST_F(ErrorReportTest, ANestedErrorIsReportedOnceWhenTheOuterRoutineEnds) {
  auto form = makeForm();
  RoutineLog log(*form);
  log.condorPathChangeThrows = true;
  testing_support::ErrorReports reports;
  bool boxBeforeOuterEnded = false;
  form->runGuarded([&] {
    // Sets the widget itself, not through the form's setter, so the change arrives as a nested
    // event and its error is held until the outer routine ends.
    form->CondorPath->setText(QStringLiteral("C:\\elsewhere"));
    // Read while the outer routine is still running: a box raised at once by the nested change
    // would make this true.
    boxBeforeOuterEnded = !reports.texts.isEmpty();
  });
  EXPECT_FALSE(boxBeforeOuterEnded);
  EXPECT_EQ(reports.texts, QStringList{QStringLiteral("pilot.ini cannot be opened")});
}

TEST_F(ErrorReportTest, EventsArrivingWhileARoutineYieldsRunOnceAfterIt) {
  auto form = makeForm();
  // The reload's own load is left out: the test stands in for it.
  RoutineLog log(*form, {"RacesExistClick"});
  show(*form);
  QStringList order;
  // RoutineLog takes this function out before calling it, so the second reload, started by the
  // click below, does not schedule the events again.
  log.onReload = [&] {
    order << "reload begins";
    // A zero timer fires only when events are processed, which puts these changes and the click
    // inside the yield.
    QTimer::singleShot(0, form.get(), [&] {
      form->CondorPath->setText(QStringLiteral("C:\\a"));
      form->CondorPath->setText(QStringLiteral("C:\\b"));
      QTest::mouseClick(form->Image4, Qt::LeftButton);
      order << "events handled";
    });
    form->yieldToEventLoop();
    order << "reload ends";
  };
  QTest::mouseClick(form->Image4, Qt::LeftButton);
  EXPECT_EQ(order, (QStringList{"reload begins", "events handled", "reload ends"}));
  // The folder change runs once, on the newest text; then the second reload.
  EXPECT_EQ(log.fieldTexts, QStringList{QStringLiteral("C:\\b")});
  EXPECT_EQ(log.runs["RacesExistClick"], 2);

  // Outside a yield the change runs at once.
  form->CondorPath->setText(QStringLiteral("C:\\c"));
  EXPECT_EQ(log.fieldTexts.size(), 2);
}

TEST_F(ErrorReportTest, EveryUserEventReachesItsRoutine) {
  auto form = makeForm();
  // What the routines do is tested elsewhere; here only that each event reaches its own.
  RoutineLog log(*form, {"RacesExistClick", "ListFilesClick", "ListFilesDblClick",
                         "RadioGroup1Click", "onCCClick"});
  show(*form);
  // A disabled list gets no mouse events, and the loads are left out here, so the test enables the
  // list and fills it by hand.
  form->ListFiles->setEnabled(true);
  new QTreeWidgetItem(form->ListFiles, {QString(), QStringLiteral("Cup on 2025-03-14.fpl")});
  form->onCC->show();

  struct Case {
    const char* name;
    std::function<void()> act;
    // The whole map is compared, so a case also fails when some other routine runs; an empty map
    // means that the click must start nothing.
    std::map<std::string, int> expected;
  };
  const Case cases[] = {
      {"reload picture",
       [&] { QTest::mouseClick(form->Image4, Qt::LeftButton); },
       {{"RacesExistClick", 1}}},
      {"CondorClub button",
       [&] { QTest::mouseClick(form->onCC, Qt::LeftButton); },
       {{"onCCClick", 1}}},
      {"logo", [&] { QTest::mouseClick(form->Image1, Qt::LeftButton); }, {{"Image1Click", 1}}},
      {"row click", [&] { clickRow(form->ListFiles, 0); }, {{"ListFilesClick", 1}}},
      {"click on the empty part",
       [&] { QTest::mouseClick(form->ListFiles->viewport(), Qt::LeftButton, {}, QPoint(50, 300)); },
       {{"ListFilesClick", 1}}},
      // QTest's double-click is the second half of a user's: press, double-click, release.
      {"row double-click", [&] { doubleClickRow(form->ListFiles, 0); }, {{"ListFilesDblClick", 1}}},
      {"double-click on the empty part",
       [&] {
         QTest::mouseDClick(form->ListFiles->viewport(), Qt::LeftButton, {}, QPoint(50, 300));
       },
       {{"ListFilesDblClick", 1}}},
      {"second copy destination",
       [&] {
         QTest::mouseClick(requireChild<QRadioButton>(form.get(), "RadioGroup1Item1"),
                           Qt::LeftButton);
       },
       {{"RadioGroup1Click", 1}}},
      {"pilot label", [&] { QTest::mouseClick(form->Pilot, Qt::LeftButton); }, {}},
      {"disabled arrow", [&] { QTest::mouseClick(form->Image2, Qt::LeftButton); }, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Counts from the case before would otherwise be compared too, as all cases share one window
    // and one log.
    log.runs.clear();
    c.act();
    EXPECT_EQ(log.runs, c.expected);
  }
}

}  // namespace
}  // namespace app_test
