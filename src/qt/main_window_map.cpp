// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
// The task's map: opened by Ctrl+M and from the race list's context menu, on the selected race.
#include <QAction>
#include <QMenu>
#include <QTreeWidget>

#include "qt/main_window.h"
#include "qt/task_map_window.h"
#include "shell/texts.h"

void TForm1::showTaskMap() {
  if (taskMapWindow_ == nullptr) {
    taskMapWindow_ = new TaskMapWindow(shell_.taskMap(), this);
    shell_.taskMap().setChanged([this] { taskMapWindow_->refresh(); });
  }
  shell_.openTaskMap();
  taskMapWindow_->show();
  taskMapWindow_->raise();
  taskMapWindow_->activateWindow();
}

void TForm1::wireTaskMap() {
  auto* open =
      new QAction(QString::fromStdString(std::string(shell::text(shell::Text::MapOpen))), this);
  open->setObjectName(QStringLiteral("ShowTaskMap"));
  open->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_M));
  open->setShortcutContext(Qt::WindowShortcut);
  addAction(open);
  connect(open, &QAction::triggered, this, guarded(&TForm1::showTaskMap));
  addRaceListMenuEntry(open);
}

// The race list's menu (fillRaceListMenu) shows these after its own entries.
void TForm1::addRaceListMenuEntry(QAction* entry) {
  raceListMenuEntries_.append(entry);
}
