// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#pragma once

#include <QMessageBox>

class QPushButton;

namespace qt {

// The copy question. Both buttons take one role so that "yes" stays left of "No" on every
// platform's button order; Escape and the close box answer neither, which reads as Cancel.
class ConfirmationBox : public QMessageBox {
 public:
  enum class Answer { Yes, No, Cancel };

  ConfirmationBox(const QString& text, QWidget* parent);

  Answer ask();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  QPushButton* yes_ = nullptr;
  QPushButton* no_ = nullptr;
};

}  // namespace qt
