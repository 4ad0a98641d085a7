// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
// One race shown or copied from the command line, and the listing's length and place, by running
// the built program as a pilot would on a fake Wine prefix.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "race_command_fixture.h"

namespace {

using namespace race_command;

// Both outputs are compared as whole texts, so a changed label, column width or line order fails
// here. Race 1 has a results file and known distances, Race 2 has neither, and so the two cover
// the filled and the empty form of the listing.
TEST_F(RaceCommand, ShowPrintsTheRaceWithItsLegsStandingsAndPlace) {
  const Outcome shown = run({"--show", "Race 1 on 2026.06.10"});
  ASSERT_EQ(shown.status, 0) << shown.err;
  // The legs add up to the task length: 51.8 + 52.9 + 81.4 + 27.5 = 213.6 km, with TP1 the first
  // line that has a distance, as the start has no leg before it. The mark ">" and the place "2/3"
  // must agree: both mean Anna.Kestrel's row, the second of three. Columns are padded to their
  // widest cell, so a longer name in the results would move the cells after it.
  EXPECT_EQ(shown.out,
            "Race: Race 1 on 2026.06.10.fpl\n"
            "Date: 2026.06.10\n"
            "Landscape: LakeKeepitC3 (not installed)\n"
            "Class: 15-meter\n"
            "Description: Virtual Gliding #3052 --- Task #ENYBEC found on www.condor.club\n"
            "CondorClub: http://club.example/showtask/0/?netid=ENYBEC%20&x=0&y=0\n"
            "Task:\n"
            "  Takeoff from : Manilla\n"
            "  Start: NewTP\n"
            "  TP1 : Lindesay AG (51.8 km)\n"
            "  TP2 : Narrabri (52.9 km)\n"
            "  TP3 : Gunnedah (81.4 km)\n"
            "  Arrival: LK14 (27.5 km)\n"
            "Task length: 213.6 km\n"
            "Standings: 3\n"
            "  Rank  Status    Pilot         CN  RN      Plane   Distance  Time      Speed       "
            "Penalties  Score\n"
            "  1     Finished  Eva.Novak     EN  D-1     JS3-15  213.6 km  01:31:02  140.8 km/h  "
            "0.0 p      1000.0 p\n"
            "> 2     Finished  Anna.Kestrel  AK  D-4711  JS3-15  213.6 km  01:35:40  134.0 km/h  "
            "0.0 p      951.7 p\n"
            "  3     Landed    Tom.Reed      TR  D-3     JS3-15  80.1 km   00:50:00  96.1 km/h   "
            "0.0 p      301.2 p\n"
            "Your place: 2/3\n");

  // The name in full, and a race without results whose length cannot be known.
  const Outcome other = run({"--show", "Race 2 on 2026.06.11.fpl", "--format", "text"});
  ASSERT_EQ(other.status, 0) << other.err;
  // With no known leg the length is "unknown", not 0.0 km, and a task without a CondorClub link
  // gets no such line at all, where the results and the place keep their lines and say that there
  // are none.
  EXPECT_EQ(other.out,
            "Race: Race 2 on 2026.06.11.fpl\n"
            "Date: 2026.06.11\n"
            "Landscape: AA3 (installed)\n"
            "Class: Club\n"
            "Description: Evening\n"
            "Task:\n"
            "  Takeoff from : Samedan\n"
            "  Start: Samedan\n"
            "  Arrival: Chur\n"
            "Task length: unknown\n"
            "Standings: no results file\n"
            "Your place: none\n");
}

// The same two races as in the text test, read through Qt's parser, so that key order and
// indentation do not matter here.
TEST_F(RaceCommand, ShowAsJson) {
  Outcome shown = run({"--show", "Race 1 on 2026.06.10", "--format", "json"});
  ASSERT_EQ(shown.status, 0) << shown.err;
  QJsonParseError error{};
  QJsonObject race = QJsonDocument::fromJson(QByteArray::fromStdString(shown.out), &error).object();
  ASSERT_EQ(error.error, QJsonParseError::NoError) << shown.out;
  EXPECT_EQ(race["file"].toString(), "Race 1 on 2026.06.10.fpl");
  // toBool() would give false for a null or a text too; comparing with QJsonValue(false) asks for
  // a real false.
  EXPECT_EQ(race["landscape_installed"], QJsonValue(false));
  // The space at the end belongs to the value: the link's "netid=ENYBEC%20" decodes to "ENYBEC ",
  // and it is not trimmed.
  EXPECT_EQ(race["condorclub_task"].toString(), "ENYBEC ");
  EXPECT_EQ(race["task_km"].toDouble(), 213.6);
  const QJsonArray task = race["task"].toArray();
  // Takeoff, start, three turn points and arrival make six; the entries 1 and 5 read below are the
  // start and the arrival.
  ASSERT_EQ(task.size(), 6);
  EXPECT_EQ(task[1].toObject()["line"].toString(), "Start: NewTP");
  EXPECT_EQ(task[1].toObject()["leg_km"], QJsonValue());
  EXPECT_EQ(task[5].toObject()["leg_km"].toDouble(), 27.5);
  const QJsonArray standings = race["standings"].toArray();
  ASSERT_EQ(standings.size(), 3);
  // Comparing the whole object also fails on a key too many. The time is given twice, as text and
  // as seconds: 01:35:40 is 3600 + 2100 + 40 = 5740. Numbers lose their units here, since the keys
  // name them.
  EXPECT_EQ(standings[1].toObject(), (QJsonObject{{"rank", 2},
                                                  {"status", "Finished"},
                                                  {"pilot", "Anna.Kestrel"},
                                                  {"cn", "AK"},
                                                  {"rn", "D-4711"},
                                                  {"plane", "JS3-15"},
                                                  {"distance_km", 213.6},
                                                  {"time", "01:35:40"},
                                                  {"seconds", 5740},
                                                  {"speed_kmh", 134.0},
                                                  {"penalty", 0},
                                                  {"score", 951.7},
                                                  {"yours", true}}));
  EXPECT_EQ(standings[1].toObject()["yours"], QJsonValue(true));
  // Another pilot's row says false outright, so a reader need not test whether the key is there.
  EXPECT_EQ(standings[0].toObject()["yours"], QJsonValue(false));
  EXPECT_EQ(race["place"].toString(), "2/3");

  // The "--option=value" spelling must work as the two-argument spelling above does, even with
  // spaces in the value.
  shown = run({"--show=Race 2 on 2026.06.11", "--format=json"});
  ASSERT_EQ(shown.status, 0) << shown.err;
  race = QJsonDocument::fromJson(QByteArray::fromStdString(shown.out), &error).object();
  ASSERT_EQ(error.error, QJsonParseError::NoError) << shown.out;
  EXPECT_EQ(race["landscape_installed"], QJsonValue(true));
  // What the text form words as "unknown", "no results file" or "none" is null here.
  EXPECT_EQ(race["condorclub_task"], QJsonValue());
  EXPECT_EQ(race["task_km"], QJsonValue());
  EXPECT_EQ(race["standings"], QJsonValue());
  EXPECT_EQ(race["place"], QJsonValue());
}

// What is no number stays the file's text; a number the file does not give is null. The text
// form keeps the file's texts.
TEST_F(RaceCommand, JsonStandingsKeepTextsThatAreNoNumbers) {
  // The results belong to the race whose plan has the same name before the extension. The row has
  // 15 cells under 11 headings, because distance, speed, penalty and score each take two, the
  // value and its unit: "80.1,mi" is one distance.
  prefix_->writeFile(races_ + "\\Race 2 on 2026.06.11.csv",
                     "Rank,Status,Player,CN,RN,Plane,Dist,Time,Speed,Penalty,Score\r\n"
                     "DNF,Landed,Tom.Reed,TR,D-3,JS3-15,80.1,mi,--:--:--,---,km/h,,,12.5,pts\r\n");
  const Outcome shown = run({"--show", "Race 2 on 2026.06.11", "--format", "json"});
  ASSERT_EQ(shown.status, 0) << shown.err;
  const QJsonArray standings =
      QJsonDocument::fromJson(QByteArray::fromStdString(shown.out)).object()["standings"].toArray();
  ASSERT_EQ(standings.size(), 1) << shown.out;
  // A distance in miles is no number of kilometres, so value and unit are joined as "80.1 mi"
  // instead of giving a wrong 80.1. The empty penalty becomes null, and a time without digits has
  // no seconds. The score is a plain 12.5 although its unit reads "pts".
  EXPECT_EQ(standings[0].toObject(), (QJsonObject{{"rank", "DNF"},
                                                  {"status", "Landed"},
                                                  {"pilot", "Tom.Reed"},
                                                  {"cn", "TR"},
                                                  {"rn", "D-3"},
                                                  {"plane", "JS3-15"},
                                                  {"distance_km", "80.1 mi"},
                                                  {"time", "--:--:--"},
                                                  {"seconds", QJsonValue()},
                                                  {"speed_kmh", "--- km/h"},
                                                  {"penalty", QJsonValue()},
                                                  {"score", 12.5},
                                                  {"yours", false}}));

  const Outcome text = run({"--show", "Race 2 on 2026.06.11"});
  ASSERT_EQ(text.status, 0) << text.err;
  // The empty penalty still takes its column's width, which is the long run of spaces before the
  // score.
  EXPECT_NE(
      text.out.find("  DNF   Landed  Tom.Reed  TR  D-3  JS3-15  80.1 mi   --:--:--  --- km/h  "
                    "           12.5 pts\n"),
      std::string::npos)
      << text.out;
}

TEST_F(RaceCommand, AnUnknownRaceNamesTheFolderSearched) {
  // The first list names its type because the loop takes the element type from it; a bare inner
  // brace list has none to offer. The three names are one that does not exist, one of a results
  // file instead of a plan, and one that climbs out of the races folder.
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{"--show", "Race 9"},
        {"--show", "Race 1 on 2026.06.10.csv"},
        {"--copy", "../RaceResults/Race 1 on 2026.06.10", "--to", "default"}}) {
    const Outcome shown = run(arguments);
    // A race that is not found ends with 1. The second argument is the race's name, and it labels
    // the failing case.
    EXPECT_EQ(shown.status, 1) << arguments[1];
    EXPECT_EQ(shown.out, "");
    // The name is quoted as it was typed, with the path or extension it came with.
    EXPECT_NE(shown.err.find("no race \"" + arguments[1] + "\" in " + races_), std::string::npos)
        << shown.err;
  }
  // The last case asked for a copy to the default flight, so a refused name must not have made
  // that file.
  EXPECT_FALSE(fs::exists(host(user_ + "\\Pilots\\Kestrel_Anna\\Flightplan.fpl")));
}

TEST_F(RaceCommand, CopyWritesTheFlightPlanWhereTheWindowWouldAndSaysWhere) {
  const fs::path pilotFolder = host(user_ + "\\Pilots\\Kestrel_Anna");
  fs::path copy = pilotFolder / "Flightplan.fpl";
  Outcome copied = run({"--copy", "Race 1 on 2026.06.10", "--to", "default"});
  ASSERT_EQ(copied.status, 0) << copied.err;
  // The first line gives the path in the simulator's Windows form, the second the same file's path
  // on the host, which a script can open.
  EXPECT_EQ(copied.out, "Copy of \"Race 1 on 2026.06.10.fpl\" to " + user_ +
                            "\\Pilots\\Kestrel_Anna\\Flightplan.fpl : succeeded\n"
                            "Written: " +
                            copy.string() + "\n");
  // The copy is compared byte for byte, so a plan that was parsed and written anew would fail if a
  // single line ending differed.
  EXPECT_EQ(readAll(copy), realTask_);
  EXPECT_EQ(names(pilotFolder), (std::vector<std::string>{"Flightplan.fpl", "pilot.ini"}))
      << "no temporary file stays";

  // An older default flight is replaced.
  prefix_->writeFile(user_ + "\\Pilots\\Kestrel_Anna\\Flightplan.fpl", "old");
  // This also covers the name with its extension, which must not become ".fpl.fpl".
  copied = run({"--copy=Race 1 on 2026.06.10.fpl", "--to=default"});
  ASSERT_EQ(copied.status, 0) << copied.err;
  EXPECT_EQ(readAll(copy), realTask_);

  // Here the copy keeps the race's own file name, where the default flight has a fixed one. The
  // variable is set anew, and the checks below use it for both the file and its folder.
  copy = host(user_ + "\\FlightPlans\\Race 1 on 2026.06.10.fpl");
  copied = run({"--copy", "Race 1 on 2026.06.10", "--to", "flightplans"});
  ASSERT_EQ(copied.status, 0) << copied.err;
  // The wording differs from the default flight's: the folder with its closing backslash instead
  // of the file, and "done" instead of "succeeded".
  EXPECT_EQ(copied.out, "Copy of \"Race 1 on 2026.06.10.fpl\" to " + user_ +
                            "\\FlightPlans\\ : done\nWritten: " + copy.string() + "\n");
  EXPECT_EQ(readAll(copy), realTask_);
  EXPECT_EQ(names(copy.parent_path()), (std::vector<std::string>{copy.filename().string()}));
}

TEST_F(RaceCommand, ACopyThatCannotBeMadeSaysWhyAndChangesNothing) {
  // A default flight that may not be written keeps its bytes.
  const fs::path kept = prefix_->writeFile(user_ + "\\Pilots\\Kestrel_Anna\\Flightplan.fpl", "old");
  // On POSIX systems, renaming a file over another needs write permission on the folder, not on
  // the file replaced. Taking the write bits from the file alone therefore checks that its own
  // permissions are respected.
  fs::permissions(kept, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  Outcome copied = run({"--copy", "Race 1 on 2026.06.10", "--to", "default"});
  EXPECT_EQ(copied.status, 1);
  // The failure goes to the error stream, so a script reading the output finds no "Written:" line.
  EXPECT_EQ(copied.out, "");
  EXPECT_NE(copied.err.find("Copy of \"Race 1 on 2026.06.10.fpl\" to " + user_ +
                            "\\Pilots\\Kestrel_Anna\\Flightplan.fpl : failed\n"
                            "thermalog: the destination is read-only\n"),
            std::string::npos)
      << copied.err;
  EXPECT_EQ(readAll(kept), "old");

  // No FlightPlans folder: none is made.
  fs::remove_all(host(user_ + "\\FlightPlans"));
  copied = run({"--copy", "Race 1 on 2026.06.10", "--to", "flightplans"});
  EXPECT_EQ(copied.status, 1);
  // The message is matched up to where the folder's path begins.
  EXPECT_NE(copied.err.find(" : failed\nthermalog: the folder "), std::string::npos) << copied.err;
  EXPECT_FALSE(fs::exists(host(user_ + "\\FlightPlans")));
}

// A CSV text's records, for the simple fields of this listing (no quotes).
std::vector<std::vector<std::string>> records(const std::string& text) {
  std::vector<std::vector<std::string>> rows;
  std::size_t start = 0;
  while (start < text.size()) {
    // A last line without a line break gives npos here; substr below then takes what is left of
    // the text.
    const std::size_t end = text.find("\r\n", start);
    const std::string line = text.substr(start, end - start);
    std::vector<std::string> fields;
    std::size_t from = 0;
    // Each turn takes the cell up to the next comma and goes on behind it. For "a,,b" the commas
    // at 1 and 2 give "a" and "", and the text left from 3 is "b".
    for (std::size_t comma; (comma = line.find(',', from)) != std::string::npos; from = comma + 1)
      fields.push_back(line.substr(from, comma - from));
    // The last cell has no comma after it. Adding it outside the loop keeps an empty one too, so a
    // row ending in "," has as many cells as its heading.
    fields.push_back(line.substr(from));
    rows.push_back(fields);
    // npos + 2 would wrap round to 1 and the loop would never end, so a missing line break moves
    // the start to the end of the text instead.
    start = end == std::string::npos ? text.size() : end + 2;
  }
  return rows;
}

TEST_F(RaceCommand, ListRacesGivesEachTasksLengthAndYourPlace) {
  const Outcome csv = run({"--list-races"});
  ASSERT_EQ(csv.status, 0) << csv.err;
  const auto rows = records(csv.out);
  // The heading and two races. The test stops here on another count, as indexing a vector past its
  // end is undefined.
  ASSERT_EQ(rows.size(), 3u) << csv.out;
  EXPECT_EQ(rows[0],
            (std::vector<std::string>{"file", "date", "landscape", "class", "description",
                                      "condorclub_task", "standings", "task_km", "place"}));
  // The last three columns are the number of standings, the length and the place, the same values
  // that --show gives for this race.
  EXPECT_EQ(std::vector<std::string>(rows[1].end() - 3, rows[1].end()),
            (std::vector<std::string>{"3", "213.6", "2/3"}));
  // Four empty cells close the row: no club task, no standings, no length and no place.
  EXPECT_EQ(rows[2], (std::vector<std::string>{"Race 2 on 2026.06.11.fpl", "2026.06.11", "AA3",
                                               "Club", "Evening", "", "", "", ""}));

  const Outcome json = run({"--list-races", "--format", "json"});
  ASSERT_EQ(json.status, 0) << json.err;
  QJsonParseError error{};
  const QJsonArray races =
      QJsonDocument::fromJson(QByteArray::fromStdString(json.out), &error).array();
  ASSERT_EQ(error.error, QJsonParseError::NoError) << json.out;
  // Written race by race, byte for byte as Qt writes the whole document.
  EXPECT_EQ(json.out, QJsonDocument(races).toJson(QJsonDocument::Indented).toStdString());
  ASSERT_EQ(races.size(), 2);
  EXPECT_EQ(races[0].toObject()["task_km"].toDouble(), 213.6);
  EXPECT_EQ(races[0].toObject()["place"].toString(), "2/3");
  // An empty cell of the CSV is null here.
  EXPECT_EQ(races[1].toObject()["task_km"], QJsonValue(QJsonValue::Null));
  EXPECT_EQ(races[1].toObject()["place"], QJsonValue(QJsonValue::Null));
}

}  // namespace

int main(int argc, char** argv) {
  // GoogleTest takes its own flags out of argc and argv first, so Qt sees what remains.
  testing::InitGoogleTest(&argc, argv);
  // Qt keeps a reference to argc and uses argv for as long as the application object lives, so
  // both must outlast it; as parameters of main they do. The object exists before the first test
  // and until the last has ended.
  const QCoreApplication application(argc, argv);
  return RUN_ALL_TESTS();
}
