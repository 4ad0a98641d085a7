// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
// What --logbook writes, in each format, for a small folder of races.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "cli/logbook.h"
#include "races/logbook_rows.h"

namespace {

// Runs the path from options to text inside the test process: the arguments go through the real
// parser, races::readLogbook reads the fixture folder for the pilot Anna Kestrel (AK), and
// cli::writeLogbook writes to a string. The folder has five races, three with a result of the
// pilot and two of those finished. The tests compare complete outputs for the list and for groups
// in text, CSV and JSON, so filters, sums, rounding and blanks are checked together.
std::string written(const std::vector<std::string>& options,
                    cli::Output output = cli::Output::Stored) {
  std::vector<std::string> arguments = {"--logbook"};
  arguments.insert(arguments.end(), options.begin(), options.end());
  const cli::CommandLine line = cli::parseCommandLine(arguments);
  // An ASSERT cannot stand here, because it returns without a value and this function returns a
  // string.
  EXPECT_EQ(line.action, cli::CommandLine::Action::Logbook) << line.error;
  const races::Logbook logbook =
      races::readLogbook(THERMALOG_TEST_FIXTURES "/logbook", {"Anna", "Kestrel", "AK"});
  std::ostringstream out;
  cli::writeLogbook(logbook, line, out, output);
  return out.str();
}

TEST(LogbookOutput, TextIsAlignedWithATotalLine) {
  // The total adds up the task lengths (120 + 120 + 60 + 60 = 360.0), the distances (120 + 120 +
  // 45.5 = 285.5) and the times (2:52:00), but gives the best place and the best speed, not
  // averages. Rows end after their last known value, without trailing blanks. The "ä" takes two
  // bytes but one column, so padding has to count characters.
  EXPECT_EQ(written({}),
            "Date        Landscape  Class       Glider      Task km  TP  Place  Status       Km"
            "      Time   Km/h  Penalty   Score\n"
            "2026.06.10  AA3        Standard    LS8           120.0   2    2/3  Finished  120.0"
            "  01:12:00  100.0      0.0   950.0\n"
            "2026.06.20  AA3        Standard    LS8           120.0   2    1/4  Finished  120.0"
            "  01:00:00  120.0      0.0  1000.0\n"
            "2026.07.02  Slovenia3  Club        ASW 28         60.0   1    3/3  Landed     45.5"
            "  00:40:00   68.3     10.0   200.5\n"
            "2026.07.15  Slovenia3  Club        ASW 28         60.0   1\n"
            "2027.01.05  AA3        Club        Sch\u00e4fer 1             1\n"
            "Total       5 races    3 with you  2 finished    360.0          1            285.5"
            "   2:52:00  120.0\n");
}

TEST(LogbookOutput, CsvHasTheColumnsTypedAndEmptyWhereUnknown) {
  // Place and field, joined as 2/3 in the text table, are two columns here, and the time is
  // repeated in seconds: 01:12:00 is 4320. Race 4 has a field of 2 but no place, as the pilot is
  // not in its standings; Race 5 has neither. The names and dates are written as stored, the
  // numbers without trailing zeros.
  EXPECT_EQ(written({"--format", "csv"}),
            "file,date,landscape,class,glider,task_km,turnpoints,place,field,status,distance_km,"
            "time,seconds,speed_kmh,penalty,score\r\n"
            "Race 1 on 2026.06.10.fpl,2026.06.10,AA3,Standard,LS8,120,2,2,3,Finished,120,"
            "01:12:00,4320,100,0,950\r\n"
            "Race 2 on 2026.06.20.fpl,2026.06.20,AA3,Standard,LS8,120,2,1,4,Finished,120,"
            "01:00:00,3600,120,0,1000\r\n"
            "Race 3 on 2026.07.02.fpl,2026.07.02,Slovenia3,Club,ASW 28,60,1,3,3,Landed,45.5,"
            "00:40:00,2400,68.3,10,200.5\r\n"
            "Race 4 on 2026.07.15.fpl,2026.07.15,Slovenia3,Club,ASW 28,60,1,,2,,,,,,,\r\n"
            "Race 5 on 2027.01.05.fpl,2027.01.05,AA3,Club,Sch\u00e4fer 1,,1,,,,,,,,,\r\n");
}

TEST(LogbookOutput, JsonHasNumbersAsNumbersAndNullWhereUnknown) {
  // Both ends of the range are included, so the same day given twice selects that day. Unknown
  // values keep their keys with null, and a known number such as 60 has no quotes.
  EXPECT_EQ(written({"--format=json", "--from", "2026-07-15", "--to", "2026-07-15"}),
            "[\n"
            "    {\n"
            "        \"class\": \"Club\",\n"
            "        \"date\": \"2026.07.15\",\n"
            "        \"distance_km\": null,\n"
            "        \"field\": 2,\n"
            "        \"file\": \"Race 4 on 2026.07.15.fpl\",\n"
            "        \"glider\": \"ASW 28\",\n"
            "        \"landscape\": \"Slovenia3\",\n"
            "        \"penalty\": null,\n"
            "        \"place\": null,\n"
            "        \"score\": null,\n"
            "        \"seconds\": null,\n"
            "        \"speed_kmh\": null,\n"
            "        \"status\": null,\n"
            "        \"task_km\": 60,\n"
            "        \"time\": null,\n"
            "        \"turnpoints\": 1\n"
            "    }\n"
            "]\n");
  // The landscape matches without regard to case, and the end date drops Race 4 of 15 July, which
  // leaves Race 3. The comma in each searched text ends the value, so 45.5 cannot match a longer
  // number.
  const std::string race3 =
      written({"--format", "json", "--landscape", "slovenia3", "--to", "2026-07-10"});
  for (const char* field :
       {"\"distance_km\": 45.5,", "\"place\": 3,", "\"seconds\": 2400,", "\"speed_kmh\": 68.3,",
        "\"status\": \"Landed\",", "\"time\": \"00:40:00\","}) {
    EXPECT_NE(race3.find(field), std::string::npos) << field;
  }
}

TEST(LogbookOutput, GroupsInEachFormat) {
  // Races flown on the same task form one group under the first file's name. The share runs from 0
  // for the winner to 1 for the last: 2nd of 3 is 0.5 and 1st of 4 is 0, so the median is 0.25.
  // Race 3 was landed out, so its speed does not count as a best one. In a group without results
  // the sums are zero, while best place and share are blank.
  EXPECT_EQ(written({"--by", "task"}),
            "Group                     Races  With you  Finished  Task km  Flown km  Hours  "
            "Best place  Median share  Best km/h\n"
            "Race 1 on 2026.06.10.fpl      2         2         2    240.0     240.0   2.20  "
            "         1          0.25      120.0\n"
            "Race 3 on 2026.07.02.fpl      2         1         0    120.0      45.5   0.67  "
            "         3          1.00\n"
            "Race 5 on 2027.01.05.fpl      1         0         0      0.0       0.0   0.00\n"
            "Total                         5         3         2    360.0     285.5   2.87  "
            "         1          0.50      120.0\n");
  // The CSV has no total line, so a reader can add up its rows. A missing best speed is an empty
  // last field, as after the comma for 2026-07.
  EXPECT_EQ(written({"--by", "month", "--format", "csv"}),
            "group,races,with_you,finished,task_km,flown_km,hours,best_place,median_share,"
            "best_speed_kmh\r\n"
            "2026-06,2,2,2,240,240,2.2,1,0.25,120\r\n"
            "2026-07,2,1,0,120,45.5,0.67,3,1,\r\n"
            "2027-01,1,0,0,0,0,0,,,\r\n");
  // The class filter ignores case and acts before the grouping, so the other classes leave no
  // empty group behind.
  EXPECT_EQ(written({"--by", "class", "--format", "json", "--class", "standard"}),
            "[\n"
            "    {\n"
            "        \"best_place\": 1,\n"
            "        \"best_speed_kmh\": 120,\n"
            "        \"finished\": 2,\n"
            "        \"flown_km\": 240,\n"
            "        \"group\": \"Standard\",\n"
            "        \"hours\": 2.2,\n"
            "        \"median_share\": 0.25,\n"
            "        \"races\": 2,\n"
            "        \"task_km\": 240,\n"
            "        \"with_you\": 2\n"
            "    }\n"
            "]\n");
}

TEST(LogbookOutput, NothingSelectedStillWritesTheFormsFrame) {
  // A landscape that no race has. Each format must still be readable: JSON is an empty array, CSV
  // its header, and text a header with a total of zeros.
  const std::vector<std::string> none = {"--landscape", "Alps3"};
  std::vector<std::string> json = none;
  json.insert(json.end(), {"--format", "json"});
  EXPECT_EQ(written(json), "[\n]\n");
  std::vector<std::string> csv = none;
  csv.insert(csv.end(), {"--by", "glider", "--format", "csv"});
  EXPECT_EQ(written(csv),
            "group,races,with_you,finished,task_km,flown_km,hours,best_place,median_share,"
            "best_speed_kmh\r\n");
  // The widths follow the content: without dates the first column shrinks to the five letters of
  // "Total".
  EXPECT_EQ(written(none),
            "Date   Landscape  Class       Glider      Task km  TP  Place  Status   Km     Time  "
            "Km/h  Penalty  Score\n"
            "Total  0 races    0 with you  0 finished      0.0                     0.0  0:00:00\n");
}

}  // namespace
