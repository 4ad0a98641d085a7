// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include "race_command_fixture.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <QProcess>
#include <QStringList>
#include <algorithm>
#include <cerrno>
#include <cstdlib>

namespace race_command {

// Lays out a fake simulator under a temporary home and runs the built program on it as a child
// process. The constructor writes the registry values, the pilot and two races; environment()
// points the program at them; run() collects output and errors through pipes, and runOnTerminal()
// gives the child a pseudo-terminal as standard output. Both return an Outcome, whose status is -1
// when the child did not exit normally.
std::vector<std::string> names(const fs::path& folder) {
  std::vector<std::string> found;
  for (const auto& entry : fs::directory_iterator(folder))
    found.push_back(entry.path().filename().string());
  // A directory iterator promises no order, so the names are sorted before a test compares them.
  std::sort(found.begin(), found.end());
  return found;
}

RaceCommand::RaceCommand() {
  // The prefix lies inside dir_, which is declared before prefix_ and so is made first and removed
  // last.
  prefix_ = FakeWinePrefix::at(dir_.path() / "home" / ".wine");
  prefix_->makeUserProfile();
  prefix_->set(Hive::User, "Software\\Condor3", "LastPlayer", "Kestrel_Anna");
  prefix_->set(Hive::User, "Software\\Condor3", "InstallDir", "C:\\Condor3");
  prefix_->makeFolder("C:\\Condor3\\Landscapes\\AA3");
  // user_ and races_ are Windows paths, as the simulator would write them; host() turns them into
  // paths of this system.
  user_ = prefix_->documentsText() + "\\Condor3";
  // The folder carries the LastPlayer name set above. The name and CN in the file are those of the
  // second row in the standings of Race 1, which makes that row the pilot's.
  prefix_->writeFile(user_ + "\\Pilots\\Kestrel_Anna\\pilot.ini",
                     "[pilot]\r\nFirstName=Anna\r\nSecondName=Kestrel\r\nCN=AK\r\n");
  prefix_->makeFolder(user_ + "\\FlightPlans");
  races_ = user_ + "\\RaceResults";
  realTask_ = readAll(THERMALOG_TEST_FIXTURES "/fpl/downloads_LakeKeepitC3_213km_6tp.fpl");
  prefix_->writeFile(races_ + "\\Race 1 on 2026.06.10.fpl", realTask_);
  prefix_->writeFile(races_ + "\\Race 1 on 2026.06.10.csv",
                     "Rank,Status,Player,CN,RN,Plane,Dist,Time,Speed,Penalty,Score\r\n"
                     "1,Finished,Eva.Novak,EN,D-1,JS3-15,213.6 km,01:31:02,140.8 km/h,0.0 p,"
                     "1000.0 p\r\n"
                     "2,Finished,Anna.Kestrel,AK,D-4711,JS3-15,213.6 km,01:35:40,134.0 km/h,"
                     "0.0 p,951.7 p\r\n"
                     "3,Landed,Tom.Reed,TR,D-3,JS3-15,80.1 km,00:50:00,96.1 km/h,0.0 p,"
                     "301.2 p\r\n");
  // No .csv of the same name is written beside this one, so the race has no standings, and the
  // turnpoints have names without positions, so its task has no length.
  prefix_->writeFile(races_ + "\\Race 2 on 2026.06.11.fpl",
                     "[Task]\r\nLandscape=AA3\r\nCount=3\r\nTPName0=Samedan\r\n"
                     "TPName1=Samedan\r\nTPName2=Chur\r\n[Plane]\r\nClass=Club\r\n"
                     "[Description]\r\nText=Evening\r\n");
}

QProcessEnvironment RaceCommand::environment() const {
  // Starts empty rather than from the system's environment, so the home, locale and Wine settings
  // of the person running the tests do not reach the program.
  QProcessEnvironment environment;
  environment.insert("HOME", QString::fromStdString((dir_.path() / "home").string()));
  environment.insert("WINEPREFIX", QString::fromStdString(prefix_->prefix().string()));
  environment.insert("THERMALOG_CONDORCLUB_HOST", "club.example");
  environment.insert("PATH", "/usr/bin:/bin");
  environment.insert("LC_ALL", "de_DE.UTF-8");  // a decimal comma must not reach the output
  return environment;
}

Outcome RaceCommand::run(const std::vector<std::string>& arguments) const {
  QProcess process;
  process.setProcessEnvironment(environment());
  QStringList list;
  for (const std::string& argument : arguments)
    list << QString::fromStdString(argument);
  process.start(THERMALOG_BINARY, list);
  // This also fails when the program could not be started. After kill() the second wait lets the
  // process end before QProcess is destroyed.
  if (!process.waitForFinished(60000)) {
    ADD_FAILURE() << "thermalog did not end";
    process.kill();
    process.waitForFinished();
    return {};
  }
  // The exit code means something only after a normal exit; a crash is reported as -1.
  return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
          process.readAllStandardOutput().toStdString(),
          process.readAllStandardError().toStdString()};
}

namespace {

// Reads a descriptor to its end, or until the child has been silent for a minute.
std::string readToEnd(int descriptor) {
  std::string bytes;
  char buffer[4096];
  for (;;) {
    pollfd wait{descriptor, POLLIN, 0};
    // The minute starts anew with each wait, so a slow child that keeps writing is not cut off.
    if (poll(&wait, 1, 60000) <= 0) {
      ADD_FAILURE() << "thermalog went silent without ending";
      break;
    }
    const ssize_t got = read(descriptor, buffer, sizeof buffer);
    // A signal that interrupts the read is no end of the data, so the loop tries again.
    if (got < 0 && errno == EINTR)
      continue;
    if (got <= 0)  // a terminal whose other side is closed reads EIO
      break;
    bytes.append(buffer, static_cast<std::size_t>(got));
  }
  return bytes;
}

}  // namespace

Outcome RaceCommand::runOnTerminal(const std::vector<std::string>& arguments) const {
  // Everything the child needs is made before the fork: after it only async-signal-safe calls.
  std::vector<std::string> environmentTexts;
  for (const QString& entry : environment().toStringList())
    environmentTexts.push_back(entry.toStdString());
  // The pointers are taken once the strings are in place; adding to environmentTexts afterwards
  // could move them and leave the pointers dangling. The same holds for the arguments below.
  std::vector<char*> environmentList;
  for (std::string& entry : environmentTexts)
    environmentList.push_back(entry.data());
  environmentList.push_back(nullptr);
  std::string binary = THERMALOG_BINARY;
  // Copied because execve takes char pointers that are not const, while the caller's list is
  // const.
  std::vector<std::string> argumentTexts = arguments;
  std::vector<char*> argumentList{binary.data()};
  for (std::string& argument : argumentTexts)
    argumentList.push_back(argument.data());
  // execve finds the end of each list by its null pointer.
  argumentList.push_back(nullptr);

  int errors[2];
  if (pipe(errors) != 0) {
    ADD_FAILURE() << "no pipe";
    return {};
  }
  // A raw terminal passes the bytes as written: no line feed becomes CR LF.
  termios raw{};
  cfmakeraw(&raw);
  int terminal = -1;
  const pid_t child = forkpty(&terminal, nullptr, &raw, nullptr);
  if (child < 0) {
    ADD_FAILURE() << "forkpty failed";
    return {};
  }
  if (child == 0) {
    // forkpty has made the terminal the child's standard input, output and error; this moves the
    // errors alone to the pipe.
    dup2(errors[1], STDERR_FILENO);
    close(errors[0]);
    close(errors[1]);
    execve(argumentList[0], argumentList.data(), environmentList.data());
    // Reached only when execve fails. _exit skips the exit handlers and stream buffers copied from
    // the test process, and 127 is the shell's status for a command not found.
    _exit(127);
  }
  // The parent's copy of the writing end has to go, or reading the errors would never come to an
  // end.
  close(errors[1]);
  Outcome outcome;
  outcome.out = readToEnd(terminal);
  outcome.err = readToEnd(errors[0]);
  close(terminal);
  close(errors[0]);
  int status = 0;
  // Collects the ended child, which would otherwise remain as a zombie, and gets its status.
  waitpid(child, &status, 0);
  outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return outcome;
}

}  // namespace race_command
