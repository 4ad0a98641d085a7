// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#pragma once

#include <QWidget>
#include <cstddef>
#include <functional>

#include "shell/logbook.h"

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QTreeView;

namespace shell {
class Shell;
}

class QChartView;

namespace qt {

class LogbookModel;

// The logbook in a window of its own: the table, its filter, dates and grouping, the totals of
// what it shows and the chart. It shows what the shell's logbook holds and hands each of the
// pilot's choices to the shell, through the main window's error guard.
class LogbookWindow : public QWidget, public shell::LogbookWindow {
  Q_OBJECT

 public:
  using Guard = std::function<void(const std::function<void()>&)>;
  using SelectRace = std::function<void(std::size_t)>;
  using ShowTaskMap = std::function<void()>;
  LogbookWindow(shell::Shell& shell, Guard guard, SelectRace selectRace, ShowTaskMap showTaskMap,
                QWidget* parent);
  ~LogbookWindow() override;

  void showLogbook() override;
  void selectRaceRow(std::size_t row) override;
  void showTaskMap() override;

  QTreeView* LogbookTable = nullptr;
  QLineEdit* LogbookFilter = nullptr;
  QDateEdit* LogbookFrom = nullptr;
  QDateEdit* LogbookTo = nullptr;
  QComboBox* LogbookGroup = nullptr;
  QLabel* LogbookTotals = nullptr;
  QChartView* LogbookChart = nullptr;

 protected:
  void changeEvent(QEvent* event) override;
  // Double-clicks on the table's rows, caught where they arrive, as the race list's are; the
  // pointer's moves, to show the hand over the cells that open the map.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildLayout();
  void wireEvents();
  void datesChanged();
  void fitToScreen();
  void readablePlaceholder();

  shell::Shell& shell_;
  Guard guard_;
  SelectRace selectRace_;
  ShowTaskMap showTaskMap_;
  LogbookModel* model_ = nullptr;
};

}  // namespace qt
