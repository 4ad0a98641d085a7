// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include <filesystem>

#include "env_window_fixture.h"
#include "support/error_reports.h"

namespace env_test {
namespace {

using testing_support::FakeWinePrefix;

// Runs the discovery on a fake Wine prefix and checks how the pilot's profile reaches the window:
// the state fields, the three labels, the indicator and the trace. The tests keep one order: the
// prefix is made and filled first, then the window is built, then discover() runs. Because the
// prefix is declared before the window, the window is also destroyed first.
class PilotProfileTest : public EnvWindowTest {};

struct ProfileCase {
  const char* name;
  std::optional<std::string> pilotIni;
  std::string firstName;
  std::string secondName;
  std::string cn;
  // In narrow strings the state holds raw file bytes, while the labels hold decoded text: the
  // bytes C3 B6 in firstName must show as one character here.
  QStringList labels;  // Prenom, nom, CNname
  int pilotiniok;
  QStringList pilotTrace;
};

// "---" marks a key that was not found, an empty text a key present without a value. Without a
// file neither applies: the fields stay empty and the labels keep the texts they had before.
TEST_F(PilotProfileTest, TheProfileFillsTheThreeFieldsAndLabels) {
  const QStringList found = {"Pilot Jan found", "Gathering pilot information "};
  const ProfileCase cases[] = {
      {"whole profile", "[pilot]\r\nFirstName=Jan\r\nSecondName=Flyer\r\nCN=JF\r\n", "Jan", "Flyer",
       "JF", QStringList{"Jan", "Flyer", "JF"}, 0, found},
      {"CN missing", "[Pilot]\nfirstname = Jan\nSECONDNAME=Flyer\n", "Jan", "Flyer", "---",
       QStringList{"Jan", "Flyer", "---"}, 0, found},
      {"empty value is no default", "[pilot]\nFirstName=\"\"\nSecondName=Flyer\nCN=\n", "", "Flyer",
       "", QStringList{"", "Flyer", ""}, 0, found},
      {"no pilot section", "[plane]\nFirstName=Jan\n", "---", "---", "---",
       QStringList{"---", "---", "---"}, 0, found},
      {"values kept as the file has them", "[pilot]\nFirstName=J\xC3\xB6rg  M.\nSecondName=x=y\n",
       "J\xC3\xB6rg  M.", "x=y", "---", QStringList{"J\u00f6rg  M.", "x=y", "---"}, 0, found},
      {"no profile file", std::nullopt, "", "", "", QStringList{"prenom", "nom", "CNname"}, 1,
       QStringList{"Pilot Jan not found"}},
  };
  for (const ProfileCase& c : cases) {
    SCOPED_TRACE(c.name);
    FakeWinePrefix prefix;
    install(prefix, {.pilotIni = c.pilotIni});
    auto form = makeForm();
    discover(*form);

    const AppState& s = form->state();
    EXPECT_EQ(s.FirstName, c.firstName);
    EXPECT_EQ(s.SecondName, c.secondName);
    EXPECT_EQ(s.CN, c.cn);
    EXPECT_EQ((QStringList{form->Prenom->text(), form->nom->text(), form->CNname->text()}),
              c.labels);
    EXPECT_EQ(indicator(form->pilotiniok), c.pilotiniok);
    const QStringList trace = traceMessages(*form);
    // Three other messages precede the pilot's, so the comparison starts at index 3; asserting the
    // size first keeps mid() from comparing a shortened list.
    ASSERT_GE(trace.size(), 3 + c.pilotTrace.size());
    EXPECT_EQ(trace.mid(3, c.pilotTrace.size()), c.pilotTrace);
  }
}

TEST_F(PilotProfileTest, ThePilotFolderIsNamedByLastPlayer) {
  FakeWinePrefix prefix;
  install(prefix, {.lastPlayer = "Jan Flyer"});
  // A decoy: a lookup that cut the name at the space would land in this folder and read "Other"
  // instead of "Jan".
  prefix.writeFile(userFolder(prefix) + "\\Pilots\\Jan\\pilot.ini", "[pilot]\nFirstName=Other\n");
  auto form = makeForm();
  discover(*form);
  EXPECT_EQ(form->state().FirstName, "Jan");
  EXPECT_EQ(form->Prenom->text(), QStringLiteral("Jan"));
}

TEST_F(PilotProfileTest, AProfileThatNeverEndsIsReportedByNameAndReadNoFurtherThanTheCap) {
  if (!std::filesystem::exists("/proc/self/pagemap"))
    GTEST_SKIP() << "no /proc/self/pagemap here";
  FakeWinePrefix prefix;
  install(prefix);
  const std::filesystem::path profile =
      prefix.hostPath(userFolder(prefix) + "\\Pilots\\Jan\\pilot.ini");
  // install() wrote a regular file here, and create_symlink throws on an existing name. The
  // assertion also proves that hostPath() gave the path of that file.
  ASSERT_TRUE(std::filesystem::remove(profile));
  std::filesystem::create_symlink("/proc/self/pagemap", profile);
  auto form = makeForm();
  // Has to exist before discover() so that it collects what is reported during the run.
  testing_support::ErrorReports reports;
  discover(*form);
  ASSERT_EQ(reports.texts.size(), 1);
  // Named as the window maps it, through the prefix's drive letter.
  EXPECT_TRUE(reports.texts[0].startsWith(QStringLiteral("Cannot open \"")));
  EXPECT_TRUE(reports.texts[0].endsWith(
      QStringLiteral("/Pilots/Jan/pilot.ini\": file too large (more than 32 MiB)")))
      << reports.texts[0].toStdString();
  EXPECT_EQ(form->Prenom->text(), QStringLiteral("prenom"));  // the profile was not taken
}

}  // namespace
}  // namespace env_test
