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
#include <iterator>
#include <limits>
#include <optional>
#include <span>
#include <string_view>
#include <variant>
#include <vector>

#include "qt/form_label.h"
#include "qt/layout_words.h"
#include "qt/list_views.h"
#include "qt/main_window.h"
#include "qt/pictures.h"
#include "qt/plain_tool_tip.h"
#include "shell/texts.h"

namespace {

using Words = shell::Text;

QString toQString(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

QString toQString(Words key) {
  return toQString(shell::text(key));
}

// A hint ends with its last line of words: the instructions, which the race list's hint repeats,
// close with blank lines that only the panel needs.
QString hintText(Words key) {
  const std::string_view hint = shell::text(key);
  return toQString(hint.substr(0, hint.find_last_not_of('\n') + 1));
}

enum class Kind {
  Label,      // a text that sizes itself
  Picture,    // a picture at its fixed place and size, drawn from its top left corner
  Indicator,  // a picture showing a state of DirOK's (setIndicator), blank at first
  Text,       // a text panel
  List,       // a report-style list
  Group,      // the radio group
  Field,      // the folder's line edit with its browse action
  Bar,        // the progress bar
  Status,     // the status bar with its two panels
};
using enum Kind;

// The faces of the design; Window: the window's own.
enum class Face { Window, Heading, Title, Note, Bold, RaceList, Digit, FixedPitch, Desktop };
using enum Face;

enum Flag : unsigned {
  Hand = 1,       // the pointing hand over it
  Forbidden = 2,  // the forbidden cursor over it
  Disabled = 4,
  Hidden = 8,
  ReadOnly = 16,
  // A fixed text on the window's background, not a document to scroll.
  OnBackground = 32,
  FilledBackground = 64,
};

// A list's column as designed; its caption is the catalogue's, the captionless first column of
// the results has none.
struct ColumnDesign {
  std::optional<Words> caption;
  int width;
  int minimum;
  int maximum;
  bool autoSize;
};

struct ListDesign {
  std::span<const ColumnDesign> columns;
  bool stretchLast;
  std::span<const int> centredColumns;
};

using Member = std::variant<FormLabel * TForm1::*, QPlainTextEdit * TForm1::*,
                            QTreeWidget * TForm1::*, QGroupBox * TForm1::*, QLineEdit * TForm1::*,
                            QProgressBar * TForm1::*, QStatusBar * TForm1::*>;

// One control of the layout.
struct Control {
  Kind kind;
  const char* name;  // objectName, the member's name
  Member member;
  QRect rect;                      // a label that sizes itself: only its place
  std::optional<Words> text = {};  // caption, title or contents
  std::optional<Words> hint = {};  // tooltip
  Face face = Window;
  unsigned flags = 0;
  const ListDesign* list = nullptr;
};

constexpr ColumnDesign kRaceColumns[] = {
    {Words::RaceColumnNum, 1, 0, 0, false},       {Words::RaceColumnName, 100, 0, 0, false},
    {Words::RaceColumnDate, 90, 0, 0, false},     {Words::RaceColumnScenery, 140, 10, 400, false},
    {Words::RaceColumnClass, 75, 30, 200, false}, {Words::RaceColumnDescription, 372, 0, 0, false},
};
constexpr int kRaceCentredColumns[] = {2};
constexpr ListDesign kRaceList{kRaceColumns, true, kRaceCentredColumns};

constexpr ColumnDesign kResultColumns[] = {
    {std::nullopt, 0, 0, 1, false},
    {Words::ResultColumnRank, 43, 40, 100, false},
    {Words::ResultColumnStatus, 47, 0, 0, true},
    {Words::ResultColumnPilot, 39, 0, 0, true},
    {Words::ResultColumnCompetitionNumber, 32, 0, 0, true},
    {Words::ResultColumnRegistration, 31, 0, 0, true},
    {Words::ResultColumnPlane, 55, 0, 0, false},
    {Words::ResultColumnDistance, 60, 0, 0, true},
    {Words::ResultColumnTime, 41, 0, 0, true},
    {Words::ResultColumnSpeed, 47, 0, 0, true},
    {Words::ResultColumnPenalties, 62, 40, 0, false},
    {Words::ResultColumnScore, 297, 0, 0, false},
};
constexpr ListDesign kResultList{kResultColumns, false, {}};

// The radio group's items, in the order of the copy's destinations.
constexpr Words kCopyChoices[] = {Words::WindowCopyToDefault, Words::WindowCopyToUser};

constexpr char kBrowseName[] = "CondorPathBrowse";
constexpr Words kBrowse = Words::WindowBrowse;

// A control that shows no text of the catalogue there.
constexpr std::optional<Words> kNone;

// The place of a label that sizes itself.
constexpr QRect at(int x, int y) {
  return QRect(x, y, 0, 0);
}

// Every control in creation order, which is also the order in which they lie one above the other
// before the controls with a window of their own are raised. Each row: kind, objectName, member,
// place, text, hint, face, flags and, for a list, its columns.
constexpr Control kControls[] = {
    {List, "ListFiles", &TForm1::ListFiles, QRect(24, 136, 784, 421), kNone,
     Words::WindowInstructions, RaceList, Hand, &kRaceList},
    {Indicator, "IsDirOK", &TForm1::IsDirOK, QRect(24, 112, 20, 20)},
    {Indicator, "RacesExist", &TForm1::RacesExist, QRect(152, 112, 20, 20)},
    {Label, "Pilot", &TForm1::Pilot, at(667, 23), Words::WindowPilot, kNone, Heading},
    {Indicator, "pilotiniok", &TForm1::pilotiniok, QRect(640, 24, 20, 20)},
    {Label, "Prenom", &TForm1::Prenom, at(640, 80), Words::WindowFirstName},
    {Label, "CNname", &TForm1::CNname, at(640, 54), Words::WindowCompetitionNumber},
    {Label, "nom", &TForm1::nom, at(640, 104), Words::WindowSecondName},
    // Black on white: applyColours.
    {Text, "Memo2", &TForm1::Memo2, QRect(816, 232, 234, 324), kNone, kNone, Desktop, ReadOnly},
    {Label, "Nraces", &TForm1::Nraces, at(416, 112), Words::WindowNoValue},
    {Group, "RadioGroup1", &TForm1::RadioGroup1, QRect(880, 40, 160, 72), Words::WindowCopyChoice,
     Words::WindowCopyChoiceHint, Bold, Hand},
    {Label, "ResultRace", &TForm1::ResultRace, at(24, 565), Words::WindowResultsTitle, kNone,
     Heading},
    {Label, "CondorRef", &TForm1::CondorRef, at(24, 54), Words::WindowUserFolder, kNone, Heading},
    {Picture, "Image1", &TForm1::Image1, QRect(504, 4, 128, 128)},
    // On the window's colour: applyColours.
    {Text, "Memo3", &TForm1::Memo3, QRect(816, 624, 234, 168), Words::WindowInstructions, kNone,
     Note, OnBackground},
    {Field, "CondorPath", &TForm1::CondorPath, QRect(24, 80, 449, 23), kNone,
     Words::WindowUserFolderHint},
    {Picture, "Image2", &TForm1::Image2, QRect(776, 40, 110, 94), kNone, kNone, Window,
     Forbidden | Disabled},
    {Label, "Label2", &TForm1::Label2, at(48, 112), Words::WindowFlightPlans},
    {Label, "Label3", &TForm1::Label3, at(312, 112), Words::WindowRacesFound},
    {Bar, "BarFiles", &TForm1::BarFiles, QRect(7, 160, 16, 396)},
    {Label, "Label4", &TForm1::Label4, at(176, 112), Words::WindowRaces},
    {Label, "ResultRace1", &TForm1::ResultRace1, at(816, 208), Words::WindowTurnpointsTitle, kNone,
     Heading},
    {Label, "ResultRace2", &TForm1::ResultRace2, at(816, 592), Words::WindowInstructionsTitle,
     kNone, Heading},
    {Status, "StatusBar1", &TForm1::StatusBar1, QRect(0, 788, 1058, 23)},
    {Indicator, "IsDirOK1", &TForm1::IsDirOK1, QRect(816, 168, 20, 20)},
    {Label, "Label5", &TForm1::Label5, at(816, 136), Words::WindowSceneryTitle, kNone, Heading},
    {Label, "nomscene", &TForm1::nomscene, at(848, 168), Words::WindowNoValue},
    {Picture, "Image3", &TForm1::Image3, QRect(392, 3, 110, 76)},
    // Blue: applyColours.
    {Label, "Label6", &TForm1::Label6, at(8, 4), Words::WindowProgramTitle, kNone, Title},
    {Picture, "Image4", &TForm1::Image4, QRect(7, 141, 16, 16), kNone, Words::WindowReloadHint,
     Window, Hand},
    {Label, "RefCC", &TForm1::RefCC, at(892, 208), Words::WindowNoValue, kNone, Window, Hidden},
    {Label, "RefCC2", &TForm1::RefCC2, at(941, 208), Words::WindowNoValue, kNone, Window, Hidden},
    {Label, "CCtask", &TForm1::CCtask, at(984, 208), Words::WindowNoValue, kNone, Window, Hidden},
    {Picture, "onCC", &TForm1::onCC, QRect(980, 162, 60, 26), kNone, Words::WindowCondorClubHint,
     Window, Hand | Hidden},
    {List, "ListClass", &TForm1::ListClass, QRect(24, 592, 780, 195), kNone,
     Words::WindowResultsHint, Window, 0, &kResultList},
    {Text, "Memo1", &TForm1::Memo1, QRect(432, 592, 618, 195), kNone, kNone, FixedPitch},
    // Blue: applyColours.
    {Picture, "Label1", &TForm1::Label1, QRect(312, -8, 41, 66), Words::WindowLogoDigit, kNone,
     Digit, FilledBackground},
    {Picture, "Image5", &TForm1::Image5, QRect(360, 16, 32, 32)},
};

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
Widget* dress(TForm1& form, const Control& row, Widget* widget) {
  form.*std::get<Widget * TForm1::*>(row.member) = widget;
  if (row.face != Window)
    widget->setFont(fontOf(row.face, widget));
  if (row.flags & Hand)
    widget->setCursor(Qt::PointingHandCursor);
  if (row.flags & Forbidden)
    widget->setCursor(Qt::ForbiddenCursor);
  if (row.hint)
    qt::setPlainToolTip(widget, hintText(*row.hint));
  return widget;
}

// The same for a control made here, which also takes its name and place from the row.
template <class Widget>
Widget* place(TForm1& form, const Control& row, Widget* widget) {
  widget->setObjectName(QString::fromLatin1(row.name));
  if (row.rect.isEmpty())
    widget->move(row.rect.topLeft());
  else
    widget->setGeometry(row.rect);
  return dress(form, row, widget);
}

void makeLabel(TForm1& form, const Control& row) {
  FormLabel* label = place(form, row, new FormLabel(&form));
  if (row.text)
    label->setText(toQString(*row.text));
  label->setAutoSize(true);
}

void makePicture(TForm1& form, const Control& row) {
  FormLabel* picture = place(form, row, new FormLabel(&form));
  picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  picture->setScaledContents(false);
  if (row.kind == Indicator)
    picture->setProperty("indicatorState", -1);
  if (row.flags & FilledBackground)
    picture->setAutoFillBackground(true);
  if (row.text)
    picture->setText(toQString(*row.text));
}

void makeText(TForm1& form, const Control& row) {
  QPlainTextEdit* panel = place(form, row, new QPlainTextEdit(&form));
  panel->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  const Qt::ScrollBarPolicy bars =
      row.flags & OnBackground ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded;
  panel->setVerticalScrollBarPolicy(bars);
  panel->setHorizontalScrollBarPolicy(bars);
  if (row.flags & OnBackground)
    panel->setFrameShape(QFrame::NoFrame);
  // Tab and Shift+Tab move on to the next control, as everywhere else in the window: a tab
  // typed into a panel would trap the keyboard there.
  panel->setTabChangesFocus(true);
  if (row.flags & ReadOnly)
    panel->setReadOnly(true);
  if (row.text)
    panel->setPlainText(toQString(*row.text));
}

void makeList(TForm1& form, const Control& row) {
  const ListDesign& design = *row.list;
  QList<qt::ListColumn> columns;
  for (const ColumnDesign& column : design.columns)
    columns.append({column.caption ? shell::text(*column.caption) : std::string_view(),
                    column.width, column.minimum, column.maximum, column.autoSize});
  QTreeWidget* list = qt::makeReportList(
      &form, QString::fromLatin1(row.name), row.rect, columns, design.stretchLast,
      QList<int>(design.centredColumns.begin(), design.centredColumns.end()));
  dress(form, row, list);
  // A list in a face of its own shows its captions in it; their colours, blue on the title bar's
  // colour, are given by applyColours.
  if (row.face != Window)
    list->header()->setFont(list->font());
}

void addRadioItems(TForm1& form) {
  form.RadioGroup1Items = new QButtonGroup(form.RadioGroup1);
  form.RadioGroup1Items->setObjectName(QStringLiteral("RadioGroup1Items"));
  auto* column = new QVBoxLayout(form.RadioGroup1);
  column->setContentsMargins(8, 2, 8, 2);
  column->setSpacing(0);
  for (int i = 0; i < int(std::size(kCopyChoices)); ++i) {
    auto* item = new QRadioButton(toQString(kCopyChoices[i]), form.RadioGroup1);
    item->setObjectName(QStringLiteral("RadioGroup1Item%1").arg(i));
    QFont normal = item->font();
    normal.setBold(false);
    item->setFont(normal);
    form.RadioGroup1Items->addButton(item, i);
    column->addWidget(item, 1);
  }
  form.RadioGroup1Items->button(0)->setChecked(true);
}

void makeGroup(TForm1& form, const Control& row) {
  place(form, row, new QGroupBox(row.text ? toQString(*row.text) : QString(), &form));
  addRadioItems(form);
}

void makeField(TForm1& form, const Control& row) {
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

void makeBar(TForm1& form, const Control& row) {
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
  form.StatusPanel0->setFixedWidth(900);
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

void makeStatus(TForm1& form, const Control& row) {
  place(form, row, new QStatusBar(&form))->setSizeGripEnabled(false);
  addStatusPanels(form);
}

void makeControl(TForm1& form, const Control& row) {
  switch (row.kind) {
    case Label:
      makeLabel(form, row);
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
      std::visit([&form](auto member) -> QWidget* { return form.*member; }, row.member);
  if (row.flags & Disabled)
    control->setEnabled(false);
  if (row.flags & Hidden)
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
  for (const Control& row : kControls) {
    if (row.text)
      words.push_back({row.name, Shown::Text, 0, *row.text});
    if (row.hint)
      words.push_back({row.name, Shown::Hint, 0, *row.hint});
    if (row.list != nullptr) {
      for (std::size_t i = 0; i < row.list->columns.size(); ++i) {
        if (const auto caption = row.list->columns[i].caption)
          words.push_back({row.name, Shown::Column, int(i), *caption});
      }
    }
    if (row.kind == Group) {
      for (std::size_t i = 0; i < std::size(kCopyChoices); ++i)
        words.push_back({row.name, Shown::Item, int(i), kCopyChoices[i]});
    }
    if (row.kind == Field)
      words.push_back({kBrowseName, Shown::Action, 0, kBrowse});
  }
  // The race list's menu entry and Ctrl+M, which open the task's map.
  words.push_back({"ShowTaskMap", Shown::Action, 0, shell::Text::MapOpen});
  return words;
}

}  // namespace qt

void TForm1::buildLayout() {
  setFixedSize(1058, 811);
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

  for (const Control& row : kControls)
    makeControl(*this, row);

  DirOK = new ImageList(this);
  DirOK->setObjectName(QStringLiteral("DirOK"));
  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setInterval(delays_.startMs);

  // Controls with a window of their own lie over labels and pictures, the later over the earlier.
  for (const Control& row : kControls) {
    if (hasWindow(row.kind))
      std::visit([this](auto member) { (this->*member)->raise(); }, row.member);
  }

  const std::initializer_list<QWidget*> tabOrder = {
      ListFiles, Memo1, Memo2, RadioGroup1Items->button(0), Memo3, CondorPath, ListClass};
  for (auto next = tabOrder.begin() + 1; next != tabOrder.end(); ++next)
    setTabOrder(*(next - 1), *next);

  keepDesignedPlaces();
  fitToScreen(true);
}

void TForm1::setListFilesHintShown(bool shown) {
  qt::setPlainToolTip(ListFiles, shown ? hintText(Words::WindowInstructions) : QString());
}
