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

std::string copyDestination(CopyTarget copyMode, std::string_view persoCondorDir,
                            std::string_view secondName, std::string_view firstName) {
  return copyDestination(copyMode, persoCondorDir, platform::isFolder(persoCondorDir), secondName,
                         firstName);
}

std::optional<std::filesystem::path> copyTargetPath(CopyTarget copyMode,
                                                    std::string_view destination,
                                                    std::string_view raceFileName,
                                                    std::string_view secondName,
                                                    std::string_view firstName) {
  if (destination.empty()) {
    return std::nullopt;
  }
  switch (copyMode) {
    case CopyTarget::DefaultFlight:
      if (holdsSeparator(secondName) || holdsSeparator(firstName)) {
        return std::nullopt;
      }
      return platform::toHostPath(destination);
    case CopyTarget::UserFlightPlans:
      // The race's name is joined as the bytes the scan gave, never mapped as a Windows text.
      return platform::toHostPath(destination) / platform::hostName(raceFileName);
    case CopyTarget::None:
      break;
  }
  return std::nullopt;
}

CopyOutcome copyFlightPlan(CopyTarget copyMode, std::string_view destination,
                           const std::filesystem::path& source, std::string_view raceFileName,
                           std::string_view secondName, std::string_view firstName) {
  CopyOutcome outcome;
  outcome.target = copyTargetPath(copyMode, destination, raceFileName, secondName, firstName);
  if (!outcome.target) {
    outcome.reason = destination.empty()
                         ? "the user's Condor3 folder does not exist"
                         : "the pilot's names hold a path separator, which would lead out of "
                           "the Pilots folder";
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
