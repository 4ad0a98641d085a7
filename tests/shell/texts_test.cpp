// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include "shell/texts.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <set>
#include <string>

namespace {

using shell::Text;

// Checks the catalogue of texts and the formatter that fills them. Keys run from zero up to
// Text::Count, so a key added before Count is covered without changing the loop. Each must have a
// text and a unique name that leads back to the same key; the other tests fix exact wordings and
// how {n} placeholders are replaced.
TEST(Texts, EveryKeyHasATextAndANameOfItsOwn) {
  std::set<std::string, std::less<>> names;
  for (std::size_t i = 0; i < static_cast<std::size_t>(Text::Count); ++i) {
    const auto key = static_cast<Text>(i);
    SCOPED_TRACE(i);
    EXPECT_FALSE(shell::text(key).empty());
    const std::string_view name = shell::keyName(key);
    EXPECT_FALSE(name.empty());
    // The insertion reports false when the name is already in the set, which is how two keys
    // sharing a name are caught.
    EXPECT_TRUE(names.emplace(name).second) << name;
    EXPECT_EQ(shell::keyNamed(name), key);
  }
  EXPECT_EQ(shell::keyNamed("no.such.text"), std::nullopt);
}

// The trailing blank after "cancelled" and the double blank after "Condor3" are part of the texts
// and must survive any edit of the catalogue.
TEST(Texts, KeepTheirBlanksAndSpellings) {
  EXPECT_EQ(shell::text(Text::CopyCancelled), "Copy of \"{1}\" to {2} cancelled ");
  EXPECT_EQ(shell::text(Text::PersonalFolderMissing), "Personal directory for Condor3  not found");
  EXPECT_EQ(shell::text(Text::InstallPathsDiffer), "DirInstall et Dir64 diff\xC3\xA9rents");
}

// Positions count from 1 and may have more than one digit. In "{{1}}" the first brace is followed
// by another brace, not a digit, so it stays as text; {1} becomes x, and the last brace stays,
// giving "{x}".
TEST(Format, FillsPlaceholdersByPosition) {
  const struct {
    const char* name;
    const char* pattern;
    std::initializer_list<std::string_view> values;
    const char* expected;
  } cases[] = {
      {"in order", "{1} to {2}", {"a", "b"}, "a to b"},
      {"reordered, as a translation may", "{2} from {1}", {"a", "b"}, "b from a"},
      {"used twice", "{1}{1}", {"ab"}, "abab"},
      {"tenth value", "{10}/{1}", {"1", "2", "3", "4", "5", "6", "7", "8", "9", "ten"}, "ten/1"},
      {"no placeholder", "plain", {"x"}, "plain"},
      {"empty value", "to {1} ?", {""}, "to  ?"},
      // A missing value leaves its placeholder in sight rather than a silent gap.
      {"missing value", "{1} and {2}", {"a"}, "a and {2}"},
      {"position zero", "{0}", {"a"}, "{0}"},
      // Braces that open no placeholder are text.
      {"stray open brace", "a { b", {"x"}, "a { b"},
      {"brace at the end", "a {", {"x"}, "a {"},
      {"unclosed digits", "{1", {"x"}, "{1"},
      {"letters in braces", "{a}", {"x"}, "{a}"},
      {"empty braces", "{}", {"x"}, "{}"},
      {"doubled brace", "{{1}}", {"x"}, "{x}"},
      // A value is never read as a pattern: a race named "{2}.fpl" stays so.
      {"value holding a placeholder", "{1} to {2}", {"{2}.fpl", "C:\\d"}, "{2}.fpl to C:\\d"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(shell::format(c.pattern, c.values), c.expected);
  }
}

// This form takes a catalogue key in place of a pattern, and the values fill that key's text.
TEST(Format, FillsACataloguedText) {
  EXPECT_EQ(shell::format(Text::PilotFound, {"Anna"}), "Pilot Anna found");
  EXPECT_EQ(shell::format(Text::TaskTurnpoint, {"3", "Bor"}), "TP3 : Bor");
}

}  // namespace
