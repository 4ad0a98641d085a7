// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include "app/command_line.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "app/version.h"

namespace app {

namespace {

// Every long option compared in parseCommandLine belongs here too. One left out would be taken as
// the value of a --prefix in front of it instead of being read as an option. The array's size is
// written out, so a new entry raises the 6 as well.
constexpr std::array<std::string_view, 6> kLongOptions = {
    "--help", "--version", "--prefix", "--list-prefixes", "--list-races", "--format"};

// Only the whole argument counts: "--format=json" matches nothing here or in parseCommandLine and
// so ends up among the window's arguments.
bool isLongOption(std::string_view argument) {
  return std::find(kLongOptions.begin(), kLongOptions.end(), argument) != kLongOptions.end();
}

}  // namespace

// One pass over the arguments only collects what was given; the action is chosen after it, so the
// order of the options does not matter. With neither an error nor a printing option, action keeps
// its default, Window.
CommandLine parseCommandLine(const std::vector<std::string>& arguments) {
  CommandLine result;
  bool help = false;
  bool version = false;
  bool listPrefixes = false;
  bool listRaces = false;
  bool formatGiven = false;
  std::string error;
  // Keeps the first message only. The leftmost mistake is reported, and the checks after the loop
  // are heard only when the loop found nothing wrong.
  const auto fail = [&error](std::string message) {
    if (error.empty()) {
      error = std::move(message);
    }
  };
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    // An option that takes a value does not take the next option as one: "--prefix --help" is a
    // forgotten folder rather than a folder named --help.
    const bool valueFollows = i + 1 < arguments.size() && !isLongOption(arguments[i + 1]);
    if (argument == "--help") {
      help = true;
    } else if (argument == "--version") {
      version = true;
    } else if (argument == "--list-prefixes") {
      listPrefixes = true;
    } else if (argument == "--list-races") {
      listRaces = true;
    } else if (argument == "--prefix") {
      // On this way out i still stands on --prefix, so the next argument is read as an option of
      // its own.
      if (!valueFollows) {
        fail("--prefix needs a folder");
        continue;
      }
      // Stepping i here keeps the folder out of windowArguments. When --prefix is given twice, the
      // last folder wins.
      result.prefix = std::filesystem::path(arguments[++i]);
    } else if (argument == "--format") {
      // The format is Csv from the start, so only this flag tells "--format csv" from no --format
      // at all.
      formatGiven = true;
      if (!valueFollows) {
        fail("--format needs csv or json");
        continue;
      }
      const std::string& value = arguments[++i];
      if (value == "csv") {
        result.format = Format::Csv;
      } else if (value == "json") {
        result.format = Format::Json;
      } else {
        // The value has already been consumed, so a wrong one is named in the message but not
        // handed to the window.
        fail("--format takes csv or json, not \"" + value + "\"");
      }
    } else {
      result.windowArguments.push_back(argument);
    }
  }
  // This waits for the end of the loop because "--format json --list-races" is as good as the
  // other order.
  if (formatGiven && !listRaces) {
    fail("--format goes with --list-races");
  }
  if (listPrefixes && listRaces) {
    fail("--list-prefixes and --list-races cannot be given together");
  }
  // An error outranks everything else: "--help --format xml" gives UsageError, not the help. After
  // that --help wins over --version, and both win over the lists.
  if (!error.empty()) {
    result.action = CommandLine::Action::UsageError;
    result.error = std::move(error);
  } else if (help) {
    result.action = CommandLine::Action::Help;
  } else if (version) {
    result.action = CommandLine::Action::Version;
  } else if (listPrefixes) {
    result.action = CommandLine::Action::ListPrefixes;
  } else if (listRaces) {
    result.action = CommandLine::Action::ListRaces;
  }
  return result;
}

// The compiler joins the two raw literals around the macro, which must therefore be a string
// literal itself. The second one opens with the bracket that closes "(default ". Text added here
// cannot contain a closing bracket followed by a double quote, since that ends a raw literal.
std::string usageText() {
  return R"(Usage: thermalog [/d] [/nl] [--prefix DIR]
       thermalog --list-races [--format csv|json] [--prefix DIR]
       thermalog --list-prefixes
       thermalog --help | --version

Lists the races flown in the Condor 3 gliding simulator, from the flight plans and results
kept in its RaceResults folder.

Switches of the window:
  /d                  show the trace panel
  /nl                 find the folders but do not load the race list

Options:
  --prefix DIR        read the simulator from the Wine prefix DIR
  --list-prefixes     print every Wine prefix holding the simulator, newest first, one a line:
                      folder, LastPlayer and the time its key changed (UTC), tab-separated;
                      --prefix and WINEPREFIX play no part
  --list-races        print the races of the RaceResults folder; no window
  --format csv|json   how --list-races prints them (csv when not given)
  --help              print this text
  --version           print the version

Environment:
  WINEPREFIX                 the Wine prefix to read when --prefix is not given
  THERMALOG_CONDORCLUB_HOST  the host of CondorClub task pages (default )" THERMALOG_DEFAULT_CONDORCLUB_HOST
         R"()

The Wine prefix: --prefix, else WINEPREFIX, else of the prefixes whose user.reg holds
Software\Condor3 the one where that key changed last, else ~/.wine. It looks for them one
level deep in:
  ~/.wine, ~/.wine*, $XDG_DATA_HOME/wineprefixes/* (winetricks)
  Steam (Proton): steamapps/compatdata/*/pfx under ~/.steam/steam, $XDG_DATA_HOME/Steam,
    ~/.var/app/com.valvesoftware.Steam/.local/share/Steam and under every library that
    their steamapps/libraryfolders.vdf lists
  Bottles: $XDG_DATA_HOME/bottles/bottles/*,
    ~/.var/app/com.usebottles.bottles/data/bottles/bottles/*
  Lutris: ~/Games/*, and the prefix: of every game in $XDG_CONFIG_HOME/lutris/games/*.yml
    and $XDG_DATA_HOME/lutris/games/*.yml
  PlayOnLinux: ~/.PlayOnLinux/wineprefix/*
  CrossOver: ~/.cxoffice/*
$XDG_DATA_HOME is ~/.local/share and $XDG_CONFIG_HOME ~/.config when not set. The prefix
chosen, and why, is written to standard error at start.
)";
}

std::string versionText() {
  return std::string("thermalog ") + kVersion + "\n";
}

}  // namespace app
