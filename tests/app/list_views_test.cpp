// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include "app/list_views.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QHeaderView>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "races/races_window_fixture.h"

namespace app_test {
namespace {

// Checks two things about the lists: the width an automatic column gets, and the sort arrow in the
// race list's header. The width test fills a report list and a plain QTreeWidget with the same
// texts and font, then lets Qt size the plain one as the reference. The sort tests write flight
// plans, reload the window and click headers, comparing the arrow and the row order after each
// step.
QFont makeFont(const char* family, int pixelSize, bool bold) {
  QFont font{QString::fromLatin1(family)};
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  return font;
}

// The results table's auto columns against Qt's own measuring of every row.
TEST(ReportListTest, AutoColumnTakesTheWidthQtWouldGiveIt) {
  // Each set of texts aims at a place where a shortcut in measuring could pick the wrong row or
  // width. In "AVAV", for example, kerning can make the drawn text narrower than the sum of its
  // letters.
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
  // If Carlito is not installed Qt substitutes another font, but both lists get the same one, so
  // the comparison still holds.
  for (const QFont& font : {QFont(), makeFont("Carlito", 13, false)}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + " in " + font.toString().toStdString());
      QWidget parent;
      QTreeWidget* list =
          app::makeReportList(&parent, QStringLiteral("List"), {0, 0, 400, 200},
                              {{"", 0, 0, 1, false}, {"Auto", 10, 0, 0, true}}, false, {});
      list->setFont(font);
      QTreeWidget plain;
      plain.setFont(font);
      plain.setHeaderLabels({QString(), QStringLiteral("Auto")});
      // A tree's last section stretches by default, and column 1 would then report the room left
      // in the view instead of the width of its contents.
      plain.header()->setStretchLastSection(false);
      // The view does not take ownership of a delegate, so the tree is given as its parent.
      plain.setItemDelegate(new QStyledItemDelegate(&plain));
      QList<QTreeWidgetItem*> rows;
      QList<QTreeWidgetItem*> plainRows;
      for (const QString& text : c.texts) {
        // An item can belong to one tree only, so each text needs two items.
        rows.append(new QTreeWidgetItem(QStringList{QString(), text}));
        plainRows.append(new QTreeWidgetItem(QStringList{QString(), text}));
      }
      list->addTopLevelItems(rows);
      plain.addTopLevelItems(plainRows);
      // Qt counts the caption as well as the rows, which is why both lists have the same one.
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
    // Section and order keep their values while the arrow is hidden, so its being shown is checked
    // separately.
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
    // The framework has already run SetUp once, so each case first closes that window, then
    // replaces the files and opens a new one. The framework's own TearDown closes the last.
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
    // Reads the last click, so every case needs at least one.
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
  // The rows are compared as well as the arrow, since the header could change while the rows stay
  // where they were.
  EXPECT_EQ(column(5), (QStringList{"a", "b", "c"}));
  clickHeader(5);
  expectIndicator(5, Qt::DescendingOrder);
  EXPECT_EQ(column(5), (QStringList{"c", "b", "a"}));
}

}  // namespace
}  // namespace app_test
