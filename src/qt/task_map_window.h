// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#pragma once

#include <QImage>
#include <QPoint>
#include <QWidget>

namespace shell {
class TaskMapShown;
}

namespace qt {

// The map itself: the shown part of the picture (or a grid) with the task over it; the wheel
// zooms around the pointer and a drag pans.
class TaskMapCanvas : public QWidget {
  Q_OBJECT

 public:
  TaskMapCanvas(shell::TaskMapShown& shown, QWidget* parent);

  // The map or its view changed: the picture's part is read again at the next paint.
  void refresh();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  shell::TaskMapShown& shown_;
  QImage picture_;
  bool stale_ = true;
  bool dragging_ = false;
  QPointF dragFrom_;
};

}  // namespace qt

// The task's map, a window of its own beside the race list: it shows the race the list's
// selection shows and follows it. Ctrl+S saves the view as a PNG picture, to the file the
// dynamic property "savePath" names when it is set (tests), else to one the pilot chooses.
class TaskMapWindow : public QWidget {
  Q_OBJECT

 public:
  TaskMapWindow(shell::TaskMapShown& shown, QWidget* parent);

  qt::TaskMapCanvas* view() const { return canvas_; }
  // The race shown, or its map, changed.
  void refresh();
  void saveView();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  shell::TaskMapShown& shown_;
  qt::TaskMapCanvas* canvas_ = nullptr;
};
