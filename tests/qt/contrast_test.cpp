// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
// Contrast of every text the window shows, under light and dark palettes, from the colours its
// widgets paint with.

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
#include "support/desktop_palettes.h"
#include "support/error_reports.h"
#include "support/gui_helpers.h"
#include "support/temp_dir.h"
#include "support/window_test.h"

namespace {

using testing_support::desktopPalettes;
using testing_support::NamedPalette;

// Measures the contrast between the text and background colours of the main window's widgets and
// fails where it falls below qt::kDrawnContrast. ContrastTest sets one of four desktop palettes,
// opens the window over the demo prefix and brings it into a state; expectReadable then has
// measureWindow walk the child widgets and fill a report. The report lists what was measured as
// well as what fell short, so that a skipped text cannot pass unnoticed. The palette belongs to
// the whole application, so the fixture saves it and puts it back. The ContrastRules tests check
// the colour functions on fixed colours, without a window.
struct ContrastReport {
  QStringList checked;  // objectNames of the controls whose texts were measured
  QStringList tooLow;   // what failed, with its colours and ratio
};

// What a widget paints behind itself: its own background when it fills it, else its parent's.
QColor backgroundBehind(const QWidget* widget, QPalette::ColorGroup group) {
  // Climbs until a widget fills its own background. A label that does not fill shows its parent's
  // colour, so its own background role would give the wrong pair.
  for (const QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
    if (w->autoFillBackground() || w->isWindow())
      return w->palette().color(group, w->backgroundRole());
  }
  return widget->palette().color(group, QPalette::Window);
}

// Records failures only; the caller notes the widget as checked. A ratio exactly at the floor
// passes.
void measure(ContrastReport& report, const QString& what, const QColor& text,
             const QColor& background) {
  // As colours, with the margin that makes the drawn strokes reach the floor.
  const double ratio = qt::contrastRatio(text, background);
  if (ratio < qt::kDrawnContrast) {
    report.tooLow << QStringLiteral("%1: %2 on %3 is %4:1")
                         .arg(what, text.name(), background.name())
                         .arg(ratio, 0, 'f', 2);
  }
}

// Repeats the choice of colours for each cell: a selected row takes the highlight pair, otherwise
// the item's own brushes come before the list's palette. Empty cells and headers show no text and
// are skipped.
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
      if (item->isSelected()) {
        text = palette.color(group, QPalette::HighlightedText);
        background = palette.color(group, QPalette::Highlight);
      } else {
        const QVariant foreground = item->data(column, Qt::ForegroundRole);
        const QVariant behind = item->data(column, Qt::BackgroundRole);
        text = foreground.isValid() ? foreground.value<QBrush>().color()
                                    : palette.color(group, QPalette::Text);
        // With alternating colours on, row 0 lies on Base, row 1 on AlternateBase, row 2 on Base
        // again.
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
    // isVisibleTo asks whether the widget would show along with the form, so controls hidden on
    // their own are left out whatever the state of the window on the screen.
    if (!widget->isVisibleTo(&form) || !widget->isEnabled())
      continue;
    bool hasText = false;
    // A palette may give the inactive window other colours, so a text can read in one group and
    // fail in the other.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
      const QPalette palette = widget->palette();
      const QString name = widget->objectName();
      if (auto* list = qobject_cast<QTreeWidget*>(widget)) {
        measureItems(report, list, group);
        // A list counts as checked even without rows, so the tests assert separately that it has
        // some.
        hasText = true;
      } else if (auto* memo = qobject_cast<QPlainTextEdit*>(widget)) {
        if (!memo->toPlainText().isEmpty()) {
          // The text area paints its background from the viewport's palette, which can differ from
          // that of the widget around it.
          measure(report, name, palette.color(group, QPalette::Text),
                  memo->viewport()->palette().color(group, QPalette::Base));
          hasText = true;
        }
      } else if (qobject_cast<QLineEdit*>(widget) != nullptr) {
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
    // Noted once, after both colour groups. An empty memo or label is not noted, so its name in
    // the report proves that there was text to measure.
    if (hasText)
      report.checked << widget->objectName();
  }
  return report;
}

class ContrastTest : public ::testing::TestWithParam<int> {
 protected:
  // makeDir needs temp_ to exist already. Members are built in the order they are declared,
  // whatever the order here, so temp_ has to stay declared before home_.
  ContrastTest()
      : home_("HOME", QByteArray::fromStdString(temp_.makeDir("home").string())),
        prefix_("WINEPREFIX", THERMALOG_DEMO_PREFIX) {}
  void SetUp() override {
    saved_ = QApplication::palette();
    // The parameter is an index into desktopPalettes(), so the range given at the instantiation
    // must fit that list.
    desktop_ = desktopPalettes().at(static_cast<size_t>(GetParam()));
  }
  void TearDown() override {
    // The window goes first, while temp_ is still there: form_ is declared before temp_ and would
    // otherwise be destroyed after it. It is also gone before the palette changes back.
    form_.reset();
    QApplication::setPalette(saved_);
  }

  // The window over the demo prefix, its start run as the timer would run it.
  void startWindow(const QStringList& switches) {
    // The first entry stands where the program's name stands on a command line; the switches
    // follow it.
    form_ = std::make_unique<TForm1>(QStringList{"thermalog"} + switches);
    // Stopped so that the start runs once, through the direct call below, and not until the window
    // is exposed.
    form_->Timer1->stop();
    form_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form_.get()));
    form_->Timer1Timer();
    // More than one row, because the theme test clicks row 1.
    ASSERT_GT(form_->ListFiles->topLevelItemCount(), 1)
        << "the demo prefix's races were not listed";
  }

  void expectReadable(const char* state, const QStringList& mustBeChecked) {
    SCOPED_TRACE(std::string(desktop_.name) + ", " + state);
    const ContrastReport report = measureWindow(*form_);
    // Without this a control that is hidden or empty would pass simply because nothing of it was
    // measured.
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

// Object names that must have been measured in every state. Memo2, ListClass and nomscene are
// added only after a click on a race, and Memo1 only when the window was started with /d.
const QStringList kAfterDiscovery = {"ListFiles",  "Label6", "Label1",      "CondorRef",
                                     "Label2",     "Label4", "Nraces",      "Prenom",
                                     "CondorPath", "Memo3",  "RadioGroup1", "StatusPanel1"};

TEST_P(ContrastTest, EveryTextReadsAfterDiscoveryAfterAClickAndWithTheTrace) {
  // Set before the window is built, so that it starts under this palette; the theme test covers a
  // change afterwards.
  QApplication::setPalette(desktop_.palette);
  startWindow({"/d"});
  expectReadable("after discovery, trace shown", kAfterDiscovery + QStringList{"Memo1"});

  testing_support::clickRow(form_->ListFiles, 0);
  ASSERT_FALSE(form_->Memo2->toPlainText().isEmpty());
  // An empty ListClass would still count as checked, with no row of it measured.
  ASSERT_GT(form_->ListClass->topLevelItemCount(), 0) << "the demo's first race has standings";
  expectReadable("after a click",
                 kAfterDiscovery + QStringList{"Memo1", "Memo2", "ListClass", "nomscene"});
}

TEST_P(ContrastTest, EveryTextReadsWhenTheThemeChangesWhileTheWindowIsOpen) {
  // Started under the other kind of theme, then switched to this one.
  const bool dark = testing_support::isDarkPalette(desktop_.palette);
  // Indexes 0 and 1 are light, 2 and 3 dark. Parameter 1 therefore starts under palette 2, and
  // parameter 3 under palette 0.
  QApplication::setPalette(desktopPalettes().at(dark ? 0 : 2).palette);
  startWindow({});
  testing_support::clickRow(form_->ListFiles, 1);
  QApplication::setPalette(desktop_.palette);
  // Lets the window handle what the change left pending; colours it adapts in response would
  // otherwise be measured too early.
  QCoreApplication::processEvents();
  expectReadable("after a change of theme",
                 kAfterDiscovery + QStringList{"Memo2", "ListClass", "nomscene"});
}

// Gives the names Light0, Light1, Dark2 and Dark3, which hold only as long as the light palettes
// come first in the list.
INSTANTIATE_TEST_SUITE_P(Palettes, ContrastTest, ::testing::Range(0, 4),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return std::string(info.param < 2 ? "Light" : "Dark") +
                                  std::to_string(info.param);
                         });

TEST(ContrastRules, AnUnchangedLightLookAndReadablePartnersOnDark) {
  // Blue on the light title-bar colour already reads: it stays exactly blue.
  EXPECT_EQ(qt::readableAgainst(Qt::blue, QColor(161, 203, 229)), QColor(Qt::blue));
  // On a dark background blue is lightened, on a light grey a pale text is darkened, each just
  // enough.
  for (const auto& [text, background] :
       {std::pair{QColor(Qt::blue), QColor(0x31, 0x36, 0x3b)},
        std::pair{QColor(0xfc, 0xfc, 0xfc), QColor(0x3d, 0xae, 0xe9)},
        std::pair{QColor(200, 200, 200), QColor(0xef, 0xf0, 0xf1)}}) {
    const QColor readable = qt::readableAgainst(text, background);
    EXPECT_GE(qt::contrastRatio(readable, background), qt::kMinimumContrast);
    // The upper bound catches a function that simply falls back to black or white, which would
    // satisfy the lower one.
    EXPECT_LT(qt::contrastRatio(readable, background), qt::kMinimumContrast + 0.5)
        << "changed more than needed: " << readable.name().toStdString();
  }
  // Black on white is the largest ratio there is: (1 + 0.05) / (0 + 0.05) = 21. The grey below
  // checks a value where the colour's gamma counts.
  EXPECT_NEAR(qt::contrastRatio(Qt::black, Qt::white), 21.0, 1e-9);
  EXPECT_NEAR(qt::contrastRatio(QColor(0x76, 0x76, 0x76), Qt::white), 4.54, 0.01);
}

TEST(ContrastRules, APairPalesALightBackgroundBehindBlueAndLightensBlueOnADarkOne) {
  struct Case {
    const char* name;
    QColor background;
    // True where the text must stay exactly blue and only the background may move, false where the
    // text has to change.
    bool textKept;
  };
  for (const Case& c : {Case{"light title bar", QColor(161, 203, 229), true},
                        Case{"dark title bar", QColor(0x22, 0x3e, 0x5f), false},
                        Case{"white", QColor(Qt::white), true}}) {
    SCOPED_TRACE(c.name);
    const qt::ColourPair pair = qt::readablePair(Qt::blue, c.background);
    EXPECT_GE(qt::contrastRatio(pair.text, pair.background), qt::kDrawnContrast);
    // Checked both ways: blue that is changed needlessly fails, and so does blue that is kept on
    // the dark title bar.
    EXPECT_EQ(pair.text == QColor(Qt::blue), c.textKept) << pair.text.name().toStdString();
    // A dark list stays dark: only the text moves there.
    if (!c.textKept) {
      EXPECT_EQ(pair.background, c.background);
    }
  }
}

}  // namespace
