// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
// A pilot who starts the program before the simulator is set up under Wine: the start must end
// quietly, with an empty race list and no error report, whatever is missing.

#include <gtest/gtest.h>

#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <optional>
#include <string>

#include "qt/main_window.h"
#include "support/error_reports.h"
#include "support/gui_helpers.h"
#include "support/temp_dir.h"

namespace {

using testing_support::ScopedEnvironment;
using testing_support::TempDir;

enum class Prefix { Empty, Missing, Unset };

struct NewcomerCase {
  const char* name;
  Prefix prefix;
};

class NewcomerTest : public ::testing::TestWithParam<NewcomerCase> {};

TEST_P(NewcomerTest, StartEndsQuietlyWithAnEmptyList) {
  TempDir temp;
  // HOME has no .wine, so an unset WINEPREFIX falls back on a prefix that is not there either.
  ScopedEnvironment home("HOME", QByteArray::fromStdString(temp.makeDir("home").string()));
  std::optional<QByteArray> prefix;
  if (GetParam().prefix == Prefix::Empty)
    prefix = QByteArray::fromStdString(temp.makeDir("prefix").string());
  if (GetParam().prefix == Prefix::Missing)
    prefix = QByteArray::fromStdString((temp.path() / "no-such-prefix").string());
  ScopedEnvironment winePrefix("WINEPREFIX", prefix);

  testing_support::ErrorReports reports;
  TForm1 form(QStringList{QStringLiteral("thermalog")});
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));

  EXPECT_TRUE(QTest::qWaitFor([&] { return !form.Timer1->isActive(); }, 5000))
      << "the deferred start never ran";
  QCoreApplication::processEvents();  // whatever the start queued runs too
  EXPECT_EQ(reports.texts, QStringList());
  EXPECT_EQ(form.ListFiles->topLevelItemCount(), 0);
  EXPECT_TRUE(form.isVisible());
}

INSTANTIATE_TEST_SUITE_P(Prefixes, NewcomerTest,
                         ::testing::Values(NewcomerCase{"EmptyPrefix", Prefix::Empty},
                                           NewcomerCase{"MissingPrefixFolder", Prefix::Missing},
                                           NewcomerCase{"NoWinePrefixNoWine", Prefix::Unset}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
