// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include "qt/list_views.h"

#include <QApplication>
#include <QEvent>
#include <QHash>
#include <QHeaderView>
#include <QImage>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionHeader>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <algorithm>
#include <utility>

#include "qt/colours.h"

namespace qt {
namespace {

// Item views draw no grid of their own; centred columns are centred here so that the code
// that fills the rows need not care.
class GridDelegate : public QStyledItemDelegate {
 public:
  GridDelegate(QList<int> centredColumns, QObject* parent)
      : QStyledItemDelegate(parent), centred_(std::move(centredColumns)) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    QStyledItemDelegate::paint(painter, option, index);
    painter->save();
    painter->setPen(option.palette.color(QPalette::Mid));
    painter->drawLine(option.rect.topRight(), option.rect.bottomRight());
    painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
    painter->restore();
  }

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
    QStyledItemDelegate::initStyleOption(option, index);
    if (centred_.contains(index.column()))
      option->displayAlignment = Qt::AlignCenter;
  }

 private:
  QList<int> centred_;
};

// Some styles draw the lists' column captions in a shade of their text colour that no longer
// reads on the section (Adwaita-Dark: 3.6 to 1). The captions are drawn here in the header's own
// text colour, shaded just enough to read on the section the style has drawn beneath them.
class ReadableHeaderStyle : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;

  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override {
    const auto* header = qstyleoption_cast<const QStyleOptionHeader*>(option);
    if (element != CE_HeaderLabel || header == nullptr || header->text.isEmpty() ||
        !header->icon.isNull()) {
      QProxyStyle::drawControl(element, option, painter, widget);
      return;
    }
    const QColor text = qt::readableAgainst(header->palette.color(QPalette::ButtonText),
                                            sectionColour(*header, widget), qt::kDrawnContrast);
    QStyleOptionHeader label = *header;
    label.palette.setColor(QPalette::ButtonText, text);
    label.palette.setColor(QPalette::WindowText, text);
    label.palette.setColor(QPalette::Text, text);
    painter->save();
    painter->setPen(text);
    // The style hands over the label's place inside the section's margins and beside the sort
    // indicator: the caption takes all of it, as the style's own drawing would.
    painter->drawText(header->rect, static_cast<int>(header->textAlignment | Qt::AlignVCenter),
                      header->text);
    painter->restore();
  }

 private:
  // The colour the style fills a section with, taken from the middle of one it draws aside.
  QColor sectionColour(const QStyleOptionHeader& header, const QWidget* widget) const {
    QStyleOptionHeader section = header;
    section.text.clear();
    section.rect = QRect(QPoint(0, 0), header.rect.size());
    QImage image(section.rect.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(header.palette.color(QPalette::Window));
    QPainter painter(&image);
    QProxyStyle::drawControl(CE_HeaderSection, &section, &painter, widget);
    painter.end();
    return image.pixelColor(image.width() / 2, image.height() / 2);
  }
};

// A column fitted to its widest entry measures every row's cell through the delegate, which
// lays out and shapes the cell's text each time: nine tenths of a click on a race with 500
// standings went there. The results table repeats its texts ("Finished", "0 pts", a distance
// every finisher shares), and a text gives the same width in every row of a column (rows carry
// no fonts, icons or check boxes of their own), so each distinct text is measured once.
class ReportList : public QTreeWidget {
 public:
  using QTreeWidget::QTreeWidget;

  int sizeHintForColumn(int column) const override {
    const int rows = topLevelItemCount();
    // Qt's own answer where it differs: the tree column's indentation, and lists too long to
    // measure whole (it then measures the rows around the visible ones).
    const int precision = header()->resizeContentsPrecision();
    if (column == 0 || rows == 0 || (precision >= 0 && rows > precision))
      return QTreeWidget::sizeHintForColumn(column);
    ensurePolished();
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    QAbstractItemDelegate* delegate = itemDelegateForColumn(column);
    if (delegate == nullptr)
      delegate = itemDelegate();
    QHash<QString, int> widths;
    int widest = 0;
    for (int row = 0; row < rows; ++row) {
      QTreeWidgetItem* item = topLevelItem(row);
      if (item->isHidden())
        continue;
      const QString text = item->text(column);
      auto width = widths.constFind(text);
      if (width == widths.cend())
        width =
            widths.insert(text, delegate->sizeHint(option, indexFromItem(item, column)).width());
      widest = std::max(widest, *width);
    }
    return widest;
  }
};

// QHeaderView knows one minimum for all sections; these limits are per column.
void keepColumnLimits(QTreeWidget* list, const QList<ListColumn>& columns) {
  QHeaderView* header = list->header();
  QObject::connect(header, &QHeaderView::sectionResized, list,
                   [header, columns](int section, int, int size) {
                     if (section < 0 || section >= columns.size())
                       return;
                     int wanted = size;
                     if (columns[section].minimum > 0) {
                       wanted = std::max(wanted, columns[section].minimum);
                     }
                     if (columns[section].maximum > 0) {
                       wanted = std::min(wanted, columns[section].maximum);
                     }
                     if (wanted != size)
                       header->resizeSection(section, wanted);
                   });
}

// The width the header's style needs to draw a caption whole in the header's font: text,
// margins and, where the header shows the sort indicator, room for it in every section, since
// any column may become the sorted one.
int captionWidth(const QHeaderView* header, int section) {
  QStyleOptionHeader option;
  option.initFrom(header);
  option.orientation = Qt::Horizontal;
  option.section = section;
  option.text = header->model()->headerData(section, Qt::Horizontal).toString();
  option.sortIndicator =
      header->isSortIndicatorShown() ? QStyleOptionHeader::SortDown : QStyleOptionHeader::None;
  return header->style()
      ->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), header)
      .width();
}

// A column is never narrower than its caption, whatever the style's margins (Adwaita's are wider
// than the layout's widths allow for); a column that fits keeps its width. Columns designed no
// wider than a pixel show no caption and stay as they are.
void fitCaptions(QTreeWidget* list, const QList<ListColumn>& columns) {
  const QHeaderView* header = list->header();
  for (int i = 0; i < columns.size(); ++i) {
    if (columns[i].width <= 1 || columns[i].caption.empty())
      continue;
    const int needed = captionWidth(header, i);
    if (list->columnWidth(i) < needed)
      list->setColumnWidth(i, needed);
  }
}

// The header's font and style are final only once the window is dressed and shown, and a
// desktop may change them later.
class CaptionFit : public QObject {
 public:
  CaptionFit(QTreeWidget* list, QList<ListColumn> columns)
      : QObject(list->header()), list_(list), columns_(std::move(columns)) {
    list->header()->installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (type == QEvent::Polish || type == QEvent::FontChange || type == QEvent::StyleChange)
      fitCaptions(list_, columns_);
    return QObject::eventFilter(watched, event);
  }

 private:
  QTreeWidget* list_;
  QList<ListColumn> columns_;
};

// An auto column takes the width of its widest entry once rows arrive, and never less than its
// caption.
void keepAutoColumns(QTreeWidget* list, const QList<ListColumn>& columns) {
  const auto fit = [list, columns] {
    for (int i = 0; i < columns.size(); ++i) {
      if (columns[i].autoSize)
        list->resizeColumnToContents(i);
    }
    fitCaptions(list, columns);
  };
  QAbstractItemModel* model = list->model();
  QObject::connect(model, &QAbstractItemModel::rowsInserted, list, fit);
  QObject::connect(model, &QAbstractItemModel::dataChanged, list, fit);
}

}  // namespace

QTreeWidget* makeReportList(QWidget* parent, const QString& name, const QRect& rect,
                            const QList<ListColumn>& columns, bool stretchLast,
                            const QList<int>& centred) {
  auto* list = new ReportList(parent);
  list->setObjectName(name);
  list->setGeometry(rect);
  list->setRootIsDecorated(false);
  list->setUniformRowHeights(true);
  list->setItemsExpandable(false);
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  list->setSelectionBehavior(QAbstractItemView::SelectRows);
  list->setEditTriggers(QAbstractItemView::NoEditTriggers);
  list->setAllColumnsShowFocus(true);
  list->setSortingEnabled(false);
  list->setLineWidth(1);
  list->setItemDelegate(new GridDelegate(centred, list));

  QStringList captions;
  for (const ListColumn& column : columns)
    captions << QString::fromUtf8(column.caption.data(), qsizetype(column.caption.size()));
  list->setHeaderLabels(captions);
  QHeaderView* header = list->header();
  header->setMinimumSectionSize(0);
  header->setStretchLastSection(stretchLast);
  header->setSectionsClickable(true);
  header->setSortIndicatorShown(false);
  header->setSectionsMovable(false);
  for (int i = 0; i < columns.size(); ++i)
    list->setColumnWidth(i, columns[i].width);
  for (int column : centred)
    list->headerItem()->setTextAlignment(column, Qt::AlignCenter);
  auto* captionStyle =
      new ReadableHeaderStyle(QStyleFactory::create(QApplication::style()->name()));
  captionStyle->setParent(header);
  header->setStyle(captionStyle);
  keepColumnLimits(list, columns);
  keepAutoColumns(list, columns);
  new CaptionFit(list, columns);

  // The selection stays visible when the list loses focus.
  QPalette palette = list->palette();
  for (QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText}) {
    palette.setColor(QPalette::Inactive, role, palette.color(QPalette::Active, role));
  }
  list->setPalette(palette);
  return list;
}

QColor titleBarColour(const QPalette& palette) {
  const QColor highlight = palette.color(QPalette::Active, QPalette::Highlight);
  const QColor base = palette.color(QPalette::Active, QPalette::Base);
  const auto mix = [](int a, int b) { return (a * 45 + b * 55) / 100; };
  return QColor(mix(highlight.red(), base.red()), mix(highlight.green(), base.green()),
                mix(highlight.blue(), base.blue()));
}

}  // namespace qt
