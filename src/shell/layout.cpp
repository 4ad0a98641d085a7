// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include "shell/layout.h"

namespace shell::layout {

namespace {

using C = shell::Control;
using T = shell::Text;
using enum Kind;
using enum Face;

// The tables below are filled by position, so a row that skips a text but sets a later member
// needs this empty value as a filler.
constexpr std::optional<T> kNone;

// The place of a label that sizes itself.
constexpr Box at(int x, int y) {
  // Zero width and height together are what Box::sizesItself tests for.
  return {x, y, 0, 0};
}

// Values go by position: caption, width, minimum, maximum, autoSize, centred. The date column
// therefore spells out 0, 0, false just to reach centred. Scenery starts 140 wide and stays
// between 10 and 400. The widths add up to 778, within a list 784 wide.
constexpr Column kRaceColumns[] = {
    {T::RaceColumnNum, 1},
    {T::RaceColumnName, 100},
    {T::RaceColumnDate, 90, 0, 0, false, true},
    {T::RaceColumnScenery, 140, 10, 400},
    {T::RaceColumnClass, 75, 30, 200},
    {T::RaceColumnDescription, 372},
};
// Holds only a span over the columns, so the array has to outlive it; both last as long as the
// program.
constexpr ListDesign kRaceList{kRaceColumns, true};

// The order here is the order of the cells in a result row. The first column has no caption,
// starts at width 0 and may grow to 1 at most. Penalties has a minimum of 40 but no upper bound,
// since a maximum left at 0 means none. Columns marked true take their width from their cells, so
// the number given is only a start.
constexpr Column kResultColumns[] = {
    {std::nullopt, 0, 0, 1},
    {T::ResultColumnRank, 43, 40, 100},
    {T::ResultColumnStatus, 47, 0, 0, true},
    {T::ResultColumnPilot, 39, 0, 0, true},
    {T::ResultColumnCompetitionNumber, 32, 0, 0, true},
    {T::ResultColumnRegistration, 31, 0, 0, true},
    {T::ResultColumnPlane, 55},
    {T::ResultColumnDistance, 60, 0, 0, true},
    {T::ResultColumnTime, 41, 0, 0, true},
    {T::ResultColumnSpeed, 47, 0, 0, true},
    {T::ResultColumnPenalties, 62, 40},
    {T::ResultColumnScore, 297},
};
// Not stretched: the score column keeps its 297 instead of running to the list's edge.
constexpr ListDesign kResultList{kResultColumns, false};

// An item's position is its link to a destination, so a new or moved entry has to follow the order
// of the destinations.
constexpr T kCopyChoices[] = {T::WindowCopyToDefault, T::WindowCopyToUser};

// Each row: control, kind, place, text, hint, name, face, flags and, for a list, its columns.
constexpr Design kDesigns[] = {
    {C::ListFiles,
     List,
     {24, 136, 784, 421},
     kNone,
     T::WindowInstructions,
     T::NameRaceList,
     RaceList,
     Hand,
     &kRaceList},
    {C::IsDirOK, Indicator, {24, 112, 20, 20}, kNone, kNone, T::NameFlightPlansFolder},
    {C::RacesExist, Indicator, {152, 112, 20, 20}, kNone, kNone, T::NameRaceFolder},
    {C::Pilot, Label, at(667, 23), T::WindowPilot, kNone, kNone, Heading},
    {C::pilotiniok, Indicator, {640, 24, 20, 20}, kNone, kNone, T::NamePilotProfile},
    {C::Prenom, Label, at(640, 80), T::WindowFirstName, kNone, T::NameFirstName},
    {C::CNname, Label, at(640, 54), T::WindowCompetitionNumber, kNone, T::NameCompetitionNumber},
    {C::nom, Label, at(640, 104), T::WindowSecondName, kNone, T::NameSecondName},
    // Black on white, whatever the desktop's colours.
    {C::Memo2, Text, {816, 232, 234, 324}, kNone, kNone, T::NameTurnpoints, Desktop, ReadOnly},
    {C::Nraces, Label, at(416, 112), T::WindowNoValue, kNone, T::NameRacesFound},
    {C::RadioGroup1,
     Group,
     {880, 40, 160, 72},
     T::WindowCopyChoice,
     T::WindowCopyChoiceHint,
     kNone,
     Bold,
     Hand},
    {C::ResultRace, Label, at(24, 565), T::WindowResultsTitle, kNone, kNone, Heading},
    {C::CondorRef, Label, at(24, 54), T::WindowUserFolder, kNone, kNone, Heading},
    {C::Image1, Picture, {504, 4, 128, 128}, kNone, kNone, T::NameFoldersFound, Window, Button},
    {C::Memo3,
     Text,
     {816, 624, 234, 168},
     T::WindowInstructions,
     kNone,
     T::NameInstructions,
     Note,
     OnBackground},
    {C::CondorPath, Field, {24, 80, 449, 23}, kNone, T::WindowUserFolderHint, T::NameUserFolder},
    {C::Image2,
     Picture,
     {776, 40, 110, 94},
     kNone,
     kNone,
     T::NameCopyArrow,
     Window,
     Forbidden | Disabled},
    {C::Label2, Label, at(48, 112), T::WindowFlightPlans},
    {C::Label3, Label, at(312, 112), T::WindowRacesFound},
    {C::BarFiles, Bar, {7, 160, 16, 396}, kNone, kNone, T::NameRacesLoaded},
    {C::Label4, Label, at(176, 112), T::WindowRaces},
    {C::ResultRace1, Label, at(816, 208), T::WindowTurnpointsTitle, kNone, kNone, Heading},
    {C::ResultRace2, Label, at(816, 592), T::WindowInstructionsTitle, kNone, kNone, Heading},
    {C::StatusBar1, Status, {0, 788, 1058, 23}},
    {C::IsDirOK1, Indicator, {816, 168, 20, 20}, kNone, kNone, T::NameLandscape},
    {C::Label5, Label, at(816, 136), T::WindowSceneryTitle, kNone, kNone, Heading},
    {C::nomscene, Label, at(848, 168), T::WindowNoValue, kNone, T::NameScenery},
    {C::Image3, Picture, {392, 3, 110, 76}, kNone, kNone, T::NameEmblem},
    // Blue on the window's colour, as is the "3".
    {C::Label6, Label, at(8, 4), T::WindowProgramTitle, kNone, kNone, Title},
    {C::Image4,
     Picture,
     {7, 141, 16, 16},
     kNone,
     T::WindowReloadHint,
     T::NameReload,
     Window,
     Hand | Button},
    {C::RefCC, Label, at(892, 208), T::WindowNoValue, kNone, kNone, Window, Hidden},
    {C::RefCC2, Label, at(941, 208), T::WindowNoValue, kNone, kNone, Window, Hidden},
    {C::CCtask, Label, at(984, 208), T::WindowNoValue, kNone, kNone, Window, Hidden},
    {C::onCC,
     Picture,
     {980, 162, 60, 26},
     kNone,
     T::WindowCondorClubHint,
     T::NameCondorClub,
     Window,
     Hand | Hidden | Button},
    {C::ListClass,
     List,
     {24, 592, 780, 195},
     kNone,
     T::WindowResultsHint,
     T::NameResults,
     Window,
     0,
     &kResultList},
    {C::Memo1, Text, {432, 592, 618, 195}, kNone, kNone, T::NameTrace, FixedPitch},
    // The "3" keeps its designed box, which runs above the window's top edge.
    {C::Label1, Label, {312, -8, 41, 66}, T::WindowLogoDigit, kNone, kNone, Digit},
    {C::Image5, Picture, {360, 16, 32, 32}, kNone, kNone, T::NameLanguage},
};

}  // namespace

// A view of the constant table: nothing is copied, and it stays valid for the whole run.
std::span<const Design> designs() {
  return kDesigns;
}

// Searches the table from the top, which is quick enough for a few dozen rows. The pointer leads
// into the constant table, so the caller neither frees it nor needs to copy from it. A control
// without a row gives null, which callers have to expect when they add a Control but no design;
// with two rows for one control the first would be found.
const Design* designOf(Control control) {
  for (const Design& design : kDesigns) {
    if (design.control == control)
      return &design;
  }
  return nullptr;
}

std::span<const shell::Text> copyChoices() {
  return kCopyChoices;
}

// Cuts the newlines at the end and keeps those between lines: "a\nb\n\n" has its last other
// character at index 2, so three characters remain, "a\nb". For a text that is empty or all
// newlines the search gives npos, which wraps to 0 when 1 is added, and the hint is empty. A space
// after the last word would stop the cut. The result is a view into the text itself, not a copy.
std::string_view hintText(shell::Text key) {
  const std::string_view hint = shell::text(key);
  return hint.substr(0, hint.find_last_not_of('\n') + 1);
}

}  // namespace shell::layout
