// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include "win32/control_ids.h"

namespace win32 {

// Maps the shell's control names to numeric window IDs through one switch that holds no state. No
// case returns kCopyToDefaultId, kCopyToUserId or kBrowseId, so those IDs have to be used
// directly.
int controlId(shell::Control control) {
  using C = shell::Control;
  // Without a default case, a compiler that warns about unhandled enumerators can point out a new
  // shell control that has no ID here.
  switch (control) {
    case C::ListFiles:
      return kListFilesId;
    case C::IsDirOK:
      return kIsDirOKId;
    case C::RacesExist:
      return kRacesExistId;
    case C::Pilot:
      return kPilotId;
    case C::pilotiniok:
      return kPilotiniokId;
    case C::Prenom:
      return kPrenomId;
    case C::CNname:
      return kCNnameId;
    case C::nom:
      return kNomId;
    case C::Memo2:
      return kMemo2Id;
    case C::Nraces:
      return kNracesId;
    case C::RadioGroup1:
      return kRadioGroup1Id;
    case C::ResultRace:
      return kResultRaceId;
    case C::CondorRef:
      return kCondorRefId;
    case C::Image1:
      return kImage1Id;
    case C::Memo3:
      return kMemo3Id;
    case C::CondorPath:
      return kCondorPathId;
    case C::Image2:
      return kImage2Id;
    case C::Label2:
      return kLabel2Id;
    case C::Label3:
      return kLabel3Id;
    case C::BarFiles:
      return kBarFilesId;
    case C::Label4:
      return kLabel4Id;
    case C::ResultRace1:
      return kResultRace1Id;
    case C::ResultRace2:
      return kResultRace2Id;
    // The three names give one ID, 127, so a caller that must tell the panels apart has to keep
    // the Control value.
    case C::StatusBar1:
    case C::StatusPanel0:
    case C::StatusPanel1:
      return kStatusBar1Id;
    case C::IsDirOK1:
      return kIsDirOK1Id;
    case C::Label5:
      return kLabel5Id;
    case C::nomscene:
      return kNomsceneId;
    case C::Image3:
      return kImage3Id;
    case C::Label6:
      return kLabel6Id;
    case C::Image4:
      return kImage4Id;
    case C::RefCC:
      return kRefCCId;
    case C::RefCC2:
      return kRefCC2Id;
    case C::CCtask:
      return kCCtaskId;
    case C::onCC:
      return kOnCCId;
    case C::ListClass:
      return kListClassId;
    case C::Memo1:
      return kMemo1Id;
    case C::Label1:
      return kLabel1Id;
    case C::Image5:
      return kImage5Id;
  }
  // Reached only by a value that matches no case. 0 lies outside 101 to 141; less kFirstControlId
  // it gives -101, which is no slot index.
  return 0;
}

}  // namespace win32
