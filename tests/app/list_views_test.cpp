#include "app/list_views.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QHeaderView>
#include <QSignalSpy>
#include <QStyledItemDelegate>
#include <QTextLayout>
#include <QTreeWidget>
#include <memory>

#include "app/race_rows.h"
#include "app/text_widths.h"

namespace app_test {
namespace {

// What Qt's item delegates take as a text's width.
qreal naturalWidth(const QString& text, const QFont& font) {
  QTextLayout layout(text, font);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  line.setLineWidth(1e6);
  const qreal width = line.naturalTextWidth();
  layout.endLayout();
  return width;
}

QFont makeFont(const char* family, int pixelSize, bool bold) {
  QFont font{QString::fromLatin1(family)};
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  return font;
}

// Kerned pairs (AV, To, Yo, LT), blanks inside, before and after, and the texts of a results
// file.
const char* const kAsciiTexts[] = {
    "",         "A",        "AV",    "AVAVAVA",        "Tour de Pologne", "Yo-yo",       "LT.",
    "  lead",   "trail  ",  " ",     "300.0 km",       "112.53 km/h",     "0 pts",       "1234 pts",
    "01:23:45", "Finished", "\"q\"", "W. O'Brien-Jr.", "~{|}`^_",         "1.1.1.1.1.1",
};
// Words some fonts write with ligatures, some of three letters (ffi, ffl).
const char* const kLigatureTexts[] = {"office",      "Did not finish", "fluffy",
                                      "Waffle iron", "Fifi",           "fjord"};

TEST(TextWidthsTest, AsciiTextsMeasureAsTheTextLayoutDoes) {
  const QFont fonts[] = {QFont(), makeFont("Carlito", 13, false), makeFont("Carlito", 13, true),
                         makeFont("DejaVu Serif", 17, false), makeFont("DejaVu Sans", 11, true)};
  for (const QFont& font : fonts) {
    SCOPED_TRACE(font.toString().toStdString());
    app::TextWidths widths(font);
    // Twice: the second round comes from what the first one kept.
    for (int round = 0; round < 2; ++round) {
      for (const char* text : kAsciiTexts) {
        SCOPED_TRACE(text);
        const QString qtext = QString::fromUtf8(text);
        EXPECT_NEAR(widths.width(qtext), naturalWidth(qtext, font), 1.0 / 64);
      }
      // Either right or left to a whole measurement, never a wrong width.
      for (const char* text : kLigatureTexts) {
        SCOPED_TRACE(text);
        const QString qtext = QString::fromUtf8(text);
        const qreal width = widths.width(qtext);
        if (width >= 0) {
          EXPECT_NEAR(width, naturalWidth(qtext, font), 1.0 / 64);
        }
      }
    }
  }
}

TEST(TextWidthsTest, TextsBeyondLatinOrWithLigaturesAreLeftToAWholeMeasurement) {
  app::TextWidths widths{makeFont("DejaVu Serif", 17, false)};
  for (const QString& text :
       {QStringLiteral("a\tb"), QStringLiteral("\u00a0x"), QStringLiteral("x\u00ad"),
        QStringLiteral("x\x7f"), QStringLiteral("e\u0301"), QStringLiteral("\u4e2d"),
        QStringLiteral("\U0001F600"), QStringLiteral("office"), QStringLiteral("Waffle iron")}) {
    SCOPED_TRACE(text.toStdString());
    EXPECT_LT(widths.width(text), 0);
  }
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
          app::makeReportList(&parent, QStringLiteral("List"), {0, 0, 400, 200},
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

// The lists' rows keep their texts apart from the item's own storage; the model must not
// notice.
TEST(TextRowTest, CellsReadAndChangeThroughTheModelLikeAnyItem) {
  QTreeWidget list;
  list.setColumnCount(4);
  auto* row = new app::TextRow({QString(), QStringLiteral("1"), QStringLiteral("Finished")});
  list.addTopLevelItem(row);
  const QAbstractItemModel* model = list.model();
  EXPECT_EQ(model->index(0, 1).data().toString(), QStringLiteral("1"));
  EXPECT_EQ(model->index(0, 2).data().toString(), QStringLiteral("Finished"));
  EXPECT_FALSE(model->index(0, 3).data().isValid());  // past the row's cells

  QSignalSpy changed(model, &QAbstractItemModel::dataChanged);
  row->setText(2, QStringLiteral("Landed out"));
  EXPECT_EQ(model->index(0, 2).data().toString(), QStringLiteral("Landed out"));
  EXPECT_EQ(changed.count(), 1);

  row->setToolTip(2, QStringLiteral("hint"));
  EXPECT_EQ(model->index(0, 2).data(Qt::ToolTipRole).toString(), QStringLiteral("hint"));
  EXPECT_EQ(model->index(0, 2).data().toString(), QStringLiteral("Landed out"));
}

}  // namespace
}  // namespace app_test
