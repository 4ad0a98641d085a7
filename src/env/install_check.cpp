// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include "env/install_check.h"

#include "env/simulator_places.h"

namespace env {

InstallCheck compareInstallPaths(std::string_view dirInstall, std::string_view dir64) {
  InstallCheck check;
  if (dirInstall == kUnknown)
    return check;
  const Finding install{Seen::InstallPath, std::string(dirInstall)};
  const Finding machine{Seen::MachinePath, std::string(dir64)};
  if (dirInstall == dir64) {
    check.agree = true;
    check.findings = {install, machine};
  } else {
    // The machine-wide path is written on both sides of the per-user one.
    check.findings = {{Seen::InstallPathsDiffer, {}}, machine, install, machine};
  }
  return check;
}

}  // namespace env
