// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include "qt/form_label.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

// Mouse clicks, key presses and a screen reader's press action all end in the clicked() signal:
// the mouse handlers pair a left press with its release, while the keys and the accessible action
// go through press(). setButton turns on the keyboard part and decides which accessible interface
// the factory further down hands out. The auto-size and description flags make setText refresh the
// label's size and its spoken description.
void FormLabel::setAutoSize(bool on) {
  autoSize_ = on;
  if (autoSize_)
    adjustSize();
}

void FormLabel::setText(const QString& text) {
  // QLabel::setText is not virtual, so a call through a QLabel pointer skips the resize and the
  // description below.
  QLabel::setText(text);
  if (autoSize_)
    adjustSize();
  if (textAsDescription_)
    setAccessibleDescription(text);
}

void FormLabel::setButton(bool on) {
  button_ = on;
  setFocusPolicy(on ? Qt::TabFocus : Qt::NoFocus);
}

void FormLabel::setTextAsDescription(bool on) {
  textAsDescription_ = on;
  if (on)
    setAccessibleDescription(text());
}

void FormLabel::keyPressEvent(QKeyEvent* event) {
  if (button_ && isEnabled()) {
    switch (event->key()) {
      case Qt::Key_Space:
      case Qt::Key_Return:
      case Qt::Key_Enter:
      case Qt::Key_Select:
        event->accept();
        press();
        return;
      default:
        break;
    }
  }
  QLabel::keyPressEvent(event);
}

void FormLabel::focusInEvent(QFocusEvent* event) {
  QLabel::focusInEvent(event);
  // paintEvent draws the focus frame, so a change of focus has to ask for a repaint.
  update();
}

void FormLabel::focusOutEvent(QFocusEvent* event) {
  QLabel::focusOutEvent(event);
  update();
}

void FormLabel::mousePressEvent(QMouseEvent* event) {
  // Another button pressed meanwhile clears the flag: left down, right down, left up gives no
  // click.
  pressed_ = event->button() == Qt::LeftButton;
  QLabel::mousePressEvent(event);
}

void FormLabel::mouseReleaseEvent(QMouseEvent* event) {
  const bool click =
      pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
  // Cleared before the signal goes out, so a slot that runs events finds no press left over.
  pressed_ = false;
  QLabel::mouseReleaseEvent(event);
  if (click)
    emit clicked();
}

void FormLabel::paintEvent(QPaintEvent* event) {
  // A disabled picture keeps its colours: only its clicks are off.
  if (!isEnabled() && !pixmap().isNull()) {
    QPainter painter(this);
    painter.drawPixmap(0, 0, pixmap());
    return;
  }
  QLabel::paintEvent(event);
  if (button_ && hasFocus()) {
    // The keyboard's place, drawn around the picture as the style draws it around a button.
    QPainter painter(this);
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    focus.rect = rect();
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
  }
}

namespace {

class PictureButtonAccessible : public QAccessibleWidget {
 public:
  explicit PictureButtonAccessible(FormLabel* picture)
      : QAccessibleWidget(picture, QAccessible::Button) {}

  QStringList actionNames() const override {
    return QStringList{pressAction()} + QAccessibleWidget::actionNames();
  }
  void doAction(const QString& name) override {
    if (name == pressAction() && widget()->isEnabled())
      static_cast<FormLabel*>(widget())->press();
    else
      QAccessibleWidget::doAction(name);
  }
};

QAccessibleInterface* formAccessibility(const QString& className, QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  if (widget == nullptr)
    return nullptr;
  if (className == QLatin1String("FormLabel")) {
    auto* picture = static_cast<FormLabel*>(widget);
    // Qt asks again with the base class's name after a null answer, so a label that is no button
    // is announced as a plain QLabel. Qt keeps the interface it gets, so setButton belongs before
    // the first query.
    return picture->isButton() ? new PictureButtonAccessible(picture) : nullptr;
  }
  // The one window: announced as a frame with its title, not as a bare part of one.
  if (className == QLatin1String("TForm1") && widget->isWindow())
    return new QAccessibleWidget(widget, QAccessible::Window);
  return nullptr;
}

}  // namespace

void installFormAccessibility() {
  // The static's initialiser runs once, so repeated calls do not register the factory again.
  static const bool installed = [] {
    QAccessible::installFactory(formAccessibility);
    return true;
  }();
  (void)installed;
}
