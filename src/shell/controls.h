// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#pragma once

namespace shell {

// The window's controls by the names of its layout, so that the shell can say where a text goes
// without knowing any toolkit's widgets.
enum class Control {
  ListFiles,
  IsDirOK,
  RacesExist,
  Pilot,
  pilotiniok,
  Prenom,
  CNname,
  nom,
  Memo2,
  Nraces,
  RadioGroup1,
  ResultRace,
  CondorRef,
  Image1,
  Memo3,
  CondorPath,
  Image2,
  Label2,
  Label3,
  BarFiles,
  Label4,
  ResultRace1,
  ResultRace2,
  StatusBar1,  // the status bar as a whole; the shell writes into its two panels
  StatusPanel0,
  StatusPanel1,
  IsDirOK1,
  Label5,
  nomscene,
  Image3,
  Label6,
  Image4,
  RefCC,
  RefCC2,
  CCtask,
  onCC,
  ListClass,
  Memo1,
  Label1,
  Image5,
};

}  // namespace shell
