// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include "win32/layout.h"

#include "win32/control_ids.h"

namespace win32::layout {

namespace {

using enum Kind;
using enum Face;
using T = shell::Text;

constexpr std::optional<T> kNone;

constexpr Box at(int x, int y) {
  return {x, y, 0, 0};
}

// Each row: ID, kind, place, text, hint, name, face, flags.
constexpr Design kDesigns[] = {
    {kListFilesId, List, {24, 136, 784, 421}, kNone, T::WindowInstructions, kNone, RaceList, Hand},
    {kIsDirOKId, Indicator, {24, 112, 20, 20}, kNone, kNone, T::NameFlightPlansFolder},
    {kRacesExistId, Indicator, {152, 112, 20, 20}, kNone, kNone, T::IndicatorRaceFolder},
    {kPilotId, Label, at(667, 23), T::WindowPilot, kNone, kNone, Heading},
    {kPilotiniokId, Indicator, {640, 24, 20, 20}, kNone, kNone, T::NamePilotProfile},
    {kPrenomId, Label, at(640, 80), T::WindowFirstName},
    {kCNnameId, Label, at(640, 54), T::WindowCompetitionNumber},
    {kNomId, Label, at(640, 104), T::WindowSecondName},
    {kMemo2Id, Text, {816, 232, 234, 324}, kNone, kNone, kNone, Desktop, ReadOnly},
    {kNracesId, Label, at(416, 112), T::WindowNoValue},
    {kRadioGroup1Id,
     Group,
     {880, 40, 160, 72},
     T::WindowCopyChoice,
     T::WindowCopyChoiceHint,
     kNone,
     Bold,
     Hand},
    {kResultRaceId, Label, at(24, 565), T::WindowResultsTitle, kNone, kNone, Heading},
    {kCondorRefId, Label, at(24, 54), T::WindowUserFolder, kNone, kNone, Heading},
    {kImage1Id, Picture, {504, 4, 128, 128}, kNone, kNone, T::NameFoldersFound, Window, Button},
    {kMemo3Id, Text, {816, 624, 234, 168}, T::WindowInstructions, kNone, kNone, Note, OnBackground},
    {kCondorPathId, Field, {24, 80, 449, 23}, kNone, T::WindowUserFolderHint},
    {kImage2Id,
     Picture,
     {776, 40, 110, 94},
     kNone,
     kNone,
     T::NameCopyArrow,
     Window,
     Forbidden | Disabled},
    {kLabel2Id, Label, at(48, 112), T::WindowFlightPlans},
    {kLabel3Id, Label, at(312, 112), T::WindowRacesFound},
    {kBarFilesId, Bar, {7, 160, 16, 396}},
    {kLabel4Id, Label, at(176, 112), T::WindowRaces},
    {kResultRace1Id, Label, at(816, 208), T::WindowTurnpointsTitle, kNone, kNone, Heading},
    {kResultRace2Id, Label, at(816, 592), T::WindowInstructionsTitle, kNone, kNone, Heading},
    {kStatusBar1Id, Status, {0, 788, 1058, 23}},
    {kIsDirOK1Id, Indicator, {816, 168, 20, 20}, kNone, kNone, T::IndicatorLandscapeFolder},
    {kLabel5Id, Label, at(816, 136), T::WindowSceneryTitle, kNone, kNone, Heading},
    {kNomsceneId, Label, at(848, 168), T::WindowNoValue},
    {kImage3Id, Picture, {392, 3, 110, 76}, kNone, kNone, T::NameEmblem},
    {kLabel6Id, Label, at(8, 4), T::WindowProgramTitle, kNone, kNone, Title, Blue},
    {kImage4Id,
     Picture,
     {7, 141, 16, 16},
     kNone,
     T::WindowReloadHint,
     T::NameReload,
     Window,
     Hand | Button},
    {kRefCCId, Label, at(892, 208), T::WindowNoValue, kNone, kNone, Window, Hidden},
    {kRefCC2Id, Label, at(941, 208), T::WindowNoValue, kNone, kNone, Window, Hidden},
    {kCCtaskId, Label, at(984, 208), T::WindowNoValue, kNone, kNone, Window, Hidden},
    {kOnCCId,
     Picture,
     {980, 162, 60, 26},
     kNone,
     T::WindowCondorClubHint,
     T::NameCondorClub,
     Window,
     Hand | Hidden | Button},
    {kListClassId, List, {24, 592, 780, 195}, kNone, T::WindowResultsHint},
    {kMemo1Id, Text, {432, 592, 618, 195}, kNone, kNone, kNone, FixedPitch},
    {kLabel1Id, Label, {312, -8, 41, 66}, T::WindowLogoDigit, kNone, kNone, Digit, Blue},
    {kImage5Id, Picture, {360, 16, 32, 32}, kNone, kNone, T::NameLanguage},
};

constexpr Column kRaceColumns[] = {
    {T::RaceColumnNum, 1},       {T::RaceColumnName, 100}, {T::RaceColumnDate, 90, true},
    {T::RaceColumnScenery, 140}, {T::RaceColumnClass, 75}, {T::RaceColumnDescription, 372},
};

constexpr Column kResultColumns[] = {
    {std::nullopt, 0},
    {T::ResultColumnRank, 43},
    {T::ResultColumnStatus, 47},
    {T::ResultColumnPilot, 39},
    {T::ResultColumnCompetitionNumber, 32},
    {T::ResultColumnRegistration, 31},
    {T::ResultColumnPlane, 55},
    {T::ResultColumnDistance, 60},
    {T::ResultColumnTime, 41},
    {T::ResultColumnSpeed, 47},
    {T::ResultColumnPenalties, 62},
    {T::ResultColumnScore, 297},
};

}  // namespace

std::span<const Design> designs() {
  return kDesigns;
}

std::string_view hintText(shell::Text key) {
  const std::string_view hint = shell::text(key);
  return hint.substr(0, hint.find_last_not_of('\n') + 1);
}

const Design* designOf(int id) {
  for (const Design& design : kDesigns) {
    if (design.id == id)
      return &design;
  }
  return nullptr;
}

std::span<const Column> raceColumns() {
  return kRaceColumns;
}

std::span<const Column> resultColumns() {
  return kResultColumns;
}

}  // namespace win32::layout
