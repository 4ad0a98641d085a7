// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include "env/simulator_places.h"

#include "platform/paths.h"

namespace env {

namespace {

// Builds the simulator's Windows paths by gluing texts together, without checking the pieces or
// looking at the disk. Only raceFolderPath goes further, passing its text to platform::toHostPath.
std::string join(std::string_view head, std::string_view tail) {
  std::string joined;
  joined.reserve(head.size() + tail.size());
  joined.append(head).append(tail);
  return joined;
}

}  // namespace

std::string userCondorFolder(std::string_view personal) {
  return join(personal, "\\Condor3");
}

std::string pilotIniPath(std::string_view persoCondorDir, std::string_view lastPlayer) {
  // The inner results are temporaries that live until the outer join has copied them. An empty
  // lastPlayer gives \Pilots\\pilot.ini.
  return join(join(persoCondorDir, "\\Pilots\\"), join(lastPlayer, "\\pilot.ini"));
}

std::string documentsCondorFolder(std::string_view homeDrive, std::string_view dirSelect) {
  // With "C:" and an empty dirSelect this gives C:\\Documents\Condor3, since both separators are
  // added regardless.
  return join(join(homeDrive, "\\"), join(dirSelect, "\\Documents\\Condor3"));
}

std::string raceResultsFolder(std::string_view folder) {
  return join(folder, "\\RaceResults");
}

std::string flightPlansFolder(std::string_view folder) {
  return join(folder, "\\FlightPlans");
}

std::filesystem::path raceFolderPath(const platform::Host& host, std::string_view dirraces) {
  // The separator makes "X:" name the drive's root, as the scan of "X:\*.fpl" always did.
  return platform::toHostPath(host, join(dirraces, "\\"));
}

}  // namespace env
