// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#pragma once

#include <cstddef>

#include "shell/controls.h"

namespace win32 {

// The control IDs (GetDlgCtrlID) other programs and the tests find the designed controls by, in
// the layout's creation order.
enum ControlId : int {
  kListFilesId = 101,
  kIsDirOKId = 102,
  kRacesExistId = 103,
  kPilotId = 104,
  kPilotiniokId = 105,
  kPrenomId = 106,
  kCNnameId = 107,
  kNomId = 108,
  kMemo2Id = 109,
  kNracesId = 110,
  kRadioGroup1Id = 111,
  kCopyToDefaultId = 112,
  kCopyToUserId = 113,
  kResultRaceId = 114,
  kCondorRefId = 115,
  kImage1Id = 116,
  kMemo3Id = 117,
  kCondorPathId = 118,
  kBrowseId = 119,
  kImage2Id = 120,
  kLabel2Id = 121,
  kLabel3Id = 122,
  kBarFilesId = 123,
  kLabel4Id = 124,
  kResultRace1Id = 125,
  kResultRace2Id = 126,
  kStatusBar1Id = 127,
  kIsDirOK1Id = 128,
  kLabel5Id = 129,
  kNomsceneId = 130,
  kImage3Id = 131,
  kLabel6Id = 132,
  kImage4Id = 133,
  kRefCCId = 134,
  kRefCC2Id = 135,
  kCCtaskId = 136,
  kOnCCId = 137,
  kListClassId = 138,
  kMemo1Id = 139,
  kLabel1Id = 140,
  kImage5Id = 141,
};

// Slots for the designed controls' windows, one per ID from 101 to 141.
inline constexpr int kFirstControlId = kListFilesId;
inline constexpr std::size_t kControlCount = kImage5Id - kFirstControlId + 1;

// The control ID of a control the shell names; both status panels are parts of StatusBar1.
int controlId(shell::Control control);

}  // namespace win32
