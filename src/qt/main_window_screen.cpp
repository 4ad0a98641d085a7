// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
// The designed window on a screen too small for it: it opens no larger than the screen's free
// area and its client area scrolls, every control keeping its place relative to the others and
// the status bar staying along the bottom. Where the window fits, nothing of this shows.

#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyle>
#include <QWheelEvent>
#include <QWindow>
#include <algorithm>

#include "qt/main_window.h"

namespace {

constexpr QSize kDesignedClient(1058, 811);
constexpr QPoint kDesignedPlace(467, 147);
constexpr int kStatusBarHeight = 23;
// What scrolls: the client area above the status bar.
constexpr QSize kScrolledArea(kDesignedClient.width(), kDesignedClient.height() - kStatusBarHeight);

struct ScrollBars {
  bool across = false;
  bool down = false;
};

// The bars the client area needs, where `clientFor` gives the client area a choice of bars leaves
// (a window that may grow grows by the bars it shows). A bar in one direction takes room from
// the other, so the choice is settled in a few passes.
template <typename ClientFor>
ScrollBars scrollBarsNeeded(int bar, ClientFor clientFor) {
  ScrollBars bars;
  for (int pass = 0; pass < 3; ++pass) {
    const QSize client = clientFor(bars);
    const bool needAcross = kScrolledArea.width() > client.width() - (bars.down ? bar : 0);
    const bool needDown =
        kScrolledArea.height() > client.height() - kStatusBarHeight - (bars.across ? bar : 0);
    if (needAcross == bars.across && needDown == bars.down)
      break;
    bars.across = bars.across || needAcross;
    bars.down = bars.down || needDown;
  }
  return bars;
}

// The point nearest to `wanted` at which a window of `outer` size lies inside `room`.
QPoint insideRoom(QPoint wanted, QSize outer, const QRect& room) {
  return {std::clamp(wanted.x(), room.left(),
                     std::max(room.left(), room.left() + room.width() - outer.width())),
          std::clamp(wanted.y(), room.top(),
                     std::max(room.top(), room.top() + room.height() - outer.height()))};
}

}  // namespace

void TForm1::keepDesignedPlaces() {
  designedPlaces_.clear();
  for (QWidget* control : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    if (control != StatusBar1 && !control->isWindow())
      designedPlaces_.emplace_back(control, control->pos());
  }
  clientScrollH_ = new QScrollBar(Qt::Horizontal, this);
  clientScrollH_->setObjectName(QStringLiteral("ClientScrollH"));
  clientScrollV_ = new QScrollBar(Qt::Vertical, this);
  clientScrollV_->setObjectName(QStringLiteral("ClientScrollV"));
  for (QScrollBar* bar : {clientScrollH_, clientScrollV_}) {
    bar->hide();
    bar->setFocusPolicy(Qt::NoFocus);
    bar->setSingleStep(20);
    connect(bar, &QScrollBar::valueChanged, this, &TForm1::scrollClientArea);
  }
}

void TForm1::fitToScreen(bool place) {
  const QScreen* shownOn = screen();
  const QRect room =
      shownOn != nullptr ? shownOn->availableGeometry() : QRect(kDesignedPlace, kDesignedClient);
  const QMargins frame = windowHandle() != nullptr ? windowHandle()->frameMargins() : QMargins();
  // Kept first: the size set below comes back as a resize event, which must not fit again.
  fittedFrame_ = frame;
  const int roomWidth = room.width() - frame.left() - frame.right();
  const int roomHeight = room.height() - frame.top() - frame.bottom();
  const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);

  const auto clientFor = [&](ScrollBars bars) {
    return QSize(std::min(kDesignedClient.width() + (bars.down ? bar : 0), roomWidth),
                 std::min(kDesignedClient.height() + (bars.across ? bar : 0), roomHeight));
  };
  const QSize client =
      clientFor(scrollBarsNeeded(bar, clientFor)).expandedTo(QSize(1, kStatusBarHeight + 1));
  setFixedSize(client);
  if (place) {
    // The designed place, moved just far enough to lie inside the free area.
    move(insideRoom(kDesignedPlace, client.grownBy(frame), room));
  }

  layOutClientArea();
}

void TForm1::layOutClientArea() {
  // The size the window has, which the window manager may have rounded away from the one asked.
  const QSize client = size();
  const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
  const auto [across, down] = scrollBarsNeeded(bar, [&client](ScrollBars) { return client; });

  StatusBar1->setGeometry(0, client.height() - kStatusBarHeight, client.width(), kStatusBarHeight);
  clientView_ = QRect(0, 0, client.width() - (down ? bar : 0),
                      client.height() - kStatusBarHeight - (across ? bar : 0));
  clientScrollH_->setGeometry(0, clientView_.bottom() + 1, clientView_.width(), bar);
  clientScrollV_->setGeometry(clientView_.right() + 1, 0, bar, clientView_.height());
  clientScrollH_->setRange(0, std::max(0, kScrolledArea.width() - clientView_.width()));
  clientScrollV_->setRange(0, std::max(0, kScrolledArea.height() - clientView_.height()));
  clientScrollH_->setPageStep(clientView_.width());
  clientScrollV_->setPageStep(clientView_.height());
  clientScrollH_->setVisible(across);
  clientScrollV_->setVisible(down);
  // The controls are not clipped to the part that scrolls: where the window scrolls, the status
  // bar must hide what passes beneath it.
  StatusBar1->setAutoFillBackground(across || down);
  scrollClientArea();
}

void TForm1::fitToFrame() {
  if (windowHandle() == nullptr || !isVisible() || windowHandle()->frameMargins() == fittedFrame_)
    return;
  fitToScreen(false);
  // Where the window stands now, moved just far enough for its frame to lie inside the free area.
  const QScreen* shownOn = screen();
  if (shownOn == nullptr)
    return;
  const QRect room = shownOn->availableGeometry();
  const QRect outer = frameGeometry();
  const QPoint inside = insideRoom(outer.topLeft(), outer.size(), room);
  if (inside != outer.topLeft())
    move(inside);
}

void TForm1::scrollClientArea() {
  const QPoint offset(clientScrollH_->value(), clientScrollV_->value());
  for (const auto& [control, designed] : designedPlaces_) {
    if (control != nullptr)
      control->move(designed - offset);
  }
  // The bars and the status bar lie over whatever scrolls beneath them. Where the window fits,
  // the designed order of the controls stays as it is.
  if (clientScrollH_->isVisibleTo(this) || clientScrollV_->isVisibleTo(this)) {
    StatusBar1->raise();
    clientScrollH_->raise();
    clientScrollV_->raise();
  }
}

void TForm1::bringIntoView(QWidget* widget) {
  if (!clientScrollH_->isVisibleTo(this) && !clientScrollV_->isVisibleTo(this))
    return;
  // The control of the client area that holds the widget, at its designed place.
  for (const auto& [control, designed] : designedPlaces_) {
    if (control == nullptr || (control != widget && !control->isAncestorOf(widget)))
      continue;
    const QRect wanted(designed, control->size());
    const auto shift = [](QScrollBar* scroll, int start, int end, int view) {
      int value = scroll->value();
      if (end > value + view)
        value = end - view;
      if (start < value)
        value = start;
      scroll->setValue(value);
    };
    shift(clientScrollH_, wanted.left(), wanted.right() + 1, clientView_.width());
    shift(clientScrollV_, wanted.top(), wanted.bottom() + 1, clientView_.height());
    return;
  }
}

void TForm1::wheelEvent(QWheelEvent* event) {
  // A wheel turned over a part of the client area that does not scroll itself scrolls it.
  const QPoint delta = event->angleDelta();
  QScrollBar* scroll = clientScrollV_;
  int steps = delta.y();
  if (delta.x() != 0 || (event->modifiers() & Qt::ShiftModifier) ||
      !clientScrollV_->isVisibleTo(this)) {
    scroll = clientScrollH_;
    steps = delta.x() != 0 ? delta.x() : delta.y();
  }
  if (!scroll->isVisibleTo(this) || steps == 0) {
    QWidget::wheelEvent(event);
    return;
  }
  scroll->setValue(scroll->value() - steps / 120 * scroll->singleStep() * 3);
  event->accept();
}
