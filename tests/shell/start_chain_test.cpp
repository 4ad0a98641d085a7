// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "env/installation.h"
#include "shell/fake_window.h"
#include "shell/shell.h"
#include "support/wine_prefix.h"

namespace shell_test {
namespace {

using testing_support::FakeWinePrefix;

// The shell's start against a fake window and a Wine prefix, its folder field bound as the Qt
// window binds it.
class StartChainTest : public ::testing::Test {
 protected:
  StartChainTest() {
    shell_.setClock([] { return shell::LocalTime{2026, 3, 4, 5, 6, 7}; });
    window_.onFolderChange = [this](const std::string& text) {
      shell_.runOrDefer("CondorPathChange", [this, text] { shell_.CondorPathChange(text); });
    };
  }

  // The effects of one routine, through the guard as the window runs it.
  std::vector<std::string> run(const std::function<void()>& routine) {
    window_.effects.clear();
    shell_.runGuarded(routine);
    return window_.effects;
  }

  FakeWindow window_;
  // Each test gives it the prefix it makes.
  shell::Shell shell_{window_, platform::Host()};
};

TEST_F(StartChainTest, OnceTheDeferredStartRanFormCreateStartsTheTimerNoMore) {
  FakeWinePrefix prefix;
  shell_.state().host = prefix.host();
  shell_.runGuarded([this] { shell_.FormCreate({"thermalog"}); });

  const std::vector<std::string> effects = run([this] { shell_.Timer1Timer(); });
  ASSERT_FALSE(effects.empty());
  EXPECT_EQ(effects.front(), "timer off");
  EXPECT_FALSE(window_.timerRunning);

  shell_.runGuarded([this] { shell_.FormCreate({"thermalog"}); });
  EXPECT_FALSE(window_.timerRunning);
  EXPECT_EQ(window_.timerStarts, 1);
}

// The start's load knows it is the start's, and only while the start runs.
class LoadWatchingWindow : public FakeWindow {
 public:
  // Only a load takes the list's hint away while it builds the rows.
  void showRaceListHint(bool shown) override {
    FakeWindow::showRaceListHint(shown);
    if (!shown)
      startLoadingSeen.push_back(shell != nullptr && shell->startLoading());
  }
  shell::Shell* shell = nullptr;
  std::vector<bool> startLoadingSeen;
};

TEST_F(StartChainTest, TheStartReadsTheInstallationThePilotAndLoadsTheRaceFolder) {
  FakeWinePrefix prefix;
  env_test::install(prefix);
  LoadWatchingWindow window;
  shell::Shell shell(window, prefix.host());
  window.shell = &shell;
  window.onFolderChange = [&](const std::string& text) {
    shell.runOrDefer("CondorPathChange", [&shell, text] { shell.CondorPathChange(text); });
  };
  shell.runGuarded([&] { shell.FormCreate({"thermalog"}); });
  shell.runGuarded([&] { shell.Timer1Timer(); });

  EXPECT_TRUE(window.reports.empty());
  const AppState& s = shell.state();
  EXPECT_EQ(s.DirInstall, env_test::kInstallDir);
  EXPECT_EQ(s.FirstName, "Jan");
  EXPECT_EQ(window.texts[shell::Control::Prenom], "Jan");
  EXPECT_EQ(window.texts[shell::Control::nom], "Flyer");
  EXPECT_EQ(window.texts[shell::Control::CNname], "JF");
  EXPECT_EQ(window.lights[shell::Control::IsDirOK], env::Light::Ok);
  EXPECT_EQ(window.lights[shell::Control::pilotiniok], env::Light::Ok);
  EXPECT_EQ(window.lights[shell::Control::RacesExist], env::Light::Ok);
  EXPECT_EQ(window.texts[shell::Control::CondorPath], s.CurrentDir);
  EXPECT_EQ(s.DirSelect, s.CurrentDir);
  EXPECT_EQ(window.startLoadingSeen, std::vector<bool>{true});
  EXPECT_FALSE(shell.startLoading());

  // A change of folder after the start is the pilot's.
  shell.runGuarded([&] { shell.CondorPathChange(s.CurrentDir); });
  EXPECT_EQ(window.startLoadingSeen, (std::vector<bool>{true, false}));
}

TEST_F(StartChainTest, WithoutTheRegistryTheStatusBarSaysSoAfterTheTimeStampAndNoPilotIsRead) {
  FakeWinePrefix prefix;
  shell_.state().host = prefix.host();
  prefix.removeRegistryFiles();
  shell_.runGuarded([this] { shell_.loadreg(); });
  EXPECT_EQ(window_.texts[shell::Control::StatusPanel0],
            "04/03/2026 05:06:07- Loading information from  Registry Condor3 impossible");
  EXPECT_EQ(window_.lights[shell::Control::IsDirOK], env::Light::Missing);
  EXPECT_FALSE(window_.lights.contains(shell::Control::pilotiniok));
  EXPECT_FALSE(window_.texts.contains(shell::Control::Prenom));
}

// The registry's reading stops at the value, what was read before it is shown, and the report
// names the value.
TEST_F(StartChainTest, AValueThatIsNoTextReachesTheReportAfterWhatWasReadBeforeIt) {
  FakeWinePrefix prefix;
  shell_.state().host = prefix.host();
  env_test::install(prefix);
  prefix.set(testing_support::Hive::User, "Software\\Condor3", "LastPlayer",
             testing_support::RegValue::dword(7));
  shell_.runGuarded([this] { shell_.loadreg(); });
  EXPECT_EQ(window_.reports, std::vector<std::string>{"Registry value \"LastPlayer\" is not text"});
  EXPECT_EQ(shell_.state().DirInstall, env_test::kInstallDir);
  EXPECT_FALSE(window_.texts.contains(shell::Control::Prenom));
  EXPECT_FALSE(window_.texts.contains(shell::Control::CondorPath));
}

TEST_F(StartChainTest, ReadPilotTracesAndShowsThePilotsNames) {
  FakeWinePrefix prefix;
  shell_.state().host = prefix.host();
  env_test::install(prefix);
  shell_.state().DebugMode = true;
  shell_.state().PersoCondorDir = env_test::userFolder(prefix);
  shell_.state().LastPlayer = "Jan";
  EXPECT_EQ(run([this] { shell_.ReadPilot(); }),
            (std::vector<std::string>{"trace 04/03/2026 05:06:07 : Gathering pilot information ",
                                      "text Prenom Jan", "text nom Flyer", "text CNname JF"}));
}

// The folder being left: no longer followed, its race no longer shown.
const std::vector<std::string> kLeave = {"stop quiet",        "stop poll", "follow none",
                                         "text nomscene ---", "hide onCC", "light IsDirOK1 Blank"};

TEST_F(StartChainTest, CondorPathChangeLightsTheFolderAndLoadsOrEmptiesTheList) {
  struct Case {
    const char* name;
    bool raceResults;
    bool noLoad;
    std::vector<std::string> after;  // the effects after the folder is checked and traced
  };
  const Case cases[] = {
      {"races, loaded",
       true,
       false,
       {"enable ListFiles", "stop quiet", "stop poll", "follow none", "bar 0/0", "rows reset",
        "hint off"}},
      {"races under /nl: the list stays as it is", true, true, {}},
      {"no races: the list emptied",
       false,
       false,
       {"rows reset", "disable ListFiles", "text Nraces ---"}},
      {"no races under /nl: emptied too",
       false,
       true,
       {"rows reset", "disable ListFiles", "text Nraces ---"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakeWinePrefix prefix;
    prefix.makeFolder("C:\\Races\\FlightPlans");
    if (c.raceResults)
      prefix.makeFolder("C:\\Races\\RaceResults");
    FakeWindow window;
    shell::Shell shell(window, prefix.host());
    shell.state().NoLoad = c.noLoad;
    const env::Light races = c.raceResults ? env::Light::Ok : env::Light::Missing;
    std::vector<std::string> expected = kLeave;
    for (const std::string& effect : {std::string("events"), std::string("light IsDirOK Ok"),
                                      "light RacesExist " + lightName(races)})
      expected.push_back(effect);
    expected.insert(expected.end(), c.after.begin(), c.after.end());
    shell.runGuarded([&] { shell.CondorPathChange("C:\\Races"); });
    // A load goes on past the effects that show it started; the load's own tests follow it.
    const bool loads = c.raceResults && !c.noLoad;
    ASSERT_GE(window.effects.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(
                  window.effects.begin(),
                  window.effects.begin() + static_cast<std::ptrdiff_t>(expected.size())),
              expected);
    if (!loads) {
      EXPECT_EQ(window.effects.size(), expected.size());
    }
    EXPECT_EQ(shell.state().DirSelect, "C:\\Races");
    EXPECT_EQ(shell.state().Dirraces, "C:\\Races\\RaceResults");
  }
}

TEST_F(StartChainTest, AFolderChangeWhileAnotherRoutineYieldsWaitsForIt) {
  FakeWinePrefix prefix;
  shell_.state().host = prefix.host();
  prefix.makeFolder("C:\\A\\RaceResults");
  prefix.makeFolder("C:\\B\\RaceResults");
  // The pilot types into the field while the first change lets events run.
  window_.pendingEvents.push_back([this] { window_.setText(shell::Control::CondorPath, "C:\\B"); });
  shell_.runGuarded([this] { shell_.CondorPathChange("C:\\A"); });
  // Each change leaves the folder it finds (its race no longer shown) and then loads the new
  // one (its hint off while the rows are built): the second never inside the first.
  std::vector<std::string> seen;
  std::copy_if(window_.effects.begin(), window_.effects.end(), std::back_inserter(seen),
               [](const std::string& e) { return e == "hide onCC" || e == "hint off"; });
  EXPECT_EQ(seen, (std::vector<std::string>{"hide onCC", "hint off", "hide onCC", "hide onCC",
                                            "hint off", "hide onCC"}));
  EXPECT_EQ(shell_.state().DirSelect, "C:\\B");
}

}  // namespace
}  // namespace shell_test
