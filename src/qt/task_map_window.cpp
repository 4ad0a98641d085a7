// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include "qt/task_map_window.h"

#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <cstring>

#include "qt/main_window.h"
#include "qt/task_map_paint.h"
#include "shell/task_map_shown.h"
#include "shell/texts.h"

namespace qt {

// Shows a race's task as a map that can be zoomed, dragged and saved as a PNG. The canvas and its
// window hold references to the same shell::TaskMapShown, which must outlive both. Mouse and
// resize handlers change that shared state and then call refresh(), which only marks the cached
// picture stale and asks for a repaint. The next paintEvent reads the visible region again and
// draws the task over it.
TaskMapCanvas::TaskMapCanvas(shell::TaskMapShown& shown, QWidget* parent)
    : QWidget(parent), shown_(shown) {
  setObjectName(QStringLiteral("TaskMapView"));
  setMinimumSize(200, 150);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setCursor(Qt::OpenHandCursor);
  setFocusPolicy(Qt::StrongFocus);
}

void TaskMapCanvas::refresh() {
  stale_ = true;
  update();
}

void TaskMapCanvas::paintEvent(QPaintEvent*) {
  const qreal ratio = devicePixelRatioF();
  // A screen with another pixel ratio needs other pixels, so the cache is also dropped when the
  // ratio differs, even if nothing called refresh().
  if (stale_ || picture_.devicePixelRatio() != ratio) {
    stale_ = false;
    const races::PictureRegion region = shown_.region(ratio);
    if (region.pixels.empty()) {
      picture_ = QImage();
    } else {
      // Only the shown part was read, already at the screen's scale: no scaling here.
      picture_ = QImage(region.columns, region.rows, QImage::Format_ARGB32);
      for (int r = 0; r < region.rows; ++r) {
        // The region's rows lie back to back: with 300 columns, row 2 starts at pixel 600.
        // scanLine gives the image's own start of each row.
        std::memcpy(picture_.scanLine(r),
                    &region.pixels[static_cast<std::size_t>(r) * region.columns],
                    static_cast<std::size_t>(region.columns) * sizeof(std::uint32_t));
      }
      // Makes a picture 1800 pixels wide at ratio 2 cover 900 widget units, the units
      // paintMapDrawing is given.
      picture_.setDevicePixelRatio(ratio);
    }
  }
  QPainter painter(this);
  // WA_OpaquePaintEvent stops Qt from clearing the background, so every pixel must be painted
  // here.
  painter.fillRect(rect(), palette().color(QPalette::Base));
  if (!picture_.isNull())
    painter.drawImage(QPointF(0, 0), picture_);
  paintMapDrawing(painter, shown_.drawing(), palette(), width(), height());
}

void TaskMapCanvas::resizeEvent(QResizeEvent* event) {
  // The new size must be set before the repaint asks for a region.
  shown_.resize(width(), height());
  refresh();
  QWidget::resizeEvent(event);
}

void TaskMapCanvas::wheelEvent(QWheelEvent* event) {
  const QPointF at = event->position();
  // A wheel notch is 120 units, so a touchpad delta of 30 zooms by a quarter step.
  shown_.view().zoomAt(event->angleDelta().y() / 120.0, at.x(), at.y());
  refresh();
  event->accept();
}

void TaskMapCanvas::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton)
    return QWidget::mousePressEvent(event);
  dragging_ = true;
  dragFrom_ = event->position();
  setCursor(Qt::ClosedHandCursor);
}

void TaskMapCanvas::mouseMoveEvent(QMouseEvent* event) {
  if (!dragging_)
    return QWidget::mouseMoveEvent(event);
  const QPointF now = event->position();
  shown_.view().panBy(now.x() - dragFrom_.x(), now.y() - dragFrom_.y());
  // panBy gets increments: moving from x 100 to 110 to 115 pans by 10, then 5.
  dragFrom_ = now;
  refresh();
}

void TaskMapCanvas::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !dragging_)
    return QWidget::mouseReleaseEvent(event);
  dragging_ = false;
  setCursor(Qt::OpenHandCursor);
}

}  // namespace qt

TaskMapWindow::TaskMapWindow(shell::TaskMapShown& shown, QWidget* parent)
    : QWidget(parent, Qt::Window), shown_(shown) {
  setObjectName(QStringLiteral("TaskMap"));
  canvas_ = new qt::TaskMapCanvas(shown_, this);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(canvas_);
  resize(900, 650);

  auto* save = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_S), this);
  save->setObjectName(QStringLiteral("TaskMapSave"));
  save->setContext(Qt::WindowShortcut);
  connect(save, &QShortcut::activated, this, &TaskMapWindow::saveView);
  // Needs canvas_ to exist already, and gives the window its first title.
  refresh();
}

void TaskMapWindow::refresh() {
  setWindowTitle(QString::fromStdString(shown_.caption()));
  canvas_->refresh();
}

void TaskMapWindow::saveView() {
  QString path = property("savePath").toString();
  if (path.isEmpty()) {
    const QString suggested =
        QFileInfo(QString::fromStdString(shown_.raceName())).completeBaseName() +
        QStringLiteral(".png");
    path = QFileDialog::getSaveFileName(
        this, QString::fromStdString(std::string(shell::text(shell::Text::MapSaveTitle))),
        suggested, QString::fromStdString(std::string(shell::text(shell::Text::MapSaveFilter))));
    if (path.isEmpty())
      return;
  }
  // grab() renders the canvas through paintEvent, so the file holds the marks and labels too. The
  // format stays PNG whatever suffix the path has.
  if (!canvas_->grab().save(path, "PNG")) {
    QMessageBox::warning(
        this, QString::fromLatin1(kApplicationTitle),
        QString::fromStdString(shell::format(shell::Text::MapSaveFailed, {path.toStdString()})));
  }
}

void TaskMapWindow::closeEvent(QCloseEvent* event) {
  shown_.close();
  QWidget::closeEvent(event);
}
