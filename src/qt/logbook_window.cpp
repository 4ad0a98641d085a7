// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include "qt/logbook_window.h"

#include <QChartView>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScreen>
#include <QShortcut>
#include <QSplitter>
#include <QTreeView>
#include <QVBoxLayout>
#include <algorithm>
#include <iterator>
#include <optional>
#include <string>
#include <utility>

#include "qt/colours.h"
#include "qt/logbook_chart.h"
#include "qt/logbook_model.h"
#include "qt/shown_text.h"
#include "shell/shell.h"
#include "shell/texts.h"

namespace qt {

namespace {

// Builds the logbook window's controls, turns what the user does in them into calls on the shell,
// and draws what the shell's logbook holds. The constructor has to create the controls first,
// because the placeholder and the wiring dereference them. From then on the signal handlers and
// the event filter reduce each action to plain values, such as a row, a column or a day's text,
// and call the shell inside guard_. Nothing here filters, groups or sorts rows: new contents
// appear when showLogbook is called and reads the logbook again.
QString word(shell::Text key) {
  return shown(shell::text(key));
}

// The date edits' lowest date stands for an open end: no race is older.
const QDate kOpenEnd(2000, 1, 1);

// An end left at kOpenEnd gives an empty string, and 3 May 2024 gives "2024-05-03". Picking 1
// January 2000 by hand is therefore the same as leaving that end open.
std::string dayText(const QDateEdit* edit) {
  return edit->date() == kOpenEnd ? std::string()
                                  : edit->date().toString(Qt::ISODate).toStdString();
}

QLabel* caption(shell::Text key, QWidget* buddy) {
  auto* label = new QLabel(word(key));
  // Plain text keeps markup characters literal, and Qt moves the focus to a buddy by mnemonic only
  // from a plain text label.
  label->setTextFormat(Qt::PlainText);
  label->setBuddy(buddy);
  return label;
}

QDateEdit* dateEdit(const char* name) {
  auto* edit = new QDateEdit(kOpenEnd);
  edit->setObjectName(QString::fromLatin1(name));
  // Qt shows the special value text only while the date equals the minimum, so the minimum has to
  // be the same kOpenEnd that dayText tests.
  edit->setMinimumDate(kOpenEnd);
  edit->setSpecialValueText(word(shell::Text::LogbookAnyDate));
  edit->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
  edit->setCalendarPopup(true);
  return edit;
}

}  // namespace

LogbookWindow::LogbookWindow(shell::Shell& shell, Guard guard, SelectRace selectRace,
                             ShowTaskMap showTaskMap, QWidget* parent)
    : QWidget(parent, Qt::Window),
      shell_(shell),
      guard_(std::move(guard)),
      selectRace_(std::move(selectRace)),
      showTaskMap_(std::move(showTaskMap)) {
  setObjectName(QStringLiteral("Logbook"));
  setWindowTitle(word(shell::Text::LogbookTitle));
  buildLayout();
  readablePlaceholder();
  wireEvents();
  fitToScreen();
}

LogbookWindow::~LogbookWindow() {
  // The table is a child that the base class deletes after this destructor's body, so the filter
  // comes off while the table still exists and this object is still whole.
  LogbookTable->viewport()->removeEventFilter(this);
  shell_.closeLogbook();
}

void LogbookWindow::buildLayout() {
  LogbookFilter = new QLineEdit;
  LogbookFilter->setObjectName(QStringLiteral("LogbookFilter"));
  LogbookFilter->setPlaceholderText(word(shell::Text::LogbookSearchHint));
  LogbookFilter->setAccessibleName(word(shell::Text::LogbookSearchHint));
  LogbookFilter->setClearButtonEnabled(true);
  LogbookFrom = dateEdit("LogbookFrom");
  LogbookTo = dateEdit("LogbookTo");
  LogbookGroup = new QComboBox;
  LogbookGroup->setObjectName(QStringLiteral("LogbookGroup"));
  // The order matters: wireEvents turns entry n into kLogbookGroupings[n - 1], with "none" at
  // entry 0. A new grouping needs the same place in both lists.
  for (const shell::Text key : {shell::Text::LogbookGroupNone, shell::Text::LogbookGroupYear,
                                shell::Text::LogbookGroupMonth, shell::Text::LogbookGroupLandscape,
                                shell::Text::LogbookGroupClass, shell::Text::LogbookGroupGlider,
                                shell::Text::LogbookGroupTask})
    LogbookGroup->addItem(word(key));

  auto* choices = new QHBoxLayout;
  choices->addWidget(LogbookFilter, 1);
  choices->addWidget(caption(shell::Text::LogbookFrom, LogbookFrom));
  choices->addWidget(LogbookFrom);
  choices->addWidget(caption(shell::Text::LogbookTo, LogbookTo));
  choices->addWidget(LogbookTo);
  choices->addWidget(caption(shell::Text::LogbookGroupBy, LogbookGroup));
  choices->addWidget(LogbookGroup);

  // The window is the model's parent and so deletes it; setModel takes no ownership.
  model_ = new LogbookModel(shell_.logbook(), this);
  LogbookTable = new QTreeView;
  LogbookTable->setObjectName(QStringLiteral("LogbookTable"));
  LogbookTable->setModel(model_);
  LogbookTable->setRootIsDecorated(false);
  // Lets the view measure one row instead of all of them, which holds only while the rows are
  // equally high.
  LogbookTable->setUniformRowHeights(true);
  LogbookTable->setAlternatingRowColors(true);
  LogbookTable->setSelectionBehavior(QAbstractItemView::SelectRows);
  LogbookTable->setAccessibleName(word(shell::Text::LogbookTitle));
  QHeaderView* header = LogbookTable->header();
  // Only clickable sections send sectionClicked. The view's own sorting stays off, so a header
  // click reaches the shell and nothing else.
  header->setSectionsClickable(true);
  header->setSortIndicatorShown(true);
  header->setStretchLastSection(false);

  LogbookChart = makeLogbookChart();
  LogbookChart->setObjectName(QStringLiteral("LogbookChart"));
  LogbookChart->setAccessibleName(word(shell::Text::LogbookChartTitle));

  auto* split = new QSplitter(Qt::Vertical);
  split->addWidget(LogbookTable);
  split->addWidget(LogbookChart);
  split->setStretchFactor(0, 1);
  split->setStretchFactor(1, 1);
  split->setChildrenCollapsible(false);

  LogbookTotals = new QLabel;
  LogbookTotals->setObjectName(QStringLiteral("LogbookTotals"));
  LogbookTotals->setTextFormat(Qt::PlainText);
  LogbookTotals->setWordWrap(true);
  LogbookTotals->setTextInteractionFlags(Qt::TextSelectableByMouse);

  // Installing the layout makes the window the parent of the widgets created above without one,
  // and so their owner.
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(choices);
  layout->addWidget(split, 1);
  layout->addWidget(LogbookTotals);
}

void LogbookWindow::wireEvents() {
  connect(LogbookFilter, &QLineEdit::textChanged, this, [this](const QString& text) {
    guard_([this, text] { shell_.LogbookFilterChange(text.toStdString()); });
  });
  connect(LogbookFrom, &QDateEdit::dateChanged, this, [this] { datesChanged(); });
  connect(LogbookTo, &QDateEdit::dateChanged, this, [this] { datesChanged(); });
  connect(LogbookGroup, &QComboBox::currentIndexChanged, this, [this](int index) {
    std::optional<races::LogbookGrouping> grouping;
    // Index 0, and the -1 of a box without a choice, leave the grouping empty. Index 3 takes
    // kLogbookGroupings[2], and the upper bound keeps a surplus entry from reading past the array.
    if (index > 0 && index <= static_cast<int>(std::size(shell::kLogbookGroupings)))
      grouping = shell::kLogbookGroupings[index - 1];
    guard_([this, grouping] { shell_.LogbookGroupChange(grouping); });
  });
  connect(LogbookTable->header(), &QHeaderView::sectionClicked, this,
          [this](int column) { guard_([this, column] { shell_.LogbookColumnClick(column); }); });
  connect(LogbookTable, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
    const auto row = static_cast<std::size_t>(index.row());
    const int column = index.column();
    guard_([this, row, column] { shell_.LogbookCellClick(row, column); });
  });
  // The main window's key for the map, here on the table's current row.
  auto* map = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_M), this);
  map->setObjectName(QStringLiteral("LogbookTaskMap"));
  map->setContext(Qt::WindowShortcut);
  connect(map, &QShortcut::activated, this, [this] {
    const QModelIndex current = LogbookTable->currentIndex();
    // Without a current row the index is -1, which the cast below would turn into a huge row
    // number.
    if (!current.isValid())
      return;
    const auto row = static_cast<std::size_t>(current.row());
    guard_([this, row] { shell_.LogbookTaskMap(row); });
  });
  // Without tracking, moves arrive only while a button is held, and the pointer would not change
  // on plain hovering.
  LogbookTable->viewport()->setMouseTracking(true);
  LogbookTable->viewport()->installEventFilter(this);
}

bool LogbookWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == LogbookTable->viewport() && event->type() == QEvent::MouseButtonDblClick) {
    const auto* mouse = static_cast<const QMouseEvent*>(event);
    // The event comes from the viewport, so its position is already in the coordinates indexAt
    // expects.
    const QModelIndex index = LogbookTable->indexAt(mouse->position().toPoint());
    if (mouse->button() == Qt::LeftButton && index.isValid()) {
      const auto row = static_cast<std::size_t>(index.row());
      guard_([this, row] { shell_.LogbookDblClick(row); });
      // Consumes the double-click, so the tree view does not act on it as well. Other buttons and
      // the empty area below the rows go on to the base class.
      return true;
    }
  }
  if (watched == LogbookTable->viewport() && event->type() == QEvent::MouseMove) {
    const auto* mouse = static_cast<const QMouseEvent*>(event);
    const QModelIndex index = LogbookTable->indexAt(mouse->position().toPoint());
    // Over the empty area the index is invalid and the arrow comes back. The move itself is passed
    // on, so the view still handles it.
    const bool opensMap = index.isValid() && index.column() == shell_.logbook().taskMapColumn();
    LogbookTable->viewport()->setCursor(opensMap ? Qt::PointingHandCursor : Qt::ArrowCursor);
  }
  return QWidget::eventFilter(watched, event);
}

void LogbookWindow::datesChanged() {
  // Both ends go together whichever one changed: from 1 May 2024 with an open end sends
  // "2024-05-01" and "".
  guard_([this] { shell_.LogbookDatesChange(dayText(LogbookFrom), dayText(LogbookTo)); });
}

void LogbookWindow::showLogbook() {
  const shell::Logbook& logbook = shell_.logbook();
  model_->reset();
  // Qt's header flips its indicator by itself on a click; this sets it to the order the logbook
  // really has.
  LogbookTable->header()->setSortIndicator(
      logbook.sortColumn(), logbook.sortAscending() ? Qt::AscendingOrder : Qt::DescendingOrder);
  // Comes after the model's reset so that the new rows are measured. It also replaces any widths
  // the user dragged.
  LogbookTable->header()->resizeSections(QHeaderView::ResizeToContents);
  LogbookTotals->setText(shown(logbook.totalsText()));
  drawLogbookChart(LogbookChart, logbook.chart(), palette());
}

void LogbookWindow::selectRaceRow(std::size_t row) {
  // Calling an empty std::function throws, so the constructor needs a callable here, as it does
  // for the guard and the map.
  selectRace_(row);
}

void LogbookWindow::showTaskMap() {
  showTaskMap_();
}

// Small screens: the window opens no larger than the free area, the table and chart sharing it.
void LogbookWindow::fitToScreen() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  const QSize wanted(1000, 680);
  if (screen == nullptr) {
    resize(wanted);
    return;
  }
  // Nine tenths of the free area, then the smaller value in each direction: 1024 by 600 gives 922
  // by 540, while 1920 by 1040 leaves the wanted 1000 by 680.
  const QSize free = screen->availableGeometry().size() * 9 / 10;
  resize(wanted.boundedTo(free));
}

void LogbookWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // A palette change can arrive before buildLayout has run. The chart is created after the filter,
  // so a chart that exists means both are there.
  if (event->type() == QEvent::PaletteChange && LogbookChart != nullptr) {
    readablePlaceholder();
    drawLogbookChart(LogbookChart, shell_.logbook().chart(), palette());
  }
}

// Some dark palettes keep a light theme's grey for the search field's hint.
void LogbookWindow::readablePlaceholder() {
  // The colours are read from the window's palette, not the field's, so a repeated call starts
  // from the theme's colour and not from one already adjusted.
  QPalette field = LogbookFilter->palette();
  field.setColor(
      QPalette::PlaceholderText,
      readableAgainst(palette().color(QPalette::PlaceholderText), palette().color(QPalette::Base)));
  LogbookFilter->setPalette(field);
}

}  // namespace qt
