// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "fake_window.h"
#include "shell/shell.h"
#include "support/temp_dir.h"
#include "support/unopenable_file.h"

namespace shell_test {
namespace {

using shell::Control;
using Lines = std::vector<std::string>;
using Answer = shell::Window::CopyAnswer;

// Runs the shell's click handlers against FakeWindow and checks what they show, trace and store. A
// typical test writes a plan into a temporary folder, loads that folder, selects row 0 and calls
// one handler, then reads the window's records and the shell's state. What the load itself
// recorded is dropped before the click, so the expectations hold the click's effects alone. The
// tests for plans that cannot be read append their entry to the list by hand instead.
constexpr char kPlan[] =
    "[Version]\r\nAppVersion=3.0.6\r\n[Task]\r\nLandscape=AA3\r\nCount=3\r\nTPName0=Home\r\n"
    "TPName1=North\r\nTPName2=Home\r\n[Plane]\r\nClass=Club\r\n[Description]\r\n"
    "Text=Task #12345 found on www.condor.club\r\n";

class ClicksTest : public ::testing::Test {
 protected:
  // The fixed clock and date pattern make each stamped trace line begin with "14/12/2025
  // 13:45:07", so whole lines can be compared. DebugMode starts on; a test that needs it off turns
  // it off itself.
  ClicksTest() : host_("THERMALOG_CONDORCLUB_HOST", std::nullopt) {
    shell_.setClock([] { return shell::LocalTime{2025, 12, 14, 13, 45, 7}; });
    shell::StampFormat format;
    format.datePattern = "dd/MM/yyyy";
    shell_.setStampFormat(format);
    shell_.state().DebugMode = true;
  }

  // The folder listed, so that the list follows it, and what the load showed forgotten.
  void loadFolder() {
    // Only the path is replaced; the folder's text stays as the test set it. That lets a trace
    // name C:\Races while the files are read from the temporary folder.
    shell_.state().setDirraces(shell_.state().Dirraces, temp_.path());
    shell_.Loadraces();
    window_.forgetEffects();
  }
  // A race of the list, selected, with the plan's texts as the list read them.
  void selectRace(const std::string& name, const std::string& bytes) {
    // The file has to be there before the load, since the load is what puts it in the list.
    temp_.write(name, bytes);
    loadFolder();
    // A failed ASSERT returns from this helper before a row is selected; it does not end the
    // calling test. Only the plan counts as a race: a .csv lying beside it adds no row.
    ASSERT_EQ(shell_.raceList().size(), 1U);
    window_.selectedRow = 0;
  }

  testing_support::TempDir temp_;
  testing_support::ScopedVariable host_;
  FakeWindow window_;
  // Declared last, so it is built after the window it is given and destroyed before it.
  shell::Shell shell_{window_, platform::Host()};
};

// The first two cases start from the other target, so a click that changed nothing would fail
// them. With no item chosen the index is -1 and the mode stays.
TEST_F(ClicksTest, TheCopyTargetFollowsTheChosenItemAndNoneKeepsIt) {
  const struct {
    const char* name;
    int choice;
    races::CopyTarget before;
    races::CopyTarget after;
  } cases[] = {
      {"first item", 0, races::CopyTarget::UserFlightPlans, races::CopyTarget::DefaultFlight},
      {"second item", 1, races::CopyTarget::DefaultFlight, races::CopyTarget::UserFlightPlans},
      {"none", -1, races::CopyTarget::UserFlightPlans, races::CopyTarget::UserFlightPlans},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    shell_.state().CopyMode = c.before;
    window_.copyChoice = c.choice;
    shell_.RadioGroup1Click();
    EXPECT_EQ(shell_.state().CopyMode, c.after);
  }
}

TEST_F(ClicksTest, TheDumpTogglesThePanelAndIsWrittenWithoutDebugMode) {
  shell_.state().DebugMode = false;
  shell_.state().DirInstall = "C:\\Condor3";
  shell_.state().SecondName = "Pilot";
  window_.lines[Control::Memo2] = {"Takeoff from : Home"};
  shell_.Image1Click();
  EXPECT_TRUE(window_.isShown(Control::Memo1));
  // The task's lines are emptied by the dump, so the old text must be gone.
  EXPECT_EQ(window_.lines[Control::Memo2], Lines{});
  EXPECT_EQ(window_.traceLines,
            (Lines{"Debug information", "DirInstall = C:\\Condor3",
                   "PersoCondorDir = ", "DirCndr = ", "DirVS = ", "Dirraces = ", "DirSelect = ",
                   "CurrentDir = ", "CN = ", "FirstName = ", "SecondName = Pilot"}));
  shell_.Image1Click();
  EXPECT_FALSE(window_.isShown(Control::Memo1));
  // The second click hides the panel but writes the dump again: 11 lines each time make 22.
  EXPECT_EQ(window_.traceLines.size(), 22U);
}

TEST_F(ClicksTest, NoSelectedRaceClearsTheTaskAndShowsNothingElse) {
  window_.lines[Control::Memo2] = {"Takeoff from : Home"};
  shell_.ListFilesClick();
  // Asked with count() first, because operator[] on the next line would itself create a missing
  // entry.
  EXPECT_EQ(window_.lines.count(Control::Memo2), 1U);
  EXPECT_EQ(window_.lines[Control::Memo2], Lines{"Takeoff from : Home"});
  shell_.ListTP();
  EXPECT_EQ(window_.lines[Control::Memo2], Lines{});
  // The fake starts with "none asked", so an empty text proves that ListTP() cleared the length
  // even without a race.
  EXPECT_EQ(window_.taskLength, "");
  EXPECT_EQ(window_.traceLines, Lines{});
  EXPECT_TRUE(window_.texts.empty());
  EXPECT_FALSE(window_.followedPlan);
}

// Follows one plan through everything a click shows. With Count=3, point 0 is the take-off, point
// 1 the start and point 2, the last one, the arrival.
TEST_F(ClicksTest, AClickedRaceShowsItsTaskLandscapeAndLink) {
  selectRace("Cup.fpl", kPlan);
  shell_.ListFilesClick();
  EXPECT_EQ(window_.traceLines, (Lines{"14/12/2025 13:45:07 : information asked about Cup.fpl",
                                       "Results file for Cup.fpl not found"}));
  EXPECT_EQ(window_.standingsCleared, 1);
  EXPECT_EQ(window_.standingsShown, 0);
  EXPECT_EQ(window_.followedPlan, shell_.raceList()[0].flightPlan());
  EXPECT_EQ(window_.lines[Control::Memo2],
            (Lines{"Takeoff from : Home", "Start: North", "Arrival: Home"}));
  // In the plan's Text, counting from 1, "Task #" begins at 1 and "found" at 13. Characters 7 to
  // 12 between them are "12345 ", which is why the id keeps its trailing space.
  EXPECT_EQ(window_.texts[Control::RefCC], "1");
  EXPECT_EQ(window_.texts[Control::RefCC2], "13");
  EXPECT_EQ(window_.texts[Control::CCtask], "12345 ");
  EXPECT_TRUE(window_.isShown(Control::onCC));
  EXPECT_EQ(window_.texts[Control::nomscene], "AA3");
  EXPECT_EQ(window_.lights[Control::IsDirOK1], env::Light::Missing);
  EXPECT_EQ(shell_.state().CcTaskId, "12345 ");
  // The id's trailing space travels on into the address, encoded as %20.
  EXPECT_EQ(shell_.state().CcUrl, "http://www.condor.club/showtask/0/?netid=12345%20&x=0&y=0");
}

TEST_F(ClicksTest, ARaceWithResultsShowsItsStandings) {
  // This text appears in the trace, while the results file that is followed lies in the temporary
  // folder.
  shell_.state().Dirraces = "C:\\Races";
  temp_.write("Cup.csv", "h\r\n1,Finished,Anna\r\n2,Landed,Jo\r\n");
  selectRace("Cup.fpl", kPlan);
  shell_.ListTP();
  // The count is of the file's lines, its heading included, as the trace has always said.
  EXPECT_EQ(window_.traceLines, (Lines{"14/12/2025 13:45:07 : information asked about Cup.fpl",
                                       "14/12/2025 13:45:07 : Fichier csv C:\\Races\\Cup.csv found",
                                       "14/12/2025 13:45:07 : 3records found "}));
  EXPECT_EQ(window_.standingsShown, 1);
  EXPECT_EQ(window_.standingsCleared, 0);
  ASSERT_TRUE(window_.standings);
  EXPECT_EQ(window_.standings->rows.size(), 2U);
  EXPECT_EQ(window_.followedResults, temp_.path() / "Cup.csv");
}

TEST_F(ClicksTest, APlanThatCannotBeReadEndsTheClickBeforeItsTaskAndLink) {
  // Loaded while the folder is still empty, so the entry appended below is row 0.
  loadFolder();
  const std::filesystem::path plan = temp_.path() / "Locked.fpl";
  const testing_support::UnopenableFile locked(plan);
  // Listed while it could still be read: the click reads it again.
  shell_.raceList().append({"Locked.fpl", {}, false},
                           std::make_shared<const std::filesystem::path>(temp_.path()));
  window_.selectedRow = 0;
  EXPECT_ANY_THROW(shell_.ListFilesClick());
  // The plan is followed before it is read, so the window follows it even though the read then
  // throws.
  EXPECT_EQ(window_.followedPlan, plan);
  EXPECT_EQ(window_.lines[Control::Memo2], Lines{});
  // count() shows that these controls were not written at all; operator[] would give an empty text
  // either way.
  EXPECT_EQ(window_.texts.count(Control::CCtask), 0U);
  EXPECT_EQ(window_.texts.count(Control::nomscene), 0U);
  EXPECT_EQ(window_.shownControls.count(Control::onCC), 0U);
}

// Through the guard, as the window runs it: the report names the plan and the system's reason.
TEST_F(ClicksTest, APlanThatCannotBeReadReachesTheReportWithItsPathAndReason) {
  loadFolder();
  const std::filesystem::path plan = temp_.path() / "Locked.fpl";
  const testing_support::UnopenableFile locked(plan);
  // The expected report quotes the error of a failed open, so the test is meaningless unless the
  // file really cannot be opened.
  ASSERT_TRUE(locked.made());
  shell_.raceList().append({"Locked.fpl", {}, false},
                           std::make_shared<const std::filesystem::path>(temp_.path()));
  window_.selectedRow = 0;
  // runGuarded() turns the exception into one reportError() call; nothing is thrown out to the
  // test.
  shell_.runGuarded([this] { shell_.ListFilesClick(); });
  // u8string() yields char8_t characters, so they are copied into a plain string to match the
  // UTF-8 path in the report.
  const std::u8string name = plan.u8string();
  EXPECT_EQ(window_.reports,
            Lines{"Cannot open \"" + std::string(name.begin(), name.end()) + "\": " +
                  std::generic_category().message(testing_support::UnopenableFile::openError())});
}

TEST_F(ClicksTest, TheLinkOpensTheAddressTheRaceGaveAndNamesOneThatCannotOpen) {
  // The id differs from the one in the address, so the test would notice an address rebuilt from
  // the id instead of opened as stored.
  shell_.state().CcTaskId = "999";
  shell_.state().CcUrl = "http://example.org/task/12345";
  window_.texts[Control::StatusPanel0] = "before";
  shell_.onCCClick();
  EXPECT_EQ(window_.addresses, Lines{"http://example.org/task/12345"});
  // A successful opening leaves the status as it was; only a failure writes there.
  EXPECT_EQ(window_.texts[Control::StatusPanel0], "before");
  window_.addressOpens = false;
  shell_.onCCClick();
  EXPECT_EQ(window_.texts[Control::StatusPanel0], "Cannot open http://example.org/task/12345");
}

// No destination is set up, so its place in the question and status is empty and two spaces meet.
// Yes therefore ends in a failed copy with its reason traced, while No and Cancel read alike.
TEST_F(ClicksTest, TheCopyQuestionAndItsOutcome) {
  const struct {
    const char* name;
    Answer answer;
    Lines trace;
    const char* status;
  } cases[] = {
      {"yes", Answer::Yes,
       Lines{"14/12/2025 13:45:07 : Asked to copy FPL as default",
             "14/12/2025 13:45:07 : Copy failed: the user's Condor3 folder does not exist"},
       "Copy of \"Cup.fpl\" to  : failed"},
      {"no", Answer::No, Lines{"14/12/2025 13:45:07 : Asked to copy FPL as default"},
       "Copy of \"Cup.fpl\" to  cancelled "},
      {"cancel", Answer::Cancel, Lines{"14/12/2025 13:45:07 : Asked to copy FPL as default"},
       "Copy of \"Cup.fpl\" to  cancelled "},
  };
  selectRace("Cup.fpl", kPlan);
  shell_.state().CopyMode = races::CopyTarget::DefaultFlight;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The trace and the questions pile up from case to case and must be emptied; the status text
    // is simply overwritten.
    window_.traceLines.clear();
    window_.questions.clear();
    window_.answer = c.answer;
    shell_.ListFilesDblClick();
    EXPECT_EQ(window_.questions, Lines{"Do you confirm to copy Cup.fpl to  ?"});
    EXPECT_EQ(window_.traceLines, c.trace);
    EXPECT_EQ(window_.texts[Control::StatusPanel0], c.status);
  }
}

// The mode is traced before the selection is looked at, so the line appears even with no race.
// After it nothing is asked and no status is written; the mode None leaves no trace either.
TEST_F(ClicksTest, ADoubleClickWithoutARaceOnlyTracesTheMode) {
  const struct {
    races::CopyTarget mode;
    Lines trace;
  } cases[] = {
      {races::CopyTarget::DefaultFlight,
       Lines{"14/12/2025 13:45:07 : Asked to copy FPL as default"}},
      {races::CopyTarget::UserFlightPlans,
       Lines{"14/12/2025 13:45:07 : Asked to copy FPL in Condor3 FlightPlans"}},
      {races::CopyTarget::None, Lines{}},
  };
  for (const auto& c : cases) {
    window_.traceLines.clear();
    shell_.state().CopyMode = c.mode;
    shell_.ListFilesDblClick();
    EXPECT_EQ(window_.traceLines, c.trace);
    EXPECT_EQ(window_.questions, Lines{});
    EXPECT_TRUE(window_.texts.empty());
  }
}

}  // namespace
}  // namespace shell_test
