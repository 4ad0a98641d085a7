// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTreeWidget>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "qt/form_label.h"
#include "qt/main_window.h"
#include "qt/shown_text.h"
#include "support/error_reports.h"
#include "support/gui_helpers.h"
#include "support/shown_cut.h"
#include "support/wine_prefix.h"
#include "tree_snapshot.h"

namespace hardening_test {
namespace {

namespace fs = std::filesystem;
using testing_support::FakeWinePrefix;
using testing_support::Hive;
using testing_support::isShownCut;

const std::string kInstallDir = "C:\\Condor3";
const std::string kCondor3Block = "[Software\\\\Condor3] 1797345785\n#time=1dd8ca29803849a\n";

// The user profile with one saved race in its Condor3 folder; the simulator's keys are each
// case's own.
void install(FakeWinePrefix& prefix) {
  prefix.makeUserProfile();
  const std::string user = prefix.documentsText() + "\\Condor3";
  prefix.makeFolder(user + "\\FlightPlans");
  prefix.writeFile(user + "\\RaceResults\\a.fpl", "[Task]\r\nLandscape=AA3\r\n");
}

// Cuts user.reg right before the first occurrence of `marker` plus `keep` bytes of it.
void cutUserReg(const FakeWinePrefix& prefix, const std::string& marker, std::size_t keep) {
  const fs::path file = prefix.prefix() / "user.reg";
  const std::string bytes = testing_support::readAll(file);
  const auto at = bytes.find(marker);
  ASSERT_NE(at, std::string::npos) << marker;
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes.substr(0, at + keep);
}

struct RegistryCase {
  const char* name;
  std::function<void(FakeWinePrefix&)> arrange;
  QString reportNames;     // the value the error report names; empty: no report
  std::string dirInstall;  // what discovery read
  QString status;          // status panel 0, without the time stamp
  int races;               // rows listed at the end
};

TEST(RegistryInput, EachDamagedOrOddRegistryEndsDiscoveryAsDescribedAndWritesNothing) {
  const RegistryCase cases[] = {
      {"InstallDir as binary data",
       [](FakeWinePrefix& p) { p.appendUserRaw(kCondor3Block + "\"InstallDir\"=hex:43,00\n"); },
       "\"InstallDir\"", "---", "", 0},
      {"LastPlayer as a multi-text list",
       [](FakeWinePrefix& p) {
         p.set(Hive::User, "Software\\Condor3", "InstallDir", kInstallDir);
         p.appendUserRaw(kCondor3Block + "\"LastPlayer\"=hex(7):4a,00,00,00,00,00\n");
       },
       "\"LastPlayer\"", kInstallDir, "", 0},
      {"machine-wide InstallDir as a 64-bit number",
       [](FakeWinePrefix& p) {
         p.set(Hive::User, "Software\\Condor3", "InstallDir", kInstallDir);
         p.appendMachineRaw(
             "[Software\\\\Wow6432Node\\\\Condor3] 1797345785\n"
             "\"InstallDir\"=hex(b):01,00,00,00,00,00,00,00\n");
       },
       "\"InstallDir\"", kInstallDir, "", 0},
      {"InstallDir as expandable text in hex form reads as text",
       [](FakeWinePrefix& p) {
         p.appendUserRaw(kCondor3Block +
                         "\"InstallDir\"=hex(2):43,00,3a,00,5c,00,43,00,6f,00,6e,00,64,00,6f,00,"
                         "\\\n  72,00,33,00,00,00\n");
       },
       "", kInstallDir, "", 1},
      {"InstallDir as empty binary data reads as empty text",
       [](FakeWinePrefix& p) { p.appendUserRaw(kCondor3Block + "\"InstallDir\"=hex:\n"); }, "", "",
       "", 1},
      {"user.reg cut inside the simulator key's header",
       [](FakeWinePrefix& p) {
         p.set(Hive::User, "Software\\Condor3", "InstallDir", kInstallDir);
         cutUserReg(p, "[Software\\\\Condor3]", 12);
       },
       "", "---", "- Loading information from  Registry Condor3 impossible", 0},
      {"user.reg cut inside a value line",
       [](FakeWinePrefix& p) {
         p.set(Hive::User, "Software\\Condor3", "InstallDir", kInstallDir);
         cutUserReg(p, "\"InstallDir\"=\"C:", 17);
       },
       // the key is there, its values and every later key are not
       "", "", "", 0},
  };
  for (const RegistryCase& c : cases) {
    SCOPED_TRACE(c.name);
    FakeWinePrefix prefix;
    install(prefix);
    c.arrange(prefix);
    const fs::path root = prefix.prefix().parent_path();
    const std::vector<std::string> before = snapshotTree(root);

    TForm1 form(QStringList{"thermalog", "/d"});
    form.setClock([] { return QDateTime(QDate(2026, 6, 10), QTime(14, 5, 9)); });
    const QString stamp = form.timeStamp();
    testing_support::ErrorReports reports;
    ASSERT_TRUE(QMetaObject::invokeMethod(form.Timer1, "timeout", Qt::DirectConnection));

    if (c.reportNames.isEmpty()) {
      EXPECT_EQ(reports.texts, QStringList());
    } else {
      ASSERT_EQ(reports.texts.size(), 1);
      EXPECT_TRUE(reports.texts[0].contains(c.reportNames)) << reports.texts[0].toStdString();
      EXPECT_EQ(form.CondorPath->text(), QString());  // discovery ended before the field
    }
    EXPECT_EQ(form.state().DirInstall, c.dirInstall);
    EXPECT_EQ(form.StatusPanel0->text(), c.status.isEmpty() ? QString() : stamp + c.status);
    EXPECT_EQ(form.ListFiles->topLevelItemCount(), c.races);
    EXPECT_FALSE(form.Timer1->isActive());
    EXPECT_EQ(snapshotTree(root), before);
  }
}

// Values of megabytes where the simulator keeps a folder name or a pilot's name. A registry path
// value that long names nothing Windows could open: it reads as missing, with a trace line. The
// pilot's names from pilot.ini are kept whole and shown cut, in the labels, the copy question and
// the status panel (a 1 MB value in the trace once held the window over a minute).
TEST(RegistryInput, AMegabytePathReadsAsMissingAndMegabyteNamesAreShownCut) {
  FakeWinePrefix prefix;
  install(prefix);
  const std::string installDir = "C:\\" + std::string(10u << 20, 'x');
  prefix.set(Hive::User, "Software\\Condor3", "InstallDir", installDir);
  prefix.set(Hive::User, "Software\\Condor3", "LastPlayer", "Jan");
  const std::string firstName(1u << 20, 'F');
  prefix.writeFile(prefix.documentsText() + "\\Condor3\\Pilots\\Jan\\pilot.ini",
                   "[pilot]\r\nFirstName=" + firstName +
                       "\r\nSecondName=" + std::string(1u << 20, 'S') + "\r\n");

  TForm1 form(QStringList{"thermalog", "/d"});
  {
    testing_support::ErrorReports reports;  // gone before the copy question, which it would close
    ASSERT_TRUE(QMetaObject::invokeMethod(form.Timer1, "timeout", Qt::DirectConnection));
    EXPECT_EQ(reports.texts, QStringList());
  }
  EXPECT_EQ(form.state().DirInstall.size(), 0u);
  EXPECT_EQ(form.state().FirstName, firstName);
  ASSERT_EQ(form.ListFiles->topLevelItemCount(), 1);

  EXPECT_TRUE(isShownCut(form.Prenom->text()));
  const QStringList trace = form.Memo1->toPlainText().split(u'\n');
  EXPECT_TRUE(std::any_of(trace.begin(), trace.end(), [](const QString& line) {
    return line.endsWith(
        QStringLiteral(" : InstallDir is longer than 32767 characters: read as missing"));
  }));
  for (const QString& line : trace)
    EXPECT_LE(line.size(), qt::kShownLength);

  form.show();
  form.ListFiles->setCurrentItem(form.ListFiles->topLevelItem(0));
  auto question = testing_support::answerNextMessageBox(QStringLiteral("No"));
  testing_support::doubleClickRow(form.ListFiles, 0);
  ASSERT_TRUE(question->seen);
  EXPECT_TRUE(isShownCut(question->text));
  EXPECT_TRUE(isShownCut(form.StatusPanel0->text()));
}

}  // namespace
}  // namespace hardening_test
