// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include "env/install_check.h"

#include "env/simulator_places.h"

namespace env {

InstallCheck compareInstallPaths(std::string_view dirInstall, std::string_view dir64) {
  InstallCheck check;
  if (dirInstall == kUnknown)
    return check;
  const std::string installLine = "DirInstall " + std::string(dirInstall);
  const std::string machineLine = "Dir64 " + std::string(dir64);
  if (dirInstall == dir64) {
    check.agree = true;
    check.traceLines = {installLine, machineLine};
  } else {
    // The machine-wide path is written on both sides of the per-user one.
    check.traceLines = {"DirInstall et Dir64 diff\u00e9rents", machineLine, installLine,
                        machineLine};
  }
  return check;
}

}  // namespace env
