// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include <QFontDatabase>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QStatusBar>
#include <QTreeWidget>
#include <QTreeWidgetItem>

#include "qt/pictures.h"
#include "window_fixture.h"

namespace app_test {
namespace {

using testing_support::requireChild;

// Checks the main window as it stands right after construction: where each control lies, what it
// shows, and how it answers to resizing, hints, cursors, stacking and the Tab key. Every
// LayoutTest case gets its own form from makeForm() in SetUp(), so a test may change texts, widths
// or rows without affecting the next one. Controls are reached either as members of the form or by
// object name through requireChild, which makes those names part of what is tested. Tables of
// expected values drive the larger tests, with a trace naming the row that failed. Screenshot
// stands apart: it builds its own form from WindowTest, fills it with sample data and saves a
// picture.
class LayoutTest : public WindowTest {
 protected:
  void SetUp() override { form_ = makeForm(); }
  std::unique_ptr<TForm1> form_;
};

struct ControlCase {
  const char* name;
  const char* kind;  // a class the control inherits
  QRect rect;        // labels that size themselves: only the place is checked
  const char* text;  // nullptr: none checked
  // Compared with the control's own hidden flag, not with whether it is on the screen.
  bool visible;
  bool enabled;
};

// Walks one table over the whole window, so moving, renaming, hiding or disabling a control means
// changing its row here too. The place is relative to the control's parent.
TEST_F(LayoutTest, EveryControlAtItsPlaceWithItsKindTextAndState) {
  const ControlCase cases[] = {
      {"ListFiles", "QTreeWidget", {24, 136, 784, 421}, nullptr, true, false},
      {"IsDirOK", "QLabel", {24, 112, 20, 20}, nullptr, true, true},
      {"RacesExist", "QLabel", {152, 112, 20, 20}, nullptr, true, true},
      {"Pilot", "QLabel", {667, 23, 0, 0}, "Pilot", true, true},
      {"pilotiniok", "QLabel", {640, 24, 20, 20}, nullptr, true, true},
      {"Prenom", "QLabel", {640, 80, 0, 0}, "prenom", true, true},
      {"CNname", "QLabel", {640, 54, 0, 0}, "CNname", true, true},
      {"nom", "QLabel", {640, 104, 0, 0}, "nom", true, true},
      {"Memo2", "QPlainTextEdit", {816, 232, 234, 324}, "", true, true},
      {"Nraces", "QLabel", {416, 112, 0, 0}, "---", true, true},
      {"RadioGroup1", "QGroupBox", {880, 40, 160, 72}, nullptr, true, true},
      {"ResultRace", "QLabel", {24, 565, 0, 0}, "Results for selected race", true, true},
      {"CondorRef", "QLabel", {24, 54, 0, 0}, "User's Condor3 directory", true, true},
      {"Image1", "QLabel", {504, 4, 128, 128}, nullptr, true, true},
      {"Memo3", "QPlainTextEdit", {816, 624, 234, 168}, nullptr, true, true},
      {"CondorPath", "QLineEdit", {24, 80, 449, 23}, "", true, true},
      {"Image2", "QLabel", {776, 40, 110, 94}, nullptr, true, false},
      {"Label2", "QLabel", {48, 112, 0, 0}, "FlightPlans", true, true},
      {"Label3", "QLabel", {312, 112, 0, 0}, "# races found:", true, true},
      {"BarFiles", "QProgressBar", {7, 160, 16, 396}, nullptr, true, true},
      {"Label4", "QLabel", {176, 112, 0, 0}, "Races", true, true},
      {"ResultRace1", "QLabel", {816, 208, 0, 0}, "TPs", true, true},
      {"ResultRace2", "QLabel", {816, 592, 0, 0}, "Instructions", true, true},
      {"StatusBar1", "QStatusBar", {0, 788, 1058, 23}, nullptr, true, true},
      {"IsDirOK1", "QLabel", {816, 168, 20, 20}, nullptr, true, true},
      {"Label5", "QLabel", {816, 136, 0, 0}, "Selected Scenery", true, true},
      {"nomscene", "QLabel", {848, 168, 0, 0}, "---", true, true},
      {"Image3", "QLabel", {392, 3, 110, 76}, nullptr, true, true},
      {"Label6", "QLabel", {8, 4, 0, 0}, "Thermalog", true, true},
      {"Image4", "QLabel", {7, 141, 16, 16}, nullptr, true, true},
      {"RefCC", "QLabel", {892, 208, 0, 0}, "---", false, true},
      {"RefCC2", "QLabel", {941, 208, 0, 0}, "---", false, true},
      {"CCtask", "QLabel", {984, 208, 0, 0}, "---", false, true},
      {"onCC", "QLabel", {980, 162, 60, 26}, nullptr, false, true},
      {"ListClass", "QTreeWidget", {24, 592, 780, 195}, nullptr, false, true},
      {"Memo1", "QPlainTextEdit", {432, 592, 618, 195}, "", false, true},
      {"Label1", "QLabel", {312, -8, 41, 66}, "3", true, true},
      {"Image5", "QLabel", {360, 16, 32, 32}, nullptr, true, true},
  };
  for (const ControlCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The name in the table is the Qt object name; a lookup by name also covers controls that are
    // children of other widgets.
    auto* widget = requireChild<QWidget>(form_.get(), QString::fromLatin1(c.name));
    // inherits() accepts subclasses as well, so a row saying QLabel holds for a control built from
    // a class derived from it.
    EXPECT_TRUE(widget->inherits(c.kind)) << widget->metaObject()->className();
    // A zero width selects the looser check. Pilot, with {667, 23, 0, 0}, must lie at (667, 23)
    // and have whatever size its text asks for, which varies with the fonts installed; ListFiles,
    // with {24, 136, 784, 421}, must match in all four numbers.
    if (c.rect.width() > 0) {
      EXPECT_EQ(widget->geometry(), c.rect);
    } else {
      EXPECT_EQ(widget->pos(), c.rect.topLeft());
      EXPECT_EQ(widget->size(), widget->sizeHint());  // fits its text
    }
    // isVisible() would be false for every child as long as the window itself is not shown.
    // isHidden() reports only a control hidden on its own account, so it works with or without a
    // shown window.
    EXPECT_EQ(!widget->isHidden(), c.visible);
    EXPECT_EQ(widget->isEnabled(), c.enabled);
    // nullptr and "" differ: the first skips the text check, the second demands an empty text, as
    // for Memo1, Memo2 and CondorPath.
    if (c.text == nullptr)
      continue;
    // Text is compared for these three kinds. RadioGroup1 has nullptr in the table because it is a
    // group box; its title is checked together with its buttons further down.
    if (auto* label = qobject_cast<QLabel*>(widget)) {
      EXPECT_EQ(label->text().toStdString(), c.text);
    } else if (auto* edit = qobject_cast<QPlainTextEdit*>(widget)) {
      EXPECT_EQ(edit->toPlainText().toStdString(), c.text);
    } else if (auto* line = qobject_cast<QLineEdit*>(widget)) {
      EXPECT_EQ(line->text().toStdString(), c.text);
    }
  }
  EXPECT_EQ(form_->size(), QSize(1058, 811));
  // Equal limits keep the window from being resized, which the absolute coordinates in the table
  // depend on.
  EXPECT_EQ(form_->minimumSize(), form_->maximumSize());
  EXPECT_EQ(form_->pos(), QPoint(467, 147));
}

TEST_F(LayoutTest, AnAutoSizedLabelFollowsItsText) {
  const int before = form_->nomscene->width();
  form_->nomscene->setText(QStringLiteral("Slovenia3 with a long landscape name"));
  EXPECT_GT(form_->nomscene->width(), before);
  // No events are processed between setText and these checks, so the label has to resize itself at
  // once; nothing else will do it, as it belongs to no layout.
  EXPECT_EQ(form_->nomscene->size(), form_->nomscene->sizeHint());
  EXPECT_EQ(form_->Label1->size(), QSize(41, 66));  // the fixed one
}

// One expected column. The width is not compared for a last column that stretches, since it then
// depends on the room left by the others.
struct ColumnCase {
  const char* caption;
  int width;
};

// Compares captions and widths with the expected columns in order. The ASSERT leaves only this
// helper when the counts differ, which keeps columns[i] within range; the calling test goes on
// with its own checks.
void expectColumns(QTreeWidget* list, const std::vector<ColumnCase>& columns) {
  ASSERT_EQ(list->columnCount(), static_cast<int>(columns.size()));
  for (int i = 0; i < list->columnCount(); ++i) {
    SCOPED_TRACE(i);
    // The caption is read from the model the header draws from, so this is the text on display.
    EXPECT_EQ(list->model()->headerData(i, Qt::Horizontal).toString().toStdString(),
              columns[i].caption);
    // For the six columns of ListFiles the check at i = 5 is skipped, because 6 < 6 is false and
    // the last section stretches: its 372 is not compared. ListClass does not stretch, so the 297
    // of its Score column is.
    if (i + 1 < list->columnCount() || !list->header()->stretchLastSection()) {
      EXPECT_EQ(list->columnWidth(i), columns[i].width);
    }
  }
}

TEST_F(LayoutTest, RaceListColumnsWithTheLastOneFillingTheList) {
  QTreeWidget* list = form_->ListFiles;
  expectColumns(list, {{"Num", 1},
                       {"Race name", 100},
                       {"Date", 90},
                       {"Scenery", 140},
                       {"Class", 75},
                       {"Description", 372}});
  EXPECT_TRUE(list->header()->stretchLastSection());
  // Qt's own sorting stays off although the header shows an indicator and takes clicks. Putting
  // the rows in order is therefore the window's work; switching Qt's sorting on would have the
  // widget reorder them as well.
  EXPECT_FALSE(list->isSortingEnabled());
  EXPECT_TRUE(list->header()->isSortIndicatorShown());
  EXPECT_TRUE(list->header()->sectionsClickable());
  EXPECT_EQ(list->selectionMode(), QAbstractItemView::SingleSelection);
  EXPECT_EQ(list->selectionBehavior(), QAbstractItemView::SelectRows);
  EXPECT_EQ(list->editTriggers(), QAbstractItemView::NoEditTriggers);
  EXPECT_FALSE(list->rootIsDecorated());
  EXPECT_EQ(list->cursor().shape(), Qt::PointingHandCursor);
  EXPECT_EQ(list->font().family(), QStringLiteral("Calibri"));
  EXPECT_EQ(list->font().pixelSize(), 13);
  EXPECT_EQ(list->palette().color(QPalette::Active, QPalette::Text), QColor(Qt::blue));
  // With equal colours the selected row looks the same when the window is not the active one,
  // instead of fading to the style's inactive shade.
  EXPECT_EQ(list->palette().color(QPalette::Inactive, QPalette::Highlight),
            list->palette().color(QPalette::Active, QPalette::Highlight));

  // The user's resizing keeps each column within its limits.
  list->header()->resizeSection(3, 5);
  // A width outside the limits is moved to the nearest one, not refused: asking for 5 gives the
  // minimum of 10, where a refusal would have left the designed 140. In the same way 900 gives 400
  // for this column, and 250 gives 200 for the next.
  EXPECT_EQ(list->columnWidth(3), 10);
  list->header()->resizeSection(3, 900);
  EXPECT_EQ(list->columnWidth(3), 400);
  list->header()->resizeSection(4, 250);
  EXPECT_EQ(list->columnWidth(4), 200);
}

TEST_F(LayoutTest, ResultsTableColumnsWithoutStretch) {
  QTreeWidget* list = form_->ListClass;
  // Column 0 has no caption and no width, so what the user sees starts with Rank.
  expectColumns(list, {{"", 0},
                       {"Rank", 43},
                       {"Status", 47},
                       {"Pilot", 39},
                       {"CN", 32},
                       {"RN", 31},
                       {"Plane", 55},
                       {"Distance", 60},
                       {"Time", 41},
                       {"Speed", 47},
                       {"Penalties", 62},
                       {"Score", 297}});
  EXPECT_FALSE(list->header()->stretchLastSection());
  EXPECT_EQ(list->toolTip(), QStringLiteral("Current results when you left the race"));
  list->header()->resizeSection(0, 40);
  // The maximum of column 0 is one pixel, so even a resize to 40 leaves it practically invisible.
  EXPECT_EQ(list->columnWidth(0), 1);

  // An auto column widens to its widest entry; the others keep their width.
  auto* row = new QTreeWidgetItem(list);
  // The row joins the list empty and gets its texts afterwards, so the widening must follow a
  // change to an existing row and not just an insertion. Column 3 is an auto column and grows past
  // its 39; column 6 is not, and stays at 55 however long the plane's name.
  row->setText(3, QStringLiteral("A pilot with a very long name"));
  row->setText(6, QStringLiteral("A plane with a very long name"));
  EXPECT_GT(list->columnWidth(3), 39);
  EXPECT_EQ(list->columnWidth(6), 55);
}

TEST_F(LayoutTest, HintsAndCursors) {
  EXPECT_EQ(form_->ListFiles->toolTip(),
            QStringLiteral("- Select a row to get the task details and results\n\n"
                           "- Click on the CondorClub icon (if present) to access the task "
                           "details on CondorClub\n\n"
                           "- Double-click on a row to retrieve (copy) the race\n\n"
                           "- Click on a column header to sort by that column"));
  // The hint is kept before it is switched off, to show that switching it on again brings back the
  // same text and not merely some text.
  const QString listHint = form_->ListFiles->toolTip();
  form_->setListFilesHintShown(false);
  EXPECT_TRUE(form_->ListFiles->toolTip().isEmpty());
  form_->setListFilesHintShown(true);
  EXPECT_EQ(form_->ListFiles->toolTip(), listHint);
  EXPECT_EQ(form_->RadioGroup1->toolTip(),
            QStringLiteral("Default  --> To be copied as default flight\n"
                           "User      --> To be copied to User Flightplans"));
  EXPECT_EQ(form_->CondorPath->toolTip(),
            QStringLiteral("Click here to change to another directory"));
  EXPECT_EQ(form_->Image4->toolTip(), QStringLiteral("Click here to reload the races list"));
  EXPECT_EQ(form_->onCC->toolTip(),
            QStringLiteral("Click here to access to this circuit on CondorClub"));
  // Image1 has neither hint nor special cursor, unlike Image4 and onCC, whose hints invite a click
  // and whose cursor is a pointing hand.
  EXPECT_TRUE(form_->Image1->toolTip().isEmpty());
  EXPECT_EQ(form_->Image1->cursor().shape(), Qt::ArrowCursor);
  EXPECT_EQ(form_->Image4->cursor().shape(), Qt::PointingHandCursor);
  EXPECT_EQ(form_->onCC->cursor().shape(), Qt::PointingHandCursor);
  EXPECT_EQ(form_->RadioGroup1->cursor().shape(), Qt::PointingHandCursor);
  // Goes with the disabled state the control table expects of Image2.
  EXPECT_EQ(form_->Image2->cursor().shape(), Qt::ForbiddenCursor);
}

TEST_F(LayoutTest, TextAreasCopyGroupProgressBarAndStatusPanels) {
  // split() keeps empty parts, so blank lines count, including those at the end. Ten parts mean
  // nine line breaks.
  const QStringList instructions = form_->Memo3->toPlainText().split(u'\n');
  // Has to be an ASSERT: the indexes used below go up to 9.
  ASSERT_EQ(instructions.size(), 10);
  EXPECT_EQ(instructions[0], QStringLiteral("- Select a row to get the task details and results"));
  EXPECT_EQ(instructions[6], QStringLiteral("- Click on a column header to sort by that column"));
  // The instructions alternate with blank lines, and the text ends in three more, 7 to 9.
  for (int empty : {1, 3, 5, 7, 8, 9})
    EXPECT_TRUE(instructions[empty].isEmpty()) << empty;
  EXPECT_EQ(form_->Memo3->frameShape(), QFrame::NoFrame);
  EXPECT_EQ(form_->Memo3->font().pixelSize(), 11);
  EXPECT_FALSE(form_->Memo3->isReadOnly());
  EXPECT_TRUE(form_->Memo2->isReadOnly());
  EXPECT_EQ(form_->Memo2->palette().color(QPalette::Base), QColor(Qt::white));
  EXPECT_FALSE(form_->Memo1->isReadOnly());
  // What the window asks for, not what the system's face says of itself: Noto Sans Mono, the
  // fixed-pitch face of many desktops, tells Qt it is not fixed pitch.
  const QFont asked = form_->Memo1->font();
  EXPECT_TRUE(asked.fixedPitch());
  EXPECT_EQ(asked.styleHint(), QFont::TypeWriter);
  // The expected family is asked of the system, so the test does not depend on one particular font
  // being installed.
  EXPECT_EQ(asked.family(), QFontDatabase::systemFont(QFontDatabase::FixedFont).family());
  EXPECT_EQ(form_->Memo1->lineWrapMode(), QPlainTextEdit::WidgetWidth);

  EXPECT_EQ(form_->RadioGroup1->title(), QStringLiteral("FPL to be copied to"));
  EXPECT_TRUE(form_->RadioGroup1->font().bold());
  auto* first = requireChild<QRadioButton>(form_.get(), "RadioGroup1Item0");
  auto* second = requireChild<QRadioButton>(form_.get(), "RadioGroup1Item1");
  EXPECT_EQ(first->text(), QStringLiteral("Default flight"));
  EXPECT_EQ(second->text(), QStringLiteral("User flightplans"));
  EXPECT_TRUE(first->isChecked());
  // The button ids follow the item numbers, so 0 means the default flight. With no button checked,
  // checkedId() would be -1.
  EXPECT_EQ(form_->RadioGroup1Items->checkedId(), 0);

  QProgressBar* bar = form_->BarFiles;
  EXPECT_EQ(bar->orientation(), Qt::Vertical);
  // A vertical bar fills from the bottom up by default; inverted, it fills downwards, in the
  // direction of the list beside it.
  EXPECT_TRUE(bar->invertedAppearance());
  EXPECT_FALSE(bar->isTextVisible());
  EXPECT_EQ(bar->minimum(), 0);
  EXPECT_EQ(bar->maximum(), 100);
  EXPECT_EQ(bar->value(), 0);
  EXPECT_EQ(bar->focusPolicy(), Qt::NoFocus);

  auto* panel0 = requireChild<QLabel>(form_->StatusBar1, "StatusPanel0");
  auto* panel1 = requireChild<QLabel>(form_->StatusBar1, "StatusPanel1");
  EXPECT_EQ(panel0->width(), 900);
  // Tests the one flag only, so the vertical alignment is left open.
  EXPECT_TRUE(panel0->alignment() & Qt::AlignLeft);
  // Only a lower bound, unlike the exact 900 of the first panel, so the second may be wider.
  EXPECT_GE(panel1->width(), 50);
  EXPECT_TRUE(panel1->alignment() & Qt::AlignHCenter);
  EXPECT_GT(panel1->x(), panel0->x());
}

// An indicator's state is the index of its picture in the image list, and -1 stands for no
// picture. setIndicator must keep the property and the pixmap in step, which is why both are read.
TEST_F(LayoutTest, IndicatorsStartBlankAndShowTheImageListsPictures) {
  for (const char* name : {"IsDirOK", "RacesExist", "pilotiniok", "IsDirOK1"}) {
    SCOPED_TRACE(name);
    auto* indicator = requireChild<QLabel>(form_.get(), QString::fromLatin1(name));
    // A property that was never set would convert to 0, which is a valid state; -1 shows that the
    // form has set it.
    EXPECT_EQ(indicator->property("indicatorState").toInt(), -1);
    EXPECT_TRUE(indicator->pixmap().isNull());
  }
  auto* images = requireChild<ImageList>(form_.get(), "DirOK");
  // States 0 and 1 need exactly these two pictures, and image(1) is read below.
  ASSERT_EQ(images->count(), 2);
  form_->setIndicator(form_->IsDirOK, 1);
  EXPECT_EQ(form_->IsDirOK->property("indicatorState").toInt(), 1);
  // Compared as images because QPixmap has no equality operator; QImage compares the contents.
  EXPECT_EQ(form_->IsDirOK->pixmap().toImage(), images->image(1).toImage());
  form_->setIndicator(form_->IsDirOK, 0);
  EXPECT_EQ(form_->IsDirOK->pixmap().toImage(), images->image(0).toImage());
  // Going back to -1 must remove the picture again, not just change the property.
  form_->setIndicator(form_->IsDirOK, -1);
  EXPECT_EQ(form_->IsDirOK->property("indicatorState").toInt(), -1);
  EXPECT_TRUE(form_->IsDirOK->pixmap().isNull());
}

TEST_F(LayoutTest, IndicatorImagesFillTheTopLeftSixteenPixels) {
  auto* images = requireChild<ImageList>(form_.get(), "DirOK");
  for (int index : {0, 1}) {
    SCOPED_TRACE(index);
    const QImage image = images->image(index).toImage().convertToFormat(QImage::Format_ARGB32);
    // Must hold before any pixel is read: the loops run to 19 in both directions.
    ASSERT_EQ(image.size(), QSize(20, 20));
    EXPECT_TRUE(image.hasAlphaChannel());
    // Counted rather than checked pixel by pixel, so that a wrong picture gives one failure with a
    // number. The margin has 20 x 20 - 16 x 16 = 144 pixels, and all of them must be fully
    // transparent.
    int opaqueOutside = 0;
    for (int y = 0; y < 20; ++y) {
      for (int x = 0; x < 20; ++x) {
        if ((x >= 16 || y >= 16) && qAlpha(image.pixel(x, y)) != 0)
          ++opaqueOutside;
      }
    }
    EXPECT_EQ(opaqueOutside, 0);
    // The rim, below the white mark, shows the colour: green for Ok, red for Missing.
    const QRgb rim = image.pixel(8, 14);
    EXPECT_EQ(qAlpha(rim), 255);
    // One line for both pictures: at index 0 green must exceed red, at index 1 it must not.
    EXPECT_EQ(qGreen(rim) > qRed(rim), index == 0) << qRed(rim) << " " << qGreen(rim);
  }
}

// The pictures are drawn unscaled from the top left corner, whatever the size of their label.
// Image3, for one, is 83 x 75 in a label of 110 x 76, so the room left over is at its right and
// bottom edges.
TEST_F(LayoutTest, PicturesKeepTheirOwnSizes) {
  const struct {
    const char* name;
    QSize size;
  } cases[] = {{"Image1", {128, 128}}, {"Image2", {96, 96}}, {"Image3", {83, 75}},
               {"Image4", {16, 16}},   {"Image5", {32, 32}}, {"onCC", {60, 26}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto* picture = requireChild<QLabel>(form_.get(), QString::fromLatin1(c.name));
    EXPECT_EQ(picture->pixmap().size(), c.size);
    EXPECT_FALSE(picture->hasScaledContents());
    EXPECT_EQ(picture->alignment(), Qt::AlignLeft | Qt::AlignTop);
  }
}

TEST_F(LayoutTest, TextAreasAndListsLieOverLabelsAndPictures) {
  // Qt stacks sibling widgets in the order of their parent's child list, the later ones on top.
  // Creating the controls in another order, or calling raise() or lower(), therefore changes the
  // result.
  const QObjectList order = form_->children();
  const auto above = [&](const char* upper, const char* lower) {
    return order.indexOf(form_->findChild<QWidget*>(QString::fromLatin1(upper))) >
           order.indexOf(form_->findChild<QWidget*>(QString::fromLatin1(lower)));
  };
  // These two share an area: ListClass runs from x = 24 for 780 pixels, and Memo1 starts at 432 at
  // the same height. Were the order reversed, the table would cover the left part of Memo1.
  EXPECT_TRUE(above("Memo1", "ListClass"));
  EXPECT_TRUE(above("Memo1", "Memo3"));
  EXPECT_TRUE(above("Memo1", "ResultRace2"));
  EXPECT_TRUE(above("ListFiles", "Image4"));
  EXPECT_TRUE(above("BarFiles", "Image4"));
  EXPECT_TRUE(above("CondorPath", "Label1"));
}

TEST_F(LayoutTest, TabOrder) {
  QStringList order;
  QWidget* widget = form_->ListFiles;
  // The focus chain is a ring, so the walk ends at six names or, if there are fewer, after a
  // hundred steps.
  for (int guard = 0; guard < 100 && order.size() < 6; ++guard) {
    // Only the focus policy and the name count, not whether the control can take the focus now:
    // ListFiles starts disabled and Memo1 hidden, yet both have their place in the order. Widgets
    // without a name are passed over.
    if ((widget->focusPolicy() & Qt::TabFocus) && !widget->objectName().isEmpty()) {
      order << widget->objectName();
    }
    widget = widget->nextInFocusChain();
  }
  EXPECT_EQ(order, (QStringList{"ListFiles", "Memo1", "Memo2", "RadioGroup1Item0", "Memo3",
                                "CondorPath"}));
}

// Set THERMALOG_SCREENSHOT to a file name to look at the window as the pilot sees it.
TEST_F(WindowTest, Screenshot) {
  const QString file = qEnvironmentVariable("THERMALOG_SCREENSHOT");
  // Skipped rather than passed, so an ordinary run shows that no picture was made.
  if (file.isEmpty())
    GTEST_SKIP() << "THERMALOG_SCREENSHOT not set";
  auto form = makeForm({"/d"});
  show(*form);
  // The list starts disabled and would be drawn greyed out.
  form->ListFiles->setEnabled(true);
  for (int i = 0; i < 3; ++i) {
    // Passing the list as parent both appends the row and hands it over to the list, which deletes
    // it.
    new QTreeWidgetItem(form->ListFiles,
                        {QString(), QStringLiteral("Alpine cup on 2025-03-1%1.fpl").arg(i),
                         QStringLiteral("2025-03-1%1").arg(i), QStringLiteral("Slovenia3"),
                         QStringLiteral("Standard"), QStringLiteral("Task #12345%1 found").arg(i)});
  }
  // The middle row is selected, so the highlight can be compared with a plain row on either side.
  form->ListFiles->setCurrentItem(form->ListFiles->topLevelItem(1));
  form->ListClass->show();
  new QTreeWidgetItem(form->ListClass, {QString(), "1", "Finished", "J. Pilot", "JP", "1", "ASG 29",
                                        "120.3 km", "1:23:45", "98.1 km/h", "0 0", "1000 pts"});
  form->setIndicator(form->IsDirOK, 0);
  form->setIndicator(form->RacesExist, 0);
  form->setIndicator(form->pilotiniok, 1);
  form->setIndicator(form->IsDirOK1, 0);
  form->nomscene->setText(QStringLiteral("Slovenia3"));
  form->Nraces->setText(QStringLiteral("3"));
  form->onCC->show();
  // Two of three steps, so the picture shows both the filled and the empty part of the bar.
  form->BarFiles->setRange(0, 3);
  form->BarFiles->setValue(2);
  form->CondorPath->setText(QStringLiteral("C:\\users\\pilot\\Documents\\Condor3"));
  form->Memo2->setPlainText(QStringLiteral("Takeoff from : Bovec\nStart: Kobarid\nTP1 : Tolmin"));
  form->StatusPanel0->setText(QStringLiteral("14/12/2025 13:45:07- Loading information"));
  // Memo1 lies over the right part of ListClass and over Memo3; hiding it brings these into the
  // picture.
  if (qEnvironmentVariableIsSet("THERMALOG_SCREENSHOT_NO_TRACE"))
    form->Memo1->hide();
  // Lets pending layout and paint events run, so that the picture has the state set above.
  QCoreApplication::processEvents();
  // save() chooses the format by the file name's suffix and returns false if it cannot write the
  // file or does not know the suffix.
  ASSERT_TRUE(form->grab().save(file));
}

}  // namespace
}  // namespace app_test
