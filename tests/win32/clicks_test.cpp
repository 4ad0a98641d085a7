// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
// The pilot's clicks on the real window: a race chosen, the copy question and both answers, both
// copy destinations, the keyboard's Return, the dump, the CondorClub page and the error report.
#include <gtest/gtest.h>

#include <fstream>

#include "support/temp_dir.h"
#include "win32/form_fixture.h"
#include "win32/wide.h"

namespace {

namespace fs = std::filesystem;

using win32_testing::DialogAnswer;
using win32_testing::findControl;
using win32_testing::Installation;
using win32_testing::textOf;

// Drives a real form through window messages and reads the outcome from its controls and from the
// disk. Win32Clicks starts a form on an Installation and waits until the list has rows; click()
// then chooses a race. Where a dialog is expected, a DialogAnswer with the id of the answer is
// made before the message that opens it, and seen() holds what the dialog showed. The error report
// has a fixture of its own, because its file must be locked before the form starts.
constexpr char kRace[] = "Race 157438007 on 2026.06.10.fpl";

class Win32Clicks : public testing::Test {
 protected:
  void SetUp() override {
    form_ = win32_testing::startedForm();
    // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use form_ and
    // list_ without checking them.
    ASSERT_NE(form_, nullptr);
    list_ = findControl(form_->handle(), win32::kListFilesId);
    // Runs the form's messages until the list has a row; a race looked up before that might not be
    // found.
    ASSERT_TRUE(win32_testing::pumpUntil(
        *form_, [this] { return SendMessageW(list_, LVM_GETITEMCOUNT, 0, 0) > 0; }));
  }

  int rowOf(const std::string& race) const { return win32_testing::rowOfRace(list_, race); }

  void select(int row) { win32_testing::selectRow(list_, row); }

  // The list's notification of a click or a double-click, as a mouse gives it.
  void notify(UINT code, int row) {
    NMITEMACTIVATE click{};
    click.hdr.hwndFrom = list_;
    click.hdr.idFrom = win32::kListFilesId;
    click.hdr.code = code;
    click.iItem = row;
    // Goes to the list's parent, where a control sends its notifications. SendMessageW returns
    // once the parent has handled it, so the tests can look at answer.seen() straight after a
    // double-click.
    SendMessageW(GetParent(list_), WM_NOTIFY, win32::kListFilesId,
                 reinterpret_cast<LPARAM>(&click));
  }

  void click(const std::string& race) {
    const int row = rowOf(race);
    // A fatal assertion in a helper leaves only the helper: the test is marked as failed, but its
    // next line still runs.
    ASSERT_GE(row, 0) << race;
    // The row is selected before the notification, the order in which a real click does it.
    select(row);
    notify(NM_CLICK, row);
    win32_testing::pumpFor(*form_, 30);
  }

  HWND control(int id) const { return findControl(form_->handle(), id); }

  fs::path defaultFlight() const {
    return installation_.userPath() / "Pilots" / "Kestrel_Anna" / "Flightplan.fpl";
  }

  // Declared before form_, so it exists before SetUp starts the form and is destroyed after the
  // form, members being destroyed in reverse order.
  Installation installation_;
  std::unique_ptr<win32::Form> form_;
  HWND list_ = nullptr;
};

TEST_F(Win32Clicks, AClickShowsTheRacesTurnpointsAndLandscape) {
  click(kRace);
  EXPECT_FALSE(textOf(control(win32::kMemo2Id)).empty());
  EXPECT_NE(textOf(control(win32::kNomsceneId)), "---");
  EXPECT_TRUE(IsWindowVisible(control(win32::kOnCCId))) << "the race has a CondorClub task";
}

TEST_F(Win32Clicks, TheKeyboardsChangeOfRowShowsTheDetailsToo) {
  // No NM_CLICK is sent here, so the details must follow from the change of selection alone.
  select(rowOf(kRace));
  win32_testing::pumpFor(*form_, 30);
  EXPECT_FALSE(textOf(control(win32::kMemo2Id)).empty());
}

TEST_F(Win32Clicks, TheCopyQuestionAnsweredNoCopiesNothing) {
  click(kRace);
  // Read after the click, so that a difference later can only come from the question.
  const std::string before = testing_support::readAll(defaultFlight());
  // 7 is the id of the "No" button and 6 that of "yes", as the buttons are checked below.
  DialogAnswer answer(7);
  notify(NM_DBLCLK, rowOf(kRace));
  ASSERT_TRUE(answer.seen());
  const win32_testing::SeenDialog& seen = *answer.seen();
  EXPECT_EQ(seen.title, "Confirmation Request");
  // rfind with position 0 looks at the start only, so this checks how the message begins; the
  // race's part of it is free.
  EXPECT_EQ(seen.message.rfind("Do you confirm to copy ", 0), 0U) << seen.message;
  ASSERT_EQ(seen.buttons.size(), 2U);
  EXPECT_EQ(seen.buttons[0], (std::pair<int, std::string>{6, "yes"}));
  EXPECT_EQ(seen.buttons[1], (std::pair<int, std::string>{7, "No"}));
  EXPECT_EQ(seen.defaultId, 7);
  EXPECT_EQ(testing_support::readAll(defaultFlight()), before);
}

TEST_F(Win32Clicks, EscapeAnswersTheQuestionNo) {
  click(kRace);
  const std::string before = testing_support::readAll(defaultFlight());
  // 0 is neither of the question's button ids, and the file must stay as it was, just as after No.
  DialogAnswer answer(0);
  notify(NM_DBLCLK, rowOf(kRace));
  ASSERT_TRUE(answer.seen());
  EXPECT_EQ(testing_support::readAll(defaultFlight()), before);
}

TEST_F(Win32Clicks, YesCopiesTheRaceAsTheDefaultFlight) {
  click(kRace);
  DialogAnswer answer(6);
  notify(NM_DBLCLK, rowOf(kRace));
  ASSERT_TRUE(answer.seen());
  // Compares whole contents: the copy takes the fixed name Flightplan.fpl but keeps the race's
  // bytes.
  EXPECT_EQ(testing_support::readAll(defaultFlight()),
            testing_support::readAll(installation_.racesPath() / kRace));
  EXPECT_NE(win32_testing::statusPart(control(win32::kStatusBar1Id), 0).find(kRace),
            std::string::npos);
}

TEST_F(Win32Clicks, TheSecondChoiceCopiesIntoTheFlightPlansFolder) {
  // The destination is chosen before the double-click. Here the copy keeps the race's file name,
  // unlike the default flight.
  SendMessageW(control(win32::kCopyToUserId), BM_CLICK, 0, 0);
  EXPECT_EQ(SendMessageW(control(win32::kCopyToUserId), BM_GETCHECK, 0, 0), BST_CHECKED);
  click(kRace);
  DialogAnswer answer(6);
  notify(NM_DBLCLK, rowOf(kRace));
  ASSERT_TRUE(answer.seen());
  EXPECT_EQ(testing_support::readAll(installation_.userPath() / "FlightPlans" / kRace),
            testing_support::readAll(installation_.racesPath() / kRace));
}

TEST_F(Win32Clicks, ReturnOnTheListAsksTheQuestion) {
  click(kRace);
  SetFocus(list_);
  DialogAnswer answer(7);
  // Posted rather than sent, so that the key passes through the message loop like a real one. The
  // call returns at once, hence the wait for the dialog.
  PostMessageW(list_, WM_KEYDOWN, VK_RETURN, 0);
  win32_testing::pumpUntil(
      *form_, [&] { return answer.seen().has_value(); }, 5000);
  ASSERT_TRUE(answer.seen());
  EXPECT_EQ(answer.seen()->title, "Confirmation Request");
}

TEST_F(Win32Clicks, TheLogoDumpsTheFoldersIntoTheTrace) {
  HWND trace = control(win32::kMemo1Id);
  ASSERT_FALSE(IsWindowVisible(trace));
  SendMessageW(control(win32::kImage1Id), BM_CLICK, 0, 0);
  EXPECT_TRUE(IsWindowVisible(trace));
  const std::string dump = textOf(trace);
  EXPECT_NE(dump.find("Debug information"), std::string::npos);
  EXPECT_NE(dump.find("PersoCondorDir = " + installation_.userFolder()), std::string::npos);
  // The second click hides the trace again, so its text is read before this.
  SendMessageW(control(win32::kImage1Id), BM_CLICK, 0, 0);
  EXPECT_FALSE(IsWindowVisible(trace));
}

// scripts/test-windows puts an xdg-open on PATH that writes the address it is given into this
// file: under Wine, ShellExecuteW of an address reaches it.
TEST_F(Win32Clicks, TheCondorClubButtonOpensTheTasksPage) {
  const char* log = std::getenv("THERMALOG_TEST_OPENED");
  if (log == nullptr)
    GTEST_SKIP() << "no replaced xdg-open (scripts/test-windows gives one)";
  // Wine shows the Unix root as drive Z:, so /tmp/opened becomes Z:/tmp/opened.
  const fs::path opened = fs::path(std::string("Z:") + log);
  // A file left by an earlier run would end the wait below before the button had done anything.
  fs::remove(opened);
  click(kRace);
  SendMessageW(control(win32::kOnCCId), BM_CLICK, 0, 0);
  // Waits for content and not just for the file, which can exist before the address is written
  // into it.
  win32_testing::pumpUntil(
      *form_, [&] { return fs::exists(opened) && fs::file_size(opened) > 0; }, 10000);
  ASSERT_TRUE(fs::exists(opened));
  EXPECT_NE(testing_support::readAll(opened).find("www.condor.club"), std::string::npos);
  EXPECT_NE(testing_support::readAll(opened).find("AXUBEC"), std::string::npos);
  fs::remove(opened);
}

// A flight plan that cannot be opened (another program holds it) ends the load with the error
// report: Continue leaves the window waiting, Quit ends it.
class Win32ErrorReport : public testing::TestWithParam<int> {};

TEST_P(Win32ErrorReport, AnUnreadablePlanIsReported) {
  const Installation installation;
  const fs::path locked = installation.racesPath() / "Race 100000000 on 2026.01.01.fpl";
  // The stream is a temporary and closes at the end of the statement; still open, it would clash
  // with the exclusive open that follows.
  std::ofstream(locked) << "[Task]\n";
  // Share mode 0 makes other attempts to open the file fail until the handle is closed, those of
  // this same process included.
  HANDLE held = CreateFileW(locked.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  // Made before the form, since the load that startedForm begins is what brings up the report.
  DialogAnswer answer(GetParam());
  const auto form = win32_testing::startedForm();
  ASSERT_NE(form, nullptr);
  win32_testing::pumpUntil(
      *form, [&] { return answer.seen().has_value(); }, 5000);
  // Closed before the checks below, which can leave the test early.
  CloseHandle(held);
  ASSERT_TRUE(answer.seen());
  EXPECT_EQ(answer.seen()->title, "Thermalog3EN");
  ASSERT_EQ(answer.seen()->buttons.size(), 2U);
  EXPECT_EQ(answer.seen()->buttons[0], (std::pair<int, std::string>{11, "Continue"}));
  EXPECT_EQ(answer.seen()->buttons[1], (std::pair<int, std::string>{3, "Quit"}));
  EXPECT_EQ(answer.seen()->defaultId, 11);
  EXPECT_FALSE(answer.seen()->message.empty());
  win32_testing::pumpFor(*form, 50);
  // Checks both answers in one line: after 11 (Continue) the window must still exist, after 3
  // (Quit) it must be gone.
  EXPECT_EQ(form->handle() != nullptr && IsWindow(form->handle()), GetParam() == 11);
}

INSTANTIATE_TEST_SUITE_P(ContinueOrQuit, Win32ErrorReport, testing::Values(11, 3));

}  // namespace
