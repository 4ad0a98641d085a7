// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include "qt/list_views.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>
#include <QHeaderView>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionHeader>
#include <QStyledItemDelegate>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "races/races_window_fixture.h"
#include "support/gui_helpers.h"
#include "support/temp_dir.h"

namespace app_test {
namespace {

QFont makeFont(const char* family, int pixelSize, bool bold) {
  QFont font{QString::fromLatin1(family)};
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  return font;
}

// The results table's auto columns against Qt's own measuring of every row.
TEST(ReportListTest, AutoColumnTakesTheWidthQtWouldGiveIt) {
  struct Case {
    const char* name;
    QStringList texts;
  } const cases[] = {
      {"kerned pair widest", {"AVAV", "ABCD", "AAAA"}},
      {"blank ending", {"300.0 ", "300.0"}},
      {"accented widest", {"Zoë Wåhlin", "Zoe Wahlin"}},
      {"accented not widest", {"é", "A pilot with a long name"}},
      {"empty texts only", {"", ""}},
      {"tab inside", {"a\tb", "ab"}},
      {"many alike", {"01:23:45", "01:23:46", "11:11:11", "00:00:00", "09:59:59"}},
  };
  for (const QFont& font : {QFont(), makeFont("Carlito", 13, false)}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + " in " + font.toString().toStdString());
      QWidget parent;
      QTreeWidget* list =
          qt::makeReportList(&parent, QStringLiteral("List"), {0, 0, 400, 200},
                             {{"", 0, 0, 1, false}, {"Auto", 10, 0, 0, true}}, false, {});
      list->setFont(font);
      QTreeWidget plain;
      plain.setFont(font);
      plain.setHeaderLabels({QString(), QStringLiteral("Auto")});
      plain.header()->setStretchLastSection(false);
      plain.setItemDelegate(new QStyledItemDelegate(&plain));
      QList<QTreeWidgetItem*> rows;
      QList<QTreeWidgetItem*> plainRows;
      for (const QString& text : c.texts) {
        rows.append(new QTreeWidgetItem(QStringList{QString(), text}));
        plainRows.append(new QTreeWidgetItem(QStringList{QString(), text}));
      }
      list->addTopLevelItems(rows);
      plain.addTopLevelItems(plainRows);
      plain.resizeColumnToContents(1);
      EXPECT_EQ(list->columnWidth(1), plain.columnWidth(1));
    }
  }
}

// The race list's header shows the column it is sorted by and the direction, as the pilot clicks.
class SortIndicatorTest : public races_test::RacesWindowTest {
 protected:
  void expectIndicator(int column, Qt::SortOrder order) const {
    const QHeaderView* header = list()->header();
    EXPECT_TRUE(header->isSortIndicatorShown());
    EXPECT_EQ(header->sortIndicatorSection(), column);
    EXPECT_EQ(header->sortIndicatorOrder(), order);
  }
};

TEST_F(SortIndicatorTest, ShowsTheStartingSortAndFollowsEveryHeaderClick) {
  constexpr auto up = Qt::AscendingOrder;
  constexpr auto down = Qt::DescendingOrder;
  struct Click {
    int section;
    Qt::SortOrder order;  // the direction the header shows after the click
  };
  struct Case {
    const char* name;
    int races;
    std::vector<Click> clicks;
  } const cases[] = {
      {"another column, then the same again", 3, {{3, up}, {3, down}, {3, up}}},
      {"the starting column flips first", 3, {{2, down}, {2, up}}},
      {"a new column starts ascending", 3, {{4, up}, {4, down}, {1, up}, {2, up}}},
      {"a single race: the state changes, the row stays", 1, {{1, up}, {1, down}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    for (const auto& entry : std::filesystem::directory_iterator(races_))
      std::filesystem::remove(entry.path());
    for (int i = 0; i < c.races; ++i) {
      writePlan("Race " + std::to_string(i) + ".fpl",
                races_test::flightPlan("AA3", "Club", "Task " + std::to_string(3 - i)));
    }
    SetUp();
    reload();
    ASSERT_EQ(list()->topLevelItemCount(), c.races);
    SCOPED_TRACE("at the start");
    expectIndicator(2, up);
    for (const Click& click : c.clicks) {
      SCOPED_TRACE("after a click on section " + std::to_string(click.section));
      clickHeader(click.section);
      expectIndicator(click.section, click.order);
    }
    // A reload keeps the state, and the header keeps showing it.
    reload();
    expectIndicator(c.clicks.back().section, c.clicks.back().order);
  }
}

TEST_F(SortIndicatorTest, TheRowsFollowTheDirectionTheHeaderShows) {
  for (const char* description : {"b", "c", "a"})
    writePlan(std::string(description) + ".fpl",
              races_test::flightPlan("AA3", "Club", description));
  reload();
  clickHeader(5);
  expectIndicator(5, Qt::AscendingOrder);
  EXPECT_EQ(column(5), (QStringList{"a", "b", "c"}));
  clickHeader(5);
  expectIndicator(5, Qt::DescendingOrder);
  EXPECT_EQ(column(5), (QStringList{"c", "b", "a"}));
}

// What the header's style says of a section's caption in the header's own font: the width it
// asks for the caption (text, margins and, where the header shows the sort indicator, room for
// it, as any column may become the sorted one), and the room it leaves the text in a section of
// `width`.
struct CaptionRoom {
  int needed;
  int left;
  int text;
};

CaptionRoom captionRoom(const QHeaderView* header, int section, int width) {
  QStyleOptionHeader option;
  option.initFrom(header);
  option.orientation = Qt::Horizontal;
  option.state |= QStyle::State_Horizontal;
  option.section = section;
  option.text = header->model()->headerData(section, Qt::Horizontal).toString();
  option.sortIndicator =
      header->isSortIndicatorShown() ? QStyleOptionHeader::SortDown : QStyleOptionHeader::None;
  const int needed =
      header->style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), header).width();
  option.rect = QRect(0, 0, width, header->height());
  const int left = header->style()->subElementRect(QStyle::SE_HeaderLabel, &option, header).width();
  return {needed, left, header->fontMetrics().horizontalAdvance(option.text)};
}

// The application's style, palette and font, given back when the test ends however it ends.
struct SavedLook {
  QString style = QApplication::style()->name();
  QFont font = QApplication::font();
  QPalette palette = QApplication::palette();
  ~SavedLook() {
    QApplication::setFont(font);
    QApplication::setStyle(QStyleFactory::create(style));
    QApplication::setPalette(palette);
  }
};

// Under the desktop's style and font, every caption of both lists fits its column: at the start,
// where the columns have their designed widths, and once a race's standings have sized the
// results table's columns to their entries.
TEST(ColumnCaptionTest, EveryCaptionFitsItsColumnAtDesktopFontsAndStyles) {
  testing_support::TempDir temp;
  const testing_support::ScopedEnvironment home(
      "HOME", QByteArray::fromStdString(temp.makeDir("home").string()));
  const testing_support::ScopedEnvironment prefix("WINEPREFIX", THERMALOG_DEMO_PREFIX);
  const SavedLook saved;
  for (const char* style : {"Fusion", "Adwaita", "Adwaita-Dark"}) {
    if (!QStyleFactory::keys().contains(QString::fromLatin1(style), Qt::CaseInsensitive)) {
      ADD_FAILURE() << "the style " << style
                    << " is not installed (Debian: apt-get install adwaita-qt6)";
      continue;
    }
    QApplication::setStyle(QStyleFactory::create(QString::fromLatin1(style)));
    QApplication::setPalette(QApplication::style()->standardPalette());
    for (int points = 9; points <= 12; ++points) {
      SCOPED_TRACE(std::string(style) + " at " + std::to_string(points) + " pt");
      QFont font = saved.font;
      font.setPointSize(points);
      QApplication::setFont(font);
      TForm1 form(QStringList{"thermalog"});
      form.Timer1->stop();
      form.show();
      ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
      QStringList cut;
      const auto check = [&cut](const char* when, QTreeWidget* list) {
        const QHeaderView* header = list->header();
        // Column 0 of each list is designed to be no wider than a pixel and shows no caption.
        for (int section = 1; section < header->count(); ++section) {
          const int width = header->sectionSize(section);
          const CaptionRoom room = captionRoom(header, section, width);
          if (width < room.needed || room.left < room.text) {
            cut << QStringLiteral("%1, %2 \"%3\": %4 px, needs %5; text %6 px in %7 px")
                       .arg(QString::fromLatin1(when), list->objectName(),
                            list->headerItem()->text(section))
                       .arg(width)
                       .arg(room.needed)
                       .arg(room.text)
                       .arg(room.left);
          }
        }
      };
      check("at the start", form.ListFiles);
      check("at the start", form.ListClass);
      form.Timer1Timer();
      ASSERT_GT(form.ListFiles->topLevelItemCount(), 0) << "the demo prefix's races were listed";
      testing_support::clickRow(form.ListFiles, 0);
      ASSERT_GT(form.ListClass->topLevelItemCount(), 0) << "the demo's first race has standings";
      check("with standings", form.ListFiles);
      check("with standings", form.ListClass);
      EXPECT_TRUE(cut.isEmpty()) << cut.join(u'\n').toStdString();
      EXPECT_EQ(form.ListClass->columnWidth(11), 297) << "the Score column keeps its width";
    }
  }
}

}  // namespace
}  // namespace app_test
