// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include "shell/texts_english.h"

namespace shell {

namespace {

// Holds the English wording, one row per key with its language file name and its text, and hands
// it to the lookups in texts.cpp as kEnglish. Those lookups index by the key's number, so a row's
// place matters as much as its contents: a new key goes before Text::Count and its row at the same
// place here. inKeyOrder checks this while compiling, which is why the table is constexpr. Blanks
// inside a text reach the reader unchanged, since format copies whatever is not a placeholder.
// Neighbouring literals without a comma form one text, so a blank between their words must stand
// inside one of them.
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
    // The race list: its load, its following of the folder, a text it does not know.
    {Text::RacesLoading, "races.loading", "Loading races from {1}"},
    {Text::RacesFound, "races.found", "{1} races  found "},
    {Text::RacesUpdated, "races.updated", "Races updated: {1} added, {2} changed, {3} removed"},
    {Text::RacesPolled, "races.polled",
     "Races folder checked every {1} s: its changes are not reported"},
    {Text::RacesNoValue, "races.no-value", "---"},
    {Text::DumpTitle, "dump.title", "Debug information"},
    {Text::DumpLine, "dump.line", "{1} = {2}"},
    // The start: the caption, the status bar and the trace.
    {Text::StartCaption, "start.caption", "Thermalog3 EN (v {1})"},
    {Text::StartCopyright, "start.copyright", "Brisewind 2026"},
    {Text::StartDebugMode, "start.debug-mode", "Mode debug activated"},
    {Text::StartGatheringPilot, "start.gathering-pilot", "Gathering pilot information "},
    // The window's words: titles, captions, column titles, hints, choices and names for screen
    // readers.
    {Text::WindowPilot, "window.pilot", "Pilot"},
    {Text::WindowFirstName, "window.first-name", "prenom"},
    {Text::WindowCompetitionNumber, "window.competition-number", "CNname"},
    {Text::WindowSecondName, "window.second-name", "nom"},
    {Text::WindowNoValue, "window.no-value", "---"},
    {Text::WindowCopyChoice, "window.copy-choice", "FPL to be copied to"},
    {Text::WindowCopyChoiceHint, "window.copy-choice.hint",
     "Default  --> To be copied as default flight\nUser      --> To be copied to User Flightplans"},
    {Text::WindowCopyToDefault, "window.copy-to-default", "Default flight"},
    {Text::WindowCopyToUser, "window.copy-to-user", "User flightplans"},
    {Text::WindowResultsTitle, "window.results-title", "Results for selected race"},
    {Text::WindowUserFolder, "window.user-folder", "User's Condor3 directory"},
    {Text::WindowUserFolderHint, "window.user-folder.hint",
     "Click here to change to another directory"},
    {Text::WindowBrowse, "window.browse", "Browse"},
    {Text::WindowInstructions, "window.instructions",
     "- Select a row to get the task details and results\n\n"
     "- Click on the CondorClub icon (if present) to access the task details on CondorClub\n\n"
     "- Double-click on a row to retrieve (copy) the race\n\n"
     "- Click on a column header to sort by that column\n\n\n"},
    {Text::WindowFlightPlans, "window.flight-plans", "FlightPlans"},
    {Text::WindowRacesFound, "window.races-found", "# races found:"},
    {Text::WindowRaces, "window.races", "Races"},
    {Text::WindowTurnpointsTitle, "window.turnpoints-title", "TPs"},
    {Text::WindowInstructionsTitle, "window.instructions-title", "Instructions"},
    {Text::WindowSceneryTitle, "window.scenery-title", "Selected Scenery"},
    {Text::WindowProgramTitle, "window.program-title", "Thermalog"},
    {Text::WindowReloadHint, "window.reload.hint", "Click here to reload the races list"},
    {Text::WindowCondorClubHint, "window.condorclub.hint",
     "Click here to access to this circuit on CondorClub"},
    {Text::WindowResultsHint, "window.results.hint", "Current results when you left the race"},
    {Text::WindowLogoDigit, "window.logo-digit", "3"},
    // The race list's columns.
    {Text::RaceColumnNum, "race-column.num", "Num"},
    {Text::RaceColumnName, "race-column.name", "Race name"},
    {Text::RaceColumnDate, "race-column.date", "Date"},
    {Text::RaceColumnScenery, "race-column.scenery", "Scenery"},
    {Text::RaceColumnClass, "race-column.class", "Class"},
    {Text::RaceColumnDescription, "race-column.description", "Description"},
    // The standings' columns, in the window and in the command line's report.
    {Text::ResultColumnRank, "result-column.rank", "Rank"},
    {Text::ResultColumnStatus, "result-column.status", "Status"},
    {Text::ResultColumnPilot, "result-column.pilot", "Pilot"},
    {Text::ResultColumnCompetitionNumber, "result-column.competition-number", "CN"},
    {Text::ResultColumnRegistration, "result-column.registration", "RN"},
    {Text::ResultColumnPlane, "result-column.plane", "Plane"},
    {Text::ResultColumnDistance, "result-column.distance", "Distance"},
    {Text::ResultColumnTime, "result-column.time", "Time"},
    {Text::ResultColumnSpeed, "result-column.speed", "Speed"},
    {Text::ResultColumnPenalties, "result-column.penalties", "Penalties"},
    {Text::ResultColumnScore, "result-column.score", "Score"},
    // Names and states for screen readers.
    {Text::NameFoldersFound, "name.folders-found", "Show the folders found"},
    {Text::NameCopyArrow, "name.copy-arrow", "Arrow to the copy destination"},
    {Text::NameEmblem, "name.emblem", "Thermalog emblem"},
    {Text::NameReload, "name.reload", "Reload the race list"},
    {Text::NameLanguage, "name.language", "English interface"},
    {Text::NameCondorClub, "name.condorclub", "Open the race on CondorClub"},
    {Text::NameFlightPlansFolder, "name.flight-plans-folder", "FlightPlans folder"},
    {Text::NameRaceFolder, "name.race-folder", "RaceResults folder"},
    {Text::NamePilotProfile, "name.pilot-profile", "Pilot profile"},
    {Text::NameLandscape, "name.landscape", "Landscape of the selected race"},
    {Text::NameRaceList, "name.race-list", "Saved races"},
    {Text::NameResults, "name.results", "Results for selected race"},
    {Text::NameTrace, "name.trace", "Trace"},
    {Text::NameTurnpoints, "name.turnpoints", "Turnpoints of the selected race"},
    {Text::NameInstructions, "name.instructions", "Instructions"},
    {Text::NameUserFolder, "name.user-folder", "User's Condor3 directory"},
    {Text::NameRacesLoaded, "name.races-loaded", "Races loaded"},
    {Text::NameCompetitionNumber, "name.competition-number", "Pilot's competition number"},
    {Text::NameFirstName, "name.first-name", "Pilot's first name"},
    {Text::NameSecondName, "name.second-name", "Pilot's second name"},
    {Text::NameRacesFound, "name.races-found", "Races found"},
    {Text::NameScenery, "name.scenery", "Selected Scenery"},
    {Text::NameBrowse, "name.browse", "Browse for the Condor3 directory"},
    {Text::IndicatorNotChecked, "indicator.not-checked", "Not checked"},
    {Text::IndicatorOk, "indicator.ok", "Ok"},
    {Text::IndicatorMissing, "indicator.missing", "Missing"},
    {Text::IndicatorRaceFolder, "indicator.race-folder", "Races folder"},
    {Text::IndicatorLandscapeFolder, "indicator.landscape-folder", "Landscape folder"},
    // The error report's buttons.
    {Text::ReportContinue, "report.continue", "Continue"},
    {Text::ReportQuit, "report.quit", "Quit"},
    // The command line's report of a race and of a copy.
    {Text::ShowRace, "show.race", "Race: {1}"},
    {Text::ShowDate, "show.date", "Date: {1}"},
    {Text::ShowLandscapeInstalled, "show.landscape-installed", "Landscape: {1} (installed)"},
    {Text::ShowLandscapeMissing, "show.landscape-missing", "Landscape: {1} (not installed)"},
    {Text::ShowClass, "show.class", "Class: {1}"},
    {Text::ShowDescription, "show.description", "Description: {1}"},
    {Text::ShowCondorClub, "show.condorclub", "CondorClub: {1}"},
    {Text::ShowTask, "show.task", "Task:"},
    {Text::ShowLeg, "show.leg", "{1} ({2} km)"},
    {Text::ShowTaskLength, "show.task-length", "Task length: {1} km"},
    {Text::ShowTaskLengthUnknown, "show.task-length-unknown", "Task length: unknown"},
    {Text::ShowNoResults, "show.no-results", "Standings: no results file"},
    {Text::ShowResultsUnreadable, "show.results-unreadable",
     "Standings: the results file cannot be read ({1})"},
    {Text::ShowStandings, "show.standings", "Standings: {1}"},
    {Text::ShowPlace, "show.place", "Your place: {1}"},
    {Text::ShowNoPlace, "show.no-place", "Your place: none"},
    {Text::ShowWritten, "show.written", "Written: {1}"},
    // The command line's messages when it finds no simulator, no race folder or no such race.
    {Text::CliWineOnlyOption, "cli.wine-only-option",
     "{1} is for Wine; on Windows the simulator's registry is the system's own"},
    {Text::CliNoPrefixFound, "cli.no-prefix-found",
     "no Wine prefix holding Software\\Condor3 was found; searched:"},
    {Text::CliNoRaceFolder, "cli.no-race-folder", "no race folder found: {1}"},
    {Text::CliNotAFolder, "cli.not-a-folder", "{1} is not a folder"},
    {Text::CliNoInstallationFolder, "cli.no-installation-folder",
     "{1} is not a folder, and the registry of the Wine prefix {2} names no installation folder"},
    {Text::CliNoSimulatorFolders, "cli.no-simulator-folders",
     "the registry of the Wine prefix {1} names neither the simulator's user folder nor its "
     "installation folder"},
    {Text::CliNoSuchRace, "cli.no-such-race", "no race \"{1}\" in {2} ({3})"},
    {Text::CliSeveralRaces, "cli.several-races", "\"{1}\" names {2} races in {3}: {4}"},
    {Text::CliRaceInList, "cli.race-in-list", "\"{1}\""},
    {Text::CliListSeparator, "cli.list-separator", ", "},
}};

// Compares each row's key with the row's own index, the same number that entry in texts.cpp uses
// to find it. Being constexpr, it can run inside the static_assert below, so a misplaced row stops
// the build and costs nothing when the program runs. With the rows of CopySucceeded (3) and
// CopyDone (4) swapped, index 3 would hold key 4 and the result would be false. The names are
// outside this test: keyNamed returns the first row whose name matches, so a new row needs a name
// that no other row has, or its key could not be found by name.
constexpr bool inKeyOrder(const TextTable& table) {
  // The array's size comes from Text::Count and not from the number of rows written, so the loop
  // also visits places that no row fills. Too many rows would not compile at all, as the array has
  // no room for them; too few would compile without this check, because the language fills the
  // remaining places with value-initialised entries. The index is needed besides the row, since it
  // is the number the key has to equal.
  for (std::size_t i = 0; i < table.size(); ++i) {
    // The key test finds a row that is swapped, repeated or left out. Without the CopyDone row,
    // CopyFailed (5) would move up to index 4, and 5 differs from 4. A place left unfilled at the
    // end has key 0, which differs from its index too. The text test is for a row that stands in
    // its right place but was given "" as its text, which the key test would let through and a
    // window would show as nothing. A text of blanks or dashes, such as "---", is not empty and
    // passes.
    if (static_cast<std::size_t>(table[i].key) != i || table[i].text.empty())
      return false;
  }
  // Reached when no row failed, so for a key numbered n below Text::Count the row at index n is
  // that key's own. entry in texts.cpp relies on this and does not compare the key it finds with
  // the key it was asked for.
  return true;
}
// A text added to the keys but not here, or out of place, would show another key's text.
static_assert(inKeyOrder(kTable), "the English table holds every key, in the keys' order");

}  // namespace

// kTable is private to this file through the unnamed namespace, so this copy is what other files
// link to. A const object at namespace scope is normally private to its file as well; the extern
// declaration in texts_english.h is what makes this one visible, so that include has to stay. The
// copy duplicates the string views and not the characters, which are literals and last as long as
// the program, so the views that text and keyName return stay valid. As its initialiser is a
// constant, the table is filled before any dynamic initialisation, and a global object's
// constructor may already ask for a text.
const TextTable kEnglish = kTable;

}  // namespace shell
