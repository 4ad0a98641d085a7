// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include "env/install_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/start_texts.h"

namespace {

using Lines = std::vector<std::string>;

// One row of the comparison table: the two path texts handed in, then the verdict and trace lines
// expected back.
struct CheckCase {
  const char* name;
  std::string dirInstall;
  std::string dir64;
  bool agree;
  // Compared as a whole vector, so order, count and repeats matter; an empty list demands that
  // nothing is traced.
  Lines traceLines;
};

// The two escapes are the UTF-8 bytes of é; the second ends at "r", which is no hex digit.
const std::string kDiffer = "DirInstall et Dir64 diff\xC3\xA9rents";

TEST(InstallCheck, ComparesTheWholeTextsExactly) {
  // Equal texts agree, even two empty ones, except "---": as the user value it gives no agreement
  // and no lines, even against another "---". Other mismatches expect the Dir64 line twice, before
  // and after DirInstall.
  const CheckCase cases[] = {
      {"same text",
       "C:\\Condor3",
       "C:\\Condor3",
       true,
       {"DirInstall C:\\Condor3", "Dir64 C:\\Condor3"}},
      {"both empty", "", "", true, {"DirInstall ", "Dir64 "}},
      {"letter case differs",
       "C:\\Condor3",
       "c:\\condor3",
       false,
       {kDiffer, "Dir64 c:\\condor3", "DirInstall C:\\Condor3", "Dir64 c:\\condor3"}},
      {"trailing backslash differs",
       "C:\\Condor3",
       "C:\\Condor3\\",
       false,
       {kDiffer, "Dir64 C:\\Condor3\\", "DirInstall C:\\Condor3", "Dir64 C:\\Condor3\\"}},
      {"machine key absent",
       "C:\\Condor3",
       "---",
       false,
       {kDiffer, "Dir64 ---", "DirInstall C:\\Condor3", "Dir64 ---"}},
      {"user value empty, machine key absent",
       "",
       "---",
       false,
       {kDiffer, "Dir64 ---", "DirInstall ", "Dir64 ---"}},
      {"user value never found", "---", "C:\\Condor3", false, {}},
      {"neither found", "---", "---", false, {}},
  };
  for (const CheckCase& c : cases) {
    SCOPED_TRACE(c.name);
    const env::InstallCheck check = env::compareInstallPaths(c.dirInstall, c.dir64);
    EXPECT_EQ(check.agree, c.agree);
    EXPECT_EQ(shell::traceLines(check.findings), c.traceLines);
  }
}

}  // namespace
