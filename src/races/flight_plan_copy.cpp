// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include "races/flight_plan_copy.h"

#include <system_error>

#include "platform/file_copy.h"
#include "platform/paths.h"

namespace races {

namespace {

// Works out where a race's flight plan goes and copies it there. planCopy only decides: it takes
// the text for the pilot from copyDestination, then builds the matching host path or sets a
// refusal. copyFlightPlan carries the plan out, and looks at the files to find a reason only once
// the copy has failed.
bool holdsSeparator(std::string_view name) {
  return name.find_first_of("\\/") != std::string_view::npos;
}

}  // namespace

std::string copyDestination(CopyTarget copyMode, std::string_view persoCondorDir,
                            bool userFolderExists, std::string_view secondName,
                            std::string_view firstName) {
  if (!userFolderExists) {
    return {};
  }
  // For the second name Ace and the first name Bea, the default flight gives the folder followed
  // by \Pilots\Ace_Bea\Flightplan.fpl. The other mode ends in a backslash, as it names a folder.
  std::string destination(persoCondorDir);
  switch (copyMode) {
    case CopyTarget::DefaultFlight:
      destination += "\\Pilots\\";
      destination += secondName;
      destination += '_';
      destination += firstName;
      destination += "\\Flightplan.fpl";
      return destination;
    case CopyTarget::UserFlightPlans:
      destination += "\\FlightPlans\\";
      return destination;
    case CopyTarget::None:
      break;
  }
  return {};
}

CopyPlan planCopy(const platform::Host& host, CopyTarget copyMode, std::string_view persoCondorDir,
                  std::string_view secondName, std::string_view firstName,
                  std::string_view raceFileName) {
  CopyPlan plan;
  // An empty text names no folder; mapped, it would name the current one.
  const std::filesystem::path user =
      persoCondorDir.empty() ? std::filesystem::path() : platform::toHostPath(host, persoCondorDir);
  plan.destination = copyDestination(copyMode, persoCondorDir, platform::isHostFolder(user),
                                     secondName, firstName);
  // Mode None also has an empty destination, so it leaves here with the same refusal.
  if (plan.destination.empty()) {
    plan.refusal = CopyProblem::NoUserFolder;
    return plan;
  }
  switch (copyMode) {
    case CopyTarget::DefaultFlight:
      // The destination text is already filled at this point, so callers must check the target,
      // not the destination, to know whether a copy may be made.
      if (holdsSeparator(secondName) || holdsSeparator(firstName)) {
        plan.refusal = CopyProblem::NamesLeavePilots;
        return plan;
      }
      plan.target = platform::hostPathBelow(user, "Pilots\\" + std::string(secondName) + "_" +
                                                      std::string(firstName) + "\\Flightplan.fpl");
      return plan;
    case CopyTarget::UserFlightPlans:
      // The race's name is joined as the bytes the scan gave, never mapped as a Windows text.
      plan.target = platform::hostPathBelow(user, "FlightPlans") / platform::hostName(raceFileName);
      return plan;
    case CopyTarget::None:
      break;
  }
  return plan;
}

CopyOutcome copyFlightPlan(const CopyPlan& plan, const std::filesystem::path& source) {
  CopyOutcome outcome;
  outcome.target = plan.target;
  // Without a target no file is touched, and the plan's refusal becomes the reason.
  if (!outcome.target) {
    outcome.reason = plan.refusal;
    return outcome;
  }
  outcome.copied = platform::copyHostFile(source, *outcome.target);
  if (outcome.copied)
    return outcome;
  std::error_code error;
  const std::filesystem::path folder = outcome.target->parent_path();
  // The error code overloads do not throw; a query that fails simply counts as "no" in the tests
  // below.
  const auto target = std::filesystem::status(*outcome.target, error);
  // The first match wins, so a missing source is reported even when the target's folder is missing
  // too.
  if (!std::filesystem::is_regular_file(source, error)) {
    outcome.reason = CopyProblem::SourceGone;
  } else if (!std::filesystem::is_directory(folder, error)) {
    outcome.reason = CopyProblem::NoFolder;
  } else if (std::filesystem::exists(target) && !std::filesystem::is_regular_file(target)) {
    outcome.reason = CopyProblem::TargetNotFile;
  } else if (std::filesystem::is_regular_file(target) &&
             (target.permissions() &
              (std::filesystem::perms::owner_write | std::filesystem::perms::group_write |
               std::filesystem::perms::others_write)) == std::filesystem::perms::none) {
    // Read-only means that no write bit is set at all: mode 0444 ends here, while 0464 goes on to
    // Unreadable.
    outcome.reason = CopyProblem::TargetReadOnly;
  } else {
    outcome.reason = CopyProblem::Unreadable;
  }
  return outcome;
}

}  // namespace races
