// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include "qt/layout_words.h"

#include <QAction>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTreeWidget>
#include <set>
#include <string>
#include <utility>

#include "window_fixture.h"

namespace app_test {
namespace {

using qt::Shown;
using testing_support::requireChild;

// Holds the window's texts and the text catalogue against each other in both directions.
// qt::layoutWords() ties a control, a place on it and, for columns and radio buttons, an index to
// a catalogue key. The first test goes from that list to the window, reading one side with
// catalogued() and the other with shownText(); the second walks the window's widgets and actions
// and looks up each text it finds in the list. A new designed text thus needs both a catalogue key
// and an entry in the list.
QString catalogued(shell::Text key) {
  const std::string_view text = shell::text(key);
  // A string_view need not end in a null character, so the length is passed along.
  return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// A control's texts as the window shows them, where the layout puts catalogue texts.
QString shownText(const TForm1& form, const qt::LayoutWord& word) {
  const QString name = QString::fromLatin1(word.control);
  switch (word.where) {
    case Shown::Text: {
      auto* control = requireChild<QWidget>(&form, name);
      if (auto* label = qobject_cast<QLabel*>(control))
        return label->text();
      if (auto* panel = qobject_cast<QPlainTextEdit*>(control))
        return panel->toPlainText();
      if (auto* group = qobject_cast<QGroupBox*>(control))
        return group->title();
      // A fatal ASSERT cannot be used in a function that returns a value, so the failure is
      // recorded and an empty text returned.
      ADD_FAILURE() << "no text shown by " << word.control;
      return {};
    }
    case Shown::Hint:
      return requireChild<QWidget>(&form, name)->toolTip();
    case Shown::Column:
      return requireChild<QTreeWidget>(&form, name)->headerItem()->text(word.index);
    case Shown::Item:
      // The button is found by its index alone: index 1 gives RadioGroup1Item1, and word.control
      // is not used.
      return requireChild<QRadioButton>(&form, QStringLiteral("RadioGroup1Item%1").arg(word.index))
          ->text();
    case Shown::Action:
      return requireChild<QAction>(&form, name)->text();
  }
  return {};
}

class LayoutWordsTest : public WindowTest {
 protected:
  void SetUp() override { form_ = makeForm(); }
  std::unique_ptr<TForm1> form_;
};

TEST_F(LayoutWordsTest, EveryCataloguedTextIsTheOneTheWindowShows) {
  const std::vector<qt::LayoutWord> words = qt::layoutWords();
  // With an empty list the loop would check nothing and the test would pass.
  ASSERT_FALSE(words.empty());
  for (const qt::LayoutWord& word : words) {
    SCOPED_TRACE(std::string(word.control) + " " + std::to_string(int(word.where)) + " " +
                 std::to_string(word.index) + " " + std::string(shell::keyName(word.key)));
    QString expected = catalogued(word.key);
    // A hint stops at its last line of words.
    if (word.where == Shown::Hint) {
      // Only line breaks at the very end go; those between the lines of a hint stay and must
      // match. Texts of other places are compared whole, trailing blank lines included.
      while (expected.endsWith(QLatin1Char('\n')))
        expected.chop(1);
    }
    EXPECT_EQ(shownText(*form_, word).toStdString(), expected.toStdString());
  }
}

// The other way round: a text the layout shows and that is not among its catalogue texts would be
// a literal of the window's own, out of reach of another language.
TEST_F(LayoutWordsTest, NoControlShowsADesignedTextFromOutsideTheCatalogue) {
  std::set<std::pair<std::string, Shown>> listed;
  for (const qt::LayoutWord& word : qt::layoutWords()) {
    // The names must come out just as expectListed builds them from the object name and suffix:
    // RadioGroup1Item1 for a button, ListFiles#3 for a column.
    const std::string control = word.where == Shown::Item
                                    ? "RadioGroup1Item" + std::to_string(word.index)
                                    : std::string(word.control);
    // The place is part of the key because one control can show several texts: RadioGroup1 has
    // both a title and a hint, and each needs its own entry.
    listed.emplace(
        word.where == Shown::Column ? control + "#" + std::to_string(word.index) : control,
        word.where);
  }
  const auto expectListed = [&listed](const QObject* control, Shown where, const QString& text,
                                      const std::string& suffix = {}) {
    // An empty text needs no translation, as with the caption of the first ListClass column.
    // Widgets without a name cannot be matched to an entry.
    if (text.isEmpty() || control->objectName().isEmpty())
      return;
    const std::string name = control->objectName().toStdString() + suffix;
    EXPECT_TRUE(listed.count({name, where})) << name << ": " << text.toStdString();
  };
  // findChildren searches the whole tree, so the radio buttons inside their group are reached too.
  for (const QWidget* widget : form_->findChildren<QWidget*>()) {
    expectListed(widget, Shown::Hint, widget->toolTip());
    // Placeholders count as well: the "---" that nomscene shows before a race is selected needs an
    // entry like any other text.
    if (const auto* label = qobject_cast<const FormLabel*>(widget))
      expectListed(label, Shown::Text, label->text());
    if (const auto* panel = qobject_cast<const QPlainTextEdit*>(widget))
      expectListed(panel, Shown::Text, panel->toPlainText());
    if (const auto* group = qobject_cast<const QGroupBox*>(widget))
      expectListed(group, Shown::Text, group->title());
    if (const auto* item = qobject_cast<const QRadioButton*>(widget))
      expectListed(item, Shown::Item, item->text());
    if (const auto* list = qobject_cast<const QTreeWidget*>(widget)) {
      for (int i = 0; i < list->columnCount(); ++i)
        expectListed(list, Shown::Column, list->headerItem()->text(i), "#" + std::to_string(i));
    }
  }
  // Actions are not widgets, so the loop above does not meet them.
  for (const QAction* action : form_->findChildren<QAction*>())
    expectListed(action, Shown::Action, action->text());
}

}  // namespace
}  // namespace app_test
