// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include "shell/texts_english.h"

namespace shell {

namespace {

constexpr TextTable kTable = {{
    {Text::CopyQuestion, "copy.question", "Do you confirm to copy {1} to {2} ?"},
    {Text::CopyStatus, "copy.status", "Copy of \"{1}\" to {2} : {3}"},
    {Text::CopyCancelled, "copy.cancelled", "Copy of \"{1}\" to {2} cancelled "},
    {Text::CopySucceeded, "copy.succeeded", "succeeded"},
    {Text::CopyDone, "copy.done", "done"},
    {Text::CopyFailed, "copy.failed", "failed"},
    {Text::CopyFailedTrace, "copy.failed.trace", "Copy failed: {1}"},
    {Text::CopyNoUserFolder, "copy.reason.no-user-folder",
     "the user's Condor3 folder does not exist"},
    {Text::CopyNamesLeavePilots, "copy.reason.names-leave-pilots",
     "the pilot's names hold a path separator, which would lead out of the Pilots folder"},
    {Text::CopySourceGone, "copy.reason.source-gone",
     "the race's flight plan is gone or is not a file"},
    {Text::CopyNoFolder, "copy.reason.no-folder", "the folder {1} does not exist"},
    {Text::CopyTargetNotFile, "copy.reason.target-not-file", "the destination is not a file"},
    {Text::CopyTargetReadOnly, "copy.reason.target-read-only", "the destination is read-only"},
    {Text::CopyUnreadable, "copy.reason.unreadable", "the file could not be read or written"},
    {Text::TaskTakeoff, "task.takeoff", "Takeoff from : {1}"},
    {Text::TaskStart, "task.start", "Start: {1}"},
    {Text::TaskTurnpoint, "task.turnpoint", "TP{1} : {2}"},
    {Text::TaskArrival, "task.arrival", "Arrival: {1}"},
    {Text::RegistryImpossibleStatus, "start.registry-impossible.status",
     "- Loading information from  Registry Condor3 impossible"},
    {Text::RegistryLooking, "start.registry-looking", "Looking for information in Registry"},
    {Text::RegistryImpossible, "start.registry-impossible",
     "Loading information from  Registry Condor3 impossible"},
    {Text::ValueTooLong, "start.value-too-long",
     "{1} is longer than 32767 characters: read as missing"},
    {Text::PersonalFolderMissing, "start.personal-missing",
     "Personal directory for Condor3  not found"},
    {Text::PilotFound, "start.pilot-found", "Pilot {1} found"},
    {Text::PilotMissing, "start.pilot-missing", "Pilot {1} not found"},
    {Text::InstallPath, "start.install-path", "DirInstall {1}"},
    {Text::MachinePath, "start.machine-path", "Dir64 {1}"},
    {Text::InstallPathsDiffer, "start.install-paths-differ", "DirInstall et Dir64 diff\u00e9rents"},
    {Text::FolderExists, "folder.exists", "{1} exists"},
    {Text::FolderAbsent, "folder.absent", "{1} absent"},
    // The race folder's line has never had a blank before its word.
    {Text::RaceFolderExists, "folder.races-exist", "{1}exists"},
    {Text::RaceFolderAbsent, "folder.races-absent", "{1}absent"},
    // The clicks. The count of standings has never had a blank before its word, and ends in one.
    {Text::RaceInformationAsked, "race.information-asked", "information asked about {1}"},
    {Text::ResultsFileFound, "race.results-found", "Fichier csv {1} found"},
    {Text::ResultsRecordsFound, "race.results-records", "{1}records found "},
    {Text::ResultsFileMissing, "race.results-missing", "Results file for {1} not found"},
    {Text::CopyAskedDefault, "copy.asked.default", "Asked to copy FPL as default"},
    {Text::CopyAskedFlightPlans, "copy.asked.flight-plans",
     "Asked to copy FPL in Condor3 FlightPlans"},
    {Text::CopyQuestionTitle, "copy.question.title", "Confirmation Request"},
    {Text::CopyQuestionYes, "copy.question.yes", "yes"},
    {Text::CopyQuestionNo, "copy.question.no", "No"},
    {Text::AddressCannotOpen, "link.cannot-open", "Cannot open {1}"},
    {Text::DumpTitle, "dump.title", "Debug information"},
    {Text::DumpLine, "dump.line", "{1} = {2}"},
    // The start: the caption, the status bar and the trace.
    {Text::StartCaption, "start.caption", "Thermalog3 EN (v {1})"},
    {Text::StartCopyright, "start.copyright", "Brisewind 2026"},
    {Text::StartDebugMode, "start.debug-mode", "Mode debug activated"},
    {Text::StartGatheringPilot, "start.gathering-pilot", "Gathering pilot information "},
}};

constexpr bool inKeyOrder(const TextTable& table) {
  for (std::size_t i = 0; i < table.size(); ++i) {
    if (static_cast<std::size_t>(table[i].key) != i || table[i].text.empty())
      return false;
  }
  return true;
}
// A text added to the keys but not here, or out of place, would show another key's text.
static_assert(inKeyOrder(kTable), "the English table holds every key, in the keys' order");

}  // namespace

const TextTable kEnglish = kTable;

}  // namespace shell
