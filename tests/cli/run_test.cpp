// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
// What both entries run for the command line: each action's output, status and messages, and the
// output's blocks with their failures.
#include "cli/run.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/command_line.h"
#include "cli/output_buffer.h"
#include "platform/paths.h"
#include "support/temp_dir.h"

namespace {

// What one call of cli::run left behind. An empty status means that the command line did not end
// the program and the caller has the window to open.
struct Ran {
  std::optional<int> status;
  std::string out;
  std::string err;
};

// Parses and runs in this process with string streams for both outputs, so no program is started
// and each text can be compared whole.
Ran runWith(const std::vector<std::string>& arguments) {
  std::ostringstream out;
  std::ostringstream err;
  Ran ran;
  ran.status = cli::run(cli::parseCommandLine(arguments), out, err, cli::Output::Stored).exitStatus;
  ran.out = out.str();
  ran.err = err.str();
  return ran;
}

TEST(Run, HelpVersionAndUsageErrorsNeedNoFiles) {
  struct Case {
    const char* name;
    std::vector<std::string> arguments;
    int status;
    std::string out;
    std::string err;
  };
  // The expected texts come from the same functions the program prints with, so rewording the help
  // does not break these cases. In the second one, help wins although the window's switch stands
  // first.
  const Case cases[] = {
      {"help", {"--help"}, 0, cli::usageText(), ""},
      {"short help before the window's switch", {"/d", "-h"}, 0, cli::usageText(), ""},
      {"version", {"--version"}, 0, cli::versionText(), ""},
      {"unknown option",
       {"--bogus"},
       2,
       "",
       "thermalog: unknown option --bogus\n" + cli::usageHint()},
      {"copy without destination",
       {"--copy", "x"},
       2,
       "",
       "thermalog: --copy needs --to default or --to flightplans\n" + cli::usageHint()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Ran ran = runWith(c.arguments);
    // An empty optional is unequal to any number, so a case that wrongly went on to the window
    // fails here.
    EXPECT_EQ(ran.status, c.status);
    EXPECT_EQ(ran.out, c.out);
    // The error text must match exactly, which also shows that no line about a chosen Wine prefix
    // was written for these.
    EXPECT_EQ(ran.err, c.err);
  }
}

#ifdef _WIN32
// The registry is the system's own: the options that choose a Wine prefix are refused, whatever
// they come with, and the refusal is a usage error.
TEST(Run, WineOptionsAreRefusedAsUsageErrors) {
  struct Case {
    std::vector<std::string> arguments;
    std::string option;
  };
  // The option is refused alone, beside an action and after one. With "--prefix=C:\\wine" the
  // message names the option without its value.
  const Case cases[] = {
      {{"--list-prefixes"}, "--list-prefixes"},
      {{"--prefix", "C:\\wine"}, "--prefix"},
      {{"--prefix=C:\\wine", "--list-races"}, "--prefix"},
      {{"--show", "1", "--prefix", "C:\\wine"}, "--prefix"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments[0]);
    const Ran ran = runWith(c.arguments);
    EXPECT_EQ(ran.status, 2);
    EXPECT_EQ(ran.out, "");
    EXPECT_EQ(ran.err, "thermalog: " + c.option +
                           " is for Wine; on Windows the simulator's registry is the system's "
                           "own\n" +
                           cli::usageHint());
  }
}

TEST(Run, TheWindowIsLeftToTheEntryWithNothingWritten) {
  // Unlike the Wine build, no line about a prefix comes before the window.
  const Ran ran = runWith({"/d"});
  EXPECT_EQ(ran.status, std::nullopt);
  EXPECT_EQ(ran.out, "");
  EXPECT_EQ(ran.err, "");
}
#else
TEST(Run, TheWindowIsLeftToTheEntryAfterThePrefixIsChosen) {
  const testing_support::TempDir home;
  const std::string prefix = home.makeDir("prefix").string();
  // Must stay in scope until runWith has returned, as the prefix is looked up during that call.
  const testing_support::ScopedVariable variable("WINEPREFIX", prefix);
  const Ran ran = runWith({"/d"});
  EXPECT_EQ(ran.status, std::nullopt);
  EXPECT_EQ(ran.out, "");
  // The line names the source of the choice as well as the folder, and it goes to the error stream
  // so that the output stays empty.
  EXPECT_EQ(ran.err, "thermalog: Wine prefix " + prefix + " (WINEPREFIX)\n");
}

TEST(Run, APrefixThatIsNoFolderEndsWithTheUsageStatus) {
  const testing_support::TempDir home;
  const std::string missing = (home.path() / "missing").string();
  const Ran ran = runWith({"--list-races", "--prefix", missing});
  EXPECT_EQ(ran.status, 2);
  EXPECT_EQ(ran.out, "");
  // The status is that of a usage error, but the usage hint is not added.
  EXPECT_EQ(ran.err, "thermalog: --prefix " + missing + ": not a folder\n");
}
#endif

// Collects what it is given, failing from a given write on, or at the flush.
class RecordingBuffer : public cli::OutputBuffer {
 public:
  std::vector<std::string> writes;
  // The largest size_t, which the number of writes does not reach, so by default no write fails.
  std::size_t failAtWrite = static_cast<std::size_t>(-1);
  std::string flushError;

 protected:
  // An empty text means success; anything else is the reason that finish reports.
  std::string writeBytes(std::string_view bytes) override {
    // A refused block is not stored, so the count stays where it is and later writes would fail as
    // well.
    if (writes.size() >= failAtWrite)
      return "disk full";
    // The view only borrows the bytes, so they are copied.
    writes.emplace_back(bytes);
    return {};
  }
  std::string flushBytes() override { return flushError; }
};

std::string joined(const std::vector<std::string>& parts) {
  std::string all;
  for (const std::string& part : parts)
    all += part;
  return all;
}

TEST(OutputBuffer, WritesEveryByteInBlocksAndGivesTheStatus) {
  // Declared before the stream that uses it, because an ostream does not own its buffer and must
  // not outlive it.
  RecordingBuffer buffer;
  std::ostream out(&buffer);
  std::string expected;
  // The lines add up to 208890 bytes, which must be more than one block for the check on the
  // number of writes to hold.
  for (int i = 0; i < 20000; ++i)
    expected += "race " + std::to_string(i) + "\n";
  out << expected;
  std::ostringstream err;
  // When nothing failed, finish returns the status it was given; 3 could not be mistaken for a
  // fixed 0 or 1.
  EXPECT_EQ(buffer.finish(3, err), 3);
  EXPECT_EQ(joined(buffer.writes), expected);
  EXPECT_GT(buffer.writes.size(), 1u) << "a long listing is written as it goes";
  EXPECT_EQ(err.str(), "");
}

TEST(OutputBuffer, AFailedWriteOrFlushEndsWithOneAndTheReason) {
  struct Case {
    const char* name;
    std::size_t failAtWrite;
    std::string flushError;
    std::size_t length;
    std::size_t blocksWritten;  // none after the first failure
  };
  // Ten bytes fit in one block, so the first case fails on its only write, and the last one writes
  // its block before the flush fails. The 200000 bytes need several blocks: the first is kept and
  // the second refused, which leaves one.
  const Case cases[] = {
      {"first block", 0, "", 10, 0},
      {"a later block", 1, "", 200000, 1},
      {"the flush", static_cast<std::size_t>(-1), "disk full", 10, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RecordingBuffer buffer;
    buffer.failAtWrite = c.failAtWrite;
    buffer.flushError = c.flushError;
    std::ostream out(&buffer);
    out << std::string(c.length, 'x');
    std::ostringstream err;
    // The failure replaces the status 0 that was passed in, so a cut-off listing does not count as
    // success.
    EXPECT_EQ(buffer.finish(0, err), 1);
    EXPECT_EQ(err.str(), "thermalog: cannot write the output: disk full\n");
    EXPECT_EQ(buffer.writes.size(), c.blocksWritten);
  }
}

}  // namespace
