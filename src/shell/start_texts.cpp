// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include "shell/start_texts.h"

#include "shell/texts.h"

namespace shell {

namespace {

// Turns the findings of the start into lines for the trace. The kind of a finding picks the text,
// its subject is formatted into that text, and a list gives one line per finding in the same
// order.
Text textOf(env::Seen what) {
  // There is no default case, so a compiler that checks enum switches can point out a new kind
  // that has no text yet.
  switch (what) {
    case env::Seen::LookingInRegistry:
      return Text::RegistryLooking;
    case env::Seen::RegistryMissing:
      return Text::RegistryImpossible;
    case env::Seen::ValueTooLong:
      return Text::ValueTooLong;
    case env::Seen::PersonalFolderMissing:
      return Text::PersonalFolderMissing;
    case env::Seen::PilotFound:
      return Text::PilotFound;
    case env::Seen::PilotMissing:
      return Text::PilotMissing;
    case env::Seen::InstallPath:
      return Text::InstallPath;
    case env::Seen::MachinePath:
      return Text::MachinePath;
    case env::Seen::InstallPathsDiffer:
      return Text::InstallPathsDiffer;
    case env::Seen::FlightPlansExists:
      return Text::FolderExists;
    case env::Seen::FlightPlansAbsent:
      return Text::FolderAbsent;
    case env::Seen::RaceFolderExists:
      return Text::RaceFolderExists;
    case env::Seen::RaceFolderAbsent:
      return Text::RaceFolderAbsent;
  }
  // Reached only by a value none of the cases names; the function must still return a text.
  return Text::RegistryLooking;
}

}  // namespace

std::string traceLine(const env::Finding& finding) {
  return format(textOf(finding.what), {finding.subject});
}

// No findings give no lines, so callers can loop over the result without a test.
std::vector<std::string> traceLines(const std::vector<env::Finding>& findings) {
  std::vector<std::string> lines;
  lines.reserve(findings.size());
  for (const env::Finding& finding : findings)
    lines.push_back(traceLine(finding));
  return lines;
}

}  // namespace shell
