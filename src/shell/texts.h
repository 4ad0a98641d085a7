// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#pragma once

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

// Every text a pilot reads, by key. The windows and the command line ask for a text by its key and
// never write one themselves, so that a language is one more table of the same keys. Texts are
// UTF-8; a placeholder "{1}", "{2}", ... stands for the value given in that position, so that a
// translation may put the values in another order.
namespace shell {

enum class Text : std::size_t {
  // The flight plan copy: its question, its outcomes and why one failed.
  CopyQuestion,
  CopyStatus,
  CopyCancelled,
  CopySucceeded,
  CopyDone,
  CopyFailed,
  CopyFailedTrace,
  CopyNoUserFolder,
  CopyNamesLeavePilots,
  CopySourceGone,
  CopyNoFolder,
  CopyTargetNotFile,
  CopyTargetReadOnly,
  CopyUnreadable,
  // The turnpoint panel.
  TaskTakeoff,
  TaskStart,
  TaskTurnpoint,
  TaskArrival,
  // The start: the registry, the pilot and the working folder.
  RegistryImpossibleStatus,
  RegistryLooking,
  RegistryImpossible,
  ValueTooLong,
  PersonalFolderMissing,
  PilotFound,
  PilotMissing,
  InstallPath,
  MachinePath,
  InstallPathsDiffer,
  FolderExists,
  FolderAbsent,
  RaceFolderExists,
  RaceFolderAbsent,
  // The clicks: a race shown, its copy asked for, its CondorClub page, the dump.
  RaceInformationAsked,
  ResultsFileFound,
  ResultsRecordsFound,
  ResultsFileMissing,
  CopyAskedDefault,
  CopyAskedFlightPlans,
  CopyQuestionTitle,
  CopyQuestionYes,
  CopyQuestionNo,
  AddressCannotOpen,
  // The race list: its load, its following of the folder, a text it does not know.
  RacesLoading,
  RacesFound,
  RacesUpdated,
  RacesPolled,
  RacesNoValue,
  DumpTitle,
  DumpLine,
  // The start: the caption, the status bar and the trace.
  StartCaption,
  StartCopyright,
  StartDebugMode,
  StartGatheringPilot,
  // The window's words: titles, captions, column titles, hints, choices and names for screen
  // readers.
  WindowPilot,
  WindowFirstName,
  WindowCompetitionNumber,
  WindowSecondName,
  WindowNoValue,
  WindowCopyChoice,
  WindowCopyChoiceHint,
  WindowCopyToDefault,
  WindowCopyToUser,
  WindowResultsTitle,
  WindowUserFolder,
  WindowUserFolderHint,
  WindowBrowse,
  WindowInstructions,
  WindowFlightPlans,
  WindowRacesFound,
  WindowRaces,
  WindowTurnpointsTitle,
  WindowInstructionsTitle,
  WindowSceneryTitle,
  WindowProgramTitle,
  WindowReloadHint,
  WindowCondorClubHint,
  WindowResultsHint,
  WindowLogoDigit,
  // The race list's columns.
  RaceColumnNum,
  RaceColumnName,
  RaceColumnDate,
  RaceColumnScenery,
  RaceColumnClass,
  RaceColumnDescription,
  // The standings' columns, in the window and in the command line's report.
  ResultColumnRank,
  ResultColumnStatus,
  ResultColumnPilot,
  ResultColumnCompetitionNumber,
  ResultColumnRegistration,
  ResultColumnPlane,
  ResultColumnDistance,
  ResultColumnTime,
  ResultColumnSpeed,
  ResultColumnPenalties,
  ResultColumnScore,
  // Names and states for screen readers.
  NameFoldersFound,
  NameCopyArrow,
  NameEmblem,
  NameReload,
  NameLanguage,
  NameCondorClub,
  NameFlightPlansFolder,
  NameRaceFolder,
  NamePilotProfile,
  NameLandscape,
  NameRaceList,
  NameResults,
  NameTrace,
  NameTurnpoints,
  NameInstructions,
  NameUserFolder,
  NameRacesLoaded,
  NameCompetitionNumber,
  NameFirstName,
  NameSecondName,
  NameRacesFound,
  NameScenery,
  NameBrowse,
  IndicatorNotChecked,
  IndicatorOk,
  IndicatorMissing,
  // The names the Windows window's indicators carry before their state.
  IndicatorRaceFolder,
  IndicatorLandscapeFolder,
  // The error report's buttons.
  ReportContinue,
  ReportQuit,
  // The command line's report of a race and of a copy.
  ShowRace,
  ShowDate,
  ShowLandscapeInstalled,
  ShowLandscapeMissing,
  ShowClass,
  ShowDescription,
  ShowCondorClub,
  ShowTask,
  ShowLeg,
  ShowTaskLength,
  ShowTaskLengthUnknown,
  ShowNoResults,
  ShowResultsUnreadable,
  ShowStandings,
  ShowPlace,
  ShowNoPlace,
  ShowWritten,
  // The command line's messages when it finds no simulator, no race folder or no such race.
  CliWineOnlyOption,
  CliNoPrefixFound,
  CliNoRaceFolder,
  CliNotAFolder,
  CliNoInstallationFolder,
  CliNoSimulatorFolders,
  CliNoSuchRace,
  CliSeveralRaces,
  CliRaceInList,
  CliListSeparator,
  // The task's map: its window, its labels and its saving.
  MapCaption,
  MapCaptionNone,
  MapOpen,
  MapLegLength,
  MapScaleMetres,
  MapNorth,
  MapSaveTitle,
  MapSaveFilter,
  MapSaveFailed,
  NoticeOk,
  // The logbook: its window, its columns, its totals, its chart, and the race list's menu.
  LogbookTitle,
  LogbookMenuEntry,
  LogbookMenuCopyTo,
  LogbookMenuCondorClub,
  LogbookTaskMapHint,
  LogbookSearchHint,
  LogbookFrom,
  LogbookTo,
  LogbookAnyDate,
  LogbookGroupBy,
  LogbookGroupNone,
  LogbookGroupYear,
  LogbookGroupMonth,
  LogbookGroupLandscape,
  LogbookGroupClass,
  LogbookGroupGlider,
  LogbookGroupTask,
  LogbookColumnDate,
  LogbookColumnRace,
  LogbookColumnLandscape,
  LogbookColumnClass,
  LogbookColumnGlider,
  LogbookColumnTaskKm,
  LogbookColumnTurnpoints,
  LogbookColumnPlace,
  LogbookColumnStatus,
  LogbookColumnKm,
  LogbookColumnTime,
  LogbookColumnSpeed,
  LogbookColumnPenalty,
  LogbookColumnScore,
  LogbookColumnGroup,
  LogbookColumnRaces,
  LogbookColumnWithYou,
  LogbookColumnFinished,
  LogbookColumnFlownKm,
  LogbookColumnHours,
  LogbookColumnBestPlace,
  LogbookColumnMedianShare,
  LogbookColumnBestSpeed,
  LogbookNoDate,
  LogbookNoValue,
  LogbookTotals,
  LogbookChartTitle,
  LogbookChartPlaces,
  LogbookChartKm,
  LogbookRead,
  Count  // not a text: the number of keys
};

// The text of `key` in the language in use (English until another is added).
std::string_view text(Text key);

// The key's name in a language file ("copy.question"): stable, unlike the enum's numbers.
std::string_view keyName(Text key);
std::optional<Text> keyNamed(std::string_view name);

// `pattern` with each "{n}" (n from 1) replaced by the n-th value, in one pass: a value that holds
// a brace is copied as it is. A placeholder with no value stays as written, so a translation that
// asks for more values than the program gives shows the gap rather than hiding it; a brace that
// does not open "{digits}" is an ordinary character.
std::string format(std::string_view pattern, std::initializer_list<std::string_view> values);

// text(key) with its placeholders filled.
std::string format(Text key, std::initializer_list<std::string_view> values);

}  // namespace shell
