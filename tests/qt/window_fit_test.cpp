// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
// The window on the screens pilots have, and at the desktop fonts they choose. The ctest entries
// run this program on offscreen screens of their own (THERMALOG_TEST_SCREEN, QT_SCALE_FACTOR).

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <QWheelEvent>
#include <QWindow>
#include <algorithm>
#include <map>
#include <memory>

#include "qt/form_label.h"
#include "qt/main_window.h"
#include "support/gui_helpers.h"
#include "support/window_test.h"

namespace {

using testing_support::requireChild;

constexpr QSize kDesigned(1058, 811);

class WindowFitTest : public testing_support::WindowTestBase {
 protected:
  void SetUp() override {
    form_ = std::make_unique<TForm1>(QStringList{"thermalog"});
    form_->Timer1->stop();
    form_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form_.get()));
    QScrollBar* across = requireChild<QScrollBar>(form_.get(), "ClientScrollH");
    QScrollBar* down = requireChild<QScrollBar>(form_.get(), "ClientScrollV");
    across_ = across;
    down_ = down;
  }
  void TearDown() override { form_.reset(); }

  // The part of the client area the controls show in: above the status bar and the bars.
  QRect view() const {
    const int right = down_->isVisible() ? down_->x() : form_->width();
    const int bottom = across_->isVisible() ? across_->y() : form_->StatusBar1->y();
    return QRect(0, 0, right, bottom);
  }
  QPoint offset() const { return QPoint(across_->value(), down_->value()); }

  // Every control of the client area with its place before any scrolling.
  std::map<QWidget*, QPoint> places() const {
    std::map<QWidget*, QPoint> at;
    for (QWidget* w : form_->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
      if (w != form_->StatusBar1 && w != across_ && w != down_ && !w->isWindow())
        at[w] = w->pos() + offset();
    }
    return at;
  }

  std::unique_ptr<TForm1> form_;
  QScrollBar* across_ = nullptr;
  QScrollBar* down_ = nullptr;
};

TEST_F(WindowFitTest, TheDesignedWindowWhereItFitsWithoutScrollBars) {
  const QRect room = form_->screen()->availableGeometry();
  if (room.width() < kDesigned.width() || room.height() < kDesigned.height())
    GTEST_SKIP() << "this screen is too small for the designed window";
  EXPECT_EQ(form_->size(), kDesigned);
  EXPECT_EQ(form_->minimumSize(), form_->maximumSize());
  if (room.contains(QRect(QPoint(467, 147), kDesigned))) {
    EXPECT_EQ(form_->pos(), QPoint(467, 147));
  }
  EXPECT_FALSE(across_->isVisible());
  EXPECT_FALSE(down_->isVisible());
  EXPECT_EQ(form_->StatusBar1->geometry(), QRect(0, 788, 1058, 23));
  EXPECT_EQ(form_->ListClass->geometry(), QRect(24, 592, 780, 195));
  EXPECT_EQ(form_->RadioGroup1->geometry(), QRect(880, 40, 160, 72));
}

TEST_F(WindowFitTest, OnASmallScreenTheWindowFitsAndEveryControlCanBeBroughtIntoSight) {
  const QRect room = form_->screen()->availableGeometry();
  if (room.width() >= kDesigned.width() && room.height() >= kDesigned.height())
    GTEST_SKIP() << "the designed window fits this screen";
  SCOPED_TRACE(
      QStringLiteral("screen %1 x %2 logical").arg(room.width()).arg(room.height()).toStdString());
  // No larger than the free area, and inside it.
  EXPECT_TRUE(room.contains(form_->frameGeometry())) << "window off the screen";
  EXPECT_EQ(form_->minimumSize(), form_->maximumSize());
  EXPECT_TRUE(down_->isVisible() || across_->isVisible());
  // The status bar along the bottom, in sight, and the bars above it.
  EXPECT_EQ(form_->StatusBar1->geometry(), QRect(0, form_->height() - 23, form_->width(), 23));

  const std::map<QWidget*, QPoint> designed = places();
  EXPECT_EQ(designed.at(form_->ListClass), QPoint(24, 592));
  EXPECT_EQ(designed.at(form_->Memo2), QPoint(816, 232));

  // Every control, pictures and labels included, can be scrolled fully into sight (or, when
  // larger than the view, to fill it), and nothing moves relative to the others on the way.
  form_->ListClass->show();

  // The controls slide beneath the status bar, which hides them: no white of the results table
  // shows through its panels.
  down_->setValue(0);
  across_->setValue(0);
  const QRect strip = form_->StatusBar1->geometry().intersected(form_->ListClass->geometry());
  ASSERT_FALSE(strip.isEmpty());
  const QImage beneath = form_->grab(strip).toImage();
  const QRgb base = form_->ListClass->viewport()->palette().color(QPalette::Base).rgb();
  int showingThrough = 0;
  for (int y = 0; y < beneath.height(); ++y) {
    for (int x = 0; x < beneath.width(); ++x)
      showingThrough += beneath.pixel(x, y) == base ? 1 : 0;
  }
  EXPECT_EQ(showingThrough, 0);

  for (const auto& [control, place] : designed) {
    if (control->isHidden())
      continue;
    SCOPED_TRACE(control->objectName().toStdString());
    // Only the part inside the designed client area was ever meant to be seen ("3" starts above
    // it).
    const QRect wanted = QRect(place, control->size()).intersected(QRect(0, 0, 1058, 788));
    const auto bring = [](QScrollBar* bar, int start, int end, int length) {
      int value = std::clamp(end - length, 0, bar->maximum());
      if (start < value)
        value = start;
      bar->setValue(value);
    };
    bring(across_, wanted.left(), wanted.right() + 1, view().width());
    bring(down_, wanted.top(), wanted.bottom() + 1, view().height());
    const QRect shown = wanted.translated(-offset()).intersected(view());
    EXPECT_EQ(shown.width(), std::min(wanted.width(), view().width()));
    EXPECT_EQ(shown.height(), std::min(wanted.height(), view().height()));
    for (const auto& [other, otherPlace] : designed)
      ASSERT_EQ(other->pos() - control->pos(), otherPlace - place)
          << other->objectName().toStdString();
  }

  // The far corner of the client area comes into sight: the results table's bottom right and
  // the copy choice at the top right.
  across_->setValue(across_->maximum());
  down_->setValue(down_->maximum());
  EXPECT_TRUE(view().contains(form_->ListClass->geometry()));
  EXPECT_TRUE(view().contains(form_->Memo2->geometry().bottomRight()));
  down_->setValue(0);
  EXPECT_TRUE(view().contains(form_->RadioGroup1->geometry()));

  // A control the keyboard reaches is brought into sight.
  across_->setValue(0);
  down_->setValue(0);
  form_->activateWindow();
  QApplication::setActiveWindow(form_.get());
  form_->ListClass->setFocus(Qt::TabFocusReason);
  EXPECT_TRUE(view().contains(form_->ListClass->geometry().bottomLeft()));
  form_->CondorPath->setFocus(Qt::BacktabFocusReason);
  EXPECT_TRUE(view().contains(form_->CondorPath->geometry()));
}

TEST_F(WindowFitTest, TheWheelOverAPictureScrollsTheClientArea) {
  if (!down_->isVisible())
    GTEST_SKIP() << "the client area does not scroll on this screen";
  down_->setValue(0);
  // A picture takes no wheel: the toolkit hands the turn on to the window, as here.
  const QPointF over = form_->Image1->mapTo(form_.get(), QPointF(10, 10));
  QWheelEvent wheel(over, form_->mapToGlobal(over), QPoint(), QPoint(0, -120), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(form_.get(), &wheel);
  EXPECT_GT(down_->value(), 0);
  EXPECT_TRUE(wheel.isAccepted());
}

TEST_F(WindowFitTest, ASizeTheWindowSystemGivesKeepsTheStatusBarAlongTheBottom) {
  // A window manager may round the size it was asked for at a fractional scale, or give the
  // window another: the status bar follows the bottom the window has, with the bars it needs.
  const QSize asked = form_->size();
  const struct {
    const char* name;
    QSize given;
  } cases[] = {
      {"a pixel shorter", asked - QSize(0, 1)},
      {"a pixel narrower", asked - QSize(1, 0)},
      {"much shorter", QSize(asked.width(), 600)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    form_->windowHandle()->resize(c.given);
    ASSERT_TRUE(QTest::qWaitFor([&] { return form_->size() == c.given; }, 2000))
        << form_->width() << " x " << form_->height();
    EXPECT_EQ(form_->StatusBar1->geometry(), QRect(0, c.given.height() - 23, c.given.width(), 23));
    // The view ends where the bars or the status bar begin, and reaches the whole client area.
    EXPECT_EQ(view().bottom() + 1 + (across_->isVisible() ? across_->height() : 0),
              form_->StatusBar1->y());
    EXPECT_EQ(down_->maximum(), std::max(0, 788 - view().height()));
    EXPECT_EQ(across_->maximum(), std::max(0, 1058 - view().width()));
    EXPECT_EQ(down_->isVisible(), view().height() < 788);
    EXPECT_EQ(across_->isVisible(), view().width() < 1058);
  }
}

// With the desktop font at 12 points, every text of the window still fits its control.
class LargeFontTest : public testing_support::WindowTestBase {
 protected:
  void SetUp() override {
    saved_ = QApplication::font();
    QFont large = saved_;
    large.setPointSize(12);
    QApplication::setFont(large);
    form_ = std::make_unique<TForm1>(QStringList{"thermalog", "/d"});
    form_->Timer1->stop();
    form_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form_.get()));
  }
  void TearDown() override {
    form_.reset();
    QApplication::setFont(saved_);
  }
  QFont saved_;
  std::unique_ptr<TForm1> form_;
};

TEST_F(LargeFontTest, EveryLabelButtonAndColumnCaptionFitsItsControl) {
  ASSERT_GE(QFontInfo(QApplication::font()).pixelSize(), 15) << "the font was not enlarged";
  // The values as long as a pilot's are.
  form_->Prenom->setText(QStringLiteral("Alexandrina"));
  form_->nom->setText(QStringLiteral("Kestrel-Whitby"));
  form_->CNname->setText(QStringLiteral("AK47"));
  form_->Nraces->setText(QStringLiteral("1234"));
  form_->StatusPanel0->setText(QStringLiteral("Race 157438007 on 2026.06.10.fpl copied"));
  form_->ListClass->show();

  QStringList cut;
  const auto check = [&cut](const QString& what, int needed, int given) {
    if (needed > given)
      cut << QStringLiteral("%1 needs %2 px, has %3").arg(what).arg(needed).arg(given);
  };
  for (QLabel* label : form_->findChildren<QLabel*>()) {
    if (!label->isVisible() || label->text().isEmpty())
      continue;
    const QSize text = label->fontMetrics().size(Qt::TextSingleLine, label->text());
    check(label->objectName() + u' ' + label->text(), text.width(), label->contentsRect().width());
    check(label->objectName() + QStringLiteral(" height"), label->fontMetrics().ascent(),
          label->contentsRect().height());
  }
  for (QAbstractButton* button : form_->findChildren<QAbstractButton*>()) {
    // The folder field's browse button shows its icon alone.
    if (!button->isVisible() || button->text().isEmpty() || qobject_cast<QToolButton*>(button))
      continue;
    check(button->text(), button->sizeHint().width(), button->width());
    check(button->text() + QStringLiteral(" height"), button->fontMetrics().height(),
          button->height());
  }
  {
    QGroupBox* group = form_->RadioGroup1;
    const int title = group->fontMetrics().horizontalAdvance(group->title());
    check(QStringLiteral("group title"), title + 8, group->width());
  }
  for (QTreeWidget* list : {form_->ListFiles, form_->ListClass}) {
    QHeaderView* header = list->header();
    const int margin = list->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    for (int section = 1; section < header->count(); ++section) {
      const QString caption = list->headerItem()->text(section);
      check(list->objectName() + u' ' + caption,
            header->fontMetrics().horizontalAdvance(caption) + 2 * margin,
            header->sectionSize(section));
    }
    check(list->objectName() + QStringLiteral(" header height"), header->fontMetrics().height(),
          header->height());
  }
  EXPECT_TRUE(cut.isEmpty()) << cut.join(u'\n').toStdString();

  // Labels that size themselves cover no other control: the count right of its caption.
  EXPECT_LT(form_->Label3->geometry().right(), form_->Nraces->x());
  EXPECT_LT(form_->Label2->geometry().right(), form_->RacesExist->x());
  EXPECT_LT(form_->Label4->geometry().right(), form_->Label3->x());
  // The text panels keep the desktop's own size.
  EXPECT_EQ(QFontInfo(form_->Memo2->font()).pixelSize(),
            QFontInfo(QApplication::font()).pixelSize());
}

}  // namespace
