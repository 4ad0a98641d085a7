// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
// What the desktop adds to the window's layout: colour pairs that stay readable under light and
// dark palettes, pictures as sharp as the text on scaled screens, names for screen readers, the
// keys that stand for the race list's clicks, and the window's icon.
#include <QAction>
#include <QGuiApplication>
#include <QHeaderView>
#include <QIcon>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QToolButton>
#include <QTreeWidget>
#include <string_view>

#include "qt/colours.h"
#include "qt/form_label.h"
#include "qt/list_views.h"
#include "qt/main_window.h"
#include "qt/pictures.h"
#include "shell/layout.h"
#include "shell/texts.h"

namespace {

using Words = shell::Text;

QString words(Words key) {
  const std::string_view text = shell::text(key);
  return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// The id of the desktop entry, the AppStream metadata and the icon in the icon theme.
constexpr char kApplicationId[] = "io.github.thermalog.Thermalog";

constexpr QPalette::ColorGroup kShownGroups[] = {QPalette::Active, QPalette::Inactive,
                                                 QPalette::Disabled};

// The selected row keeps the desktop's selection text, on a selection colour shaded until that
// text reads on it, and stays as visible when the list loses focus.
void setSelectionPair(QPalette& palette, const QPalette& desktop) {
  const QColor text = desktop.color(QPalette::Active, QPalette::HighlightedText);
  const QColor behind = qt::readableAgainst(desktop.color(QPalette::Active, QPalette::Highlight),
                                            text, qt::kDrawnContrast);
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
    palette.setColor(group, QPalette::Highlight, behind);
    palette.setColor(group, QPalette::HighlightedText, text);
  }
}

// A text colour given with its background, for every group the control may be shown in.
void setPair(QPalette& palette, QPalette::ColorRole textRole, const QColor& text,
             QPalette::ColorRole backgroundRole, const QColor& background) {
  for (QPalette::ColorGroup group : kShownGroups) {
    palette.setColor(group, textRole, text);
    palette.setColor(group, backgroundRole, background);
  }
}

// Some styles (Adwaita) grey the texts of a window that is not the active one until they no
// longer read: the lists and their captions keep the active colours.
QPalette activeWhenInactive(QPalette palette) {
  for (int role = 0; role < QPalette::NColorRoles; ++role) {
    const auto colourRole = static_cast<QPalette::ColorRole>(role);
    palette.setColor(QPalette::Inactive, colourRole, palette.color(QPalette::Active, colourRole));
  }
  return palette;
}

}  // namespace

void TForm1::applyColours() {
  // The desktop's palette as this window inherits it; every pair below starts from it afresh,
  // so that a change of theme while the program runs gives the pairs again.
  const QPalette desktop = palette();
  const QColor window = desktop.color(QPalette::Active, QPalette::Window);

  // The race list: blue text on the title bar's colour; the colour paler where blue does not
  // read on it, and the blue lightened on a dark one.
  {
    QPalette list = desktop;
    const qt::ColourPair pair = qt::readablePair(Qt::blue, qt::titleBarColour(desktop));
    setPair(list, QPalette::Text, pair.text, QPalette::Base, pair.background);
    setSelectionPair(list, desktop);
    ListFiles->setPalette(activeWhenInactive(list));
  }
  {
    QPalette list = desktop;
    setSelectionPair(list, desktop);
    ListClass->setPalette(activeWhenInactive(list));
  }
  for (QTreeWidget* list : {ListFiles, ListClass})
    list->header()->setPalette(activeWhenInactive(desktop));
  // The turnpoints stay on white, so their text is black whatever the desktop's text colour.
  {
    QPalette memo = desktop;
    setPair(memo, QPalette::Text, Qt::black, QPalette::Base, Qt::white);
    Memo2->setPalette(memo);
  }
  // The instructions lie on the window's background.
  {
    QPalette memo = desktop;
    setPair(memo, QPalette::Text,
            qt::readableAgainst(desktop.color(QPalette::Active, QPalette::Text), window,
                                qt::kDrawnContrast),
            QPalette::Base, window);
    Memo3->setPalette(memo);
  }
  // The blue title and the "3" beside it, on the window's background.
  for (FormLabel* title : {Label6, Label1}) {
    QPalette blue = desktop;
    setPair(blue, QPalette::WindowText, qt::readableAgainst(Qt::blue, window, qt::kDrawnContrast),
            QPalette::Window, window);
    title->setPalette(blue);
  }
}

void TForm1::paintPictures() {
  const qreal ratio = devicePixelRatioF();
  if (ratio == picturesRatio_)
    return;
  picturesRatio_ = ratio;
  Image1->setPixmap(pictures::logo(ratio));
  Image2->setPixmap(pictures::arrow(ratio));
  Image3->setPixmap(pictures::emblem(ratio));
  Image4->setPixmap(pictures::reload(ratio));
  Image5->setPixmap(pictures::englishFlag(ratio));
  onCC->setPixmap(pictures::condorClub(ratio));
  DirOK->setDevicePixelRatio(ratio);
  for (FormLabel* indicator : {IsDirOK, RacesExist, pilotiniok, IsDirOK1})
    setIndicator(indicator, indicator->property("indicatorState").toInt());
}

void TForm1::nameControls() {
  namespace layout = shell::layout;
  // Buttons before any name is given: a screen reader that is listening builds its view of a
  // control when the control's name changes.
  for (const layout::Design& design : layout::designs()) {
    if (design.flags & layout::Button)
      qobject_cast<FormLabel*>(control(design.control))->setButton(true);
  }
  for (const layout::Design& design : layout::designs()) {
    if (!design.name)
      continue;
    QWidget* named = control(design.control);
    named->setAccessibleName(words(*design.name));
    // The labels that carry values are named for what they hold; their text is the description.
    if (design.kind == layout::Kind::Label)
      qobject_cast<FormLabel*>(named)->setTextAsDescription(true);
  }

  // The pictures that act on a click, and the folder field's browse button, are buttons for the
  // keyboard too: after the folder field in the tab order, before the results table.
  QWidget* previous = CondorPath;
  if (QToolButton* browse = browseButton()) {
    browse->setFocusPolicy(Qt::TabFocus);
    browse->setAccessibleName(words(Words::NameBrowse));
    browse->setToolTip(CondorPath->toolTip());
    browse->installEventFilter(this);
    setTabOrder(previous, browse);
    previous = browse;
  }
  for (QWidget* next : std::initializer_list<QWidget*>{Image4, onCC, Image1, ListClass}) {
    setTabOrder(previous, next);
    previous = next;
  }

  // The current cell of a list is never its captionless first column: type-ahead searches the
  // current column, and screen readers read the current cell.
  for (QTreeWidget* list : {ListFiles, ListClass}) {
    connect(list->selectionModel(), &QItemSelectionModel::currentChanged, list,
            [list](const QModelIndex& current) {
              if (current.isValid() && current.column() == 0)
                list->selectionModel()->setCurrentIndex(current.siblingAtColumn(1),
                                                        QItemSelectionModel::NoUpdate);
            });
  }
}

QToolButton* TForm1::browseButton() const {
  // The line edit makes a tool button of its trailing action; it has no name of its own.
  const QAction* browse = CondorPath->findChild<QAction*>(QStringLiteral("CondorPathBrowse"));
  for (QToolButton* button : CondorPath->findChildren<QToolButton*>()) {
    if (button->defaultAction() == browse)
      return button;
  }
  const QList<QToolButton*> buttons = CondorPath->findChildren<QToolButton*>();
  return buttons.size() == 1 ? buttons.first() : nullptr;
}

void TForm1::setThemeIcon() {
  const QString id = QString::fromLatin1(kApplicationId);
  // Wayland compositors find the window's icon through the desktop entry of this name.
  if (QGuiApplication::desktopFileName().isEmpty())
    QGuiApplication::setDesktopFileName(id);
  QIcon painted;
  for (const qreal ratio : {1.0, 2.0})
    painted.addPixmap(pictures::logo(ratio));
  setWindowIcon(QIcon::fromTheme(id, painted));
}

bool TForm1::listFilesKeyPress(QKeyEvent* key) {
  // With no race selected the first Down selects the first race, not the one after the current
  // cell the list set for itself.
  if (key->key() == Qt::Key_Down && key->modifiers() == Qt::NoModifier &&
      ListFiles->selectedItems().isEmpty() && ListFiles->topLevelItemCount() > 0) {
    ListFiles->setCurrentItem(ListFiles->topLevelItem(0), 1);
    runOrDefer(&TForm1::ListFilesClick);
    return true;
  }
  if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
    if (ListFiles->selectedItems().isEmpty())
      return false;
    runOrDefer(&TForm1::ListFilesDblClick);
    return true;
  }
  // The list moves its current row as it always does (arrows, Home, End, pages, type-ahead);
  // a move onto a selected row is what a click on it is.
  const QTreeWidgetItem* before = ListFiles->currentItem();
  static_cast<QObject*>(ListFiles)->event(key);
  const QTreeWidgetItem* after = ListFiles->currentItem();
  if (after != nullptr && after != before && after->isSelected())
    runOrDefer(&TForm1::ListFilesClick);
  return true;
}
