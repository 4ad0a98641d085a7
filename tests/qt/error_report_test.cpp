// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include <QDesktopServices>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QTreeWidget>
#include <QUrl>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <system_error>

#include "support/error_reports.h"
#include "support/unopenable_file.h"
#include "window_fixture.h"

namespace app_test {
namespace {

using testing_support::answerNextMessageBox;
using testing_support::answerNextMessageBoxWithKey;
using testing_support::clickRow;
using testing_support::doubleClickRow;
using testing_support::requireChild;

class ErrorReportTest : public WindowTest {
 protected:
  static QString hostText(const std::filesystem::path& path) {
    return QString::fromStdString(path.string());
  }

  // A folder of the test's own with an empty race folder, as the field names it.
  QString folderWithRaces(const std::string& name) {
    temp_.makeDir(name + "/RaceResults");
    return hostText(temp_.path() / name);
  }

  // A folder whose race folder holds a flight plan that exists but that nothing can open, which
  // fails the load a change to that folder starts; empty when no such file can be made here.
  QString folderWithUnopenablePlan() {
    const QString folder = folderWithRaces("locked");
    unopenablePlan_ = temp_.path() / "locked" / "RaceResults" / "Race on 2025-05-05.fpl";
    unopenable_ = std::make_unique<testing_support::UnopenableFile>(unopenablePlan_);
    return unopenable_->made() ? folder : QString();
  }

  // The report of that plan.
  QString unopenablePlanError() const {
    return QStringLiteral("Cannot open \"%1\": %2")
        .arg(hostText(unopenablePlan_), QString::fromStdString(std::generic_category().message(
                                            testing_support::UnopenableFile::openError())));
  }

 private:
  std::filesystem::path unopenablePlan_;
  std::unique_ptr<testing_support::UnopenableFile> unopenable_;
};

// Catches the addresses the window asks the desktop to open.
class UrlCatcher : public QObject {
  Q_OBJECT
 public:
  UrlCatcher() {
    for (const char* scheme : {"http", "https"})
      QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "open");
  }
  ~UrlCatcher() override {
    for (const char* scheme : {"http", "https"})
      QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
  }
  UrlCatcher(const UrlCatcher&) = delete;
  UrlCatcher& operator=(const UrlCatcher&) = delete;

  QList<QUrl> opened;

 public slots:
  void open(const QUrl& url) { opened << url; }
};

TEST_F(ErrorReportTest, AnErrorLeavingARoutineIsReportedAndTheWindowGoesOn) {
  auto form = makeForm();
  show(*form);
  auto seen = answerNextMessageBox(QStringLiteral("Continue"));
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
  GTEST_FLAG_SET(death_test_style, "threadsafe");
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
  auto form = makeTracedForm();
  show(*form);
  auto* field = requireChild<QLineEdit>(form.get(), "CondorPath");
  const QString folder = QStringLiteral("C:\\users\\pilot\\Documents\\Condor3");
  field->setText(QString());
  EXPECT_EQ(checkedFolders(*form), QStringList());
  field->setText(folder);
  EXPECT_EQ(checkedFolders(*form), QStringList{folder});
  field->setText(folder);
  EXPECT_EQ(checkedFolders(*form), QStringList{folder});
  field->setFocus();
  field->end(false);
  QTest::keyClicks(field, QStringLiteral("\\x"));  // every keystroke is a change
  EXPECT_EQ(checkedFolders(*form), (QStringList{folder, folder + "\\", folder + "\\x"}));
}

TEST_F(ErrorReportTest, AChangeHandlerErrorEndsTheRoutineThatSetTheField) {
  const QString folder = folderWithUnopenablePlan();
  if (folder.isEmpty())
    GTEST_SKIP() << "no unopenable file can be made here";
  auto form = makeTracedForm();
  auto seen = answerNextMessageBox(QStringLiteral("Continue"));
  bool after = false;
  form->runGuarded([&] {
    form->setCondorPathText(folder);
    after = true;
  });
  EXPECT_TRUE(seen->seen);
  EXPECT_EQ(seen->text, unopenablePlanError());
  EXPECT_FALSE(after);
  // One change, whose load began and went no further than the plan it could not open.
  EXPECT_EQ(folderAndLoadLines(*form),
            folderCheckLines(folder, false, true) + loadLines(folder + "\\RaceResults").first(1));
}

TEST_F(ErrorReportTest, ANestedErrorIsReportedOnceWhenTheOuterRoutineEnds) {
  const QString folder = folderWithUnopenablePlan();
  if (folder.isEmpty())
    GTEST_SKIP() << "no unopenable file can be made here";
  auto form = makeTracedForm();
  testing_support::ErrorReports reports;
  bool boxBeforeOuterEnded = false;
  form->runGuarded([&] {
    form->CondorPath->setText(folder);
    boxBeforeOuterEnded = !reports.texts.isEmpty();
  });
  EXPECT_FALSE(boxBeforeOuterEnded);
  EXPECT_EQ(reports.texts, QStringList{unopenablePlanError()});
  EXPECT_EQ(checkedFolders(*form), QStringList{folder});
}

TEST_F(ErrorReportTest, EventsArrivingWhileARoutineYieldsRunOnceAfterIt) {
  const QString first = folderWithRaces("first");
  const QString between = hostText(temp_.path() / "between");  // no folder
  const QString newest = folderWithRaces("newest");
  auto form = makeTracedForm();
  show(*form);
  form->CondorPath->setText(first);
  form->Memo1->clear();

  // A load traces its folder, lets pending events run, and traces what it found: events queued
  // as the reload's first line appears arrive while it yields.
  QStringList order;
  bool reloadBegan = false;
  bool reloadEnded = false;
  const auto watch = QObject::connect(form->Memo1, &QPlainTextEdit::textChanged, form.get(), [&] {
    const QStringList trace = traceMessages(*form);
    const QString last = trace.isEmpty() ? QString() : trace.last();
    if (!reloadBegan && last.startsWith(QStringLiteral("Loading races from "))) {
      reloadBegan = true;
      order << "reload begins";
      QTimer::singleShot(0, form.get(), [&] {
        form->CondorPath->setText(between);
        form->CondorPath->setText(newest);
        QTest::mouseClick(form->Image4, Qt::LeftButton);
        order << "events handled";
      });
    } else if (reloadBegan && !reloadEnded && last.endsWith(QStringLiteral(" races  found "))) {
      reloadEnded = true;
      order << "reload ends";
    }
  });
  QTest::mouseClick(form->Image4, Qt::LeftButton);
  QObject::disconnect(watch);
  EXPECT_EQ(order, (QStringList{"reload begins", "events handled", "reload ends"}));
  // After the reload, the folder change runs once, on the newest text, with its load; then the
  // second reload.
  EXPECT_EQ(traceMessages(*form),
            loadLines(first + "\\RaceResults") + folderCheckLines(newest, false, true) +
                loadLines(newest + "\\RaceResults") + loadLines(newest + "\\RaceResults"));

  // Outside a yield the change runs at once.
  form->Memo1->clear();
  form->CondorPath->setText(between);
  EXPECT_EQ(traceMessages(*form), folderCheckLines(between, false, false));
}

TEST_F(ErrorReportTest, EveryUserEventReachesItsRoutine) {
  const QString folder = folderWithRaces("races");
  temp_.write(
      temp_.path() / "races" / "RaceResults" / "Cup on 2025-03-14.fpl",
      "[Version]\r\nAppVersion=3.0.6\r\n[Task]\r\nLandscape=AA3\r\n[Plane]\r\nClass=Club\r\n"
      "[Description]\r\nText=Task #12345 found on www.condor.club\r\n");
  auto form = makeTracedForm();
  show(*form);
  form->CondorPath->setText(folder);
  ASSERT_EQ(form->ListFiles->topLevelItemCount(), 1);
  // Every question and error report is answered and counted; every address opened is caught.
  testing_support::ErrorReports boxes;
  UrlCatcher urls;

  const QStringList shownRace = {"information asked about Cup on 2025-03-14.fpl",
                                 "[plain] Results file for Cup on 2025-03-14.fpl not found"};
  QStringList dump = {"[plain] Debug information"};
  for (const char* line :
       {"DirInstall = ", "PersoCondorDir = ", "DirCndr = ", "DirVS = ", "Dirraces = ~\\RaceResults",
        "DirSelect = ~", "CurrentDir = ", "CN = ", "FirstName = ", "SecondName = "}) {
    dump << QStringLiteral("[plain] ") + QString(line).replace(u'~', folder);
  }
  const QStringList copyAsked = {"Asked to copy FPL as default"};
  // Selects the listed race without a click, which would run a routine of its own.
  const auto selectRace = [&] { form->ListFiles->topLevelItem(0)->setSelected(true); };
  using races::CopyTarget;
  struct Case {
    const char* name;
    std::function<void()> act;
    QStringList trace;  // what the routine traces, and nothing else
    int questions;
    int addresses;
    CopyTarget copyMode;
  };
  // In this order: the reload lists the race afresh, and the click on its row shows its link.
  const Case cases[] = {
      {"reload picture", [&] { QTest::mouseClick(form->Image4, Qt::LeftButton); },
       loadLines(folder + "\\RaceResults", 1), 0, 0, CopyTarget::DefaultFlight},
      {"row click", [&] { clickRow(form->ListFiles, 0); }, shownRace, 0, 0,
       CopyTarget::DefaultFlight},
      {"CondorClub button",
       [&] { QTest::mouseClick(form->onCC, Qt::LeftButton); },
       {},
       0,
       1,
       CopyTarget::DefaultFlight},
      {"logo", [&] { QTest::mouseClick(form->Image1, Qt::LeftButton); }, dump, 0, 0,
       CopyTarget::DefaultFlight},
      // A click on the empty part shows the race still selected again.
      {"click on the empty part",
       [&] {
         selectRace();
         QTest::mouseClick(form->ListFiles->viewport(), Qt::LeftButton, {}, QPoint(50, 300));
       },
       shownRace, 0, 0, CopyTarget::DefaultFlight},
      // QTest's double-click is the second half of a user's: press, double-click, release. The
      // race is selected as the first half would have selected it.
      {"row double-click",
       [&] {
         selectRace();
         doubleClickRow(form->ListFiles, 0);
       },
       copyAsked, 1, 0, CopyTarget::DefaultFlight},
      {"double-click on the empty part",
       [&] {
         selectRace();
         QTest::mouseDClick(form->ListFiles->viewport(), Qt::LeftButton, {}, QPoint(50, 300));
       },
       copyAsked, 1, 0, CopyTarget::DefaultFlight},
      {"second copy destination",
       [&] {
         QTest::mouseClick(requireChild<QRadioButton>(form.get(), "RadioGroup1Item1"),
                           Qt::LeftButton);
       },
       {},
       0,
       0,
       CopyTarget::UserFlightPlans},
      {"pilot label",
       [&] { QTest::mouseClick(form->Pilot, Qt::LeftButton); },
       {},
       0,
       0,
       CopyTarget::DefaultFlight},
      {"disabled arrow",
       [&] { QTest::mouseClick(form->Image2, Qt::LeftButton); },
       {},
       0,
       0,
       CopyTarget::DefaultFlight},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    form->Memo1->clear();
    boxes.texts.clear();
    urls.opened.clear();
    // Set back, so that a copy-destination routine run by any event shows.
    form->state().CopyMode = CopyTarget::DefaultFlight;
    c.act();
    EXPECT_EQ(traceMessages(*form), c.trace);
    EXPECT_EQ(boxes.texts.size(), c.questions);
    EXPECT_EQ(urls.opened.size(), c.addresses);
    EXPECT_EQ(form->state().CopyMode, c.copyMode);
  }
}

}  // namespace
}  // namespace app_test

#include "error_report_test.moc"
