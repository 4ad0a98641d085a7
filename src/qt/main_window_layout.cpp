// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
// The window's fixed layout: every control at its fixed place and size, in creation order.
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QFontDatabase>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QProxyStyle>
#include <QRadioButton>
#include <QStatusBar>
#include <QStyleOptionProgressBar>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <initializer_list>
#include <limits>
#include <string_view>
#include <variant>
#include <vector>

#include "qt/form_label.h"
#include "qt/layout_words.h"
#include "qt/list_views.h"
#include "qt/main_window.h"
#include "qt/pictures.h"
#include "qt/plain_tool_tip.h"
#include "shell/layout.h"
#include "shell/texts.h"

namespace {

using Words = shell::Text;

QString toQString(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

QString toQString(Words key) {
  return toQString(shell::text(key));
}

QString hintText(Words key) {
  return toQString(shell::layout::hintText(key));
}

using shell::layout::Design;
using enum shell::layout::Kind;
using enum shell::layout::Face;
using shell::layout::Disabled;
using shell::layout::Face;
using shell::layout::Forbidden;
using shell::layout::Hand;
using shell::layout::Hidden;
using shell::layout::Kind;
using shell::layout::OnBackground;
using shell::layout::ReadOnly;

using Member = std::variant<FormLabel * TForm1::*, QPlainTextEdit * TForm1::*,
                            QTreeWidget * TForm1::*, QGroupBox * TForm1::*, QLineEdit * TForm1::*,
                            QProgressBar * TForm1::*, QStatusBar * TForm1::*>;

// The widget that stands for a control of the layout: its objectName and its member.
struct Widget {
  shell::Control control;
  const char* name;
  Member member;
};

using C = shell::Control;

constexpr Widget kWidgets[] = {
    {C::ListFiles, "ListFiles", &TForm1::ListFiles},
    {C::IsDirOK, "IsDirOK", &TForm1::IsDirOK},
    {C::RacesExist, "RacesExist", &TForm1::RacesExist},
    {C::Pilot, "Pilot", &TForm1::Pilot},
    {C::pilotiniok, "pilotiniok", &TForm1::pilotiniok},
    {C::Prenom, "Prenom", &TForm1::Prenom},
    {C::CNname, "CNname", &TForm1::CNname},
    {C::nom, "nom", &TForm1::nom},
    {C::Memo2, "Memo2", &TForm1::Memo2},
    {C::Nraces, "Nraces", &TForm1::Nraces},
    {C::RadioGroup1, "RadioGroup1", &TForm1::RadioGroup1},
    {C::ResultRace, "ResultRace", &TForm1::ResultRace},
    {C::CondorRef, "CondorRef", &TForm1::CondorRef},
    {C::Image1, "Image1", &TForm1::Image1},
    {C::Memo3, "Memo3", &TForm1::Memo3},
    {C::CondorPath, "CondorPath", &TForm1::CondorPath},
    {C::Image2, "Image2", &TForm1::Image2},
    {C::Label2, "Label2", &TForm1::Label2},
    {C::Label3, "Label3", &TForm1::Label3},
    {C::BarFiles, "BarFiles", &TForm1::BarFiles},
    {C::Label4, "Label4", &TForm1::Label4},
    {C::ResultRace1, "ResultRace1", &TForm1::ResultRace1},
    {C::ResultRace2, "ResultRace2", &TForm1::ResultRace2},
    {C::StatusBar1, "StatusBar1", &TForm1::StatusBar1},
    {C::IsDirOK1, "IsDirOK1", &TForm1::IsDirOK1},
    {C::Label5, "Label5", &TForm1::Label5},
    {C::nomscene, "nomscene", &TForm1::nomscene},
    {C::Image3, "Image3", &TForm1::Image3},
    {C::Label6, "Label6", &TForm1::Label6},
    {C::Image4, "Image4", &TForm1::Image4},
    {C::RefCC, "RefCC", &TForm1::RefCC},
    {C::RefCC2, "RefCC2", &TForm1::RefCC2},
    {C::CCtask, "CCtask", &TForm1::CCtask},
    {C::onCC, "onCC", &TForm1::onCC},
    {C::ListClass, "ListClass", &TForm1::ListClass},
    {C::Memo1, "Memo1", &TForm1::Memo1},
    {C::Label1, "Label1", &TForm1::Label1},
    {C::Image5, "Image5", &TForm1::Image5},
};

// One control of the layout: its design and the widget that shows it.
struct Row {
  const Design& design;
  const Widget& widget;
};

const Widget& widgetOf(shell::Control control) {
  for (const Widget& widget : kWidgets) {
    if (widget.control == control)
      return widget;
  }
  qFatal("a control of the layout without its widget");
}

constexpr char kBrowseName[] = "CondorPathBrowse";
constexpr Words kBrowse = Words::WindowBrowse;

QFont fontOf(Face face, const QWidget* widget) {
  QFont font = widget->font();
  switch (face) {
    case Window:
      break;
    case Heading:
      font.setPixelSize(16);
      font.setBold(true);
      break;
    case Title:
      font.setPixelSize(33);
      font.setBold(true);
      font.setItalic(true);
      break;
    case Note:
      font.setPixelSize(11);
      break;
    case Bold:
      font.setBold(true);
      break;
    case RaceList:
      font = QFont(QStringLiteral("Calibri"));
      font.setPixelSize(13);
      font.setStyleHint(QFont::SansSerif);
      break;
    case Digit:
      font = QFont(QStringLiteral("Arial Black"));
      font.setStyleHint(QFont::SansSerif);
      font.setPixelSize(48);
      font.setBold(true);
      font.setItalic(true);
      break;
    case FixedPitch:
      // The desktop's fixed-pitch face, asked for as one: some faces that are (Noto Sans Mono)
      // do not say so to Qt.
      font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
      font.setStyleHint(QFont::TypeWriter);
      font.setFixedPitch(true);
      break;
    case Desktop:
      font = QApplication::font();
      break;
  }
  return font;
}

// Keeps the control in its member, with the face, cursor and hint of its row.
template <class Widget>
Widget* dress(TForm1& form, const Row& row, Widget* widget) {
  form.*std::get<Widget * TForm1::*>(row.widget.member) = widget;
  if (row.design.face != Window)
    widget->setFont(fontOf(row.design.face, widget));
  if (row.design.flags & Hand)
    widget->setCursor(Qt::PointingHandCursor);
  if (row.design.flags & Forbidden)
    widget->setCursor(Qt::ForbiddenCursor);
  if (row.design.hint)
    qt::setPlainToolTip(widget, hintText(*row.design.hint));
  return widget;
}

// The same for a control made here, which also takes its name and place from the row.
template <class Widget>
Widget* place(TForm1& form, const Row& row, Widget* widget) {
  widget->setObjectName(QString::fromLatin1(row.widget.name));
  const shell::layout::Box& box = row.design.box;
  if (box.sizesItself())
    widget->move(box.x, box.y);
  else
    widget->setGeometry(box.x, box.y, box.width, box.height);
  return dress(form, row, widget);
}

void makeLabel(TForm1& form, const Row& row) {
  FormLabel* label = place(form, row, new FormLabel(&form));
  if (row.design.text)
    label->setText(toQString(*row.design.text));
  label->setAutoSize(true);
}

void makePicture(TForm1& form, const Row& row) {
  FormLabel* picture = place(form, row, new FormLabel(&form));
  picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  picture->setScaledContents(false);
  if (row.design.kind == Indicator)
    picture->setProperty("indicatorState", -1);
  // The "3", a label that keeps its designed box, is drawn as a picture is; a Qt label paints no
  // background of its own, so it fills its box with the window's colour itself.
  if (row.design.kind == Label)
    picture->setAutoFillBackground(true);
  if (row.design.text)
    picture->setText(toQString(*row.design.text));
}

void makeText(TForm1& form, const Row& row) {
  QPlainTextEdit* panel = place(form, row, new QPlainTextEdit(&form));
  panel->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  const Qt::ScrollBarPolicy bars =
      row.design.flags & OnBackground ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded;
  panel->setVerticalScrollBarPolicy(bars);
  panel->setHorizontalScrollBarPolicy(bars);
  if (row.design.flags & OnBackground)
    panel->setFrameShape(QFrame::NoFrame);
  // Tab and Shift+Tab move on to the next control, as everywhere else in the window: a tab
  // typed into a panel would trap the keyboard there.
  panel->setTabChangesFocus(true);
  if (row.design.flags & ReadOnly)
    panel->setReadOnly(true);
  if (row.design.text)
    panel->setPlainText(toQString(*row.design.text));
}

void makeList(TForm1& form, const Row& row) {
  const shell::layout::ListDesign& design = *row.design.list;
  QList<qt::ListColumn> columns;
  QList<int> centred;
  for (const shell::layout::Column& column : design.columns) {
    if (column.centred)
      centred.append(int(columns.size()));
    columns.append({column.caption ? shell::text(*column.caption) : std::string_view(),
                    column.width, column.minimum, column.maximum, column.autoSize});
  }
  const shell::layout::Box& box = row.design.box;
  QTreeWidget* list = qt::makeReportList(&form, QString::fromLatin1(row.widget.name),
                                         QRect(box.x, box.y, box.width, box.height), columns,
                                         design.stretchLast, centred);
  dress(form, row, list);
  // A list in a face of its own shows its captions in it; their colours, blue on the title bar's
  // colour, are given by applyColours.
  if (row.design.face != Window)
    list->header()->setFont(list->font());
}

void addRadioItems(TForm1& form) {
  form.RadioGroup1Items = new QButtonGroup(form.RadioGroup1);
  form.RadioGroup1Items->setObjectName(QStringLiteral("RadioGroup1Items"));
  auto* column = new QVBoxLayout(form.RadioGroup1);
  column->setContentsMargins(8, 2, 8, 2);
  column->setSpacing(0);
  const auto choices = shell::layout::copyChoices();
  for (int i = 0; i < int(choices.size()); ++i) {
    auto* item = new QRadioButton(toQString(choices[std::size_t(i)]), form.RadioGroup1);
    item->setObjectName(QStringLiteral("RadioGroup1Item%1").arg(i));
    QFont normal = item->font();
    normal.setBold(false);
    item->setFont(normal);
    form.RadioGroup1Items->addButton(item, i);
    column->addWidget(item, 1);
  }
  form.RadioGroup1Items->button(0)->setChecked(true);
}

void makeGroup(TForm1& form, const Row& row) {
  place(form, row, new QGroupBox(row.design.text ? toQString(*row.design.text) : QString(), &form));
  addRadioItems(form);
}

void makeField(TForm1& form, const Row& row) {
  QLineEdit* field = place(form, row, new QLineEdit(&form));
  field->setMaxLength(std::numeric_limits<int>::max());
  auto* browse =
      new QAction(form.style()->standardIcon(QStyle::SP_DirOpenIcon), toQString(kBrowse), field);
  browse->setObjectName(QString::fromLatin1(kBrowseName));
  field->addAction(browse, QLineEdit::TrailingPosition);
}

// A race folder without flight plans gives the bar the range 0 to 0, which Qt draws as a running
// busy indicator; the bar is meant to stand empty then.
class EmptyRangeBarStyle : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;

  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override {
    const auto* bar = qstyleoption_cast<const QStyleOptionProgressBar*>(option);
    if (bar != nullptr && bar->minimum == 0 && bar->maximum == 0) {
      QStyleOptionProgressBar empty = *bar;
      empty.maximum = 1;
      empty.progress = 0;
      QProxyStyle::drawControl(element, &empty, painter, widget);
      return;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
  }
};

void makeBar(TForm1& form, const Row& row) {
  QProgressBar* bar = place(form, row, new QProgressBar(&form));
  bar->setOrientation(Qt::Vertical);
  bar->setInvertedAppearance(true);  // fills from the top
  bar->setTextVisible(false);
  bar->setRange(0, 100);
  bar->setValue(0);
  bar->setFocusPolicy(Qt::NoFocus);
  auto* style = new EmptyRangeBarStyle();
  style->setParent(bar);
  bar->setStyle(style);
}

void addStatusPanels(TForm1& form) {
  form.StatusPanel0 = new QLabel(form.StatusBar1);
  form.StatusPanel0->setObjectName(QStringLiteral("StatusPanel0"));
  form.StatusPanel0->setFixedWidth(shell::layout::kStatusFirstPart);
  form.StatusPanel0->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  // The outcome of a copy names the race file, whatever characters its name holds.
  form.StatusPanel0->setTextFormat(Qt::PlainText);
  form.StatusBar1->addWidget(form.StatusPanel0);
  // The last panel of a status bar runs to its right edge, so the credit is not cut.
  form.StatusPanel1 = new QLabel(form.StatusBar1);
  form.StatusPanel1->setObjectName(QStringLiteral("StatusPanel1"));
  form.StatusPanel1->setMinimumWidth(50);
  form.StatusPanel1->setAlignment(Qt::AlignCenter);
  form.StatusPanel1->setTextFormat(Qt::PlainText);
  form.StatusBar1->addWidget(form.StatusPanel1, 1);
}

void makeStatus(TForm1& form, const Row& row) {
  place(form, row, new QStatusBar(&form))->setSizeGripEnabled(false);
  addStatusPanels(form);
}

void makeControl(TForm1& form, const Row& row) {
  switch (row.design.kind) {
    case Label:
      if (row.design.box.sizesItself())
        makeLabel(form, row);
      else
        makePicture(form, row);
      break;
    case Picture:
    case Indicator:
      makePicture(form, row);
      break;
    case Text:
      makeText(form, row);
      break;
    case List:
      makeList(form, row);
      break;
    case Group:
      makeGroup(form, row);
      break;
    case Field:
      makeField(form, row);
      break;
    case Bar:
      makeBar(form, row);
      break;
    case Status:
      makeStatus(form, row);
      break;
  }
  QWidget* control =
      std::visit([&form](auto member) -> QWidget* { return form.*member; }, row.widget.member);
  if (row.design.flags & Disabled)
    control->setEnabled(false);
  if (row.design.flags & Hidden)
    control->hide();
}

// Labels and pictures are drawn on the window; the other controls have a window of their own.
bool hasWindow(Kind kind) {
  return kind != Label && kind != Picture && kind != Indicator;
}

}  // namespace

namespace qt {

std::vector<LayoutWord> layoutWords() {
  std::vector<LayoutWord> words;
  for (const Design& design : shell::layout::designs()) {
    const Row row{design, widgetOf(design.control)};
    if (row.design.text)
      words.push_back({row.widget.name, Shown::Text, 0, *row.design.text});
    if (row.design.hint)
      words.push_back({row.widget.name, Shown::Hint, 0, *row.design.hint});
    if (row.design.list != nullptr) {
      for (std::size_t i = 0; i < row.design.list->columns.size(); ++i) {
        if (const auto caption = row.design.list->columns[i].caption)
          words.push_back({row.widget.name, Shown::Column, int(i), *caption});
      }
    }
    if (row.design.kind == Group) {
      const auto choices = shell::layout::copyChoices();
      for (std::size_t i = 0; i < choices.size(); ++i)
        words.push_back({row.widget.name, Shown::Item, int(i), choices[i]});
    }
    if (row.design.kind == Field)
      words.push_back({kBrowseName, Shown::Action, 0, kBrowse});
  }
  // The race list's menu entry and Ctrl+M, which open the task's map.
  words.push_back({"ShowTaskMap", Shown::Action, 0, shell::Text::MapOpen});
  return words;
}

}  // namespace qt

void TForm1::buildLayout() {
  setFixedSize(shell::layout::kClientWidth, shell::layout::kClientHeight);
  move(467, 147);
  // Labels, radio buttons, the results table's captions and the status bar take the design's
  // pixel size in the desktop's face: at a larger desktop font their texts would no longer fit
  // the places the window gives them. The text panels keep the desktop's size.
  {
    QFont design = QApplication::font();
    design.setPixelSize(12);
    setFont(design);
  }
  QFont::insertSubstitution(QStringLiteral("Calibri"), QStringLiteral("Carlito"));

  for (const Design& design : shell::layout::designs())
    makeControl(*this, {design, widgetOf(design.control)});

  DirOK = new ImageList(this);
  DirOK->setObjectName(QStringLiteral("DirOK"));
  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setInterval(delays_.startMs);

  // Controls with a window of their own lie over labels and pictures, the later over the earlier.
  for (const Design& design : shell::layout::designs()) {
    if (hasWindow(design.kind))
      std::visit([this](auto member) { (this->*member)->raise(); },
                 widgetOf(design.control).member);
  }

  const std::initializer_list<QWidget*> tabOrder = {
      ListFiles, Memo1, Memo2, RadioGroup1Items->button(0), Memo3, CondorPath, ListClass};
  for (auto next = tabOrder.begin() + 1; next != tabOrder.end(); ++next)
    setTabOrder(*(next - 1), *next);

  keepDesignedPlaces();
  fitToScreen(true);
}

QWidget* TForm1::control(shell::Control name) const {
  // The status bar's panels are parts of StatusBar1, made with it.
  if (name == C::StatusPanel0)
    return StatusPanel0;
  if (name == C::StatusPanel1)
    return StatusPanel1;
  return std::visit([this](auto member) -> QWidget* { return this->*member; },
                    widgetOf(name).member);
}

void TForm1::setListFilesHintShown(bool shown) {
  qt::setPlainToolTip(ListFiles, shown ? hintText(Words::WindowInstructions) : QString());
}
