// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include "qt/plain_tool_tip.h"

#include <gtest/gtest.h>

#include <QTextDocument>
#include <QWidget>

#include "support/gui_helpers.h"

namespace app_test {
namespace {

// The text a tooltip shows: Qt reads it as markup when its first line looks like markup, as
// itself otherwise.
QString shownText(const QString& toolTip) {
  // Chooses between markup and plain text with Qt's own test, the one its tooltips use, so the
  // result is what a user would read and not the string that was set.
  if (!Qt::mightBeRichText(toolTip))
    return toolTip;
  QTextDocument document;
  document.setHtml(toolTip);
  return document.toPlainText();
}

TEST(PlainToolTip, ShowsEveryTextAsItsCharacters) {
  struct Case {
    const char* name;
    QString text;
  };
  const Case cases[] = {
      {"a hint of the window", "Click here to reload the races list"},
      {"a picture tag", "<img src=\"/dev/zero\">"},
      {"a comment that hides the rest", "<span>Race 1 to C:\\FlightPlans\\ ?<!--.fpl"},
      {"an entity, read as markup", "&lt;b&gt; stays &amp;"},
      {"line breaks and blanks", "<b>Task</b>  15.0 km\n\n   5.0 +\t10.0\nend"},
      {"markup on a later line", "Task\n<b>bold</b>"},
      {"a comparison Qt takes for a tag", "a < b > c"},
      {"empty", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Checks the round trip: whatever plainToolTip does to a text, showing it must give back the
    // same characters, blanks and line breaks included.
    EXPECT_EQ(shownText(qt::plainToolTip(c.text)), c.text);
  }
}

TEST(PlainToolTip, LeavesATextQtShowsAsItselfUnchanged) {
  for (const QString text : {"Click here to reload the races list", "Task 15.0 km: 5.0 + 10.0",
                             "5 < 10 km", "Task\n<b>bold</b>"}) {
    SCOPED_TRACE(text.toStdString());
    // Compares the string itself, not what it shows, so needless escaping of an ordinary text
    // would fail here.
    EXPECT_EQ(qt::plainToolTip(text), text);
  }
}

TEST(PlainToolTip, SetsTheWidgetsToolTip) {
  QWidget widget;
  qt::setPlainToolTip(&widget, "<img src=\"x\">");
  EXPECT_EQ(shownText(widget.toolTip()), "<img src=\"x\">");
  // The raw string must not hold the tag, which proves it was escaped before it reached the
  // widget.
  EXPECT_FALSE(widget.toolTip().contains("<img"));
}

}  // namespace
}  // namespace app_test
