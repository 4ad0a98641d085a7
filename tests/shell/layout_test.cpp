// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include "shell/layout.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <string_view>

namespace {

namespace layout = shell::layout;
using layout::Kind;
using shell::Control;

// Image5 closes the controls' list.
constexpr int kControls = int(Control::Image5) + 1;

// Both windows build their controls from this table alone: a control missing from it, or listed
// twice, would be missing from both windows or made twice.
TEST(Layout, ListsEveryWindowedControlOnceAndThePanelsInTheStatusBar) {
  std::array<int, kControls> rows{};
  for (const layout::Design& design : layout::designs()) {
    ASSERT_LT(int(design.control), kControls) << "a row names no control of the window";
    ++rows[std::size_t(design.control)];
  }
  for (int i = 0; i < kControls; ++i) {
    const auto control = Control(i);
    SCOPED_TRACE(i);
    if (control == Control::StatusPanel0 || control == Control::StatusPanel1) {
      EXPECT_EQ(rows[std::size_t(i)], 0)
          << "a panel is a part of StatusBar1, not a control of its own";
      EXPECT_EQ(layout::designOf(control), nullptr);
      continue;
    }
    EXPECT_EQ(rows[std::size_t(i)], 1);
    ASSERT_NE(layout::designOf(control), nullptr);
    EXPECT_EQ(layout::designOf(control)->control, control);
  }
}

// What each window needs of a row to build it: a control without a box would not be seen, a
// picture without a name is silent to a screen reader (and the Windows window shows that name as
// its window text), a list without columns shows nothing, a button that is not a picture has
// nothing to draw.
TEST(Layout, EveryRowHoldsWhatItsKindNeeds) {
  for (const layout::Design& design : layout::designs()) {
    SCOPED_TRACE(int(design.control));
    if (design.box.sizesItself()) {
      EXPECT_EQ(design.kind, Kind::Label) << "only a label sizes itself";
      EXPECT_TRUE(design.text) << "a label that sizes itself to no text is not seen";
    } else {
      EXPECT_GT(design.box.width, 0);
      EXPECT_GT(design.box.height, 0);
    }
    const bool picture = design.kind == Kind::Picture || design.kind == Kind::Indicator;
    if (picture) {
      EXPECT_TRUE(design.name) << "a picture needs a name for screen readers";
    }
    if (design.flags & layout::Button) {
      EXPECT_EQ(design.kind, Kind::Picture);
    }
    EXPECT_EQ(design.kind == Kind::List, design.list != nullptr);
    if (design.list != nullptr) {
      EXPECT_FALSE(design.list->columns.empty());
      for (const layout::Column& column : design.list->columns) {
        EXPECT_GE(column.width, 0);
        if (column.maximum != 0) {
          EXPECT_LE(column.minimum, column.maximum);
          EXPECT_LE(column.width, column.maximum);
        }
        EXPECT_GE(column.width, column.minimum);
      }
    }
  }
}

// The window is a fixed size: a control that ran past its right or lower edge would be cut, and
// the status bar lies along its whole foot, its first part ending inside it.
TEST(Layout, EveryBoxEndsInsideTheDesignedClientArea) {
  for (const layout::Design& design : layout::designs()) {
    SCOPED_TRACE(int(design.control));
    const layout::Box& box = design.box;
    EXPECT_GE(box.x, 0);
    EXPECT_LE(box.x + box.width, layout::kClientWidth);
    EXPECT_LE(box.y + box.height, layout::kClientHeight);
  }
  const layout::Design& status = *layout::designOf(Control::StatusBar1);
  EXPECT_EQ(status.kind, Kind::Status);
  EXPECT_EQ(status.box.x, 0);
  EXPECT_EQ(status.box.width, layout::kClientWidth);
  EXPECT_EQ(status.box.y + status.box.height, layout::kClientHeight);
  EXPECT_LT(layout::kStatusFirstPart, status.box.width);
}

TEST(Layout, AHintEndsWithItsLastLineOfWords) {
  const std::string_view instructions = shell::text(shell::Text::WindowInstructions);
  ASSERT_EQ(instructions.back(), '\n') << "the instructions no longer close with blank lines";
  const std::string_view hint = layout::hintText(shell::Text::WindowInstructions);
  EXPECT_NE(hint.back(), '\n');
  EXPECT_EQ(instructions.substr(0, hint.size()), hint);
  EXPECT_EQ(instructions.find_first_not_of('\n', hint.size()), std::string_view::npos);
  EXPECT_EQ(layout::hintText(shell::Text::WindowReloadHint),
            shell::text(shell::Text::WindowReloadHint));
}

}  // namespace
