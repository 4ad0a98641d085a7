// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include "qt/trace.h"

#include <QLocale>

#include "window_fixture.h"

namespace app_test {
namespace {

using testing_support::requireChild;

// Checks the text of time stamps in several locales, and which lines the window's trace holds with
// and without /d. The first test calls qt::formatTimeStamp directly. The others build a form,
// write through Trace, TracePlain, appendLine or a logo click, and read the result back with
// traceLines. A form started with /d already holds one line, "Mode debug activated", so expected
// counts and indexes in those tests begin after it. Stamps checked in full share this one date,
// which keeps them independent of the day the test runs.
const QDate kDay(2025, 12, 14);

struct StampCase {
  const char* name;
  const char* locale;
  QTime time;
  const char* expected;
};

TEST(TimeStamp, FollowsTheLocaleWithA24HourClock) {
  // Midnight is judged to the whole second: 00:00:00.500 still gives the date alone, while
  // 00:00:01 brings the time back. The hour follows the locale's own digits, so 9:05:03 in en_US
  // is 09:05:03 in en_GB.
  const StampCase cases[] = {
      {"day/month/year, leading zero", "en_GB", QTime(13, 45, 7), "14/12/2025 13:45:07"},
      {"midnight gives the date alone", "en_GB", QTime(0, 0, 0), "14/12/2025"},
      {"midnight to the second only", "en_GB", QTime(0, 0, 0, 500), "14/12/2025"},
      {"a second after midnight", "en_GB", QTime(0, 0, 1), "14/12/2025 00:00:01"},
      {"leading zero kept", "en_GB", QTime(9, 5, 3), "14/12/2025 09:05:03"},
      {"no milliseconds", "en_GB", QTime(13, 45, 7, 999), "14/12/2025 13:45:07"},
      // en_US asks for h:mm AP: one-digit hours, but never the marker nor a 12-hour clock.
      {"12-hour locale, afternoon", "en_US", QTime(13, 45, 7), "12/14/25 13:45:07"},
      {"12-hour locale, morning", "en_US", QTime(9, 5, 3), "12/14/25 9:05:03"},
      {"dotted date", "de_DE", QTime(9, 5, 3), "14.12.25 09:05:03"},
      {"dotted time separator", "fi_FI", QTime(9, 5, 3), "14.12.2025 9.05.03"},
  };
  for (const StampCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Both sides compare as text because toStdString gives a std::string, and a failure prints
    // readable characters.
    EXPECT_EQ(qt::formatTimeStamp(QDateTime(kDay, c.time), QLocale(QString::fromLatin1(c.locale)))
                  .toStdString(),
              c.expected);
  }
}

class TraceTest : public WindowTest {
 protected:
  // Fixes both things a stamp depends on, locale and time, so the expected text does not vary with
  // the machine. It may be called again on the same form to move the clock between two lines.
  void useClock(TForm1& form, QTime time) {
    form.setStampLocale(QLocale(QStringLiteral("en_GB")));
    // The time is captured by value because the form calls this function after useClock has
    // returned.
    form.setClock([time] { return QDateTime(kDay, time); });
  }
};

TEST_F(TraceTest, StampedAndPlainLinesInDebugMode) {
  auto form = makeForm({"/d"});
  useClock(*form, QTime(13, 45, 7));
  form->Trace(QStringLiteral("Loading races from C:\\x"));
  useClock(*form, QTime(0, 0, 0));
  form->Trace(QStringLiteral("Mode debug activated"));
  form->TracePlain(QStringLiteral("Results file for a.fpl not found"));
  const QStringList lines = traceLines(*form);
  ASSERT_EQ(lines.size(), 4);
  EXPECT_EQ(lines[1], QStringLiteral("14/12/2025 13:45:07 : Loading races from C:\\x"));
  EXPECT_EQ(lines[2], QStringLiteral("14/12/2025 : Mode debug activated"));
  EXPECT_EQ(lines[3], QStringLiteral("Results file for a.fpl not found"));
  // The clock still stands at midnight from the second useClock, so the stamp is the date without
  // a time.
  EXPECT_EQ(form->timeStamp(), QStringLiteral("14/12/2025"));
}

TEST_F(TraceTest, NothingIsTracedWithoutDebugMode) {
  auto form = makeForm();
  form->Trace(QStringLiteral("one"));
  form->TracePlain(QStringLiteral("two"));
  EXPECT_EQ(traceLines(*form), QStringList());
  // appendLine does not depend on debug mode: the same form that dropped both traced lines takes
  // this one.
  form->appendLine(QStringLiteral("direct"));
  EXPECT_EQ(traceLines(*form), QStringList{QStringLiteral("direct")});
}

// Builds the eleven lines one logo click should add: a heading, then ten fields in fixed order.
// The lists are compared whole, so a new or moved field in the form's dump must be matched here.
QStringList dumpOf(const AppState& s) {
  const auto q = [](const std::string& text) { return QString::fromStdString(text); };
  return {QStringLiteral("Debug information"),
          "DirInstall = " + q(s.DirInstall),
          "PersoCondorDir = " + q(s.PersoCondorDir),
          "DirCndr = " + q(s.DirCndr),
          "DirVS = " + q(s.DirVS),
          "Dirraces = " + q(s.Dirraces),
          "DirSelect = " + q(s.DirSelect),
          "CurrentDir = " + q(s.CurrentDir),
          "CN = " + q(s.CN),
          "FirstName = " + q(s.FirstName),
          "SecondName = " + q(s.SecondName)};
}

TEST_F(TraceTest, LogoClickTogglesThePanelAndAppendsTheDump) {
  auto form = makeForm();
  show(*form);
  AppState& s = form->state();
  s.DirInstall = "C:\\Condor3";
  s.PersoCondorDir = "C:\\users\\pilot\\Documents\\Condor3";
  s.DirCndr = "---";
  s.DirVS = "C:\\\\Documents\\Condor3";
  s.Dirraces = "C:\\users\\pilot\\Documents\\Condor3\\RaceResults";
  s.DirSelect = "C:\\users\\pilot\\Documents\\Condor3";
  s.CurrentDir = "C:\\users\\pilot\\Documents\\Condor3";
  s.CN = "";  // the label's trailing blank stays alone
  // The two bytes are the UTF-8 form of one accented letter, which fromStdString decodes in
  // dumpOf; a byte-by-byte conversion in the form would show two characters and fail.
  s.FirstName = "Jos\xC3\xA9";
  s.SecondName = "---";
  // Memo2 needs some text first, or finding it empty after the click would prove nothing.
  form->Memo2->setPlainText(QStringLiteral("Takeoff from : A"));

  QTest::mouseClick(form->Image1, Qt::LeftButton);
  EXPECT_TRUE(form->Memo1->isVisible());
  EXPECT_TRUE(form->Memo2->toPlainText().isEmpty());
  const QStringList dump = dumpOf(s);
  // Index 8 is the heading plus the seven folder lines before CN.
  EXPECT_EQ(dump[8], QStringLiteral("CN = "));
  EXPECT_EQ(traceLines(*form), dump);

  QTest::mouseClick(form->Image1, Qt::LeftButton);
  EXPECT_FALSE(form->Memo1->isVisible());
  // The click that hides the panel appends a dump as well, so the same eleven lines stand twice.
  EXPECT_EQ(traceLines(*form), dump + dump);
  // Showing the panel by the logo leaves debug mode off.
  EXPECT_FALSE(form->state().DebugMode);
}

TEST_F(TraceTest, LinesTracedWhileHiddenAreThereWhenShownAgain) {
  auto form = makeForm({"/d"});
  show(*form);
  ASSERT_TRUE(form->Memo1->isVisible());
  form->Image1Click();
  ASSERT_FALSE(form->Memo1->isVisible());
  form->Trace(QStringLiteral("first while hidden"));
  form->TracePlain(QStringLiteral("second while hidden"));
  form->Image1Click();
  EXPECT_TRUE(form->Memo1->isVisible());
  const QStringList lines = traceLines(*form);
  // 25 lines: the start line at 0, the hiding click's dump at 1 to 11, the two traced lines at 12
  // and 13, and the showing click's dump at 14 to 24.
  ASSERT_EQ(lines.size(), 1 + 11 + 2 + 11);
  // The clock is not fixed in this test, so only the text after the stamp is compared.
  EXPECT_TRUE(lines[0].endsWith(QStringLiteral(" : Mode debug activated")));
  EXPECT_EQ(lines[1], QStringLiteral("Debug information"));
  EXPECT_TRUE(lines[12].endsWith(QStringLiteral(" : first while hidden")));
  EXPECT_EQ(lines[13], QStringLiteral("second while hidden"));
  EXPECT_EQ(lines[14], QStringLiteral("Debug information"));
}

TEST_F(TraceTest, LinesGoAfterTextTypedByTheUser) {
  auto form = makeForm({"/d"});
  show(*form);
  form->Memo1->setFocus();
  // Typing at the very end lengthens the last line instead of splitting it, and appendLine must
  // still begin a line of its own.
  form->Memo1->moveCursor(QTextCursor::End);
  QTest::keyClicks(form->Memo1, QStringLiteral("typed"));
  form->appendLine(QStringLiteral("next"));
  const QStringList lines = traceLines(*form);
  ASSERT_EQ(lines.size(), 2);
  EXPECT_TRUE(lines[0].endsWith(QStringLiteral(" : Mode debug activatedtyped")));
  EXPECT_EQ(lines[1], QStringLiteral("next"));
}

}  // namespace
}  // namespace app_test
