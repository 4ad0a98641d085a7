// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include "cli/command_line.h"

#include <cstddef>
#include <initializer_list>
#include <string_view>
#include <utility>

#include "races/logbook_rows.h"
#include "text/line_escape.h"
#include "version/version.h"

namespace cli {

namespace {

using Action = CommandLine::Action;

// What an option does with its value: sets its field of the command line, and returns the fault
// ("takes csv or json, not \"xml\"", written after the option's name) or "" when the value is
// good. Options that take no value have none.
using Apply = std::string (*)(CommandLine& line, const std::string& value);

// One row of kOptions. The parser, the check of what goes with what and the texts of the faults
// are driven by these fields, so a new option needs no branch of its own unless its value depends
// on the action.
struct Option {
  std::string_view name;   // "--prefix"
  std::string_view value;  // what it takes, as --help writes it ("DIR"); "": takes no value
  Action action;           // what it asks the program to do; Window: nothing of its own
  unsigned goesWith;       // the actions it serves (bits of actions()); 0: any
  Apply apply;
};

// Gives each action the bit of its place in the enum, so sets of them can be joined with | and
// tested with &. ListRaces, Show and Logbook are 4, 5 and 7, so the set of --format is 16 + 32 +
// 128 = 176.
constexpr unsigned actions(std::initializer_list<Action> these) {
  unsigned bits = 0;
  for (const Action a : these) {
    bits |= 1u << static_cast<unsigned>(a);
  }
  return bits;
}

// A value among fixed words, in their exact spelling.
template <typename T, std::size_t N>
std::string choose(const std::pair<std::string_view, T> (&words)[N], const std::string& value,
                   T& into) {
  // The list of words is built while searching, so that a miss has them all at hand for its
  // message. On a miss the target keeps the value it had.
  std::string listed;
  for (std::size_t i = 0; i < N; ++i) {
    if (words[i].first == value) {
      into = words[i].second;
      return {};
    }
    // The first word gets nothing before it, the last " or " and those between ", ": three words
    // read "csv, json or text". Testing i == 0 first keeps a single word free of " or ".
    listed += (i == 0 ? "" : i + 1 == N ? " or " : ", ") + std::string(words[i].first);
  }
  return "takes " + listed + ", not \"" + text::escapedForLine(value) + "\"";
}

// The words of --format for whichever listing is asked for. A word that its listing does not take
// is turned down at the end of parseCommandLine, as the action may be named after the format.
constexpr std::pair<std::string_view, Format> kFormats[] = {
    {"csv", Format::Csv}, {"json", Format::Json}, {"text", Format::Text}};

constexpr std::pair<std::string_view, races::LogbookGrouping> kGroupings[] = {
    {"year", races::LogbookGrouping::Year},           {"month", races::LogbookGrouping::Month},
    {"landscape", races::LogbookGrouping::Landscape}, {"class", races::LogbookGrouping::Class},
    {"glider", races::LogbookGrouping::Glider},       {"task", races::LogbookGrouping::Task}};

// A day as YYYY-MM-DD, one that the calendar has.
std::string dateFault(const std::string& value) {
  // isoDay must give back the very same text, so a value that it reads but would write differently
  // is refused too. The fixed width of ten characters is what lets parseCommandLine compare two
  // dates as plain strings.
  if (value.size() == 10 && value[4] == '-' && races::isoDay(value) == value)
    return {};
  return "takes a date YYYY-MM-DD, not \"" + text::escapedForLine(value) + "\"";
}

// Not used by the row of --to, since the same option holds a date with --logbook. parseCommandLine
// looks the word up here once it knows that the action is a copy.
constexpr std::pair<std::string_view, races::CopyTarget> kTargets[] = {
    {"default", races::CopyTarget::DefaultFlight},
    {"flightplans", races::CopyTarget::UserFlightPlans}};

// Every option of the program. To add one: one line here, its field or action in CommandLine,
// and its line in usageText().
const Option kOptions[] = {
    {"--help", "", Action::Help, 0, nullptr},
    {"--version", "", Action::Version, 0, nullptr},
    {"--prefix", "DIR", Action::Window, 0,
     [](CommandLine& line, const std::string& value) {
       line.prefix = std::filesystem::path(value);
       return std::string();
     }},
    {"--list-prefixes", "", Action::ListPrefixes, 0, nullptr},
    {"--list-races", "", Action::ListRaces, 0, nullptr},
    {"--format", "csv|json|text", Action::Window,
     actions({Action::ListRaces, Action::Show, Action::Logbook}),
     [](CommandLine& line, const std::string& value) {
       return choose(kFormats, value, line.format);
     }},
    {"--show", "RACE", Action::Show, 0,
     [](CommandLine& line, const std::string& value) {
       line.race = value;
       return std::string();
     }},
    {"--copy", "RACE", Action::Copy, 0,
     [](CommandLine& line, const std::string& value) {
       line.race = value;
       return std::string();
     }},
    // The place of a copy, or the last day of a logbook: read once the action is known.
    {"--to", "default|flightplans|DATE", Action::Window, actions({Action::Copy, Action::Logbook}),
     [](CommandLine& line, const std::string& value) {
       line.to = value;
       return std::string();
     }},
    {"--logbook", "", Action::Logbook, 0, nullptr},
    {"--by", "year|month|landscape|class|glider|task", Action::Window, actions({Action::Logbook}),
     [](CommandLine& line, const std::string& value) {
       // logbookBy is an optional, while choose() fills a plain value, so the word is read into a
       // local first. A bad word leaves logbookBy empty, which stands for no grouping.
       races::LogbookGrouping grouping{};
       std::string fault = choose(kGroupings, value, grouping);
       if (fault.empty())
         line.logbookBy = grouping;
       return fault;
     }},
    {"--from", "DATE", Action::Window, actions({Action::Logbook}),
     [](CommandLine& line, const std::string& value) {
       // Stored before it is checked, which does no harm: a fault makes the whole command line a
       // UsageError.
       line.from = value;
       return dateFault(value);
     }},
    {"--landscape", "NAME", Action::Window, actions({Action::Logbook}),
     [](CommandLine& line, const std::string& value) {
       line.landscape = value;
       return std::string();
     }},
    {"--class", "NAME", Action::Window, actions({Action::Logbook}),
     [](CommandLine& line, const std::string& value) {
       line.planeClass = value;
       return std::string();
     }},
};

// Short spellings, each standing for one option.
constexpr std::pair<std::string_view, std::string_view> kShortOptions[] = {{"-h", "--help"},
                                                                           {"-V", "--version"}};

// A short spelling is swapped for its long name first, so the options table needs no rows for it.
// The pointer leads into kOptions and stays valid while the program runs; nullptr means that no
// row has this name.
const Option* findOption(std::string_view name) {
  for (const auto& [shortName, longName] : kShortOptions) {
    if (name == shortName) {
      name = longName;
    }
  }
  for (const Option& option : kOptions) {
    if (option.name == name) {
      return &option;
    }
  }
  return nullptr;
}

// Whatever starts with "--" counts, known or not, so that a misspelt option is reported instead of
// being handed to the window. A single dash counts only for the short spellings: "-h" is an
// option, "-d" is not.
bool isOption(std::string_view argument) {
  return argument.rfind("--", 0) == 0 || findOption(argument) != nullptr;
}

// The option that asks for an action, for messages.
std::string_view optionOf(Action action) {
  // Takes the first row with this action, which is enough for the commands since each has one row.
  // Window is shared by several rows and would give "--prefix", so it is not a useful question
  // here.
  for (const Option& option : kOptions) {
    if (option.action == action) {
      return option.name;
    }
  }
  return {};
}

}  // namespace

// Works in steps: read the arguments in order, check that each option has an action it serves,
// apply the rules of the chosen command, then settle the action. A fault does not end the reading,
// and the later steps run as well, but the result then becomes a UsageError.
CommandLine parseCommandLine(const std::vector<std::string>& arguments) {
  CommandLine result;
  std::string error;
  // Keeps the first fault and drops later ones, which are often mere consequences. After "--copy X
  // --to" the message is that --to needs a value, not that --copy needs a --to.
  const auto fail = [&error](std::string message) {
    if (error.empty()) {
      error = std::move(message);
    }
  };
  unsigned given = 0;               // actions asked for, as bits of actions()
  std::vector<const Option*> used;  // options given, to check what they go with
  std::optional<Action> command;    // the one thing to do besides help and version
  bool optionsEnd = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    // Tested before anything else, so after a "--" even "--help" is passed on to the window as it
    // stands.
    if (optionsEnd || !isOption(argument)) {
      result.windowArguments.push_back(argument);
      continue;
    }
    if (argument == "--") {  // the usual end of the options: the rest go to the window
      optionsEnd = true;
      continue;
    }
    // Splits at the first "=", so "--prefix=a=b" gives the value "a=b". Without one, find()
    // returns npos and substr() takes the whole argument as the name.
    const std::size_t equals = argument.find('=');
    const std::string name = argument.substr(0, equals);
    const Option* option = findOption(name);
    if (option == nullptr) {
      fail("unknown option " + text::escapedForLine(argument));
      continue;
    }
    std::string value;
    // An option without a value refuses even an empty one: "--help=" is a fault as much as
    // "--help=1".
    if (option->value.empty()) {
      if (equals != std::string::npos) {
        fail(std::string(option->name) + " takes no value");
        continue;
      }
    } else if (equals != std::string::npos) {
      // A value joined by "=" is taken as it is, even when it looks like an option:
      // "--prefix=--help" does mean a folder of that name.
      value = argument.substr(equals + 1);
    } else if (i + 1 < arguments.size() && !isOption(arguments[i + 1])) {
      // An option does not take the next option as its value: "--prefix --help" is a forgotten
      // folder rather than a folder named --help.
      value = arguments[++i];
    }
    // Reached by "--prefix=", by "--prefix" as the last argument and by "--prefix" before another
    // option. As no empty value gets past here, an empty from or to later means that the option
    // was not given.
    if (!option->value.empty() && value.empty()) {
      fail(std::string(option->name) + " needs a value: " + std::string(option->name) + " " +
           std::string(option->value));
      continue;
    }
    // Values are applied in the order given, so when an option is repeated the last one wins:
    // "--show A --show B" shows B.
    if (option->apply != nullptr) {
      if (std::string fault = option->apply(result, value); !fault.empty()) {
        fail(std::string(option->name) + " " + fault);
        continue;
      }
    }
    // An option with a fault never gets this far and so counts as not given in the checks below.
    // Its fault is already kept, so whatever they find on that account is not shown.
    used.push_back(option);
    const Action asked = option->action;
    given |= actions({asked});
    // Help and version do not claim the command, so "--show X --help" is no conflict and ends in
    // the help text. Window options only adjust what another option asks for.
    if (asked != Action::Window && asked != Action::Help && asked != Action::Version) {
      // Repeating the same command is allowed; two different ones are not. --show and --copy even
      // store their race in the same field, so they could not both be carried out.
      if (command && *command != asked) {
        fail(std::string(optionOf(*command)) + " and " + std::string(option->name) +
             " cannot be given together");
      }
      command = asked;
    }
  }
  // Waits until all arguments are read, because an option may stand before its action, as in
  // "--from 2026-01-01 --logbook". One matching action is enough.
  for (const Option* option : used) {
    if (option->goesWith != 0 && (option->goesWith & given) == 0) {
      std::string with;
      // The names come from the table, so the message follows it: --format alone gives "--format
      // goes with --list-races or --show or --logbook". Window rows are skipped since they name no
      // action.
      for (const Option& other : kOptions) {
        if (other.action != Action::Window && (option->goesWith & actions({other.action})) != 0) {
          with += (with.empty() ? "" : " or ") + std::string(other.name);
        }
      }
      fail(std::string(option->name) + " goes with " + with);
    }
  }
  // Each listing takes its own formats, and a copy names where it goes: no question is asked.
  const auto usedOption = [&used](std::string_view name) {
    for (const Option* option : used) {
      if (option->name == name)
        return true;
    }
    return false;
  };
  // The format starts as Csv, which suits --list-races, so a Text here was asked for. An empty
  // command equals none of these actions, and the whole chain is passed over.
  if (command == Action::ListRaces && result.format == Format::Text) {
    fail("--list-races takes --format csv or json, not \"text\"");
  } else if (command == Action::Show && result.format == Format::Csv) {
    // Csv may be the starting value or the user's own choice, and the field alone cannot tell
    // which. Only the choice is a fault; otherwise the format becomes Text, the default of --show.
    if (usedOption("--format"))
      fail("--show takes --format text or json, not \"csv\"");
    result.format = Format::Text;
  } else if (command == Action::Copy && !usedOption("--to")) {
    fail("--copy needs --to default or --to flightplans");
  } else if (command == Action::Copy) {
    // Now that the action is a copy, the stored word is read as a place and moves to copyTo.
    if (std::string fault = choose(kTargets, result.to, result.copyTo); !fault.empty())
      fail("--to " + fault);
    // From here on, to holds nothing but the last day of a logbook.
    result.to.clear();
  } else if (command == Action::Logbook) {
    // The starting Csv is replaced unless a format was named, so "--logbook --format csv" keeps
    // its Csv.
    if (!usedOption("--format"))
      result.format = Format::Text;
    // The value of --to is checked here rather than in its table row because it is a date for a
    // logbook only. Either end of the span may be open. With both given, their order as strings is
    // their order in time: "2026-03-01" sorts before "2026-11-20". Equal dates pass and mean a
    // single day.
    if (std::string fault = result.to.empty() ? std::string() : dateFault(result.to);
        !fault.empty())
      fail("--to " + fault);
    else if (!result.from.empty() && !result.to.empty() && result.to < result.from)
      fail("--from " + result.from + " is after --to " + result.to);
  }
  // A fault outranks everything, so "--help --bogus" is a usage error. Help then goes before
  // version, and both before a command; with none of them the action stays Window.
  if (!error.empty()) {
    result.action = Action::UsageError;
    result.error = std::move(error);
  } else if ((given & actions({Action::Help})) != 0) {
    result.action = Action::Help;
  } else if ((given & actions({Action::Version})) != 0) {
    result.action = Action::Version;
  } else if (command) {
    result.action = *command;
  }
  return result;
}

std::string usageHint() {
  return "Try 'thermalog --help'.\n";
}

// The raw string is closed and reopened around the host, and the compiler joins the neighbouring
// literals, so the macro must be a string literal itself. Inside the raw parts backslashes stand
// for themselves, as in the \t and \xHH shown to the user.
std::string usageText() {
  return R"(Usage: thermalog [/d] [/nl] [--prefix DIR]
       thermalog --list-races [--format csv|json] [--prefix DIR]
       thermalog --show RACE [--format text|json] [--prefix DIR]
       thermalog --copy RACE --to default|flightplans [--prefix DIR]
       thermalog --logbook [--by year|month|landscape|class|glider|task] [--from DATE]
                 [--to DATE] [--landscape NAME] [--class NAME] [--format text|csv|json]
       thermalog --list-prefixes
       thermalog -h | --help | -V | --version

Lists the races flown in the Condor 3 gliding simulator, from the flight plans and results
kept in its RaceResults folder.

Switches of the window:
  /d                  show the trace panel
  /nl                 find the folders but do not load the race list

Options (a value follows as the next argument or after "=", as in --prefix=DIR):
  --prefix DIR        read the simulator from the Wine prefix DIR
  --list-prefixes     print every Wine prefix holding the simulator, newest first, one a line:
                      folder, LastPlayer and the time its key changed (UTC), tab-separated;
                      --prefix and WINEPREFIX play no part; control characters of a name
                      are written escaped (\t, \n, \\, \xHH)
  --list-races        print the races of the RaceResults folder; no window. Beside each
                      race's texts: its standings, the task's length in km (task_km) and
                      your place ("3/25"), empty (null) when unknown
  --format csv|json   how --list-races prints them (csv when not given)
  --show RACE         print one race: date, landscape and whether it is installed, class,
                      description, CondorClub page, each task point with the leg to it,
                      the task's length, the standings with your line marked by ">" and
                      your place. RACE is a race's file name in the RaceResults folder, in
                      any letter case, with or without .fpl, or its race number alone
                      (157438007); a RACE that names several races is a usage error. On a
                      terminal, control characters of the files' texts are written escaped
  --format text|json  how --show prints it (text when not given)
  --copy RACE --to default|flightplans
                      copy the race's flight plan as a double-click does: as your default
                      flight (Pilots\<SecondName>_<FirstName>\Flightplan.fpl) or into the
                      FlightPlans folder; no question is asked. Prints where it was written,
                      or why not
  --logbook           print your logbook: every race of the RaceResults folder with its
                      date, landscape, class, glider, task length in km, turnpoints and
                      your place, status, distance, time, speed, penalty and score,
                      empty (null) where the files do not give them, and a total line
  --by year|month|landscape|class|glider|task
                      print the races' totals by group instead: races, races with your
                      line, finished, task km, km flown, hours, best place, the median of
                      your place as a share of the field (0 the winner) and best speed;
                      a task is the same landscape and turnpoints to the metre, named by
                      its first race
  --from DATE, --to DATE
                      only the races of these days (YYYY-MM-DD, both included)
  --landscape NAME, --class NAME
                      only the races of this landscape, or this class
  --format text|csv|json
                      how --logbook prints it (text when not given)
  -h, --help          print this text
  -V, --version       print the version
Any other argument starting with "--" is an error.

Exit status:
  0  the window was closed, or the output was printed
  1  nothing found (no prefix, no race folder, no such race), the copy failed, or the
     output could not be written
  2  a usage error, a RACE that names several races, or a --prefix that is no folder
  3  --list-races or --logbook printed the races but could not read every flight plan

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
  return std::string("thermalog ") + version::kVersion + "\n";
}

}  // namespace cli
