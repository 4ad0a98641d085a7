// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
// The command line, by running the built program as a pilot would.
#include "cli/command_line.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "hardening/tree_snapshot.h"
#include "support/temp_dir.h"
#include "support/unopenable_file.h"
#include "support/wine_prefix.h"

namespace {

namespace fs = std::filesystem;
using testing_support::FakeWinePrefix;
using testing_support::Hive;
using testing_support::TempDir;

// ---- the built program, run as a child process ----

struct ChildRun {
  int status = -1;  // exit status; -1 when it did not exit by itself
  int signal = 0;   // the signal that ended it, if one did
  std::string out;
  std::string err;
};

// Where the child's standard output goes: the test's pipe, a file or node of the test's own,
// or a pipe whose reader is gone.
struct Output {
  fs::path file;
  bool readerGone = false;
};

// A pipe whose reading end is closed before the child starts, as `| head -1` leaves it once head
// has ended: the child's first write meets no reader. QProcess cannot hand a child such a pipe,
// so the child takes the writing end as its standard output just before the program starts.
class ReaderlessPipe {
 public:
  // Close-on-exec: the program gets the writing end as its standard output only, not as a
  // descriptor of its own besides.
  ReaderlessPipe() {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) == 0) {
      close(ends[0]);
      writeEnd_ = ends[1];
    }
  }
  ~ReaderlessPipe() { closeWriteEnd(); }
  ReaderlessPipe(const ReaderlessPipe&) = delete;
  ReaderlessPipe& operator=(const ReaderlessPipe&) = delete;

  int writeEnd() const { return writeEnd_; }
  void closeWriteEnd() {
    if (writeEnd_ >= 0) {
      close(writeEnd_);
    }
    writeEnd_ = -1;
  }

 private:
  int writeEnd_ = -1;
};

// Runs the program with exactly `environment`, in the folder `workingFolder`, its standard input
// at its end. With untilFirstErrorLine it is ended once its first line on standard error is in
// (the window would run for ever).
ChildRun runThermalogIn(const std::vector<std::string>& arguments,
                        const std::vector<std::string>& environment, const fs::path& workingFolder,
                        bool untilFirstErrorLine, const Output& output) {
  QProcess process;
  QProcessEnvironment variables;
  for (const std::string& entry : environment) {
    const auto equals = entry.find('=');
    variables.insert(QString::fromStdString(entry.substr(0, equals)),
                     QString::fromStdString(entry.substr(equals + 1)));
  }
  process.setProcessEnvironment(variables);
  process.setWorkingDirectory(QString::fromStdString(workingFolder.string()));
  if (!output.file.empty()) {
    process.setStandardOutputFile(QString::fromStdString(output.file.string()));
  }
  std::optional<ReaderlessPipe> readerless;
  if (output.readerGone) {
    readerless.emplace();
    if (readerless->writeEnd() < 0) {
      ADD_FAILURE() << "pipe";
      return {};
    }
  }
  const int readerlessEnd = readerless ? readerless->writeEnd() : -1;
  // As a shell starts it, whatever the test runner (or QProcess, which writes to pipes of its
  // own) does with SIGPIPE: an ignored signal would stay ignored across exec.
  process.setChildProcessModifier([readerlessEnd] {
    ::signal(SIGPIPE, SIG_DFL);
    if (readerlessEnd >= 0) {
      dup2(readerlessEnd, STDOUT_FILENO);
    }
  });
  QStringList list;
  for (const std::string& argument : arguments) {
    list << QString::fromStdString(argument);
  }
  process.start(QStringLiteral(THERMALOG_BINARY), list);
  process.closeWriteChannel();
  if (readerless) {
    readerless->closeWriteEnd();
  }
  if (!process.waitForStarted(60000)) {
    ADD_FAILURE() << "thermalog did not start: " << process.errorString().toStdString();
    return {};
  }

  ChildRun run;
  QDeadlineTimer deadline(std::chrono::seconds(60));
  if (untilFirstErrorLine) {
    process.setReadChannel(QProcess::StandardError);
    while (run.err.find('\n') == std::string::npos && process.state() != QProcess::NotRunning &&
           !deadline.hasExpired()) {
      if (process.waitForReadyRead(200)) {
        run.err += process.readAllStandardError().toStdString();
      }
    }
    if (process.state() != QProcess::NotRunning) {
      process.terminate();
    }
  }
  if (!process.waitForFinished(static_cast<int>(std::max<qint64>(deadline.remainingTime(), 0)))) {
    ADD_FAILURE() << "thermalog did not end";
    process.kill();
    process.waitForFinished();
  }
  run.out = process.readAllStandardOutput().toStdString();
  run.err += process.readAllStandardError().toStdString();
  if (process.exitStatus() == QProcess::NormalExit) {
    run.status = process.exitCode();
  } else {
    // On Unix, QProcess gives the number of the signal that ended a child as its exit code.
    run.signal = process.exitCode();
  }
  return run;
}

std::string firstLine(const std::string& text) {
  return text.substr(0, text.find('\n'));
}

// A fake home with the simulator in a Steam prefix and in ~/.wine, and its environment. The
// program runs in a folder of the test's own, so that nothing relative reaches the build tree.
class Program : public testing::Test {
 protected:
  Program() {
    fs::create_directories(home());
    fs::create_directories(dir_.path() / "runtime");
    fs::create_directories(dir_.path() / "work");
  }
  fs::path home() const { return dir_.path() / "home"; }
  ChildRun runThermalog(const std::vector<std::string>& arguments,
                        const std::vector<std::string>& environment,
                        bool untilFirstErrorLine = false, const Output& output = {}) const {
    return runThermalogIn(arguments, environment, dir_.path() / "work", untilFirstErrorLine,
                          output);
  }
  fs::path simulator(const fs::path& at, std::int64_t stamp, const std::string& player) {
    auto prefix = FakeWinePrefix::at(at);
    prefix->set(Hive::User, "Software\\Condor3", "LastPlayer", player);
    prefix->setUserKeyStamp("Software\\Condor3", stamp);
    prefixes_.push_back(std::move(prefix));
    return at;
  }
  std::vector<std::string> environment(const std::vector<std::string>& more = {}) const {
    std::vector<std::string> env{"HOME=" + home().string(), "QT_QPA_PLATFORM=offscreen",
                                 "XDG_RUNTIME_DIR=" + (dir_.path() / "runtime").string(),
                                 "PATH=/usr/bin:/bin"};
    env.insert(env.end(), more.begin(), more.end());
    return env;
  }
  std::vector<std::string> snapshot() const { return hardening_test::snapshotTree(home()); }

  TempDir dir_;
  std::vector<std::unique_ptr<FakeWinePrefix>> prefixes_;
};

TEST_F(Program, HelpAndVersionPrintAndEnd) {
  for (const std::vector<std::string>& arguments :
       std::vector<std::vector<std::string>>{{"--help", "/d"}, {"-h"}, {"-V", "--help"}}) {
    const ChildRun run = runThermalog(arguments, environment());
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, cli::usageText());
    EXPECT_EQ(run.err, "");
  }
  const std::string usage = cli::usageText();
  for (const char* needed : {"/d",
                             "/nl",
                             "--prefix DIR",
                             "--list-prefixes",
                             "--list-races",
                             "--format csv|json",
                             "--show RACE",
                             "--format text|json",
                             "--copy RACE --to default|flightplans",
                             "-h, --help",
                             "-V, --version",
                             "Exit status",
                             "WINEPREFIX",
                             "THERMALOG_CONDORCLUB_HOST",
                             "compatdata/*/pfx",
                             "libraryfolders.vdf",
                             "bottles/bottles/*",
                             "lutris/games/*.yml",
                             ".PlayOnLinux/wineprefix/*",
                             ".cxoffice/*"}) {
    EXPECT_NE(usage.find(needed), std::string::npos) << needed;
  }
  for (const char* version : {"--version", "-V"}) {
    const ChildRun run = runThermalog({version}, environment());
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "thermalog " THERMALOG_PROJECT_VERSION "\n");
    EXPECT_EQ(run.err, "");
  }
}

// A usage error is one line naming the fault and the hint, exit 2; the window never opens.
TEST_F(Program, UsageErrorsExitTwoWithOneLineAndTheHint) {
  const struct {
    std::vector<std::string> arguments;
    std::string fault;
  } cases[] = {
      {{"--bogus"}, "unknown option --bogus"},
      {{"/d", "--helpme"}, "unknown option --helpme"},
      {{"--bo\ngus\x1b[2J"}, "unknown option --bo\\ngus\\x1b[2J"},
      {{"--help=x"}, "--help takes no value"},
      {{"--prefix"}, "--prefix needs a value: --prefix DIR"},
      {{"/d", "--prefix", "--list-prefixes"}, "--prefix needs a value: --prefix DIR"},
      {{"--list-races", "--format", "xml"}, "--format takes csv, json or text, not \"xml\""},
      {{"--list-races", "--format=XML"}, "--format takes csv, json or text, not \"XML\""},
      {{"--list-races", "--format"}, "--format needs a value: --format csv|json|text"},
      {{"--format=json"}, "--format goes with --list-races or --show or --logbook"},
      {{"--list-prefixes", "--list-races"},
       "--list-prefixes and --list-races cannot be given together"},
  };
  for (const auto& c : cases) {
    const ChildRun run = runThermalog(c.arguments, environment());
    EXPECT_EQ(run.status, 2) << c.fault;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "thermalog: " + c.fault + "\nTry 'thermalog --help'.\n");
  }
}

TEST_F(Program, PrefixThatIsNoFolderExitsTwoNamingIt) {
  const fs::path file = dir_.write("a file", "x");
  for (const fs::path& given : {dir_.path() / "missing", file}) {
    const ChildRun run = runThermalog({"/nl", "--prefix", given.string()}, environment());
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "thermalog: --prefix " + given.string() + ": not a folder\n");
  }
}

TEST_F(Program, ListPrefixesNewestFirstIgnoringWinePrefixAndPrefix) {
  const fs::path steam = simulator(home() / ".local/share/Steam/steamapps/compatdata/3520010/pfx",
                                   1797349999, "Milan");
  const fs::path plain = simulator(home() / ".wine", 1797345925, "Kestrel_Anna");
  const fs::path elsewhere = simulator(dir_.path() / "elsewhere", 1899999999, "Other");
  const std::string expected = steam.string() + "\tMilan\t2026-12-15T15:53:19Z\n" + plain.string() +
                               "\tKestrel_Anna\t2026-12-15T14:45:25Z\n";
  const auto before = snapshot();
  ChildRun run = runThermalog({"--list-prefixes"}, environment());
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, expected);
  EXPECT_EQ(run.err, "");
  run = runThermalog({"--list-prefixes", "--prefix", elsewhere.string()},
                     environment({"WINEPREFIX=" + elsewhere.string()}));
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, expected);
  EXPECT_EQ(snapshot(), before);
}

// A crafted stamp beyond the calendar would otherwise pass for the newest installation.
TEST_F(Program, AKeyTimeThatCannotBeReadRanksAfterEveryKnownOne) {
  const fs::path crafted = simulator(home() / ".wine", 99999999999999, "Crafted");
  const fs::path real = simulator(home() / ".wine-condor", 1797345925, "Kestrel_Anna");
  ChildRun run = runThermalog({"--list-prefixes"}, environment());
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, real.string() + "\tKestrel_Anna\t2026-12-15T14:45:25Z\n" + crafted.string() +
                         "\tCrafted\tunknown\n");
  run = runThermalog({"/nl"}, environment(), true);
  EXPECT_EQ(firstLine(run.err),
            "thermalog: Wine prefix " + real.string() +
                " (search: ~/.wine*, Software\\Condor3 changed 2026-12-15T14:45:25Z, newest of 2)");
}

TEST_F(Program, ListPrefixesFindingNoneNamesThePlacesSearched) {
  FakeWinePrefix::at(home() / ".wine");  // Wine, but no simulator
  const ChildRun run = runThermalog({"--list-prefixes"}, environment());
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err.rfind(
                "thermalog: no Wine prefix holding Software\\Condor3 was found; searched:\n", 0),
            0u)
      << run.err;
  for (const char* place : {"/.wine\n", "/.wine*\n", "/.local/share/bottles/bottles/*\n",
                            "/.steam/steam/steamapps/compatdata/*/pfx\n", "/.cxoffice/*\n"}) {
    EXPECT_NE(run.err.find("\n  " + home().string() + place), std::string::npos) << place;
  }
}

// A prefix whose folder name holds a line break, a tab and an escape sequence, and a pilot's
// name with a tab: each prefix stays one line of three tab-separated fields, and the start line
// stays one line.
TEST_F(Program, NamesWithControlCharactersAreEscaped) {
  const std::string name = ".wine-\nforged\tfield\x1b[2J";
  const fs::path odd = simulator(home() / name, 1797345925, "Anna\tB");
  const std::string escaped = home().string() + "/.wine-\\nforged\\tfield\\x1b[2J";
  ChildRun run = runThermalog({"--list-prefixes"}, environment());
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, escaped + "\tAnna\\tB\t2026-12-15T14:45:25Z\n");

  run = runThermalog({"/nl"}, environment(), true);
  EXPECT_EQ(firstLine(run.err),
            "thermalog: Wine prefix " + escaped +
                " (search: ~/.wine*, Software\\Condor3 changed 2026-12-15T14:45:25Z)");
  EXPECT_TRUE(fs::is_directory(odd));
}

// A libraryfolders.vdf of about 1 MiB naming one library over and over: the library is searched
// once and its prefix listed once.
TEST_F(Program, ASteamLibraryNamedThousandsOfTimesIsListedOnce) {
  const fs::path library = dir_.path() / "lib";
  const fs::path prefix = simulator(library / "steamapps/compatdata/1/pfx", 1797345925, "Milan");
  std::string vdf = "\"libraryfolders\"\n{\n";
  const std::string entry = "\t\"path\"\t\"" + library.string() + "\"\n";
  while (vdf.size() + entry.size() + 2 < (std::size_t{1} << 20)) {
    vdf += entry;
  }
  vdf += "}\n";
  dir_.write("home/.local/share/Steam/steamapps/libraryfolders.vdf", vdf);
  const ChildRun run = runThermalog({"--list-prefixes"}, environment());
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, prefix.string() + "\tMilan\t2026-12-15T14:45:25Z\n");
}

// The window's start writes the chosen prefix and why, before anything else, and writes nothing
// into the home.
TEST_F(Program, StartSaysWhichPrefixAndWhy) {
  const fs::path bottle =
      simulator(home() / ".local/share/bottles/bottles/Condor", 1797345925, "Kestrel_Anna");
  const fs::path variable = simulator(dir_.path() / "variable", 1, "V");
  const fs::path given = simulator(dir_.path() / "given", 1, "G");
  const struct {
    std::vector<std::string> arguments;
    std::vector<std::string> environment;
    std::string line;
  } cases[] = {
      {{"/nl"},
       {},
       "thermalog: Wine prefix " + bottle.string() +
           " (search: Bottles, Software\\Condor3 changed 2026-12-15T14:45:25Z)"},
      {{"/nl"},
       {"WINEPREFIX=" + variable.string()},
       "thermalog: Wine prefix " + variable.string() + " (WINEPREFIX)"},
      {{"/nl", "--prefix", given.string()},
       {"WINEPREFIX=" + variable.string()},
       "thermalog: Wine prefix " + given.string() + " (--prefix)"},
  };
  const auto before = snapshot();
  for (const auto& c : cases) {
    const ChildRun run = runThermalog(c.arguments, environment(c.environment), true);
    EXPECT_EQ(firstLine(run.err), c.line);
    EXPECT_EQ(run.out, "");
  }
  EXPECT_EQ(snapshot(), before);

  fs::remove_all(bottle);
  const ChildRun run = runThermalog({"/nl"}, environment(), true);
  EXPECT_EQ(firstLine(run.err),
            "thermalog: Wine prefix " + (home() / ".wine").string() +
                " (default: the search found no prefix holding Software\\Condor3)");
}

// A CSV reader as RFC 4180 has it: quoted fields may hold commas, doubled quotes and line breaks.
std::vector<std::vector<std::string>> readCsv(const std::string& text) {
  std::vector<std::vector<std::string>> rows;
  std::vector<std::string> row;
  std::string field;
  bool quoted = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (quoted) {
      if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
        field += '"';
        ++i;
      } else if (c == '"') {
        quoted = false;
      } else {
        field += c;
      }
    } else if (c == '"') {
      quoted = true;
    } else if (c == ',') {
      row.push_back(std::move(field));
      field.clear();
    } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
      row.push_back(std::move(field));
      field.clear();
      rows.push_back(std::move(row));
      row.clear();
      ++i;
    } else {
      field += c;
    }
  }
  EXPECT_TRUE(field.empty() && row.empty()) << "the last record has no line break";
  return rows;
}

// A simulator with three races in its user folder: one with results and a CondorClub link in a
// description that needs quoting in CSV and escapes in JSON (a backslash, a tab, a control
// byte), one without results, one that cannot be read.
class ListRaces : public Program {
 protected:
  ListRaces() {
    prefix_ = FakeWinePrefix::at(home() / ".wine");
    prefix_->makeUserProfile();
    prefix_->set(Hive::User, "Software\\Condor3", "LastPlayer", "Jan");
    prefix_->set(Hive::User, "Software\\Condor3", "InstallDir", "C:\\Condor3");
    races_ = prefix_->documentsText() + "\\Condor3\\RaceResults";
    prefix_->makeFolder(races_);
    prefix_->writeFile(
        races_ + "\\Race 2 on 2026.06.10.fpl",
        "[Task]\r\nLandscape=AA3\r\n[Plane]\r\nClass=Club\r\n[Description]\r\n"
        "Text=Caf\xE9, \"Cup\" \\\t\x01 --- Task #AXUBEC found on www.condor.club\r\n");
    prefix_->writeFile(races_ + "\\Race 2 on 2026.06.10.csv",
                       "Rank,Status\r\n1,Finished\r\n2,Finished\r\n");
    prefix_->writeFile(races_ + "\\Race 1 on 2026.06.10.fpl",
                       "[Task]\r\nLandscape=Slovenia3\r\n[Plane]\r\nClass=Open\r\n");
  }
  std::vector<std::string> env() const {
    return environment({"WINEPREFIX=" + prefix_->prefix().string()});
  }

  std::unique_ptr<FakeWinePrefix> prefix_;
  std::string races_;
};

TEST_F(ListRaces, CsvReadsBackAsTheRaceListShowsItSortedByDateAndName) {
  const auto before = snapshot();
  const ChildRun run = runThermalog({"--list-races"}, env());
  EXPECT_EQ(run.status, 0) << run.err;
  const std::vector<std::vector<std::string>> expected = {
      {"file", "date", "landscape", "class", "description", "condorclub_task", "standings",
       "task_km", "place"},
      {"Race 1 on 2026.06.10.fpl", "2026.06.10", "Slovenia3", "Open", "---", "", "", "", ""},
      {"Race 2 on 2026.06.10.fpl", "2026.06.10", "AA3", "Club",
       "Caf\u00e9, \"Cup\" \\\t\x01 --- Task #AXUBEC found on www.condor.club", "AXUBEC ", "2", "",
       ""},
  };
  EXPECT_EQ(readCsv(run.out), expected);
  EXPECT_EQ(snapshot(), before);
}

TEST_F(ListRaces, JsonParsesWithNullForNoResults) {
  const ChildRun run = runThermalog({"--list-races", "--format", "json"}, env());
  EXPECT_EQ(run.status, 0) << run.err;
  QJsonParseError error{};
  const QJsonDocument document =
      QJsonDocument::fromJson(QByteArray::fromStdString(run.out), &error);
  ASSERT_EQ(error.error, QJsonParseError::NoError) << run.out;
  const QJsonArray races = document.array();
  ASSERT_EQ(races.size(), 2);
  EXPECT_EQ(races[0].toObject().value("standings"), QJsonValue(QJsonValue::Null));
  EXPECT_EQ(races[0].toObject().value("landscape").toString(), "Slovenia3");
  const QJsonObject second = races[1].toObject();
  EXPECT_EQ(second.value("file").toString(), "Race 2 on 2026.06.10.fpl");
  EXPECT_EQ(
      second.value("description").toString(),
      QString::fromUtf8("Caf\u00e9, \"Cup\" \\\t\x01 --- Task #AXUBEC found on www.condor.club"));
  EXPECT_EQ(second.value("condorclub_task").toString(), "AXUBEC ");
  EXPECT_EQ(second.value("standings").toInt(-1), 2);
}

// Both spellings of a value are heard: a --prefix after "=" wins over WINEPREFIX, a --format
// after "=" chooses JSON.
TEST_F(ListRaces, OptionValuesAfterEqualsOrAsTheNextArgument) {
  const fs::path other = dir_.path() / "other";  // a prefix without the simulator
  fs::create_directories(other);
  const std::string prefix = prefix_->prefix().string();
  for (const std::vector<std::string>& arguments : std::vector<std::vector<std::string>>{
           {"--list-races", "--prefix=" + prefix, "--format=json"},
           {"--prefix", prefix, "--format", "json", "--list-races"}}) {
    const ChildRun run = runThermalog(arguments, environment({"WINEPREFIX=" + other.string()}));
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(firstLine(run.err), "thermalog: Wine prefix " + prefix + " (--prefix)");
    QJsonParseError error{};
    const QJsonDocument document =
        QJsonDocument::fromJson(QByteArray::fromStdString(run.out), &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << run.out;
    EXPECT_EQ(document.array().size(), 2);
  }
}

TEST_F(ListRaces, AnUnreadablePlanIsListedEmptyNamedOnStandardErrorAndEndsWithThree) {
  // A short name: a socket's path has a length limit.
  const fs::path locked = prefix_->hostPath(races_ + "\\x.fpl");
  const testing_support::UnopenableFile unopenable(locked);
  if (!unopenable.made())
    GTEST_SKIP() << "no unopenable file can be made here";
  const ChildRun run = runThermalog({"--list-races"}, env());
  EXPECT_EQ(run.status, 3);
  const auto rows = readCsv(run.out);
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[3], (std::vector<std::string>{"x.fpl", "fpl", "", "", "", "", "", "", ""}));
  EXPECT_NE(run.err.find("x.fpl"), std::string::npos) << run.err;
}

TEST_F(ListRaces, NoRaceFolderExitsOneNamingThePathTried) {
  fs::remove_all(prefix_->hostPath(races_));
  ChildRun run = runThermalog({"--list-races"}, env());
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "");
  const std::string said = run.err.substr(run.err.find('\n') + 1);
  EXPECT_EQ(said.rfind("thermalog: no race folder found: /", 0), 0u) << said;
  EXPECT_NE(said.find("/Condor3/RaceResults is not a folder\n"), std::string::npos) << said;

  // Neither the user folder nor the installation named: no path to give, and no "---".
  const fs::path bare = dir_.path() / "bare";
  FakeWinePrefix::at(bare);
  run = runThermalog({"--list-races", "--prefix", bare.string()}, env());
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err.substr(run.err.find('\n') + 1),
            "thermalog: no race folder found: the registry of the Wine prefix " + bare.string() +
                " names neither the simulator's user folder nor its installation folder\n");
}

// Output that cannot be written is a failure, not a silent success. The full disk is a node
// like /dev/full made in the test's own folder.
TEST_F(ListRaces, OutputToAFullDiskExitsOneSayingSo) {
  const fs::path full = dir_.path() / "full";
  if (mknod(full.c_str(), S_IFCHR | 0666, makedev(1, 7)) != 0) {
    GTEST_SKIP() << "mknod is not permitted here";
  }
  const int probe = open(full.c_str(), O_WRONLY);
  if (probe < 0) {
    GTEST_SKIP() << "device nodes cannot be opened in this folder";
  }
  close(probe);
  for (const std::vector<std::string>& arguments :
       std::vector<std::vector<std::string>>{{"--help"},
                                             {"-V"},
                                             {"--list-prefixes"},
                                             {"--list-races"},
                                             {"--list-races", "--format=json"}}) {
    const ChildRun run = runThermalog(arguments, env(), false, Output{full});
    EXPECT_EQ(run.status, 1) << arguments[0];
    const std::string said = "thermalog: cannot write the output: No space left on device\n";
    EXPECT_GE(run.err.size(), said.size());
    EXPECT_EQ(run.err.substr(run.err.size() - std::min(run.err.size(), said.size())), said)
        << run.err;
  }
}

// A reader that went away (| head -1) ends the program as it ends other tools: by SIGPIPE,
// without a message.
TEST_F(ListRaces, AClosedPipeEndsTheProgramAsUsual) {
  for (const std::vector<std::string>& arguments :
       std::vector<std::vector<std::string>>{{"--help"}, {"--list-races"}}) {
    const ChildRun run = runThermalog(arguments, env(), false, Output{{}, true});
    EXPECT_EQ(run.signal, SIGPIPE) << arguments[0];
    EXPECT_EQ(run.err.find("cannot write"), std::string::npos) << run.err;
  }
}

// Where the folder chooser opens, without the window.
}  // namespace
