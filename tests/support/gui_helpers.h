// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#pragma once

// Helpers for tests that drive the real window with QTest. Header-only.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QMessageBox>
#include <QPalette>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <algorithm>
#include <memory>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>

#include "qt/colours.h"
#include "support/temp_dir.h"

// GoogleTest shows QStrings as text in failure messages (found by argument-dependent lookup).
inline void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
}

namespace testing_support {

// The child of `root` with that objectName and type. A missing child fails the test and ends it
// (GoogleTest reports the exception), so callers may use the pointer without a check.
template <typename T>
T* requireChild(const QObject* root, const QString& name) {
  T* child = root->findChild<T*>(name);
  if (child == nullptr) {
    const std::string what = "no child named " + name.toStdString() + " of the expected type";
    ADD_FAILURE() << what;
    throw std::runtime_error(what);
  }
  return child;
}

// What the answered message box showed.
struct SeenMessageBox {
  bool seen = false;
  QString title;
  QString text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QStringList buttons;  // captions, left to right as the box shows them
  QString defaultButton;
};

namespace detail {

inline QMessageBox* visibleMessageBox() {
  if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
    return box;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (auto* box = qobject_cast<QMessageBox*>(widget); box != nullptr && box->isVisible()) {
      return box;
    }
  }
  return nullptr;
}

// Polls for the next message box (it is shown from inside a nested event loop) and hands it
// to `answer` once. Gives up after `timeoutMs`.
template <typename Answer>
std::shared_ptr<SeenMessageBox> whenMessageBoxShows(Answer answer, int timeoutMs) {
  auto seen = std::make_shared<SeenMessageBox>();
  auto* poll = new QTimer(QApplication::instance());
  // Real time, not counted ticks: on a loaded machine ticks come late, and a poll that outlived
  // its test would answer the next test's box.
  const QDeadlineTimer deadline(timeoutMs);
  poll->setInterval(10);
  QObject::connect(poll, &QTimer::timeout, poll, [poll, seen, answer, deadline] {
    if (deadline.hasExpired()) {
      poll->stop();
      poll->deleteLater();
      return;
    }
    QMessageBox* box = visibleMessageBox();
    if (box == nullptr)
      return;
    poll->stop();
    poll->deleteLater();
    seen->seen = true;
    seen->title = box->windowTitle();
    seen->text = box->text();
    seen->icon = box->icon();
    for (QAbstractButton* button : box->buttons())
      seen->buttons << button->text();
    if (box->defaultButton() != nullptr)
      seen->defaultButton = box->defaultButton()->text();
    answer(box);
  });
  poll->start();
  return seen;
}

}  // namespace detail

// Answers the next message box by clicking the button with that caption. Call it before the
// action that shows the box; check `seen` afterwards.
inline std::shared_ptr<SeenMessageBox> answerNextMessageBox(const QString& buttonCaption,
                                                            int timeoutMs = 5000) {
  return detail::whenMessageBoxShows(
      [buttonCaption](QMessageBox* box) {
        for (QAbstractButton* button : box->buttons()) {
          if (button->text() == buttonCaption) {
            button->click();
            return;
          }
        }
        ADD_FAILURE() << "no button " << buttonCaption.toStdString() << " in the message box";
        box->reject();
      },
      timeoutMs);
}

// Answers the next message box with a key, as a user would: Qt::Key_Return (the default
// button) or Qt::Key_Escape (the escape button, or closing the box).
inline std::shared_ptr<SeenMessageBox> answerNextMessageBoxWithKey(Qt::Key key,
                                                                   int timeoutMs = 5000) {
  return detail::whenMessageBoxShows([key](QMessageBox* box) { QTest::keyClick(box, key); },
                                     timeoutMs);
}

// A palette whose window is darker than its text: a dark theme.
inline bool isDarkPalette(const QPalette& palette) {
  return qt::relativeLuminance(palette.color(QPalette::Window)) <
         qt::relativeLuminance(palette.color(QPalette::WindowText));
}

// The text of a cell, read through the model as any view shows it.
inline QString cellText(const QAbstractItemView* view, int row, int column) {
  return view->model()->index(row, column).data(Qt::DisplayRole).toString();
}

inline QPoint rowCentre(QAbstractItemView* view, int row, int column) {
  const QModelIndex index = view->model()->index(row, column);
  view->scrollTo(index);
  return view->visualRect(index).center();
}

inline void clickRow(QAbstractItemView* view, int row, int column = 1) {
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rowCentre(view, row, column));
}

inline void doubleClickRow(QAbstractItemView* view, int row, int column = 1) {
  QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, rowCentre(view, row, column));
}

// Sets or removes an environment variable for the life of the object, from Qt's byte arrays.
class ScopedEnvironment : public ScopedVariable {
 public:
  ScopedEnvironment(const char* name, const std::optional<QByteArray>& value)
      : ScopedVariable(name,
                       value ? std::optional<std::string>(value->toStdString()) : std::nullopt) {}
};

}  // namespace testing_support
