// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include "cli/run.h"

#include <ostream>
#include <sstream>
#include <string>

#include "cli/list_prefixes.h"
#include "cli/list_races.h"
#include "cli/logbook.h"
#include "cli/show_race.h"
#include "env/prefix_choice.h"
#include "platform/paths.h"
#include "shell/texts.h"

namespace cli {

namespace {

using Action = CommandLine::Action;

constexpr int kUsageStatus = 2;

int usageError(const std::string& message, std::ostream& err) {
  err << "thermalog: " << message << '\n' << usageHint();
  return kUsageStatus;
}

#ifdef _WIN32
// The Wine-only option given, or none.
const char* wineOnlyOption(const CommandLine& line) {
  if (line.action == Action::ListPrefixes)
    return "--list-prefixes";
  if (line.prefix)
    return "--prefix";
  return nullptr;
}
#endif

// Runs a report that is written whole once it is made, so that its lines follow, rather than
// interleave with, what it wrote on err.
template <typename Report>
int whole(std::ostream& out, Report report) {
  std::ostringstream text;
  const int status = report(text);
  out << text.str();
  return status;
}

}  // namespace

Outcome run(const CommandLine& line, std::ostream& out, std::ostream& err, Output output) {
  const auto ended = [](int status) { return Outcome{status, platform::Host()}; };
  switch (line.action) {
    case Action::UsageError:
      return ended(usageError(line.error, err));
    case Action::Help:
      out << usageText();
      return ended(0);
    case Action::Version:
      out << versionText();
      return ended(0);
    case Action::ListPrefixes:
    case Action::ListRaces:
    case Action::Show:
    case Action::Copy:
    case Action::Logbook:
    case Action::Window:
      break;
  }
#ifdef _WIN32
  if (const char* option = wineOnlyOption(line))
    return ended(usageError(shell::format(shell::Text::CliWineOnlyOption, {option}), err));
#endif
  if (line.action == Action::ListPrefixes) {
    return ended(whole(out, [&err](std::ostream& text) {
      return listPrefixes(platform::SearchHome::fromEnvironment(), text, err);
    }));
  }
  // Chosen once, before anything reads the registry or maps a path (none to choose on Windows).
  const env::ChosenPrefix chosen = env::chooseWinePrefix(line.prefix);
  if (!chosen.line.empty())
    err << chosen.line << '\n';
  if (chosen.refused)
    return ended(kUsageStatus);
  const platform::Host host(chosen.prefix);
  switch (line.action) {
    case Action::ListRaces:
      // Written race by race: a listing of thousands is not held whole first.
      return ended(listRaces(host, line.format, out, err, output));
    case Action::Logbook:
      return ended(printLogbook(host, line, out, err, output));
    case Action::Show:
      return ended(whole(out, [&](std::ostream& text) {
        return showRace(host, line.race, line.format, text, err, output);
      }));
    case Action::Copy:
      return ended(whole(out, [&](std::ostream& text) {
        return copyRace(host, line.race, line.copyTo, text, err);
      }));
    default:
      return Outcome{std::nullopt, host};
  }
}

}  // namespace cli
