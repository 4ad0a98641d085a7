// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
// The window on a pilot's desktop: readable texts under light and dark palettes, keys that stand
// for the race list's clicks, names and states for screen readers, a link the desktop cannot
// open, and the window's icon.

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

#include "app/colours.h"
#include "app/form_label.h"
#include "app/main_window.h"
#include "app/pictures.h"
#include "races/races_window_fixture.h"
#include "support/error_reports.h"
#include "support/gui_helpers.h"
#include "support/temp_dir.h"
#include "support/window_test.h"

namespace {

namespace fs = std::filesystem;
using races_test::flightPlan;
using races_test::RacesWindowTest;

// ---------------------------------------------------------------------------------------------
// Contrast of every text the window shows, from the colours its widgets paint with.

struct NamedPalette {
  const char* name;
  QPalette palette;
};

// Spreads six colours over the roles a desktop theme sets: buttons and tooltips share the window's
// pair, and alternate rows share the base colour. setColor without a group fills the active,
// inactive and disabled groups alike, so a palette built here measures the same in an active and
// an inactive window.
QPalette paletteOf(const QColor& window, const QColor& windowText, const QColor& base,
                   const QColor& text, const QColor& highlight, const QColor& highlightedText) {
  QPalette palette;
  palette.setColor(QPalette::Window, window);
  palette.setColor(QPalette::WindowText, windowText);
  palette.setColor(QPalette::Base, base);
  palette.setColor(QPalette::AlternateBase, base);
  palette.setColor(QPalette::Text, text);
  palette.setColor(QPalette::Button, window);
  palette.setColor(QPalette::ButtonText, windowText);
  palette.setColor(QPalette::Highlight, highlight);
  palette.setColor(QPalette::HighlightedText, highlightedText);
  palette.setColor(QPalette::ToolTipBase, window);
  palette.setColor(QPalette::ToolTipText, windowText);
  // The bevel shades are derived from the window colour: lighter(150) makes it half as bright
  // again, darker(150) divides its brightness by 1.5.
  palette.setColor(QPalette::Light, window.lighter(150));
  palette.setColor(QPalette::Midlight, window.lighter(125));
  palette.setColor(QPalette::Mid, window.darker(130));
  palette.setColor(QPalette::Dark, window.darker(150));
  palette.setColor(QPalette::Shadow, Qt::black);
  return palette;
}

// The palettes of common desktop themes: the style's own light one, Breeze and Breeze Dark,
// Adwaita-dark as a platform theme gives it to Qt.
std::vector<NamedPalette> desktopPalettes() {
  // The order is relied on: entries 0 and 1 are light, 2 and 3 dark. The theme-change test picks
  // its starting palette by these positions, and the suite's name generator tells "Light" from
  // "Dark" by them.
  return {
      {"style's standard (light)", QApplication::style()->standardPalette()},
      {"Breeze (light)",
       paletteOf(QColor(0xef, 0xf0, 0xf1), QColor(0x23, 0x26, 0x29), QColor(0xfc, 0xfc, 0xfc),
                 QColor(0x23, 0x26, 0x29), QColor(0x3d, 0xae, 0xe9), QColor(0xfc, 0xfc, 0xfc))},
      {"Breeze Dark",
       paletteOf(QColor(0x31, 0x36, 0x3b), QColor(0xfc, 0xfc, 0xfc), QColor(0x1b, 0x1e, 0x20),
                 QColor(0xfc, 0xfc, 0xfc), QColor(0x3d, 0xae, 0xe9), QColor(0xfc, 0xfc, 0xfc))},
      {"Adwaita-dark",
       paletteOf(QColor(0x35, 0x35, 0x35), QColor(0xee, 0xee, 0xec), QColor(0x2d, 0x2d, 0x2d),
                 QColor(0xee, 0xee, 0xec), QColor(0x15, 0x53, 0x9e), QColor(0xff, 0xff, 0xff))},
  };
}

// An empty tooLow proves little on its own, since a control that was skipped cannot fail. The
// tests therefore also look up in checked the names they expect to have been measured.
struct ContrastReport {
  QStringList checked;  // objectNames of the controls whose texts were measured
  QStringList tooLow;   // what failed, with its colours and ratio
};

// What a widget paints behind itself: its own background when it fills it, else its parent's.
QColor backgroundBehind(const QWidget* widget, QPalette::ColorGroup group) {
  // The colour comes from the palette and background role of the widget that does the filling, not
  // of the one asked about, since a parent may carry a palette of its own. A window ends the walk
  // because it paints its whole area.
  for (const QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
    if (w->autoFillBackground() || w->isWindow())
      return w->palette().color(group, w->backgroundRole());
  }
  return widget->palette().color(group, QPalette::Window);
}

// Adds a line to the report only for a ratio below the minimum; one that equals it passes.
void measure(ContrastReport& report, const QString& what, const QColor& text,
             const QColor& background) {
  const double ratio = app::contrastRatio(text, background);
  if (ratio < app::kMinimumContrast) {
    report.tooLow << QStringLiteral("%1: %2 on %3 is %4:1")
                         .arg(what, text.name(), background.name())
                         .arg(ratio, 0, 'f', 2);
  }
}

// Measures the list's header and cells from the list's palette and the items' own brushes. Cells
// and headings without text are passed over, as there is nothing to read in them.
void measureItems(ContrastReport& report, QTreeWidget* list, QPalette::ColorGroup group) {
  const QPalette palette = list->palette();
  const QString name = list->objectName();
  for (int column = 0; column < list->columnCount(); ++column) {
    if (!list->headerItem()->text(column).isEmpty()) {
      measure(report, name + QStringLiteral(" header ") + list->headerItem()->text(column),
              palette.color(group, QPalette::ButtonText), palette.color(group, QPalette::Button));
    }
  }
  for (int row = 0; row < list->topLevelItemCount(); ++row) {
    const QTreeWidgetItem* item = list->topLevelItem(row);
    for (int column = 0; column < list->columnCount(); ++column) {
      if (item->text(column).isEmpty())
        continue;
      QColor text;
      QColor background;
      // A selected row is measured in the highlight pair, whatever brushes its items carry.
      if (item->isSelected()) {
        text = palette.color(group, QPalette::HighlightedText);
        background = palette.color(group, QPalette::Highlight);
      } else {
        // An item's own brush goes before the palette, separately for text and background. An item
        // with only a background brush is thus measured with the palette's text colour on it, the
        // mix most likely to become unreadable when the theme changes.
        const QVariant foreground = item->data(column, Qt::ForegroundRole);
        const QVariant behind = item->data(column, Qt::BackgroundRole);
        text = foreground.isValid() ? foreground.value<QBrush>().color()
                                    : palette.color(group, QPalette::Text);
        // With alternating colours on, rows 1, 3, 5 and so on lie on AlternateBase; otherwise
        // every row lies on Base.
        const QPalette::ColorRole baseRole =
            list->alternatingRowColors() && row % 2 == 1 ? QPalette::AlternateBase : QPalette::Base;
        background =
            behind.isValid() ? behind.value<QBrush>().color() : palette.color(group, baseRole);
      }
      measure(report, QStringLiteral("%1 row %2 column %3").arg(name).arg(row).arg(column), text,
              background);
    }
  }
}

// Every visible, enabled text of the window in the active and the inactive window's colours.
// Disabled controls are left out, as the WCAG leaves them out.
ContrastReport measureWindow(const TForm1& form) {
  ContrastReport report;
  for (QWidget* widget : form.findChildren<QWidget*>()) {
    // isVisibleTo asks whether the widget would show if the form did, so the result does not
    // depend on the form itself being on the screen.
    if (!widget->isVisibleTo(&form) || !widget->isEnabled())
      continue;
    // Set only when there was something to measure. An empty memo or label stays out of checked,
    // so a test that names it fails instead of passing on a blank control.
    bool hasText = false;
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
      const QPalette palette = widget->palette();
      const QString name = widget->objectName();
      if (auto* list = qobject_cast<QTreeWidget*>(widget)) {
        measureItems(report, list, group);
        hasText = true;
      } else if (auto* memo = qobject_cast<QPlainTextEdit*>(widget)) {
        if (!memo->toPlainText().isEmpty()) {
          // The memo's text is drawn on its viewport, so the background is taken from the
          // viewport's palette and the text colour from the memo's.
          measure(report, name, palette.color(group, QPalette::Text),
                  memo->viewport()->palette().color(group, QPalette::Base));
          hasText = true;
        }
      } else if (qobject_cast<QLineEdit*>(widget) != nullptr) {
        // A line edit counts as checked even while empty, because its colours apply as soon as
        // someone types.
        measure(report, name, palette.color(group, QPalette::Text),
                palette.color(group, QPalette::Base));
        hasText = true;
      } else if (auto* label = qobject_cast<QLabel*>(widget)) {
        if (!label->text().isEmpty()) {
          measure(report, name + QStringLiteral(" \"") + label->text() + u'"',
                  palette.color(group, label->foregroundRole()), backgroundBehind(label, group));
          hasText = true;
        }
      } else if (auto* button = qobject_cast<QRadioButton*>(widget)) {
        measure(report, name, palette.color(group, button->foregroundRole()),
                backgroundBehind(button, group));
        hasText = true;
      } else if (auto* box = qobject_cast<QGroupBox*>(widget)) {
        // Styles draw a group box's title in its window text or its text colour.
        for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text})
          measure(report, name, palette.color(group, role), backgroundBehind(box, group));
        hasText = true;
      }
    }
    if (hasText)
      report.checked << widget->objectName();
  }
  return report;
}

// Runs each contrast test once for every desktop palette; the parameter is an index into
// desktopPalettes().
class ContrastTest : public ::testing::TestWithParam<int> {
 protected:
  // The temporary directory has to exist before HOME can point into it. Members are built in the
  // order of their declaration, not of this list, so temp_ must stay declared above home_.
  ContrastTest()
      : home_("HOME", QByteArray::fromStdString(temp_.makeDir("home").string())),
        prefix_("WINEPREFIX", THERMALOG_DEMO_PREFIX) {}
  void SetUp() override {
    // Taken before the test body sets a palette of its own, so that TearDown can hand the next
    // test the palette this one found.
    saved_ = QApplication::palette();
    desktop_ = desktopPalettes().at(static_cast<size_t>(GetParam()));
  }
  void TearDown() override {
    // The form goes first: it then does not react to the palette being put back, and it is
    // destroyed while HOME and WINEPREFIX still have the test's values.
    form_.reset();
    QApplication::setPalette(saved_);
  }

  // The window over the demo prefix, its start run as the timer would run it.
  void startWindow(const QStringList& switches) {
    form_ = std::make_unique<TForm1>(QStringList{"thermalog"} + switches);
    // Stopped so that the start runs once, by the direct call below, and not a second time
    // whenever the timer fires.
    form_->Timer1->stop();
    form_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form_.get()));
    form_->Timer1Timer();
    // More than one row is required because the theme test clicks row 1, the second race.
    ASSERT_GT(form_->ListFiles->topLevelItemCount(), 1)
        << "the demo prefix's races were not listed";
  }

  // Checks both halves of the report: that each named control was measured, and that no text on
  // the window, named or not, fell below the minimum.
  void expectReadable(const char* state, const QStringList& mustBeChecked) {
    SCOPED_TRACE(std::string(desktop_.name) + ", " + state);
    const ContrastReport report = measureWindow(*form_);
    for (const QString& name : mustBeChecked)
      EXPECT_TRUE(report.checked.contains(name)) << name.toStdString() << " was not measured";
    EXPECT_TRUE(report.tooLow.isEmpty()) << report.tooLow.join(u'\n').toStdString();
  }

  QPalette saved_;
  NamedPalette desktop_;
  std::unique_ptr<TForm1> form_;
  testing_support::TempDir temp_;

 private:
  testing_support::ScopedEnvironment home_;
  testing_support::ScopedEnvironment prefix_;
};

// Controls with text as soon as the races are listed. Those a click fills, such as Memo2 and
// ListClass, are added by the tests after they click.
const QStringList kAfterDiscovery = {"ListFiles",  "Label6", "Label1",      "CondorRef",
                                     "Label2",     "Label4", "Nraces",      "Prenom",
                                     "CondorPath", "Memo3",  "RadioGroup1", "StatusPanel1"};

TEST_P(ContrastTest, EveryTextReadsAfterDiscoveryAfterAClickAndWithTheTrace) {
  QApplication::setPalette(desktop_.palette);
  startWindow({"/d"});
  expectReadable("after discovery, trace shown", kAfterDiscovery + QStringList{"Memo1"});

  // The click fills the detail panels and also selects the row, so the second measurement covers
  // the highlight colours as well.
  testing_support::clickRow(form_->ListFiles, 0);
  ASSERT_FALSE(form_->Memo2->toPlainText().isEmpty());
  ASSERT_GT(form_->ListClass->topLevelItemCount(), 0) << "the demo's first race has standings";
  expectReadable("after a click",
                 kAfterDiscovery + QStringList{"Memo1", "Memo2", "ListClass", "nomscene"});
}

TEST_P(ContrastTest, EveryTextReadsWhenTheThemeChangesWhileTheWindowIsOpen) {
  // Started under the other kind of theme, then switched to this one.
  const bool dark = testing_support::isDarkPalette(desktop_.palette);
  // Breeze Dark, index 2, starts under the style's light palette, index 0; Breeze light, index 1,
  // starts under Breeze Dark, index 2. Each run thus crosses from one kind of theme to the other.
  QApplication::setPalette(desktopPalettes().at(dark ? 0 : 2).palette);
  startWindow({});
  // Clicked before the switch, so that the details are filled in under the old theme and any
  // colour left over from it shows up in the measurement.
  testing_support::clickRow(form_->ListFiles, 1);
  QApplication::setPalette(desktop_.palette);
  // Lets change events still in the queue reach the widgets before their colours are read.
  QCoreApplication::processEvents();
  expectReadable("after a change of theme",
                 kAfterDiscovery + QStringList{"Memo2", "ListClass", "nomscene"});
}

// Range(0, 4) yields 0 to 3 and has to match the number of palettes: at() in SetUp throws for an
// index past the end, and a palette added without widening the range is not tested.
INSTANTIATE_TEST_SUITE_P(Palettes, ContrastTest, ::testing::Range(0, 4),
                         [](const ::testing::TestParamInfo<int>& info) {
                           // Gives Light0, Light1, Dark2 and Dark3. The palettes' own names cannot
                           // serve here, because GoogleTest does not accept spaces or brackets in
                           // a test's name.
                           return std::string(info.param < 2 ? "Light" : "Dark") +
                                  std::to_string(info.param);
                         });

TEST(ContrastRules, AnUnchangedLightLookAndReadablePartnersOnDark) {
  // Blue on the light title-bar colour already reads: it stays exactly blue.
  EXPECT_EQ(app::readableAgainst(Qt::blue, QColor(161, 203, 229)), QColor(Qt::blue));
  // On a dark background blue is lightened, on a light grey a pale text is darkened, each just
  // enough.
  for (const auto& [text, background] :
       {std::pair{QColor(Qt::blue), QColor(0x31, 0x36, 0x3b)},
        std::pair{QColor(0xfc, 0xfc, 0xfc), QColor(0x3d, 0xae, 0xe9)},
        std::pair{QColor(200, 200, 200), QColor(0xef, 0xf0, 0xf1)}}) {
    const QColor readable = app::readableAgainst(text, background);
    EXPECT_GE(app::contrastRatio(readable, background), app::kMinimumContrast);
    // The upper bound is what catches an adjustment that jumps straight to black or white: that
    // would pass the minimum but overshoot it by far more than 0.5.
    EXPECT_LT(app::contrastRatio(readable, background), app::kMinimumContrast + 0.5)
        << "changed more than needed: " << readable.name().toStdString();
  }
  // Black and white have luminances 0 and 1, so the ratio is (1 + 0.05) / (0 + 0.05) = 21, the
  // largest there can be.
  EXPECT_NEAR(app::contrastRatio(Qt::black, Qt::white), 21.0, 1e-9);
  EXPECT_NEAR(app::contrastRatio(QColor(0x76, 0x76, 0x76), Qt::white), 4.54, 0.01);
}

// ---------------------------------------------------------------------------------------------
// Keys on the race list and F5.

const std::string kTaskA = "Count=2\r\nTPName0=Bovec\r\nTPName1=Tolmin\r\n";
// No turnpoint occurs in two of the tasks, so a panel that still shows another race cannot pass
// for the right one.
const std::string kTaskB = "Count=2\r\nTPName0=Sisteron\r\nTPName1=Digne\r\n";
const std::string kTaskC = "Count=2\r\nTPName0=Manilla\r\nTPName1=Gunnedah\r\n";

// Three races that differ in every panel: only Provence3 has a landscape folder and only bravo has
// a result file. The tests compare what keys leave in the panels with what clicks leave there.
class KeyboardTest : public RacesWindowTest {
 protected:
  void SetUp() override {
    RacesWindowTest::SetUp();
    writePlan("alpha.fpl", flightPlan("Slovenia3", "Club", "one", kTaskA));
    writePlan("bravo.fpl", flightPlan("Provence3", "Open", "two", kTaskB));
    writePlan("charlie.fpl", flightPlan("LakeKeepitC3", "15m", "three", kTaskC));
    temp_.makeDir(install_ / "Landscapes" / "Provence3");
    temp_.write(races_ / "bravo.csv", "h\r\n1,Finished,Anna\r\n");
    reload();
    ASSERT_EQ(list()->topLevelItemCount(), 3);
  }

  // What the panels show for the selected race.
  struct Details {
    QString tps, scenery, standings;
    int landscapeState;
    QStringList trace;
    // The trace takes part in the comparison, so a key that shows the right details but loads them
    // twice, or by other steps, is still told apart from a click.
    bool operator==(const Details&) const = default;
  };
  Details details() const {
    QString standings;
    for (int r = 0; r < form_->ListClass->topLevelItemCount(); ++r)
      standings += form_->ListClass->topLevelItem(r)->text(3) + u';';
    return {form_->Memo2->toPlainText(), form_->nomscene->text(), standings,
            form_->IsDirOK1->property("indicatorState").toInt(), traceMessages()};
  }
  // The panels as a click on row `row` leaves them, starting from a click on `from`.
  Details afterClick(int from, int row) {
    // The first click fixes the starting row; clearing the trace after it leaves only the messages
    // of the second click in the result.
    testing_support::clickRow(list(), from);
    clearTrace();
    testing_support::clickRow(list(), row);
    const Details shown = details();
    return shown;
  }
};

TEST_F(KeyboardTest, MovingTheCurrentRowByKeyShowsWhatAClickOnThatRowShows) {
  const int last = list()->topLevelItemCount() - 1;
  const QString secondName = list()->topLevelItem(1)->text(1);
  // Each entry names a key, the row it starts from and the row it must reach. With three rows,
  // Page Down and Page Up go as far as End and Home do.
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
    // The reference is made with the mouse first. The list is then put back on the starting row
    // and the trace cleared, so that the key begins from the same state as the click did.
    const Details reference = afterClick(move.from, move.to);
    ASSERT_FALSE(reference.tps.isEmpty());
    testing_support::clickRow(list(), move.from);
    clearTrace();
    list()->setFocus();
    move.keys(list());
    // Checked before the panels, so that a key which went to the wrong row is reported as that and
    // not as a difference in details.
    ASSERT_EQ(list()->currentItem(), list()->topLevelItem(move.to));
    EXPECT_EQ(details(), reference);
  }
}

TEST_F(KeyboardTest, AKeyThatLeavesTheRowWhereItIsShowsNothingAgain) {
  testing_support::clickRow(list(), 0);
  clearTrace();
  list()->setFocus();
  // Home on the first row and Left both leave the current row at 0. Showing a race writes to the
  // trace, so a trace that stays empty means the details were not loaded again.
  QTest::keyClick(list(), Qt::Key_Home);
  QTest::keyClick(list(), Qt::Key_Left);
  EXPECT_EQ(list()->currentItem(), list()->topLevelItem(0));
  EXPECT_TRUE(form_->Memo1->toPlainText().isEmpty()) << form_->Memo1->toPlainText().toStdString();
}

TEST_F(KeyboardTest, ReturnAndEnterAskTheCopyQuestionOfTheSelectedRace) {
  const fs::path pilot = temp_.makeDir(user_ / "Pilots" / "Kestrel_Anna");
  const fs::path defaultFlight = temp_.write(pilot / "Flightplan.fpl", "old default flight");
  // The window joins the pilot's part of the path with backslashes, so the expected text mixes
  // them with the separators of the temporary directory.
  const QString destination =
      QString::fromStdString(user_.string()) + "\\Pilots\\Kestrel_Anna\\Flightplan.fpl";
  const int row = rowOf("bravo.fpl");
  // Qt reports the main key as Key_Return and the one on the number pad as Key_Enter, so both need
  // a run.
  for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
    SCOPED_TRACE(key == Qt::Key_Return ? "Return" : "Enter");
    testing_support::clickRow(list(), row);
    list()->setFocus();
    // "No" first: nothing is copied; then "yes": the race is copied, as after a double-click.
    auto no = testing_support::answerNextMessageBox("No");
    QTest::keyClick(list(), key);
    ASSERT_TRUE(no->seen);
    EXPECT_EQ(no->title, "Confirmation Request");
    EXPECT_EQ(no->text, "Do you confirm to copy bravo.fpl to " + destination + " ?");
    EXPECT_EQ(no->buttons, (QStringList{"yes", "No"}));
    // The file on disk is compared, not just the status text, to show that "No" left the pilot's
    // flight plan untouched.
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
    // Puts the old content back, so that the "No" check of the next key again starts from a file
    // that differs from the race.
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
  // A line counts once even if both patterns fit it. The form with " : " in front finds messages
  // that follow a time stamp.
  int count = 0;
  for (const QString& line : trace) {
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
  // Written after the list was loaded, so the fourth row can appear only if the first F5 really
  // reads the folder again.
  writePlan("delta.fpl", flightPlan("AA3", "Club", "four", kTaskA));
  QWidget* const places[] = {form_->ListFiles, form_->CondorPath, form_->Memo2,
                             form_->RadioGroup1Items->button(1)};
  // Three races from SetUp and delta make 4. The later places find the same 4, which shows that a
  // repeated reload replaces the rows instead of adding to them.
  int expectedRows = 4;
  for (QWidget* place : places) {
    SCOPED_TRACE(place->objectName().toStdString());
    place->setFocus();
    clearTrace();
    QTest::keyClick(place, Qt::Key_F5);
    // Exactly one: a key that the focused control and the window both acted on would give 2, a key
    // the control swallowed 0.
    EXPECT_EQ(reloadsIn(traceMessages()), 1);
    EXPECT_EQ(list()->topLevelItemCount(), expectedRows);
  }
  // The reload picture's click does what F5 does.
  clearTrace();
  reload();
  EXPECT_EQ(reloadsIn(traceMessages()), 1);
}

// Built without the race fixture, because the form needs other switches here. The form is declared
// last and so destroyed first, while the environment and the temporary directory still stand.
TEST(F5Test, ReloadsOnceWithoutNlToo) {
  testing_support::TempDir temp;
  testing_support::ScopedEnvironment home("HOME",
                                          QByteArray::fromStdString(temp.makeDir("h").string()));
  testing_support::ScopedEnvironment prefix("WINEPREFIX", THERMALOG_DEMO_PREFIX);
  TForm1 form(QStringList{"thermalog", "/d"});
  form.Timer1->stop();
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  form.Timer1Timer();
  // The count after the first load is the yardstick: the folder does not change, so a reload must
  // end with the same number of rows.
  const int rows = form.ListFiles->topLevelItemCount();
  ASSERT_GT(rows, 0);
  form.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  // Drops the messages of the start, whose own load would otherwise be counted with the one F5
  // causes.
  form.Memo1->clear();
  // Keys go where the focus is, here the trace panel.
  ASSERT_NE(QApplication::focusWidget(), nullptr);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
  EXPECT_EQ(reloadsIn(form.Memo1->toPlainText().split(u'\n')), 1);
  EXPECT_EQ(form.ListFiles->topLevelItemCount(), rows);
}

// ---------------------------------------------------------------------------------------------
// Screen readers.

QString accessibleText(QWidget* widget, QAccessible::Text kind) {
  // A widget without an interface yields a text that no test expects, so the comparison fails with
  // a readable message instead of a null pointer being followed.
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
  return face == nullptr ? QStringLiteral("<no interface>") : face->text(kind);
}

class AccessibilityTest : public RacesWindowTest {};

TEST_F(AccessibilityTest, EveryPictureAndIndicatorIsNamed) {
  const std::pair<const char*, const char*> names[] = {
      {"Image1", "Show the folders found"}, {"Image2", "Arrow to the copy destination"},
      {"Image3", "Thermalog emblem"},       {"Image4", "Reload the race list"},
      {"Image5", "English interface"},      {"onCC", "Open the race on CondorClub"},
      {"IsDirOK", "FlightPlans folder"},    {"RacesExist", "RaceResults folder"},
      {"pilotiniok", "Pilot profile"},      {"IsDirOK1", "Landscape of the selected race"},
  };
  for (const auto& [object, name] : names) {
    SCOPED_TRACE(object);
    auto* widget = testing_support::requireChild<QLabel>(form_.get(), object);
    EXPECT_EQ(accessibleText(widget, QAccessible::Name), QString::fromLatin1(name));
  }
}

TEST_F(AccessibilityTest, AnIndicatorsDescriptionFollowsItsState) {
  for (FormLabel* indicator :
       {form_->IsDirOK, form_->RacesExist, form_->pilotiniok, form_->IsDirOK1}) {
    SCOPED_TRACE(indicator->objectName().toStdString());
    // "Missing" comes twice so that it is reached both from "Ok" and from "Not checked"; a
    // description set only on the first change would be caught.
    for (const auto& [state, description] :
         {std::pair{0, "Ok"}, std::pair{1, "Missing"}, std::pair{-1, "Not checked"},
          std::pair{1, "Missing"}}) {
      form_->setIndicator(indicator, state);
      EXPECT_EQ(accessibleText(indicator, QAccessible::Description),
                QString::fromLatin1(description));
      EXPECT_EQ(indicator->property("indicatorState").toInt(), state);
    }
  }
}

TEST_F(AccessibilityTest, TheLandscapeLightTellsItsStateAfterAClick) {
  // The two races differ in their landscape, and only Slovenia3 gets a folder. Clicking them in
  // turn has to move the light from "Not checked" to "Ok" and on to "Missing".
  writePlan("here.fpl", flightPlan("Slovenia3", "Club", "d"));
  writePlan("gone.fpl", flightPlan("Nowhere3", "Club", "d"));
  temp_.makeDir(install_ / "Landscapes" / "Slovenia3");
  reload();
  EXPECT_EQ(accessibleText(form_->IsDirOK1, QAccessible::Description), "Not checked");
  clickRace("here.fpl");
  EXPECT_EQ(accessibleText(form_->IsDirOK1, QAccessible::Description), "Ok");
  clickRace("gone.fpl");
  EXPECT_EQ(accessibleText(form_->IsDirOK1, QAccessible::Description), "Missing");
}

// ---------------------------------------------------------------------------------------------
// The CondorClub link when the desktop cannot open it.

class LinkTest : public RacesWindowTest {
 protected:
  void SetUp() override {
    RacesWindowTest::SetUp();
    // The description mentions a task number and the site, which is what makes the link picture
    // appear. SetUp insists that it is visible, since the tests click on it.
    writePlan("task.fpl", flightPlan("AA3", "Club", "Task #12345 found on www.condor.club"));
    reload();
    clickRace("task.fpl");
    ASSERT_TRUE(form_->onCC->isVisible());
  }
};

TEST_F(LinkTest, AnAddressTheDesktopCannotOpenIsNamedInTheStatusBar) {
  // The offscreen platform has no way to open an address, and no handler is set here; PATH is
  // emptied so that no desktop helper of this machine could open one either.
  testing_support::ScopedEnvironment path("PATH", QByteArray(""));
  // A marker text: it shows here that the message was replaced, and in the next test that nothing
  // was written.
  form_->StatusPanel0->setText("before");
  QTest::mouseClick(form_->onCC, Qt::LeftButton);
  // The %20 in the expected address is an encoded space right after the number.
  EXPECT_EQ(form_->StatusPanel0->text(),
            "Cannot open http://www.condor.club/showtask/0/?netid=12345%20&x=0&y=0");
}

// Takes the place of the desktop's browser. QDesktopServices calls the slot by its name, which
// needs Q_OBJECT and thus the moc file included at the end.
class UrlCatcher : public QObject {
  Q_OBJECT
 public:
  QList<QUrl> opened;
 public slots:
  void open(const QUrl& url) { opened << url; }
};

TEST_F(LinkTest, AnOpenedAddressLeavesTheStatusBarAsItWas) {
  UrlCatcher catcher;
  QDesktopServices::setUrlHandler(QStringLiteral("http"), &catcher, "open");
  form_->StatusPanel0->setText("before");
  QTest::mouseClick(form_->onCC, Qt::LeftButton);
  // Unset before the checks, because the handler is registered for the whole process and the
  // catcher lives only as long as this test.
  QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
  EXPECT_EQ(catcher.opened.size(), 1);
  EXPECT_EQ(form_->StatusPanel0->text(), "before");
}

// ---------------------------------------------------------------------------------------------
// The window's icon.

class IconTest : public testing_support::WindowTestBase {
 protected:
  // Theme name and search paths belong to the process, not to a window, so they are saved here and
  // put back in TearDown; otherwise later tests would look for icons in a deleted folder.
  void SetUp() override {
    paths_ = QIcon::themeSearchPaths();
    theme_ = QIcon::themeName();
    fallbackPaths_ = QIcon::fallbackSearchPaths();
  }
  void TearDown() override {
    QIcon::setThemeSearchPaths(paths_);
    QIcon::setFallbackSearchPaths(fallbackPaths_);
    QIcon::setThemeName(theme_);
  }

  QStringList paths_;
  QStringList fallbackPaths_;
  QString theme_;
};

TEST_F(IconTest, TheThemesIconOfTheApplicationIdIsTheWindowsIcon) {
  const fs::path icons = temp_.makeDir("icons/hicolor/48x48/apps");
  // The smallest theme Qt can read: an index that declares one fixed 48-pixel directory, in which
  // the picture saved below is looked up by its file name.
  temp_.write(temp_.path() / "icons/hicolor/index.theme",
              "[Icon Theme]\nName=Hicolor\nDirectories=48x48/apps\n\n"
              "[48x48/apps]\nSize=48\nType=Fixed\n");
  QImage square(48, 48, QImage::Format_ARGB32);
  // Plain red cannot be mistaken for the painted logo, so the pixel read at the centre, (24, 24)
  // of 48 by 48, tells which picture was used.
  square.fill(Qt::red);
  ASSERT_TRUE(
      square.save(QString::fromStdString((icons / "io.github.thermalog.Thermalog.png").string())));
  QIcon::setThemeSearchPaths({QString::fromStdString((temp_.path() / "icons").string())});
  QIcon::setThemeName(QStringLiteral("hicolor"));

  TForm1 form(QStringList{"thermalog", "/nl"});
  form.Timer1->stop();
  EXPECT_EQ(form.windowIcon().name(), "io.github.thermalog.Thermalog");
  EXPECT_EQ(form.windowIcon().pixmap(48, 48).toImage().pixelColor(24, 24), QColor(Qt::red));
}

TEST_F(IconTest, ThePaintedLogoStandsInWhenNoThemeHasTheIcon) {
  // The only search path is an existing but empty folder and the fallback paths are cleared, so an
  // icon installed on this machine cannot be found in place of the logo.
  QIcon::setThemeSearchPaths({QString::fromStdString(temp_.makeDir("no-icons").string())});
  QIcon::setFallbackSearchPaths({});
  QIcon::setThemeName(QStringLiteral("hicolor"));
  TForm1 form(QStringList{"thermalog", "/nl"});
  form.Timer1->stop();
  const QIcon icon = form.windowIcon();
  ASSERT_FALSE(icon.isNull());
  // An icon taken from a theme carries its name; one built from a pixmap has none.
  EXPECT_TRUE(icon.name().isEmpty());
  // Both sides are taken at scale 1.0 and brought to one format, because images of different size
  // or format never compare equal, even when they look the same.
  EXPECT_EQ(icon.pixmap(QSize(128, 128), 1.0).toImage().convertToFormat(QImage::Format_ARGB32),
            pictures::logo(1.0).toImage().convertToFormat(QImage::Format_ARGB32));
}

}  // namespace

#include "desktop_test.moc"
