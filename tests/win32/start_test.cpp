// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
// The deferred start of the real window: the registry's installation into the lights, the pilot
// and the folder field, the race list it loads, and the switches /d and /nl.
#include <gtest/gtest.h>

#include <algorithm>

#include "win32/form_fixture.h"
#include "win32/wide.h"

namespace {

using win32_testing::cellOf;
using win32_testing::findControl;
using win32_testing::Installation;
using win32_testing::startedForm;
using win32_testing::textOf;

int rowCount(HWND list) {
  return int(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0));
}

// The installation has to exist before the form starts, because the start reads it. Declared
// first, it is also destroyed last, after the form. The other tests that use one keep the same
// order.
TEST(Win32Start, ReadsTheInstallationIntoTheLightsThePilotAndTheFolderField) {
  const Installation installation;
  const auto form = startedForm();
  ASSERT_NE(form, nullptr);
  HWND window = form->handle();
  EXPECT_EQ(textOf(findControl(window, win32::kCondorPathId)), installation.userFolder());
  EXPECT_EQ(textOf(findControl(window, win32::kPilotiniokId)), "Pilot profile: Ok");
  EXPECT_EQ(textOf(findControl(window, win32::kIsDirOKId)), "FlightPlans folder: Ok");
  EXPECT_EQ(textOf(findControl(window, win32::kRacesExistId)), "Races folder: Ok");
  // The landscape light keeps its unchecked text even though the other three checks have
  // succeeded.
  EXPECT_EQ(textOf(findControl(window, win32::kIsDirOK1Id)), "Landscape folder: Not checked");
  EXPECT_EQ(textOf(findControl(window, win32::kPrenomId)), "Anna");
  EXPECT_EQ(textOf(findControl(window, win32::kNomId)), "Kestrel");
  EXPECT_EQ(textOf(findControl(window, win32::kCNnameId)), "AK");
}

TEST(Win32Start, LoadsTheRaceFolderIntoTheList) {
  const Installation installation;
  const auto form = startedForm();
  ASSERT_NE(form, nullptr);
  HWND list = findControl(form->handle(), win32::kListFilesId);
  // The wait ends at the first row seen and no messages are pumped afterwards, so the checks below
  // need the whole list to be in place by then.
  ASSERT_TRUE(win32_testing::pumpUntil(*form, [list] { return rowCount(list) > 0; }));
  int plans = 0;
  // The expected number is counted from the folder, so adding fixtures does not break the test.
  // Only the exact extension .fpl counts.
  for (const auto& entry : std::filesystem::directory_iterator(installation.racesPath()))
    plans += entry.path().extension() == ".fpl" ? 1 : 0;
  EXPECT_EQ(rowCount(list), plans);
  EXPECT_TRUE(IsWindowEnabled(list));
  EXPECT_EQ(textOf(findControl(form->handle(), win32::kNracesId)), std::to_string(plans));
  // Column 1 is the race's file, column 2 its date from the name.
  bool found = false;
  for (int row = 0; row < rowCount(list); ++row) {
    // The race is looked up by name, so the test does not rely on the list's order.
    if (cellOf(list, row, 1) == "Race 157438007 on 2026.06.10.fpl") {
      found = true;
      EXPECT_EQ(cellOf(list, row, 2), "2026.06.10");
      EXPECT_EQ(cellOf(list, row, 0), "");
    }
  }
  EXPECT_TRUE(found);
  // With FALSE this message returns the upper limit of the range. Limit and position both equal to
  // the number of plans mean a bar that is full at the end of loading.
  const LRESULT range =
      SendMessageW(findControl(form->handle(), win32::kBarFilesId), PBM_GETRANGE, FALSE, 0);
  EXPECT_EQ(range, plans);
  EXPECT_EQ(SendMessageW(findControl(form->handle(), win32::kBarFilesId), PBM_GETPOS, 0, 0), plans);
}

TEST(Win32Start, AHeaderClickSortsTheRaces) {
  const Installation installation;
  // The trace is switched on so that the failure message below has something to show if no races
  // arrive.
  const auto form = startedForm({"/d"});
  ASSERT_NE(form, nullptr);
  HWND list = findControl(form->handle(), win32::kListFilesId);
  ASSERT_TRUE(win32_testing::pumpUntil(*form, [list] { return rowCount(list) > 2; }))
      << textOf(findControl(form->handle(), win32::kMemo1Id)) << "|"
      << textOf(findControl(form->handle(), win32::kCondorPathId)) << "|"
      << win32_testing::statusPart(findControl(form->handle(), win32::kStatusBar1Id), 0);
  // The notification goes to the list's parent, where a list view sends its own, and is handled
  // before the call returns.
  const auto clickHeader = [&](int column) {
    NMLISTVIEW click{};
    click.hdr.hwndFrom = list;
    click.hdr.idFrom = win32::kListFilesId;
    click.hdr.code = LVN_COLUMNCLICK;
    click.iItem = -1;
    click.iSubItem = column;
    SendMessageW(GetParent(list), WM_NOTIFY, win32::kListFilesId, reinterpret_cast<LPARAM>(&click));
  };
  const auto dates = [&] {
    std::vector<std::string> shown;
    for (int row = 0; row < rowCount(list); ++row)
      shown.push_back(cellOf(list, row, 2));
    return shown;
  };
  // The list starts sorted by its date, ascending: another column, then the date again starts
  // ascending; the same column once more turns it round.
  clickHeader(1);
  // Clicking the date straight away would turn the initial ascending order round. The click on
  // column 1 in between makes this one start ascending again.
  clickHeader(2);
  std::vector<std::string> ascending = dates();
  // The dates are written year, month, day with fixed widths, so their order as text is also their
  // order in time.
  EXPECT_TRUE(std::is_sorted(ascending.begin(), ascending.end()));
  clickHeader(2);
  std::vector<std::string> descending = dates();
  EXPECT_TRUE(std::is_sorted(descending.rbegin(), descending.rend()));
  // If all the dates were equal, both sort checks would pass without any sorting; this comparison
  // rules that out.
  EXPECT_NE(ascending, descending);
}

TEST(Win32Start, WithoutTheSimulatorsKeyTheStatusBarSaysSo) {
  // No installation written: the fresh prefix has no Condor3 key.
  const auto form = startedForm();
  ASSERT_NE(form, nullptr);
  // Only a part of the status text is searched for, so other text may surround it. The two spaces
  // before "Registry" belong to the message.
  EXPECT_NE(win32_testing::statusPart(findControl(form->handle(), win32::kStatusBar1Id), 0)
                .find("Loading information from  Registry Condor3 impossible"),
            std::string::npos);
  EXPECT_EQ(textOf(findControl(form->handle(), win32::kPilotiniokId)),
            "Pilot profile: Not checked");
}

TEST(Win32Start, SlashDShowsTheTrace) {
  const Installation installation;
  const auto form = startedForm({"/d"});
  ASSERT_NE(form, nullptr);
  HWND trace = findControl(form->handle(), win32::kMemo1Id);
  EXPECT_TRUE(IsWindowVisible(trace));
  // These lines come from different moments, the switch being read and the races being loaded, so
  // the trace must keep its earlier text when more is added.
  EXPECT_NE(textOf(trace).find("Mode debug activated"), std::string::npos);
  EXPECT_NE(textOf(trace).find("Loading races from "), std::string::npos);
}

TEST(Win32Start, LookAlikesOfTheSwitchesAreIgnored) {
  const Installation installation;
  // Each argument differs from a real switch by its first character or its case. Taken as /d, one
  // would show the trace; taken as /nl, the last would leave the list empty. The two checks below
  // cover both.
  const auto form = startedForm({"-d", "/D", "/NL"});
  ASSERT_NE(form, nullptr);
  EXPECT_FALSE(IsWindowVisible(findControl(form->handle(), win32::kMemo1Id)));
  HWND list = findControl(form->handle(), win32::kListFilesId);
  EXPECT_TRUE(win32_testing::pumpUntil(*form, [list] { return rowCount(list) > 0; }));
}

TEST(Win32Start, SlashNlLoadsNoRaces) {
  const Installation installation;
  const auto form = startedForm({"/nl"});
  ASSERT_NE(form, nullptr);
  // The absence of a load cannot be waited for as an event, so the form gets 300 ms in which races
  // could appear.
  win32_testing::pumpFor(*form, 300);
  // The filled folder field shows that the start itself ran, so the empty list is due to the
  // switch.
  EXPECT_EQ(textOf(findControl(form->handle(), win32::kCondorPathId)), installation.userFolder());
  EXPECT_EQ(rowCount(findControl(form->handle(), win32::kListFilesId)), 0);
}

TEST(Win32Start, EveryChangeOfTheFolderFieldChecksTheFolder) {
  const Installation installation;
  // /nl keeps race loading out of this test, and /d fills the trace that the last check prints if
  // it fails.
  const auto form = startedForm({"/nl", "/d"});
  ASSERT_NE(form, nullptr);
  HWND field = findControl(form->handle(), win32::kCondorPathId);
  HWND flightPlans = findControl(form->handle(), win32::kIsDirOKId);
  ASSERT_EQ(textOf(flightPlans), "FlightPlans folder: Ok");
  // The added subfolder does not exist, so the light must turn to Missing. Putting the old path
  // back must turn it to Ok again, which shows that the check runs on each change and not just
  // once.
  SetWindowTextW(field, (win32::wide(installation.userFolder()) + L"\\nowhere").c_str());
  win32_testing::pumpFor(*form, 50);
  EXPECT_EQ(textOf(flightPlans), "FlightPlans folder: Missing");
  SetWindowTextW(field, win32::wide(installation.userFolder()).c_str());
  win32_testing::pumpFor(*form, 50);
  EXPECT_EQ(textOf(flightPlans), "FlightPlans folder: Ok")
      << textOf(findControl(form->handle(), win32::kMemo1Id));
}

}  // namespace
