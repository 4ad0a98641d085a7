// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include <sys/stat.h>
#include <unistd.h>

#include <QProgressBar>
#include <QStringList>
#include <algorithm>
#include <fstream>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "races/races_window_fixture.h"
#include "support/error_reports.h"
#include "support/gui_helpers.h"
#include "support/unopenable_file.h"
#include "tree_snapshot.h"

namespace hardening_test {
namespace {

namespace fs = std::filesystem;
using races_test::flightPlan;
using testing_support::cellText;

// Feeds the race list damaged, huge, oddly named or unreadable files and checks that the window
// shows a defined result and leaves the disk as it was. A table describes each folder: a function
// builds it, and the remaining fields give the expected rows, counter, progress bar, error reports
// and clicks. The loop builds the folder, takes a snapshot of the tree, loads, clicks and compares
// the snapshot again. A separate test covers a backslash in a file name.
const std::string kTask = "Count=3\r\nTPName0=Bovec\r\nTPName1=Kobarid\r\nTPName2=Tolmin\r\n";
// Point 0 is the takeoff, point 1 the start and the last point the arrival. With Count=2 and the
// points A and B, start and arrival are therefore both B.
const QStringList kTaskLines{"Takeoff from : Bovec", "Start: Kobarid", "Arrival: Tolmin"};
const QStringList kNoTask{"Takeoff from : ---", "Start: ---", "Arrival: ---"};

// Widens by adding a zero high byte, so "AA" becomes 41 00 41 00. This holds for ASCII input only,
// and the caller puts the byte order mark in front.
std::string utf16le(std::string_view ascii) {
  std::string wide;
  for (const char c : ascii) {
    wide += c;
    wide += '\0';
  }
  return wide;
}

// Returns void because ASSERT_TRUE needs it. A failed assertion leaves this function only; the
// calling case goes on.
void writeFile(const fs::path& file, std::string_view bytes) {
  std::ofstream out(file, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  ASSERT_TRUE(out.good()) << file;
}

// A click on the row named `name` (whose "Scenery" is `landscape` when given), and the task
// lines it must show.
struct Click {
  QString name;
  // Needed where two rows show the same name; left empty, the first row with the name is taken.
  QString landscape;
  QStringList task;
  int standings = -1;  // rows of the results table afterwards; -1: not looked at
};

struct BadInputCase {
  const char* name;
  // Builds the race folder; what it returns is kept alive until the case ends.
  std::function<std::shared_ptr<void>(const fs::path& races)> arrange;
  // The second of these cells is the date after "on ". A name without "on " gives its text from
  // the third character instead: "wide.fpl" becomes "de.fpl" and "x.fpl" becomes "fpl".
  std::vector<QStringList> rows;  // cells 1 to 5 of every row, in sorted order
  QString nraces;
  // May be smaller than the number of rows, since listed folders get a row but do not add to the
  // maximum.
  int barMaximum;
  QStringList reportedPaths;  // below the race folder; one error report each, in order
  std::vector<Click> clicks;
};

std::vector<BadInputCase> badInputCases() {
  return {
      {"binary file named x.fpl",
       [](const fs::path& races) -> std::shared_ptr<void> {
         // A fixed seed gives the same bytes on each run, so a failure can be repeated.
         std::mt19937 random(8);
         std::string bytes(64 * 1024, '\0');
         for (std::size_t i = 0; i < bytes.size(); i += 3)  // every third byte stays NUL
           bytes[i] = static_cast<char>(random());
         writeFile(races / "x.fpl", bytes);
         return nullptr;
       },
       {{"x.fpl", "fpl", "---", "---", "---"}},
       "1",
       1,
       {},
       {{"x.fpl", {}, kNoTask}}},

      {"30 MB flight plan (under the readers' cap), keys before and after the bulk",
       [](const fs::path& races) -> std::shared_ptr<void> {
         // Landscape and the task stand before the bulk, Class and Text behind it. A reader that
         // stopped early would still fill the first two but lose the others.
         std::string bytes = "[Task]\r\nLandscape=AA3\r\n" + kTask + "[Padding]\r\n";
         const std::string line = "Filler=" + std::string(91, 'x') + "\r\n";  // 100 bytes
         // The 256 spare bytes cover the part of the last filler line beyond 30 MiB, at most 99
         // bytes, and the closing sections, so the buffer is not reallocated.
         bytes.reserve(30u * 1024 * 1024 + 256);
         while (bytes.size() < 30u * 1024 * 1024)
           bytes += line;
         bytes += "[Plane]\r\nClass=Club\r\n[Description]\r\nText=big one\r\n";
         writeFile(races / "big on 2025-08-01.fpl", bytes);
         return nullptr;
       },
       {{"big on 2025-08-01.fpl", "2025-08-01", "AA3", "Club", "big one"}},
       "1",
       1,
       {},
       {{"big on 2025-08-01.fpl", {}, kTaskLines}}},

      {"UTF-16 LE flight plan with an odd trailing byte",
       [](const fs::path& races) -> std::shared_ptr<void> {
         // The final "A" is half a UTF-16 unit. It must neither spoil the text before it nor stop
         // the file from being read.
         writeFile(races / "wide.fpl",
                   "\xFF\xFE" + utf16le(flightPlan("AA3", "Club", "wide text", kTask)) + "A");
         return nullptr;
       },
       {{"wide.fpl", "de.fpl", "AA3", "Club", "wide text"}},
       "1",
       1,
       {},
       {{"wide.fpl", {}, kTaskLines}}},

      {"names that are not UTF-8 and show alike",
       [](const fs::path& races) -> std::shared_ptr<void> {
         // E9 here and E8 below are not valid UTF-8 in these places, so both names show the same
         // replacement character. The files stay distinct on disk, and a click has to open the one
         // whose landscape the row shows.
         writeFile(races / "Caf\xE9 on 2025-07-01.fpl",
                   flightPlan("AA3", "Club", "e acute", "Count=2\r\nTPName0=A\r\nTPName1=B\r\n"));
         writeFile(
             races / "Caf\xE8 on 2025-07-01.fpl",
             flightPlan("Slovenia3", "Club", "e grave", "Count=2\r\nTPName0=C\r\nTPName1=D\r\n"));
         writeFile(races / "\xFF\xFE.fpl", flightPlan("Alps", "Std", "bom-like name", kTask));
         return nullptr;
       },
       {{QString::fromUtf8("Caf\uFFFD on 2025-07-01.fpl"), "2025-07-01", "AA3", "Club", "e acute"},
        {QString::fromUtf8("Caf\uFFFD on 2025-07-01.fpl"), "2025-07-01", "Slovenia3", "Club",
         "e grave"},
        {QString::fromUtf8("\uFFFD\uFFFD.fpl"), ".fpl", "Alps", "Std", "bom-like name"}},
       "3",
       3,
       {},
       {{QString::fromUtf8("Caf\uFFFD on 2025-07-01.fpl"),
         "AA3",
         {"Takeoff from : A", "Start: B", "Arrival: B"}},
        {QString::fromUtf8("Caf\uFFFD on 2025-07-01.fpl"),
         "Slovenia3",
         {"Takeoff from : C", "Start: D", "Arrival: D"}},
        {QString::fromUtf8("\uFFFD\uFFFD.fpl"), {}, kTaskLines}}},

      {"a flight plan that cannot be read",
       [](const fs::path& races) -> std::shared_ptr<void> {
         // Returned as shared_ptr<void>, which still runs the right destructor. The object has to
         // live through the load, so the loop holds on to it.
         auto file = std::make_shared<testing_support::UnopenableFile>(races / "locked.fpl");
         EXPECT_TRUE(file->made());
         return file;
       },
       // the load stops at that row: name and date only, counter never set
       {{"locked.fpl", "cked.fpl", "", "", ""}},
       "---",
       1,
       {"locked.fpl"},
       {}},

      {"a flight plan gone between the scan and the read (dangling link)",
       [](const fs::path& races) -> std::shared_ptr<void> {
         // The name is listed by the scan, but there is nothing behind it to open. Unlike the
         // unreadable file, this gives a row of "---", no report and a finished count.
         fs::create_symlink("nowhere.fpl", races / "x.fpl");
         return nullptr;
       },
       {{"x.fpl", "fpl", "---", "---", "---"}},
       "1",
       1,
       {},
       {{"x.fpl", {}, kNoTask}}},

      {"folders named like flight plans",
       [](const fs::path& races) -> std::shared_ptr<void> {
         // This one is expected to get no row, while the hidden folder and the read-only one below
         // do: three rows with real.fpl, yet a bar maximum of 1.
         fs::create_directory(races / "plain.fpl");
         fs::create_directory(races / ".hidden.fpl");
         fs::create_directory(races / ".hidden.csv");  // a folder is no results file
         fs::create_directory(races / "ro.fpl");
         ::chmod((races / "ro.fpl").c_str(), 0555);
         writeFile(races / "real.fpl", flightPlan("AA3", "Club", "real", kTask));
         return nullptr;
       },
       {{".hidden.fpl", "idden.fpl", "---", "---", "---"},
        {"real.fpl", "al.fpl", "AA3", "Club", "real"},
        {"ro.fpl", ".fpl", "---", "---", "---"}},
       "3",
       1,  // folders are not counted
       {},
       {{".hidden.fpl", {}, kNoTask}, {"ro.fpl", {}, kNoTask}, {"real.fpl", {}, kTaskLines}}},

      {"link loops in the race folder",
       [](const fs::path& races) -> std::shared_ptr<void> {
         // A link to itself never resolves, so it is not seen as a folder: it counts towards the
         // bar maximum, which is 2 together with real.fpl.
         fs::create_symlink("loop.fpl", races / "loop.fpl");
         fs::create_symlink(".", races / "sub.fpl");   // a folder: passed over
         fs::create_symlink(".", races / ".sub.fpl");  // a hidden folder: listed
         writeFile(races / "real.fpl", flightPlan("AA3", "Club", "real", kTask));
         return nullptr;
       },
       {{".sub.fpl", "ub.fpl", "---", "---", "---"},
        {"loop.fpl", "op.fpl", "---", "---", "---"},
        {"real.fpl", "al.fpl", "AA3", "Club", "real"}},
       "3",
       2,
       {},
       {{"loop.fpl", {}, kNoTask}, {".sub.fpl", {}, kNoTask}, {"real.fpl", {}, kTaskLines}}},
      {"a results file with a 1 MB line",
       [](const fs::path& races) -> std::shared_ptr<void> {
         writeFile(races / "long.fpl", flightPlan("AA3", "Club", "long", kTask));
         // The long field is 1,048,576 characters. Expecting two standings shows that its line
         // stays one row and that the line after it is not lost.
         writeFile(races / "long.csv",
                   "h\r\n1,Finished,Anna," + std::string(1 << 20, 'x') + "\r\n2,Landed,Jo\r\n");
         return nullptr;
       },
       {{"long.fpl", "ng.fpl", "AA3", "Club", "long"}},
       "1",
       1,
       {},
       {{"long.fpl", {}, kTaskLines, 2}}},
  };
}

class BadInputTest : public races_test::RacesWindowTest {
 protected:
  // Drops cell 0 and sorts by the joined cells, so the order of the listing does not matter.
  // Expected rows have to be written in that same order: of two equal names and dates, "AA3" comes
  // before "Slovenia3". Rows must have at least one cell, because the copy starts at begin() + 1.
  std::vector<QStringList> sortedRows() const {
    std::vector<QStringList> all;
    for (const std::vector<QString>& row : rows())
      all.push_back(QStringList(row.begin() + 1, row.end()));
    std::sort(all.begin(), all.end(), [](const QStringList& a, const QStringList& b) {
      return a.join(u'|') < b.join(u'|');
    });
    return all;
  }

  // When no row matches, the failure is recorded and 0 is returned, so the case continues and its
  // later checks are still reported.
  int rowOf(const Click& click) const {
    for (int r = 0; r < list()->topLevelItemCount(); ++r) {
      if (cellText(list(), r, 1) == click.name &&
          (click.landscape.isEmpty() || cellText(list(), r, 3) == click.landscape))
        return r;
    }
    ADD_FAILURE() << "no row " << click.name.toStdString();
    return 0;
  }
};

TEST_F(BadInputTest, EachBadRaceFolderEndsAsDescribedAndWritesNothing) {
  // The snapshots cover the temporary folder only. With HOME inside it, a file written to the home
  // folder is noticed as well.
  ASSERT_EQ(qEnvironmentVariable("HOME").toStdString(), (temp_.path() / "home").string());
  int number = 0;
  for (const BadInputCase& c : badInputCases()) {
    SCOPED_TRACE(c.name);
    // Called by hand in this order, the pair fits between the SetUp and TearDown that the
    // framework runs around the whole test.
    TearDown();  // a fresh window per case
    SetUp();
    // The running number gives case1, case2 and so on, so no case finds the files of an earlier
    // one.
    const fs::path folder = temp_.makeDir("case" + std::to_string(++number) + "/RaceResults");
    // Has to stay in scope until the end of the loop body: releasing it sooner would end the
    // arranged condition before the load and the clicks.
    const std::shared_ptr<void> keep = c.arrange(folder);
    form_->state().Dirraces = folder.string();
    // Taken after the folder is arranged and before the load, so that a difference later can only
    // come from the window's work.
    const std::vector<std::string> before = snapshotTree(temp_.path());

    testing_support::ErrorReports reports;
    reload();
    EXPECT_EQ(sortedRows(), c.rows);
    EXPECT_EQ(form_->Nraces->text(), c.nraces);
    EXPECT_EQ(form_->BarFiles->maximum(), c.barMaximum);
    for (const Click& click : c.clicks) {
      SCOPED_TRACE(click.name.toStdString() + " " + click.landscape.toStdString());
      testing_support::clickRow(list(), rowOf(click));
      EXPECT_EQ(taskPanel(), click.task);
      if (click.standings >= 0) {
        EXPECT_EQ(form_->ListClass->topLevelItemCount(), click.standings);
      }
    }
    QStringList expectedReports;
    for (const QString& path : c.reportedPaths)
      expectedReports << QString::fromStdString((folder / path.toStdString()).string());
    // An assertion rather than an expectation, because the loop below indexes texts by the
    // expected count.
    ASSERT_EQ(reports.texts.size(), expectedReports.size())
        << reports.texts.join('\n').toStdString();
    for (int i = 0; i < expectedReports.size(); ++i) {
      EXPECT_TRUE(reports.texts[i].contains(expectedReports[i])) << reports.texts[i].toStdString();
    }
    // Compared after the clicks, so it covers reading tasks and standings too. The mode of ro.fpl
    // is put back afterwards, as changing it earlier could show up as a difference.
    EXPECT_EQ(snapshotTree(temp_.path()), before);
    ::chmod((folder / "ro.fpl").c_str(), 0755);
  }
}

// A Linux name may hold a backslash, which the Windows-style path texts would read as a
// separator: the race must show its own task and standings, never those of the file so named.
TEST_F(BadInputTest, ANameHoldingABackslashShowsOnlyItsOwnFiles) {
  writePlan("x\\y.fpl", flightPlan("AA3", "Club", "own", kTask));
  // The decoy sits where the name would lead if its backslash were a separator. It has no named
  // points and its results file has one finisher, so both panels would look different if it were
  // used.
  temp_.write(races_ / "x" / "y.fpl", flightPlan("AA3", "Club", "decoy", "Count=2\r\n"));
  temp_.write(races_ / "x" / "y.csv", "h\r\n1,Finished,Decoy\r\n");
  reload();
  // One row: the folder x is neither listed nor searched for flight plans.
  ASSERT_EQ(list()->topLevelItemCount(), 1);

  // Drops the messages of the load, leaving those of the click to compare.
  clearTrace();
  clickRace("x\\y.fpl");
  EXPECT_EQ(taskPanel(), kTaskLines);
  EXPECT_EQ(form_->ListClass->topLevelItemCount(), 0);
  EXPECT_EQ(traceMessages(), (QStringList{"information asked about x\\y.fpl",
                                          "[plain] Results file for x\\y.fpl not found"}));

  // Added without another reload: the click itself looks for the results file, so the same row now
  // finds its standings.
  temp_.write(races_ / "x\\y.csv", "h\r\n1,Finished,Own\r\n");
  // Taken after the results file is written, otherwise that file would count as a change made by
  // the click.
  const std::vector<std::string> before = snapshotTree(temp_.path());
  clickRace("x\\y.fpl");
  ASSERT_EQ(form_->ListClass->topLevelItemCount(), 1);
  EXPECT_EQ(cellText(form_->ListClass, 0, 3), "Own");
  EXPECT_EQ(snapshotTree(temp_.path()), before);
}

}  // namespace
}  // namespace hardening_test
