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
#include <limits>

#include "app/form_label.h"
#include "app/list_views.h"
#include "app/main_window.h"
#include "app/pictures.h"

namespace {

// Used twice: as the tooltip of ListFiles and as the instructions in Memo3. A change of wording
// shows in both.
const QString kListFilesHint = QStringLiteral(
    "- Select a row to get the task details and results\n\n"
    "- Click on the CondorClub icon (if present) to access the task details on CondorClub\n\n"
    "- Double-click on a row to retrieve (copy) the race\n\n"
    "- Click on a column header to sort by that column");

// The order matters: font, then text, then auto-size, which measures the label with both in place.
// Whoever changes the font afterwards must call adjustSize again, as is done for Label6. A
// pixelSize of 0 keeps the size the label takes from its parent.
FormLabel* makeLabel(QWidget* parent, const QString& name, const QPoint& place, const QString& text,
                     int pixelSize = 0, bool bold = false) {
  auto* label = new FormLabel(parent);
  label->setObjectName(name);
  label->move(place);
  if (pixelSize > 0 || bold) {
    QFont font = label->font();
    if (pixelSize > 0)
      font.setPixelSize(pixelSize);
    font.setBold(bold);
    label->setFont(font);
  }
  label->setText(text);
  label->setAutoSize(true);
  return label;
}

// The rectangle is fixed: auto-size stays off, so a later text or picture does not change it, and
// a picture too large for it is cut rather than scaled. Without a picture the label starts empty.
FormLabel* makePicture(QWidget* parent, const QString& name, const QRect& rect,
                       const QPixmap& picture = QPixmap()) {
  auto* label = new FormLabel(parent);
  label->setObjectName(name);
  label->setGeometry(rect);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setScaledContents(false);
  if (!picture.isNull())
    label->setPixmap(picture);
  return label;
}

FormLabel* makeIndicator(QWidget* parent, const QString& name, const QPoint& place) {
  FormLabel* indicator = makePicture(parent, name, QRect(place, QSize(20, 20)));
  // Neither found (0) nor missing (1): nothing has been checked yet. clearRaceDetails puts
  // IsDirOK1 back to this state.
  indicator->setProperty("indicatorState", -1);
  return indicator;
}

// A race folder without flight plans gives the bar the range 0 to 0, which Qt draws as a running
// busy indicator; the bar is meant to stand empty then.
class EmptyRangeBarStyle : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;

  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override {
    // The cast gives null for options of another kind, so every other element is drawn by the base
    // style as usual.
    const auto* bar = qstyleoption_cast<const QStyleOptionProgressBar*>(option);
    if (bar != nullptr && bar->minimum == 0 && bar->maximum == 0) {
      // The option is const and belongs to the caller, so a copy is changed. A range of 0 to 0
      // becomes 0 to 1 with progress 0, which draws as an empty bar; the widget's own range stays
      // 0 to 0.
      QStyleOptionProgressBar empty = *bar;
      empty.maximum = 1;
      empty.progress = 0;
      QProxyStyle::drawControl(element, &empty, painter, widget);
      return;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
  }
};

// Wrapping and scroll bars are only starting values; buildLayout turns both bars off again for
// Memo3.
QPlainTextEdit* makeText(QWidget* parent, const QString& name, const QRect& rect) {
  auto* text = new QPlainTextEdit(parent);
  text->setObjectName(name);
  text->setGeometry(rect);
  text->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  text->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  text->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  // Tab and Shift+Tab move on to the next control, as everywhere else in the window: a tab
  // typed into a panel would trap the keyboard there.
  text->setTabChangesFocus(true);
  return text;
}

}  // namespace

// Creates the controls as children of the window, which deletes them with itself, and places them
// by hand in window pixels. Fonts come before the labels that are measured with them, raising and
// tab order need the controls to exist, and keepDesignedPlaces and fitToScreen run last, when
// everything has its place. delays_ must be filled in beforehand, because Timer1 takes its
// interval from it.
void TForm1::buildLayout() {
  setFixedSize(1058, 811);
  move(467, 147);
  // Labels, radio buttons, the results table's captions and the status bar take the design's
  // pixel size in the desktop's face: at a larger desktop font their texts would no longer fit
  // the places the window gives them. The text panels keep the desktop's size.
  {
    QFont design = QApplication::font();
    design.setPixelSize(12);
    // Must come before the first makeLabel: labels take this font from the window and are measured
    // as soon as they are made.
    setFont(design);
  }

  // Carlito has the same character widths as Calibri, so the list's texts keep their widths on a
  // desktop without Calibri. The substitution holds for the whole application.
  QFont::insertSubstitution(QStringLiteral("Calibri"), QStringLiteral("Carlito"));

  ListFiles = app::makeReportList(this, QStringLiteral("ListFiles"), QRect(24, 136, 784, 421),
                                  {{"Num", 1, 0, 0, false},
                                   {"Race name", 100, 0, 0, false},
                                   {"Date", 90, 0, 0, false},
                                   {"Scenery", 140, 10, 400, false},
                                   {"Class", 75, 30, 200, false},
                                   {"Description", 372, 0, 0, false}},
                                  true, {2});
  {
    QFont font(QStringLiteral("Calibri"));
    font.setPixelSize(13);
    // Asks for some sans-serif face when neither Calibri nor its substitute is installed.
    font.setStyleHint(QFont::SansSerif);
    ListFiles->setFont(font);
    // Its colours, blue on the title bar's colour, are given by applyColours.
    ListFiles->header()->setFont(font);
    ListFiles->header()->setPalette(QPalette());
    ListFiles->setCursor(Qt::PointingHandCursor);
    ListFiles->setToolTip(kListFilesHint);
  }

  // An indicator is 20 wide and its caption starts 4 further on: 24 + 24 = 48 for Label2, and 152
  // + 24 = 176 for Label4.
  IsDirOK = makeIndicator(this, QStringLiteral("IsDirOK"), {24, 112});
  RacesExist = makeIndicator(this, QStringLiteral("RacesExist"), {152, 112});
  Pilot = makeLabel(this, QStringLiteral("Pilot"), {667, 23}, QStringLiteral("Pilot"), 16, true);
  pilotiniok = makeIndicator(this, QStringLiteral("pilotiniok"), {640, 24});
  // These texts stand until ReadPilot puts the pilot's details in their place; being auto-sized,
  // the labels then fit whatever length comes.
  Prenom = makeLabel(this, QStringLiteral("Prenom"), {640, 80}, QStringLiteral("prenom"));
  CNname = makeLabel(this, QStringLiteral("CNname"), {640, 54}, QStringLiteral("CNname"));
  nom = makeLabel(this, QStringLiteral("nom"), {640, 104}, QStringLiteral("nom"));

  Memo2 = makeText(this, QStringLiteral("Memo2"), QRect(816, 232, 234, 324));
  Memo2->setReadOnly(true);  // black on white: applyColours

  // The same "---" that CondorPathChange shows when the chosen folder has no race results.
  Nraces = makeLabel(this, QStringLiteral("Nraces"), {416, 112}, QStringLiteral("---"));

  RadioGroup1 = new QGroupBox(QStringLiteral("FPL to be copied to"), this);
  RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
  RadioGroup1->setGeometry(880, 40, 160, 72);
  {
    QFont bold = RadioGroup1->font();
    // Bold is meant for the group's title only. The radio buttons inherit it from the group box,
    // so each one is set back to normal below.
    bold.setBold(true);
    RadioGroup1->setFont(bold);
    RadioGroup1->setCursor(Qt::PointingHandCursor);
    RadioGroup1->setToolTip(
        QStringLiteral("Default  --> To be copied as default flight\n"
                       "User      --> To be copied to User Flightplans"));
    RadioGroup1Items = new QButtonGroup(RadioGroup1);
    RadioGroup1Items->setObjectName(QStringLiteral("RadioGroup1Items"));
    auto* column = new QVBoxLayout(RadioGroup1);
    column->setContentsMargins(8, 2, 8, 2);
    column->setSpacing(0);
    const QStringList items = {QStringLiteral("Default flight"),
                               QStringLiteral("User flightplans")};
    for (int i = 0; i < items.size(); ++i) {
      auto* item = new QRadioButton(items[i], RadioGroup1);
      item->setObjectName(QStringLiteral("RadioGroup1Item%1").arg(i));
      QFont normal = item->font();
      normal.setBold(false);
      item->setFont(normal);
      // The index becomes the button's id: 0 for "Default flight", 1 for "User flightplans".
      // Changing the order of items therefore changes what an id means, including the button(0)
      // that is checked below and used in the tab order.
      RadioGroup1Items->addButton(item, i);
      // An equal stretch for each button divides the height of the box evenly between them.
      column->addWidget(item, 1);
    }
    RadioGroup1Items->button(0)->setChecked(true);
  }

  ResultRace = makeLabel(this, QStringLiteral("ResultRace"), {24, 565},
                         QStringLiteral("Results for selected race"), 16, true);
  CondorRef = makeLabel(this, QStringLiteral("CondorRef"), {24, 54},
                        QStringLiteral("User's Condor3 directory"), 16, true);
  Image1 = makePicture(this, QStringLiteral("Image1"), QRect(504, 4, 128, 128));

  Memo3 = makeText(this, QStringLiteral("Memo3"), QRect(816, 624, 234, 168));
  {
    Memo3->setFrameShape(QFrame::NoFrame);
    // The instructions are a fixed text on the window's background, not a document to scroll.
    Memo3->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo3->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);  // on the window's colour
    QFont font = Memo3->font();
    font.setPixelSize(11);
    Memo3->setFont(font);
    Memo3->setPlainText(kListFilesHint + QStringLiteral("\n\n\n"));
  }

  CondorPath = new QLineEdit(this);
  CondorPath->setObjectName(QStringLiteral("CondorPath"));
  CondorPath->setGeometry(24, 80, 449, 23);
  CondorPath->setToolTip(QStringLiteral("Click here to change to another directory"));
  // QLineEdit would otherwise cut its text at 32767 characters, and CondorPathChange takes this
  // text as the folder.
  CondorPath->setMaxLength(std::numeric_limits<int>::max());
  {
    auto* browse = new QAction(style()->standardIcon(QStyle::SP_DirOpenIcon),
                               QStringLiteral("Browse"), CondorPath);
    // No member keeps this action, so its object name is the way to find it from elsewhere.
    browse->setObjectName(QStringLiteral("CondorPathBrowse"));
    CondorPath->addAction(browse, QLineEdit::TrailingPosition);
  }

  Image2 = makePicture(this, QStringLiteral("Image2"), QRect(776, 40, 110, 94));
  Image2->setCursor(Qt::ForbiddenCursor);
  // A disabled widget gets no mouse events, so this picture emits no clicked() until it is
  // enabled. FormLabel::paintEvent still draws it in its full colours.
  Image2->setEnabled(false);

  Label2 = makeLabel(this, QStringLiteral("Label2"), {48, 112}, QStringLiteral("FlightPlans"));
  Label3 = makeLabel(this, QStringLiteral("Label3"), {312, 112}, QStringLiteral("# races found:"));

  BarFiles = new QProgressBar(this);
  BarFiles->setObjectName(QStringLiteral("BarFiles"));
  BarFiles->setGeometry(7, 160, 16, 396);
  BarFiles->setOrientation(Qt::Vertical);
  BarFiles->setInvertedAppearance(true);  // fills from the top
  BarFiles->setTextVisible(false);
  // A range for the time before the first load; RaceFolderUpdate later sets it to the number of
  // flight plans, which can be 0.
  BarFiles->setRange(0, 100);
  BarFiles->setValue(0);
  BarFiles->setFocusPolicy(Qt::NoFocus);
  {
    auto* style = new EmptyRangeBarStyle();
    // setStyle does not take ownership of a style, so making it a child of the bar is what gets it
    // deleted, together with the bar.
    style->setParent(BarFiles);
    BarFiles->setStyle(style);
  }

  Label4 = makeLabel(this, QStringLiteral("Label4"), {176, 112}, QStringLiteral("Races"));
  ResultRace1 =
      makeLabel(this, QStringLiteral("ResultRace1"), {816, 208}, QStringLiteral("TPs"), 16, true);
  ResultRace2 = makeLabel(this, QStringLiteral("ResultRace2"), {816, 592},
                          QStringLiteral("Instructions"), 16, true);

  StatusBar1 = new QStatusBar(this);
  StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
  // Placed by hand along the lower edge: 788 + 23 = 811, the height of the window. A change to the
  // window's size has to be repeated here.
  StatusBar1->setGeometry(0, 788, 1058, 23);
  StatusBar1->setSizeGripEnabled(false);
  StatusPanel0 = new QLabel(StatusBar1);
  StatusPanel0->setObjectName(QStringLiteral("StatusPanel0"));
  StatusPanel0->setFixedWidth(900);
  StatusPanel0->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  StatusBar1->addWidget(StatusPanel0);
  // The last panel of a status bar runs to its right edge, so the credit is not cut.
  StatusPanel1 = new QLabel(StatusBar1);
  StatusPanel1->setObjectName(QStringLiteral("StatusPanel1"));
  StatusPanel1->setMinimumWidth(50);
  StatusPanel1->setAlignment(Qt::AlignCenter);
  // The stretch gives this panel what StatusPanel0 leaves: of 1058 pixels 900 are taken, so
  // somewhat under 158 remain after the bar's own margins.
  StatusBar1->addWidget(StatusPanel1, 1);

  IsDirOK1 = makeIndicator(this, QStringLiteral("IsDirOK1"), {816, 168});
  Label5 = makeLabel(this, QStringLiteral("Label5"), {816, 136}, QStringLiteral("Selected Scenery"),
                     16, true);
  nomscene = makeLabel(this, QStringLiteral("nomscene"), {848, 168}, QStringLiteral("---"));
  Image3 = makePicture(this, QStringLiteral("Image3"), QRect(392, 3, 110, 76));

  Label6 = makeLabel(this, QStringLiteral("Label6"), {8, 4}, QStringLiteral("Thermalog"), 33, true);
  {
    QFont font = Label6->font();
    font.setItalic(true);
    Label6->setFont(font);  // blue: applyColours
    // makeLabel measured the text upright; italic letters can need another width, so the label is
    // fitted again.
    Label6->adjustSize();
  }

  Image4 = makePicture(this, QStringLiteral("Image4"), QRect(7, 141, 16, 16));
  Image4->setCursor(Qt::PointingHandCursor);
  Image4->setToolTip(QStringLiteral("Click here to reload the races list"));

  RefCC = makeLabel(this, QStringLiteral("RefCC"), {892, 208}, QStringLiteral("---"));
  RefCC2 = makeLabel(this, QStringLiteral("RefCC2"), {941, 208}, QStringLiteral("---"));
  CCtask = makeLabel(this, QStringLiteral("CCtask"), {984, 208}, QStringLiteral("---"));
  // Hidden explicitly, since showing the window would otherwise show these children with it.
  for (FormLabel* hidden : {RefCC, RefCC2, CCtask})
    hidden->hide();

  onCC = makePicture(this, QStringLiteral("onCC"), QRect(980, 162, 60, 26));
  onCC->setCursor(Qt::PointingHandCursor);
  onCC->setToolTip(QStringLiteral("Click here to access to this circuit on CondorClub"));
  // Starts hidden because no race is selected yet; CondorPathChange and clearRaceDetails hide it
  // again when the race shown goes away.
  onCC->hide();

  // Ends at 592 + 195 = 787, just above the status bar at 788. Memo1 has the same top and height.
  ListClass = app::makeReportList(this, QStringLiteral("ListClass"), QRect(24, 592, 780, 195),
                                  {{"", 0, 0, 1, false},
                                   {"Rank", 43, 40, 100, false},
                                   {"Status", 47, 0, 0, true},
                                   {"Pilot", 39, 0, 0, true},
                                   {"CN", 32, 0, 0, true},
                                   {"RN", 31, 0, 0, true},
                                   {"Plane", 55, 0, 0, false},
                                   {"Distance", 60, 0, 0, true},
                                   {"Time", 41, 0, 0, true},
                                   {"Speed", 47, 0, 0, true},
                                   {"Penalties", 62, 40, 0, false},
                                   {"Score", 297, 0, 0, false}},
                                  false, {});
  ListClass->setToolTip(QStringLiteral("Current results when you left the race"));

  Memo1 = makeText(this, QStringLiteral("Memo1"), QRect(432, 592, 618, 195));
  {
    // The desktop's fixed-pitch face, asked for as one: some faces that are (Noto Sans Mono) do
    // not say so to Qt.
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    Memo1->setFont(font);
  }

  // Shows a text, but is made as a picture so that its box stays 41 by 66 instead of fitting
  // itself to the digit. The box begins 8 pixels above the window's top edge, which cuts that part
  // off.
  Label1 = makePicture(this, QStringLiteral("Label1"), QRect(312, -8, 41, 66));
  {
    QFont font(QStringLiteral("Arial Black"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(48);
    font.setBold(true);
    font.setItalic(true);
    Label1->setFont(font);  // blue: applyColours
    // The label fills its whole box with its background colour, covering whatever lies beneath it.
    Label1->setAutoFillBackground(true);
    Label1->setText(QStringLiteral("3"));
  }

  Image5 = makePicture(this, QStringLiteral("Image5"), QRect(360, 16, 32, 32));

  DirOK = new ImageList(this);
  DirOK->setObjectName(QStringLiteral("DirOK"));
  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  // Only the interval is set here; the timer is not started.
  Timer1->setInterval(delays_.startMs);

  // Controls with a window of their own lie over labels and pictures, the later over the earlier.
  for (QWidget* windowed :
       std::initializer_list<QWidget*>{ListFiles, Memo2, RadioGroup1, Memo3, CondorPath, BarFiles,
                                       StatusBar1, ListClass, Memo1}) {
    // Each raise puts its control on top of all the others, so the list runs from lowest to
    // highest. RadioGroup1 starts at x 880 and so covers the last 6 pixels of Image2, which
    // reaches 886. Memo1 comes last and, while shown, lies over ListClass from x 432 on and over
    // most of Memo3.
    windowed->raise();
  }

  // Each call puts its second control right after its first, so the chain has to be built from
  // front to back. ListFiles leads and ListClass ends it; a control put in between needs both
  // neighbouring calls changed.
  setTabOrder(ListFiles, Memo1);
  setTabOrder(Memo1, Memo2);
  setTabOrder(Memo2, RadioGroup1Items->button(0));
  setTabOrder(RadioGroup1Items->button(0), Memo3);
  setTabOrder(Memo3, CondorPath);
  setTabOrder(CondorPath, ListClass);

  // Memo2 would otherwise inherit the 12 pixel font given to the window above.
  Memo2->setFont(QApplication::font());
  keepDesignedPlaces();
  fitToScreen(true);
}

// Works only after buildLayout has created ListFiles. An empty text means no tooltip at all; the
// instructions in Memo3 stay either way.
void TForm1::setListFilesHintShown(bool shown) {
  ListFiles->setToolTip(shown ? kListFilesHint : QString());
}
