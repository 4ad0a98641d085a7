// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#pragma once

#include <QLabel>

// A label or picture of the window: it reports clicks, which a plain QLabel does not, and an
// auto-sized one fits itself to every new text.
class FormLabel : public QLabel {
  Q_OBJECT

 public:
  // Plain text always: a label shows names and fields from files, which Qt would otherwise take
  // for markup when they start like a tag.
  explicit FormLabel(QWidget* parent = nullptr) : QLabel(parent) { setTextFormat(Qt::PlainText); }

  void setAutoSize(bool on);
  bool autoSize() const { return autoSize_; }

  // Hides QLabel::setText on purpose: a label placed by hand, outside any layout, would
  // otherwise keep the width of its first text and clip a longer one.
  void setText(const QString& text);

  // A picture that acts on a click becomes a button for the keyboard and screen readers too:
  // reached with Tab (a mouse click does not take the focus), pressed with Space or Return, and
  // announced as a button with the action "Press".
  void setButton(bool on);
  bool isButton() const { return button_; }
  // What a click does.
  void press() { emit clicked(); }

  // A label whose text is a value (a pilot's name, a count): screen readers hear its name as
  // given and the text as its description.
  void setTextAsDescription(bool on);

 signals:
  void clicked();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  bool autoSize_ = false;
  bool pressed_ = false;
  bool button_ = false;
  bool textAsDescription_ = false;
};

// Screen readers' view of the window and its pictures that are buttons: the window is a frame
// with its title, such a picture a button with the action "Press". Installed once per process.
void installFormAccessibility();
