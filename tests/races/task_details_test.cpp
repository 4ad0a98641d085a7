// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include "races/task_details.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "text/ini_lookup.h"

namespace {

using Lines = std::vector<std::string>;

// Keys 0 to 4 are present whatever Count says, so the cases differ by Count alone, and Count=7
// runs into the absent keys 5 and 6.
const char* const kTurnpoints =
    "TPName0=Airfield\nTPName1=Gate\nTPName2=Tower\nTPName3=Lake\nTPName4=Home\n";

struct TaskCase {
  const char* name;
  // Brings its own line end, so an empty string leaves the key out altogether.
  std::string countLine;
  Lines expected;
};

// The lines are take-off (0), start (1), the points between, then the arrival at Count - 1.
// Count=4 thus reads keys 0, 1, 2 and 3, while Count=1 puts the arrival back at key 0 and shows
// Airfield twice.
TEST(TaskPointNames, FollowTheCountOfTheTask) {
  const TaskCase cases[] = {
      {"Count absent: arrival from TPName-2", "", {"Airfield", "Gate", "---"}},
      {"Count 1: arrival is the take-off point", "Count=1\n", {"Airfield", "Gate", "Airfield"}},
      {"Count 2: arrival is the start point", "Count=2\n", {"Airfield", "Gate", "Gate"}},
      {"Count 3: no turnpoint line", "Count=3\n", {"Airfield", "Gate", "Tower"}},
      {"Count 4: one turnpoint", "Count=4\n", {"Airfield", "Gate", "Tower", "Lake"}},
      {"Count 5: two turnpoints", "Count=5\n", {"Airfield", "Gate", "Tower", "Lake", "Home"}},
      {"Count beyond the keys",
       "Count=7\n",
       {"Airfield", "Gate", "Tower", "Lake", "Home", "---", "---"}},
      {"Count in hexadecimal", "Count=$4\n", {"Airfield", "Gate", "Tower", "Lake"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto plan = text::IniLookup::fromBytes("[Task]\n" + c.countLine + kTurnpoints);
    EXPECT_EQ(races::taskPointNames(plan), c.expected);
  }
}

TEST(TaskPointNames, VanishedFlightPlanShowsPlaceholders) {
  const auto plan = text::IniLookup::fromBytes("");
  // Even without a [Task] section, take-off, start and arrival each keep their line.
  EXPECT_EQ(races::taskPointNames(plan), (Lines{"---", "---", "---"}));
}

TEST(TaskPointNames, NegativeIndexKeepsItsSign) {
  // With Count absent the arrival index is -2, and the key is built with that minus sign in it.
  const auto plan = text::IniLookup::fromBytes("[Task]\nTPName-2=Odd\n");
  EXPECT_EQ(races::taskPointNames(plan).back(), "Odd");
}

// Count comes straight from the file, and this one is the largest 32-bit signed integer, so a loop
// up to it would build some two thousand million lines. The list must be cut short, yet still read
// the keys within its reach.
TEST(TaskPointNames, AHugeCountDoesNotRunAway) {
  const auto plan = text::IniLookup::fromBytes("[Task]\nCount=2147483647\nTPName5=Five\n");
  const auto lines = races::taskPointNames(plan);
  // Stops the test before lines[5] could read past the end of a short list.
  ASSERT_GT(lines.size(), 10u);
  EXPECT_LE(lines.size(), 1003u);
  EXPECT_EQ(lines[5], "Five");
  EXPECT_EQ(lines.back(), "---");
}

struct CcCase {
  const char* name;
  const char* description;
  // Both markers are positions counted from 1, with 0 for not found: in "Task #found" they are 1
  // and 7.
  int taskMarker;
  int foundMarker;
  const char* taskId;
  // The link depends on the two markers, not on the number between them, so "Task #found" has a
  // link with an empty taskId.
  bool link;
};

// Downloaded tasks keep their turnpoint names in Windows-1252; every view gets them as UTF-8.
TEST(TaskPointNames, NamesComeAsUtf8) {
  // A name is judged as a whole. In the mixed case C3 AA alone would be a valid UTF-8 letter, but
  // the lone EA after it makes the name invalid, so each byte is read as Windows-1252.
  const struct {
    const char* name;
    std::string stored;
    std::string shown;
  } cases[] = {
      {"windows-1252", "Jata\xED", "Jata\u00ed"},
      {"utf-8 kept", "Santa B\xC3\xA1rbara", "Santa B\u00e1rbara"},
      {"mixed: read as Windows-1252 whole", "Tr\xC3\xAAvo \xEA", "Tr\u00c3\u00aavo \u00ea"},
      {"euro sign of the code page", "\x80", "\u20ac"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Count=2 makes the arrival the start point, so two keys fill three lines.
    const auto plan = text::IniLookup::fromBytes("[Task]\nCount=2\nTPName0=" + c.stored +
                                                 "\nTPName1=" + c.stored + "\n");
    EXPECT_EQ(races::taskPointNames(plan), (Lines{c.shown, c.shown, c.shown}));
  }
}

TEST(CondorClubTask, FindsTheNumberBetweenTheMarkers) {
  const CcCase cases[] = {
      {"real description", "--- Task #AXUBEC found on www.condor.club", 5, 18, "AXUBEC ", true},
      {"no marker", "A nice race", 0, 0, "", false},
      {"found only before the marker", "found it: Task #12", 11, 0, "", false},
      {"marker without found", "Task #123", 1, 0, "", false},
      {"found right after the marker", "Task #found", 1, 7, "", true},
      {"other capitals do not match", "task #123 found", 0, 0, "", false},
      {"Found with a capital is not found", "Task #123 Found", 1, 0, "", false},
      {"first of several markers", "Task #1 found Task #2 found", 1, 9, "1 ", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto task = races::findCondorClubTask(c.description);
    EXPECT_EQ(task.taskMarker, c.taskMarker);
    EXPECT_EQ(task.foundMarker, c.foundMarker);
    EXPECT_EQ(task.taskId, c.taskId);
    EXPECT_EQ(task.hasLink(), c.link);
  }
}

TEST(CondorClubUrl, KeepsTheAddressShapeAndEncodesTheNumber) {
  EXPECT_EQ(races::condorClubUrl("www.condor.club", "12345"),
            "http://www.condor.club/showtask/0/?netid=12345&x=0&y=0");
  // The space that findCondorClubTask leaves before "found" is encoded, not trimmed.
  EXPECT_EQ(races::condorClubUrl("www.condor.club", "AXUBEC "),
            "http://www.condor.club/showtask/0/?netid=AXUBEC%20&x=0&y=0");
  EXPECT_EQ(races::condorClubUrl("h", ""), "http://h/showtask/0/?netid=&x=0&y=0");
  // A description cannot smuggle parameters, a fragment or another path into the address.
  EXPECT_EQ(races::condorClubUrl("h", "1&x=9#top/.."),
            "http://h/showtask/0/?netid=1%26x%3D9%23top%2F..&x=0&y=0");
  // Encoding works on bytes, so one two-byte UTF-8 letter becomes two escapes.
  EXPECT_EQ(races::condorClubUrl("h", "\xC3\xA9"), "http://h/showtask/0/?netid=%C3%A9&x=0&y=0");
}

}  // namespace
