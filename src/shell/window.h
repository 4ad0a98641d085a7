// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#pragma once

#include <string>

#include "env/discovery.h"

namespace shell {

// The start: the controls its routines fill, by their names in the window's layout.
enum class Control {
  Memo1,
  ListClass,
  ListFiles,
  StatusPanel0,
  StatusPanel1,
  Prenom,
  nom,
  CNname,
  Nraces,
  CondorPath,
  IsDirOK,
  pilotiniok,
  RacesExist,
};

// What the shell asks of the window that shows it. Each window implements it over its toolkit;
// texts are UTF-8.
class Window {
 public:
  Window() = default;
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Adds one line at the end of the trace panel, shown or not.
  virtual void appendTraceLine(const std::string& line) = 0;
  // The general error report, with the error's text: returns once the pilot has answered it.
  virtual void reportError(const std::string& text) = 0;
  // Lets the events that wait in the toolkit's queue run now, from inside a routine.
  virtual void runPendingEvents() = 0;

  // The start.
  // The window's caption.
  virtual void setCaption(const std::string& text) = 0;
  // Shows `text` in a label, a status panel or the folder field. Setting the folder field
  // raises its change, as the pilot's typing does.
  virtual void setText(Control control, const std::string& text) = 0;
  // Shows a light in an indicator: the picture of Ok or Missing, or none.
  virtual void setLight(Control control, env::Light light) = 0;
  virtual void showControl(Control control, bool shown) = 0;
  virtual void enableControl(Control control, bool enabled) = 0;
  // Takes every row out of a list.
  virtual void clearRows(Control control) = 0;
  // The one-shot timer of the deferred start. Enabling it while it runs keeps its count.
  virtual void enableStartTimer() = 0;
  virtual void disableStartTimer() = 0;
  // The race list's side of a change of folder, kept by the window for now: it stops following
  // the folder being left and forgets the race it showed; later it loads the new folder.
  virtual void leaveRaceFolder() = 0;
  virtual void loadRaceFolder() = 0;

 protected:
  ~Window() = default;
};

}  // namespace shell
