// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include <string>
#include <string_view>
#include <utility>

#include "shell/shell.h"
#include "shell/texts.h"

namespace shell {

// The dump is written whether the trace is on or not.
void Shell::Image1Click() {
  // A click turns the trace panel on or off, so the lines below are also added by a click that
  // hides it.
  window_.setShown(Control::Memo1, !window_.isShown(Control::Memo1));
  window_.setLines(Control::Memo2, {});
  window_.appendTraceLine(std::string(text(Text::DumpTitle)));
  // Each pair refers to the state's own string and copies nothing, so the dump shows the values at
  // the moment of the click. The labels are plain literals: a renamed field needs its label
  // changed by hand.
  const std::pair<std::string_view, const std::string&> values[] = {
      {"DirInstall", state_.DirInstall}, {"PersoCondorDir", state_.PersoCondorDir},
      {"DirCndr", state_.DirCndr},       {"DirVS", state_.DirVS},
      {"Dirraces", state_.Dirraces},     {"DirSelect", state_.DirSelect},
      {"CurrentDir", state_.CurrentDir}, {"CN", state_.CN},
      {"FirstName", state_.FirstName},   {"SecondName", state_.SecondName},
  };
  // The lines come out in the order of the array.
  for (const auto& [name, value] : values)
    window_.appendTraceLine(format(Text::DumpLine, {name, value}));
}

}  // namespace shell
