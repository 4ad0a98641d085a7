// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
// The labels the start and a click fill stand outside any layout: each must grow to the text it
// is given, or a pilot's surname or a landscape is cut.

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QTest>
#include <QTreeWidget>
#include <memory>
#include <string>

#include "qt/form_label.h"
#include "qt/main_window.h"
#include "support/gui_helpers.h"
#include "support/temp_dir.h"

namespace app_test {
namespace {

TEST(LabelFitTest, EveryTextTheStartAndAClickShowFitsItsLabel) {
  testing_support::TempDir temp;
  testing_support::ScopedEnvironment home("HOME",
                                          QByteArray::fromStdString(temp.makeDir("home").string()));
  testing_support::ScopedEnvironment prefix("WINEPREFIX", THERMALOG_DEMO_PREFIX);
  auto form = std::make_unique<TForm1>(QStringList{"thermalog"});
  form->Timer1->stop();
  form->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
  form->Timer1Timer();
  ASSERT_GT(form->ListFiles->topLevelItemCount(), 0) << "the demo prefix's races were not listed";
  testing_support::clickRow(form->ListFiles, 0);

  for (FormLabel* label : {form->Prenom, form->nom, form->CNname, form->Nraces, form->nomscene}) {
    SCOPED_TRACE(label->objectName().toStdString() + ": " + label->text().toStdString());
    ASSERT_FALSE(label->text().isEmpty());
    EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text()));
  }
}

}  // namespace
}  // namespace app_test
