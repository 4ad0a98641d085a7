// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
// The names a race's files hold in Windows-1252, as the command line prints them: as the window
// shows them.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <string>

#include "race_command_fixture.h"

namespace {

using namespace race_command;

// Adds a third race whose plan and results hold bytes above 0x7F, to tell apart how the two files
// are decoded.
class RaceNames : public RaceCommand {
 protected:
  // The base class is constructed first, so its prefix and races folder can be used here.
  RaceNames() {
    // As the simulator writes a downloaded task's names: Windows-1252.
    prefix_->makeFolder(
        "C:\\Condor3\\Landscapes\\Para\xED"
        "ba");
    // The literal is split after \xED because a hex escape takes in all hex digits that follow,
    // and "ba" would be read as part of it. "\xE1rbara" needs no split, as r is no hex digit. The
    // bytes ED, E1 and E9 are í, á and é.
    prefix_->writeFile(races_ + "\\Race 3 on 2026.06.12.fpl",
                       "[Task]\r\nLandscape=Para\xED"
                       "ba\r\nCount=2\r\nTPName0=Jata\xED\r\nTPName1=Santa B\xE1rbara\r\n"
                       "[Plane]\r\nClass=Cl\xE1sica\r\n[Description]\r\nText=Copa \xE9t\xE9\r\n");
    // A results file's fields are not Windows-1252 to the window: a byte that is not UTF-8 shows
    // as U+FFFD there, and here.
    prefix_->writeFile(races_ + "\\Race 3 on 2026.06.12.csv",
                       "Rank,Status,Player,CN,RN,Plane,Dist,Time,Speed,Penalty,Score\r\n"
                       "1,Finished,Jos\xE9.Silva,JS,D-1,JS3-15,9 km,00:10:00,54 km/h,0 p,10 p\r\n");
  }
};

TEST_F(RaceNames, ListRacesPrintsThemAsUtf8) {
  const Outcome csv = run({"--list-races"});
  ASSERT_EQ(csv.status, 0) << csv.err;
  // After the description come an empty club task, one standing, and no length or place: the plan
  // gives no positions, and the results name another pilot.
  EXPECT_NE(csv.out.find("Race 3 on 2026.06.12.fpl,2026.06.12,Para\u00edba,Cl\u00e1sica,"
                         "Copa \u00e9t\u00e9,,1,,\r\n"),
            std::string::npos)
      << csv.out;

  const Outcome json = run({"--list-races", "--format", "json"});
  ASSERT_EQ(json.status, 0) << json.err;
  QJsonParseError error{};
  const QJsonArray races =
      QJsonDocument::fromJson(QByteArray::fromStdString(json.out), &error).array();
  ASSERT_EQ(error.error, QJsonParseError::NoError) << json.out;
  // Two races come from the base fixture; the one added above is the last, at index 2.
  ASSERT_EQ(races.size(), 3);
  const QJsonObject race = races[2].toObject();
  EXPECT_EQ(race["landscape"].toString(), QStringLiteral("Para\u00edba"));
  EXPECT_EQ(race["class"].toString(), QStringLiteral("Cl\u00e1sica"));
  EXPECT_EQ(race["description"].toString(), QStringLiteral("Copa \u00e9t\u00e9"));
}

TEST_F(RaceNames, ShowPrintsThemAsUtf8AndFindsTheLandscapeFolder) {
  const Outcome text = run({"--show", "Race 3 on 2026.06.12"});
  ASSERT_EQ(text.status, 0) << text.err;
  // "(installed)" shows that the decoded name still leads to the folder made in the constructor.
  // The pilot's E9 byte comes from the results file, so it is U+FFFD and not é.
  for (const char* line :
       {"Landscape: Para\u00edba (installed)\n", "Class: Cl\u00e1sica\n",
        "Description: Copa \u00e9t\u00e9\n", "  Takeoff from : Jata\u00ed\n",
        "  Start: Santa B\u00e1rbara\n", "  1     Finished  Jos\uFFFD.Silva  JS"}) {
    // Each line is searched for separately, so the message names the one that is missing.
    EXPECT_NE(text.out.find(line), std::string::npos) << line << " in\n" << text.out;
  }

  const Outcome json = run({"--show", "Race 3 on 2026.06.12", "--format", "json"});
  ASSERT_EQ(json.status, 0) << json.err;
  QJsonParseError error{};
  const QJsonObject race =
      QJsonDocument::fromJson(QByteArray::fromStdString(json.out), &error).object();
  ASSERT_EQ(error.error, QJsonParseError::NoError) << json.out;
  EXPECT_EQ(race["landscape"].toString(), QStringLiteral("Para\u00edba"));
  // A name decoded wrongly could still print well and yet miss its folder; this checks the lookup.
  EXPECT_TRUE(race["landscape_installed"].toBool());
  EXPECT_EQ(race["class"].toString(), QStringLiteral("Cl\u00e1sica"));
  EXPECT_EQ(race["task"].toArray()[0].toObject()["line"].toString(),
            QStringLiteral("Takeoff from : Jata\u00ed"));
  // JSON replaces the byte just as the text form does.
  EXPECT_EQ(race["standings"].toArray()[0].toObject()["pilot"].toString(),
            QStringLiteral("Jos\uFFFD.Silva"));
}

}  // namespace
