// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include "platform/folder_journal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "platform/dir_scan.h"
#include "support/temp_dir.h"
#ifdef _WIN32
#include "win32_test_util.h"
#endif

namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::string>;

struct JournalCase {
  const char* name;
  Names before;                            // files in the folder at the start
  void (*change)(const fs::path& folder);  // what happens after the start
  std::optional<Names> expected;           // none: the journal cannot tell
  // Wine removes a folder only once every handle on it is closed, the journal's too, and tells
  // no one before: the journal cannot know, nor could anything else.
  bool keptByWine = false;
};

void write(const fs::path& file, const std::string& bytes) {
  std::ofstream out(file, std::ios::binary);
  out << bytes;
}

// What the journal tells of changes already made. A system may hand a change on a moment after
// it was made (Wine's journal hears of it through its server), so the journal is read again for a
// few seconds until every awaited name came, or it tells it cannot. Names beyond those awaited
// are kept, for the caller to see.
std::optional<Names> takeAwaiting(platform::FolderJournal& journal,
                                  const std::optional<Names>& awaited) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  Names heard;
  for (;;) {
    const std::optional<Names> names = journal.takeChangedNames();
    if (!names)
      return std::nullopt;
    heard.insert(heard.end(), names->begin(), names->end());
    std::sort(heard.begin(), heard.end());
    heard.erase(std::unique(heard.begin(), heard.end()), heard.end());
    if (awaited && std::includes(heard.begin(), heard.end(), awaited->begin(), awaited->end()))
      return heard;
    if (std::chrono::steady_clock::now() > deadline)
      return heard;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

TEST(FolderJournal, NamesWhatChangedSinceItStartedOrTellsItCannot) {
  const JournalCase cases[] = {
      {"nothing", {"a.fpl"}, [](const fs::path&) {}, Names{}},
      {"created", {"a.fpl"}, [](const fs::path& f) { write(f / "b.fpl", "x"); }, Names{"b.fpl"}},
      {"removed",
       {"a.fpl", "b.fpl"},
       [](const fs::path& f) { fs::remove(f / "a.fpl"); },
       Names{"a.fpl"}},
      {"renamed within",
       {"a.tmp"},
       [](const fs::path& f) { fs::rename(f / "a.tmp", f / "a.fpl"); },
       Names{"a.fpl", "a.tmp"}},
      {"moved in",
       {},
       [](const fs::path& f) {
         write(f.parent_path() / "outside.fpl", "x");
         fs::rename(f.parent_path() / "outside.fpl", f / "in.fpl");
       },
       Names{"in.fpl"}},
      {"moved out",
       {"a.fpl"},
       [](const fs::path& f) { fs::rename(f / "a.fpl", f.parent_path() / "out.fpl"); },
       Names{"a.fpl"}},
      {"written in place",
       {"a.fpl", "b.fpl"},
       [](const fs::path& f) {
         std::ofstream out(f / "a.fpl", std::ios::binary | std::ios::in | std::ios::out);
         out << "y";
       },
       Names{"a.fpl"}},
      {"its time set",
       {"a.fpl", "b.fpl"},
       [](const fs::path& f) {
         fs::last_write_time(f / "b.fpl", fs::last_write_time(f / "b.fpl") - std::chrono::hours(1));
       },
       Names{"b.fpl"}},
      {"mode changed",
       {"a.fpl"},
       [](const fs::path& f) {
         fs::permissions(f / "a.fpl", fs::perms::owner_write, fs::perm_options::remove);
       },
       Names{"a.fpl"}},
      {"a sub-folder made",
       {},
       [](const fs::path& f) { fs::create_directory(f / "x.fpl"); },
       Names{"x.fpl"}},
      {"a name outside ASCII",
       {},
       [](const fs::path& f) { write(f / fs::path(u8"\u00e9t\u00e9.fpl"), "x"); },
       Names{"\xC3\xA9t\xC3\xA9.fpl"}},
      {"the folder removed",
       {"a.fpl"},
       [](const fs::path& f) { fs::remove_all(f); },
       std::nullopt,
       true},
      {"the folder moved away",
       {"a.fpl"},
       [](const fs::path& f) { fs::rename(f, f.parent_path() / "Moved"); },
       std::nullopt},
      {"the folder replaced by another of its name",
       {"a.fpl"},
       [](const fs::path& f) {
         fs::rename(f, f.parent_path() / "Old");
         fs::create_directory(f);
         write(f / "new.fpl", "x");
       },
       std::nullopt},
  };
  for (const JournalCase& c : cases) {
    SCOPED_TRACE(c.name);
#ifdef _WIN32
    if (c.keptByWine && testing_support::win32::runningUnderWine())
      continue;
#endif
    testing_support::TempDir dir;
    const fs::path folder = dir.makeDir("RaceResults");
    for (const std::string& name : c.before)
      write(folder / name, "x");
    platform::FolderJournal journal(folder);
    EXPECT_TRUE(journal.started());
    EXPECT_EQ(journal.folder(), folder);
    c.change(folder);
    EXPECT_EQ(takeAwaiting(journal, c.expected), c.expected);
    // Read once: a second read tells only what changed since, and a journal that could not
    // tell still cannot.
    EXPECT_EQ(journal.takeChangedNames(), c.expected ? std::optional(Names{}) : std::nullopt);
  }
}

TEST(FolderJournal, EachNameComesOnceAndAReadStartsAfresh) {
  testing_support::TempDir dir;
  const fs::path folder = dir.makeDir("RaceResults");
  platform::FolderJournal journal(folder);
  for (int i = 0; i < 3; ++i)
    write(folder / "a.fpl", std::string(1000 * (i + 1), 'x'));
  write(folder / "a.csv", "Rank\r\n");
  EXPECT_EQ(takeAwaiting(journal, Names{"a.csv", "a.fpl"}), (Names{"a.csv", "a.fpl"}));
  fs::remove(folder / "a.csv");
  EXPECT_EQ(takeAwaiting(journal, Names{"a.csv"}), Names{"a.csv"});
}

TEST(FolderJournal, AFolderItCannotFollowIsToldAtOnce) {
  testing_support::TempDir dir;
  const fs::path file = dir.write("plain.fpl", "x");
  for (const fs::path& folder : {dir.path() / "missing", file, fs::path()}) {
    SCOPED_TRACE(folder.string());
    platform::FolderJournal journal(folder);
    EXPECT_FALSE(journal.started());
    EXPECT_EQ(journal.takeChangedNames(), std::nullopt);
  }
}

// A system with no journal left refuses it: it says so from the start and never tells; one
// started once the system gives them again follows the folder.
TEST(FolderJournal, ARefusedJournalSaysSoAndNeverTells) {
  testing_support::TempDir dir;
  const fs::path folder = dir.makeDir("RaceResults");
  platform::FolderJournal before(folder);
  std::optional<platform::FolderJournal> refused;
  {
    const platform::ScopedJournalRefusal refusal;
    refused.emplace(folder);
  }
  platform::FolderJournal after(folder);
  write(folder / "a.fpl", "x");
  EXPECT_TRUE(before.started());
  EXPECT_EQ(takeAwaiting(before, Names{"a.fpl"}), Names{"a.fpl"});
  EXPECT_FALSE(refused->started());
  EXPECT_EQ(refused->takeChangedNames(), std::nullopt);
  EXPECT_TRUE(after.started());
  EXPECT_EQ(takeAwaiting(after, Names{"a.fpl"}), Names{"a.fpl"});
}

// A journal moved to another owner keeps what it heard, and goes on hearing.
TEST(FolderJournal, AMovedJournalGoesOnTelling) {
  testing_support::TempDir dir;
  const fs::path folder = dir.makeDir("RaceResults");
  platform::FolderJournal first(folder);
  write(folder / "a.fpl", "x");
  platform::FolderJournal moved(std::move(first));
  write(folder / "b.fpl", "x");
  EXPECT_EQ(moved.folder(), folder);
  EXPECT_EQ(takeAwaiting(moved, Names{"a.fpl", "b.fpl"}), (Names{"a.fpl", "b.fpl"}));
  platform::FolderJournal other(dir.path());
  other = std::move(moved);
  write(folder / "c.fpl", "x");
  EXPECT_EQ(takeAwaiting(other, Names{"c.fpl"}), Names{"c.fpl"});
}

#ifndef _WIN32

// More changes than the system keeps for one reader: the names that did not fit are lost, so
// the journal no longer tells.
TEST(FolderJournal, ChangesBeyondWhatTheSystemKeepsMeanItCannotTell) {
  long limit = 0;
  std::ifstream("/proc/sys/fs/inotify/max_queued_events") >> limit;
  if (limit <= 0 || limit > 1000000)
    GTEST_SKIP() << "the system's limit of queued changes is unknown or too large to reach";
  testing_support::TempDir dir;
  const fs::path folder = dir.makeDir("RaceResults");
  write(folder / "a.fpl", "x");
  write(folder / "b.fpl", "x");
  platform::FolderJournal journal(folder);
  // Changes of two files in turn: the system merges a change only into the same one before it.
  for (long i = 0; i <= limit / 2 + 1; ++i) {
    fs::permissions(folder / "a.fpl", fs::perms::owner_exec, fs::perm_options::replace);
    fs::permissions(folder / "b.fpl", fs::perms::owner_exec, fs::perm_options::replace);
  }
  EXPECT_EQ(journal.takeChangedNames(), std::nullopt);
  // A new journal tells again.
  platform::FolderJournal fresh(folder);
  write(folder / "c.fpl", "x");
  EXPECT_EQ(fresh.takeChangedNames(), Names{"c.fpl"});
}

#else

// More changes than the system keeps between two reads: the names that did not fit are lost, so
// the journal no longer tells.
TEST(FolderJournal, ChangesBeyondWhatTheSystemKeepsMeanItCannotTell) {
  testing_support::TempDir dir;
  const fs::path folder = dir.makeDir("RaceResults");
  platform::FolderJournal journal(folder);
  // Each long name takes over 300 bytes of the 64 KiB the journal has the system keep.
  const std::string stem(150, 'r');
  for (int i = 0; i < 1000; ++i)
    write(folder / (stem + std::to_string(i) + ".fpl"), "x");
  EXPECT_EQ(takeAwaiting(journal, std::nullopt), std::nullopt);
  // A new journal tells again.
  platform::FolderJournal fresh(folder);
  write(folder / "c.fpl", "x");
  EXPECT_EQ(takeAwaiting(fresh, Names{"c.fpl"}), Names{"c.fpl"});
}

// The simulator saves into a followed folder and the pilot deletes races and the folder itself
// as if no one followed it. Windows then ends the journal; Wine keeps the folder until the
// journal lets it go.
TEST(FolderJournal, AFollowedFolderCanBeWrittenAndDeleted) {
  testing_support::TempDir dir;
  const fs::path folder = dir.makeDir("RaceResults");
  write(folder / "a.fpl", "x");
  std::optional<platform::FolderJournal> journal(std::in_place, folder);
  ASSERT_TRUE(journal->started());
  write(folder / "b.fpl", "x");
  EXPECT_TRUE(fs::exists(folder / "b.fpl"));
  std::error_code error;
  fs::remove_all(folder, error);
  EXPECT_FALSE(error) << error.message();
  if (!testing_support::win32::runningUnderWine()) {
    EXPECT_EQ(takeAwaiting(*journal, std::nullopt), std::nullopt);
  }
  journal.reset();
  EXPECT_FALSE(fs::exists(folder));
}

#endif

std::vector<std::string> describe(const std::vector<platform::DirEntry>& entries) {
  std::vector<std::string> texts;
  for (const platform::DirEntry& entry : entries) {
    texts.push_back(entry.name + " " + std::to_string(entry.attributes) + " " +
                    std::to_string(entry.stamp.size) + " " + std::to_string(entry.stamp.modified) +
                    " " + std::to_string(entry.stamp.identity));
  }
  return texts;
}

// The entries of the names a journal gives are those the whole scan gives, as it gives them.
TEST(ScanFolderEntries, GivesTheNamedEntriesAsTheWholeScanGivesThem) {
  testing_support::TempDir dir;
  const fs::path folder = dir.makeDir("RaceResults");
  const Names files = {"Race 2 on 2026.06.10.fpl",
                       "race 10.FPL",
                       "b.fpl",
                       "B.fpl",
                       "\xC3\xA9t\xC3\xA9.fpl",
                       "Zulu.fpl",
                       "a.csv",
                       ".hidden.fpl",
                       "locked.fpl"};
  for (const std::string& name : files)
    dir.write(fs::path("RaceResults") / name, name);
  fs::create_directory(folder / "x.fpl");
  fs::create_directory(folder / ".x.fpl");
#ifndef _WIN32
  fs::permissions(folder / "locked.fpl", fs::perms::owner_read | fs::perms::group_read);
  fs::create_symlink(folder / "gone", folder / "dangling.fpl");
  fs::create_symlink(folder / "x.fpl", folder / "linked.fpl");
#endif
  const std::vector<platform::DirEntry> whole = platform::scanFolder(folder, "*.fpl");
  ASSERT_GE(whole.size(), 7u);  // b.fpl and B.fpl are one file on Windows
  Names all;
  for (const platform::DirEntry& entry : whole)
    all.push_back(entry.name);
  // In another order, twice, with names that are not there or do not match.
  Names named(all.rbegin(), all.rend());
  named.insert(named.end(), {all.front(), "missing.fpl", "a.csv", "", "../RaceResults/b.fpl"});
  EXPECT_EQ(describe(platform::scanFolderEntries(folder, named, "*.fpl")), describe(whole));

  // Some of them: the same entries, in the same order.
  Names some;
  std::vector<platform::DirEntry> expected;
  for (std::size_t i = 0; i < whole.size(); i += 2) {
    some.insert(some.begin(), whole[i].name);
    expected.push_back(whole[i]);
  }
  EXPECT_EQ(describe(platform::scanFolderEntries(folder, some, "*.fpl")), describe(expected));
  EXPECT_EQ(describe(platform::scanFolderEntries(dir.path() / "missing", {"a.fpl"}, "*.fpl")),
            Names{});
}

}  // namespace
