// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include "app/list_views.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QHeaderView>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <memory>

namespace app_test {
namespace {

// Checks that a list from makeReportList sizes its auto column exactly as Qt would. For each font
// and each set of texts, a plain QTreeWidget gets the same rows and is measured with
// resizeColumnToContents, and both column widths must match. Qt thus supplies the expected value
// at run time, so no pixel number here depends on the fonts installed.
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
          app::makeReportList(&parent, QStringLiteral("List"), {0, 0, 400, 200},
                              {{"", 0, 0, 1, false}, {"Auto", 10, 0, 0, true}}, false, {});
      list->setFont(font);
      QTreeWidget plain;
      plain.setFont(font);
      plain.setHeaderLabels({QString(), QStringLiteral("Auto")});
      // A stretched last section would fill the rest of the header, and column 1 would then no
      // longer show the width of its texts.
      plain.header()->setStretchLastSection(false);
      plain.setItemDelegate(new QStyledItemDelegate(&plain));
      QList<QTreeWidgetItem*> rows;
      QList<QTreeWidgetItem*> plainRows;
      for (const QString& text : c.texts) {
        // An item belongs to one tree, which deletes it, so each text needs two items.
        rows.append(new QTreeWidgetItem(QStringList{QString(), text}));
        plainRows.append(new QTreeWidgetItem(QStringList{QString(), text}));
      }
      // The list under test gets no resize call: adding the rows has to be enough to set its
      // width.
      list->addTopLevelItems(rows);
      plain.addTopLevelItems(plainRows);
      plain.resizeColumnToContents(1);
      EXPECT_EQ(list->columnWidth(1), plain.columnWidth(1));
    }
  }
}

}  // namespace
}  // namespace app_test
