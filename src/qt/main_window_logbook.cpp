// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
// The logbook's window and the race list's context menu that opens it among other entries.

#include <QAction>
#include <QMenu>
#include <QShortcut>
#include <QTreeWidget>

#include "qt/form_label.h"
#include "qt/logbook_window.h"
#include "qt/main_window.h"
#include "qt/shown_text.h"
#include "shell/texts.h"

namespace {

// Opens the logbook by shortcut or from the race list's context menu, and lets the logbook act
// back on the main window. At most one logbook is held in logbook_; opening it again brings that
// one to the front. The menu is built afresh at each request, after the row under the pointer has
// been made current, and its own entries run through runGuarded.
QString word(shell::Text key) {
  return qt::shown(shell::text(key));
}

}  // namespace

void TForm1::wireLogbook() {
  auto* open = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_L), this);
  open->setObjectName(QStringLiteral("LogbookShortcut"));
  open->setContext(Qt::WindowShortcut);
  connect(open, &QShortcut::activated, this, guarded(&TForm1::openLogbook));
  ListFiles->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(ListFiles, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { showRaceListMenu(at); });
}

qt::LogbookWindow* TForm1::logbook() const {
  return qobject_cast<qt::LogbookWindow*>(logbook_.data());
}

void TForm1::openLogbook() {
  if (logbook_ == nullptr) {
    // The window reaches back only through these callbacks: one runs a routine under this window's
    // guard, one selects a race by row, one shows the map.
    auto* window = new qt::LogbookWindow(
        shell_, [this](const std::function<void()>& routine) { runGuarded(routine); },
        [this](std::size_t row) { selectRaceRow(row); }, [this] { showTaskMap(); }, this);
    window->setAttribute(Qt::WA_DeleteOnClose);
    // Stored before the shell is called, so logbook() already finds the window during that call.
    logbook_ = window;
    window->show();
    shell_.openLogbook(*window);
  }
  logbook_->show();
  logbook_->raise();
  logbook_->activateWindow();
}

void TForm1::selectRaceRow(std::size_t row) {
  // A row outside the list gives a null item; the selection and the window order then stay as they
  // are.
  QTreeWidgetItem* item = ListFiles->topLevelItem(static_cast<int>(row));
  if (item == nullptr)
    return;
  ListFiles->setCurrentItem(item);
  ListFiles->scrollToItem(item);
  raise();
  activateWindow();
}

void TForm1::showRaceListMenu(const QPoint& at) {
  // A click below the last row finds no item and keeps the current selection.
  if (QTreeWidgetItem* item = ListFiles->itemAt(at)) {
    ListFiles->setCurrentItem(item);
    runOrDefer(&TForm1::ListFilesClick);
  }
  // popup() returns at once, so the menu must outlive this function; it deletes itself on closing.
  auto* menu = new QMenu(this);
  menu->setObjectName(QStringLiteral("ListFilesMenu"));
  menu->setAttribute(Qt::WA_DeleteOnClose);
  fillRaceListMenu(*menu);
  menu->popup(ListFiles->viewport()->mapToGlobal(at));
}

void TForm1::fillRaceListMenu(QMenu& menu) {
  const auto entry = [this, &menu](const char* name, const QString& caption, auto routine) {
    QAction* action = menu.addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    // The routine is copied into the connection, because the menu's entries are triggered after
    // this function has returned.
    connect(action, &QAction::triggered, this, [this, routine] { runGuarded(routine); });
    return action;
  };
  const bool raceSelected = shell_.selectedRace().has_value();
  entry("MenuLogbook", word(shell::Text::LogbookMenuEntry), [this] {
    openLogbook();
  })->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
  // These actions belong to the window and are only lent to the menu, so they survive its deletion
  // and appear again in the next one.
  menu.addActions(raceListMenuEntries_);
  menu.addSeparator();
  entry("MenuCopyDefault",
        qt::shown(shell::format(shell::Text::LogbookMenuCopyTo,
                                {shell::text(shell::Text::WindowCopyToDefault)})),
        [this] { shell_.copySelectedRace(races::CopyTarget::DefaultFlight); })
      ->setEnabled(raceSelected);
  entry("MenuCopyUser",
        qt::shown(shell::format(shell::Text::LogbookMenuCopyTo,
                                {shell::text(shell::Text::WindowCopyToUser)})),
        [this] { shell_.copySelectedRace(races::CopyTarget::UserFlightPlans); })
      ->setEnabled(raceSelected);
  // Left out rather than disabled when there is no race or the button is hidden.
  if (raceSelected && !onCC->isHidden())
    entry("MenuCondorClub", word(shell::Text::LogbookMenuCondorClub), [this] { onCCClick(); });
}
