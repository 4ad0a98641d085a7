// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include "races/flight_plan_copy.h"

#include <system_error>

#include "platform/file_copy.h"
#include "platform/paths.h"

namespace races {

namespace {

bool holdsSeparator(std::string_view name) {
  return name.find_first_of("\\/") != std::string_view::npos;
}

std::string quoted(std::string_view raceFileName) {
  std::string text = "\"";
  text += raceFileName;
  text += '"';
  return text;
}

}  // namespace

std::string copyDestination(CopyTarget copyMode, std::string_view persoCondorDir,
                            bool userFolderExists, std::string_view secondName,
                            std::string_view firstName) {
  if (!userFolderExists) {
    return {};
  }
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

CopyPlan planCopy(CopyTarget copyMode, std::string_view persoCondorDir, std::string_view secondName,
                  std::string_view firstName, std::string_view raceFileName) {
  CopyPlan plan;
  // An empty text names no folder; mapped, it would name the current one.
  const std::filesystem::path user =
      persoCondorDir.empty() ? std::filesystem::path() : platform::toHostPath(persoCondorDir);
  plan.destination = copyDestination(copyMode, persoCondorDir, platform::isHostFolder(user),
                                     secondName, firstName);
  if (plan.destination.empty()) {
    plan.refusal = "the user's Condor3 folder does not exist";
    return plan;
  }
  switch (copyMode) {
    case CopyTarget::DefaultFlight:
      if (holdsSeparator(secondName) || holdsSeparator(firstName)) {
        plan.refusal =
            "the pilot's names hold a path separator, which would lead out of the Pilots folder";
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
  if (!outcome.target) {
    outcome.reason = plan.refusal;
    return outcome;
  }
  outcome.copied = platform::copyHostFile(source, *outcome.target);
  if (outcome.copied)
    return outcome;
  std::error_code error;
  const std::filesystem::path folder = outcome.target->parent_path();
  const auto target = std::filesystem::status(*outcome.target, error);
  if (!std::filesystem::is_regular_file(source, error)) {
    outcome.reason = "the race's flight plan is gone or is not a file";
  } else if (!std::filesystem::is_directory(folder, error)) {
    outcome.reason = "the folder " + folder.string() + " does not exist";
  } else if (std::filesystem::exists(target) && !std::filesystem::is_regular_file(target)) {
    outcome.reason = "the destination is not a file";
  } else if (std::filesystem::is_regular_file(target) &&
             (target.permissions() &
              (std::filesystem::perms::owner_write | std::filesystem::perms::group_write |
               std::filesystem::perms::others_write)) == std::filesystem::perms::none) {
    outcome.reason = "the destination is read-only";
  } else {
    outcome.reason = "the file could not be read or written";
  }
  return outcome;
}

std::string copyOutcomeWord(CopyTarget copyMode, bool copied) {
  if (!copied) {
    return "failed";
  }
  return copyMode == CopyTarget::DefaultFlight ? "succeeded" : "done";
}

std::string copyQuestion(std::string_view raceFileName, std::string_view destination) {
  return "Do you confirm to copy " + std::string(raceFileName) + " to " + std::string(destination) +
         " ?";
}

std::string copyStatus(std::string_view raceFileName, std::string_view destination,
                       std::string_view outcomeWord) {
  return "Copy of " + quoted(raceFileName) + " to " + std::string(destination) + " : " +
         std::string(outcomeWord);
}

std::string copyCancelledStatus(std::string_view raceFileName, std::string_view destination) {
  return "Copy of " + quoted(raceFileName) + " to " + std::string(destination) + " cancelled ";
}

}  // namespace races
