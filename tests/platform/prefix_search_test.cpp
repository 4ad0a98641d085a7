// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include "platform/prefix_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "hardening/tree_snapshot.h"
#include "platform/paths.h"
#include "platform/registry.h"
#include "support/permission_bits.h"
#include "support/temp_dir.h"
#include "support/unopenable_file.h"
#include "support/wine_prefix.h"

namespace {

namespace fs = std::filesystem;
using platform::choosePrefix;
using platform::findSimulatorPrefixes;
using platform::PrefixCandidate;
using platform::SearchHome;
using testing_support::FakeWinePrefix;
using testing_support::Hive;
using testing_support::TempDir;

// A fake home (and, beside it, folders outside it such as a second Steam library) holding Wine
// prefixes made by the test fixture's writer.
class FakeHome {
 public:
  FakeHome() { fs::create_directories(home()); }
  fs::path home() const { return dir_.path() / "home"; }
  // Stands beside the home, so a search of the places below the home does not come upon it;
  // something has to name it, such as a Steam library list, a Lutris game file or a variable.
  fs::path outside(const fs::path& relative) const { return dir_.path() / "outside" / relative; }
  // The two empty texts stand for variables that are not set, so the default places below the fake
  // home are searched and the real user's environment plays no part.
  SearchHome where() const { return SearchHome::from(home().string(), "", ""); }

  // A prefix where the simulator is installed; its key changed at `stamp`.
  fs::path simulator(const fs::path& folder, std::int64_t stamp, std::string player = "Kestrel") {
    const fs::path at = folder.is_absolute() ? folder : home() / folder;
    auto prefix = FakeWinePrefix::at(at);
    prefix->set(Hive::User, "Software\\Condor3", "InstallDir", "C:\\Condor3");
    prefix->set(Hive::User, "Software\\Condor3", "LastPlayer", player);
    prefix->setUserKeyStamp("Software\\Condor3", stamp);
    prefixes_.push_back(std::move(prefix));
    return at;
  }
  // A prefix of some other program: newer keys, but not the simulator's.
  fs::path otherProgram(const fs::path& folder) {
    const fs::path at = folder.is_absolute() ? folder : home() / folder;
    auto prefix = FakeWinePrefix::at(at);
    prefix->set(Hive::User, "Software\\Condor2", "InstallDir", "C:\\Condor2");
    // Later than the valid times the tests give the simulator's key, so a search that ranked
    // prefixes by some other key would put this one first and be noticed.
    prefix->setUserKeyStamp("Software\\Condor2", 1999999999);
    prefixes_.push_back(std::move(prefix));
    return at;
  }
  void write(const fs::path& relative, std::string_view bytes) const {
    dir_.write(fs::path("home") / relative, bytes);
  }

 private:
  // Declared before prefixes_ and therefore destroyed after it: the folder on disk outlives the
  // objects that write into it.
  TempDir dir_;
  std::vector<std::unique_ptr<FakeWinePrefix>> prefixes_;
};

struct Placed {
  const char* folder;  // below the home
  std::int64_t stamp;  // 0: another program's prefix, without the simulator
};

// One search over a home filled as listed. The prefixes are made in the order written, which in
// several cases differs from the search's order, so that a result cannot come from the order of
// creation.
struct ChoiceCase {
  // Becomes the end of the test's name, so it has to be unique and hold just letters, digits or
  // underscores.
  const char* name;
  std::vector<Placed> prefixes;
  const char* chosen;  // below the home
  // The search's label for the kind of place, which the start-up line prints too. A prefix at
  // .wine also fits ~/.wine*, yet it is labelled "~/.wine" because that exact place is searched
  // first.
  const char* place;
};

class SearchChoice : public testing::TestWithParam<ChoiceCase> {};

TEST_P(SearchChoice, TheSimulatorKeyChangedLastWins) {
  FakeHome home;
  for (const Placed& placed : GetParam().prefixes) {
    // Zero is taken as the mark for another program, so a case cannot give the simulator's key a
    // stamp of 0.
    if (placed.stamp == 0) {
      home.otherProgram(placed.folder);
    } else {
      home.simulator(placed.folder, placed.stamp);
    }
  }
  const auto found = findSimulatorPrefixes(home.where());
  // Stops here on an empty result, since front() of an empty vector is undefined.
  ASSERT_FALSE(found.empty());
  EXPECT_EQ(found.front().prefix, home.home() / GetParam().chosen);
  EXPECT_EQ(found.front().place, GetParam().place);
  // No command-line prefix and an empty WINEPREFIX leave the choice to the search, so it must
  // agree with the first candidate found above.
  const auto choice = choosePrefix(std::nullopt, "", home.where());
  EXPECT_EQ(choice.prefix, home.home() / GetParam().chosen);
}

// The ranking these cases pin down: known times come first, the newest leading; equal times keep
// the search's order; times outside the calendar come after every known one, again in the search's
// order. With .wine at 253402300800 and .cxoffice/Condor at 253402300799, the latter wins although
// its number is smaller and its place is searched later: it is the last second of the year 9999,
// and one second more is already unknown.
INSTANTIATE_TEST_SUITE_P(
    FindSimulatorPrefixes, SearchChoice,
    testing::Values(
        ChoiceCase{"SecondPlainPrefix",
                   {{".wine", 1797000000},
                    {".wine-condor", 1797300000},
                    {".local/share/bottles/bottles/Condor", 1797200000}},
                   ".wine-condor",
                   "~/.wine*"},
        ChoiceCase{"SteamProton",
                   {{".wine", 1797000000},
                    {".local/share/Steam/steamapps/compatdata/3520010/pfx", 1797400000},
                    {".local/share/wineprefixes/condor", 1797100000}},
                   ".local/share/Steam/steamapps/compatdata/3520010/pfx",
                   "Steam"},
        ChoiceCase{"EqualTimesFirstInSearchOrder",
                   {{".cxoffice/Condor", 1797000000},
                    {".PlayOnLinux/wineprefix/Condor", 1797000000},
                    {".wine", 1797000000}},
                   ".wine",
                   "~/.wine"},
        // A stamp beyond the year 9999 (a damaged or crafted user.reg) or none at all ("-1" is no
        // stamp Wine reads) is no newer than any real one.
        ChoiceCase{"TimeBeyondTheCalendarRanksLast",
                   {{".wine", 99999999999999}, {".wine-condor", 1797000000}},
                   ".wine-condor",
                   "~/.wine*"},
        ChoiceCase{"NoTimeRanksLast",
                   {{".wine", -1}, {".cxoffice/Condor", 1797000000}},
                   ".cxoffice/Condor",
                   "CrossOver"},
        ChoiceCase{"LastKnownSecondBeatsAnyUnknown",
                   {{".wine", 253402300800}, {".cxoffice/Condor", 253402300799}},
                   ".cxoffice/Condor",
                   "CrossOver"},
        ChoiceCase{"UnknownTimesKeepTheSearchOrder",
                   {{".cxoffice/Condor", 253402300800}, {".wine", 99999999999999}},
                   ".wine",
                   "~/.wine"},
        ChoiceCase{
            "EqualTimesPlayOnLinuxBeforeCrossOver",
            {{".cxoffice/Condor", 1797000000}, {".PlayOnLinux/wineprefix/Condor", 1797000000}},
            ".PlayOnLinux/wineprefix/Condor",
            "PlayOnLinux"},
        ChoiceCase{"OtherProgramsPrefixIsNoCandidate",
                   {{".wine", 0}, {"Games/condor-3", 1797000000}},
                   "Games/condor-3",
                   "Lutris ~/Games"},
        ChoiceCase{"FlatpakBottles",
                   {{".var/app/com.usebottles.bottles/data/bottles/bottles/Condor3", 1797000500},
                    {".wine-old", 1797000400}},
                   ".var/app/com.usebottles.bottles/data/bottles/bottles/Condor3",
                   "Bottles (Flatpak)"},
        ChoiceCase{
            "FlatpakSteam",
            {{".var/app/com.valvesoftware.Steam/.local/share/Steam/steamapps/compatdata/9/pfx",
              1797000500}},
            ".var/app/com.valvesoftware.Steam/.local/share/Steam/steamapps/compatdata/9/pfx",
            "Steam (Flatpak)"}),
    [](const testing::TestParamInfo<ChoiceCase>& info) { return std::string(info.param.name); });

TEST(FindSimulatorPrefixes, ListsEveryHolderNewestFirstWithItsPilot) {
  FakeHome home;
  home.simulator(".wine", 1797345925, "Kestrel_Anna");
  home.simulator(".local/share/bottles/bottles/Condor", 1797349999, "Milan \xc3\xa9");
  // Fits the ~/.wine* pattern and holds a newer key than the other two, but not the simulator's,
  // so the count below stays at 2.
  home.otherProgram(".wine-games");
  const auto found = findSimulatorPrefixes(home.where());
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0].prefix, home.home() / ".local/share/bottles/bottles/Condor");
  // The name comes back as the same UTF-8 bytes that were written, with nothing lost outside
  // ASCII.
  EXPECT_EQ(found[0].lastPlayer, "Milan \xc3\xa9");
  EXPECT_EQ(found[0].keyTime, 1797349999);
  EXPECT_EQ(found[1].prefix, home.home() / ".wine");
  EXPECT_EQ(found[1].lastPlayer, "Kestrel_Anna");
  EXPECT_EQ(found[1].place, "~/.wine");
}

TEST(FindSimulatorPrefixes, NothingFoundFallsBackToTheDefaultPrefix) {
  FakeHome home;
  home.otherProgram(".wine");
  EXPECT_TRUE(findSimulatorPrefixes(home.where()).empty());
  // The default prefix is chosen although it lacks the simulator's key. The caller still gets a
  // prefix to work with, and the reason in the line tells that the search came up empty.
  const auto choice = choosePrefix(std::nullopt, "", home.where());
  EXPECT_EQ(choice.prefix, home.home() / ".wine");
  EXPECT_EQ(platform::prefixChoiceLine(choice),
            "thermalog: Wine prefix " + (home.home() / ".wine").string() +
                " (default: the search found no prefix holding Software\\Condor3)");
}

TEST(ChoosePrefix, CommandLineThenWinePrefixThenTheSearch) {
  FakeHome home;
  const fs::path searched = home.simulator(".wine-condor", 1797345925);
  home.simulator(".wine", 1797345000);
  // This prefix and the next carry stamps 1 and 2, far older than those in the home. When they win
  // below it is by the order of precedence, not by their time.
  const fs::path given = home.simulator(home.outside("given"), 1);
  const fs::path variable = home.simulator(home.outside("variable"), 2);

  auto choice = choosePrefix(given, variable.string(), home.where());
  EXPECT_EQ(choice.prefix, given);
  EXPECT_EQ(platform::prefixChoiceLine(choice),
            "thermalog: Wine prefix " + given.string() + " (--prefix)");

  // Without --prefix the variable decides, even though the search would have found newer prefixes.
  choice = choosePrefix(std::nullopt, variable.string(), home.where());
  EXPECT_EQ(choice.prefix, variable);
  EXPECT_EQ(choice.reason, "WINEPREFIX");

  // The line counts 2 because the search sees just the two prefixes in the home; the two outside
  // are named by nothing it reads.
  choice = choosePrefix(std::nullopt, "", home.where());
  EXPECT_EQ(platform::prefixChoiceLine(choice),
            "thermalog: Wine prefix " + searched.string() +
                " (search: ~/.wine*, Software\\Condor3 changed 2026-12-15T14:45:25Z, newest of 2)");
}

TEST(FindSimulatorPrefixes, SteamLibraryListedInLibraryFolders) {
  FakeHome home;
  const fs::path library = home.outside("mnt/games/SteamLibrary");
  const fs::path inLibrary =
      home.simulator(library / "steamapps/compatdata/3520010/pfx", 1797400000);
  // Older than the prefix in the library, so the library's one must come first although Steam's
  // own folder is searched as well.
  home.simulator(".local/share/Steam/steamapps/compatdata/228980/pfx", 1797000000);
  // Steam lists its own folder as the first library, and a library that has since gone.
  home.write(".local/share/Steam/steamapps/libraryfolders.vdf",
             "\"libraryfolders\"\n{\n\t\"0\"\n\t{\n\t\t\"path\"\t\t\"" +
                 (home.home() / ".local/share/Steam").string() +
                 "\"\n\t\t\"apps\"\n\t\t{\n\t\t\t\"228980\"\t\t\"1\"\n\t\t}\n\t}\n"
                 "\t\"1\"\n\t{\n\t\t\"path\"\t\t\"/nonexistent/SteamLibrary\"\n\t}\n"
                 "\t\"2\"\n\t{\n\t\t\"path\"\t\t\"" +
                 library.string() + "\"\n\t}\n}\n");
  // ~/.steam/steam is a link to the same installation: its prefixes are not listed twice.
  fs::create_directories(home.home() / ".steam");
  // The older prefix can now be reached through this link, through .local/share/Steam and through
  // library "0" of the file, so it would be listed more than once if the paths were compared as
  // text.
  fs::create_directory_symlink(home.home() / ".local/share/Steam", home.home() / ".steam/steam");

  const auto found = findSimulatorPrefixes(home.where());
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0].prefix, inLibrary);
  EXPECT_EQ(found[0].place, "Steam library " + library.string());
  // A prefix reached by several paths keeps the one that found it first, and ~/.steam/steam is
  // searched before ~/.local/share/Steam.
  EXPECT_EQ(found[1].prefix, home.home() / ".steam/steam/steamapps/compatdata/228980/pfx");
}

// A libraryfolders.vdf naming one library thousands of times searches it once, and one file
// gives at most 64 libraries.
TEST(FindSimulatorPrefixes, SteamLibrariesRepeatedOrTooManyAreSearchedOnceAndCapped) {
  FakeHome home;
  const fs::path repeated = home.outside("repeated");
  home.simulator(repeated / "steamapps/compatdata/1/pfx", 1797400000);
  std::string vdf = "\"libraryfolders\"\n{\n";
  for (int i = 0; i < 15000; ++i) {  // under the 1 MiB a Steam file may have
    vdf += "\"path\" \"" + repeated.string() + "\"\n";
  }
  // These come after the repeated entries in the file. If repeats counted towards the limit of 64,
  // none of these would be found.
  std::vector<fs::path> others;
  for (int i = 0; i < 70; ++i) {
    others.push_back(home.outside("lib" + std::to_string(i)));
    // Each stamp is one second older than the one before, which fixes the order of the results:
    // lib0 has 1797000000, lib62 has 1796999938.
    home.simulator(others.back() / "steamapps/compatdata/1/pfx", 1797000000 - i);
    vdf += "\"path\" \"" + others.back().string() + "\"\n";
  }
  vdf += "}\n";
  home.write(".local/share/Steam/steamapps/libraryfolders.vdf", vdf);

  const platform::PrefixSearch search = platform::searchSimulatorPrefixes(home.where());
  ASSERT_EQ(search.found.size(), 64u);  // the repeated library and the first 63 others
  EXPECT_EQ(search.found[0].prefix, repeated / "steamapps/compatdata/1/pfx");
  // One repeated library and lib0 to lib62 make 64, so this is the last one taken; lib63 to lib69
  // fall beyond the limit.
  EXPECT_EQ(search.found[63].prefix, others[62] / "steamapps/compatdata/1/pfx");
  // The list of searched places holds patterns, not the prefixes found, so a library searched
  // again would show up here as a second equal entry.
  const std::string pattern = (repeated / "steamapps/compatdata/*/pfx").string();
  EXPECT_EQ(std::count(search.searched.begin(), search.searched.end(), pattern), 1);
}

// What --list-prefixes names when it finds nothing: every place, in the search's order.
TEST(FindSimulatorPrefixes, NamesThePlacesSearched) {
  FakeHome home;
  const fs::path h = home.home();
  // A game file whose prefix does not exist: it adds no candidate, and the list below names the
  // pattern of the game files, not the path this one gives.
  home.write(".config/lutris/games/x.yml", "prefix: /nonexistent\n");
  const platform::PrefixSearch search = platform::searchSimulatorPrefixes(home.where());
  EXPECT_TRUE(search.found.empty());
  // The order matters as much as the content, because it also decides between prefixes with equal
  // times. A place added to the search has to be added here at the same position.
  const std::vector<std::string> expected = {
      (h / ".wine").string(),
      (h / ".wine*").string(),
      (h / ".local/share/wineprefixes/*").string(),
      (h / ".steam/steam/steamapps/compatdata/*/pfx").string(),
      (h / ".local/share/Steam/steamapps/compatdata/*/pfx").string(),
      (h / ".var/app/com.valvesoftware.Steam/.local/share/Steam/steamapps/compatdata/*/pfx")
          .string(),
      (h / ".local/share/bottles/bottles/*").string(),
      (h / ".var/app/com.usebottles.bottles/data/bottles/bottles/*").string(),
      (h / "Games/*").string(),
      (h / ".config/lutris/games/*.yml").string(),
      (h / ".local/share/lutris/games/*.yml").string(),
      (h / ".PlayOnLinux/wineprefix/*").string(),
      (h / ".cxoffice/*").string(),
  };
  EXPECT_EQ(search.searched, expected);
}

// A folder name holding a line break, a tab or an escape sequence stays on one line.
TEST(ChoosePrefix, TheLineEscapesWhatAPathCouldForge) {
  FakeHome home;
  // Starts with .wine, so the ~/.wine* pattern finds it. After the line break the name imitates
  // the program's own message, and it ends in a terminal sequence that clears the screen.
  const fs::path odd = home.simulator(".wine\nthermalog: Wine prefix x\t\x1b[2J", 1797345925);
  const auto choice = choosePrefix(std::nullopt, "", home.where());
  // The path itself stays unescaped, since it is used to open files; the escapes belong to the
  // printed line alone.
  ASSERT_EQ(choice.prefix, odd);
  EXPECT_EQ(platform::prefixChoiceLine(choice),
            "thermalog: Wine prefix " + home.home().string() +
                "/.wine\\nthermalog: Wine prefix x\\t\\x1b[2J (search: ~/.wine*, "
                "Software\\Condor3 changed 2026-12-15T14:45:25Z)");
}

TEST(FindSimulatorPrefixes, LutrisGameFilesNamePrefixesAnywhere) {
  FakeHome home;
  // The two game files differ in folder and in writing: this prefix is given in single quotes
  // under .config, the other without quotes and with a comment behind it under .local/share. Both
  // forms must give the bare path.
  const fs::path old = home.simulator(home.outside("lutris/condor-old"), 1797000000);
  const fs::path current = home.simulator(home.outside("lutris/condor"), 1797100000);
  home.write(".config/lutris/games/condor-old-1690000000.yml",
             "game:\n  exe: " + old.string() + "/drive_c/Condor3/Condor.exe\n  prefix: '" +
                 old.string() + "'\nname: Condor old\n");
  home.write(".local/share/lutris/games/condor-3-1700000000.yml",
             "game:\n  arch: win64\n  prefix: " + current.string() + "  # set by the installer\n");
  home.write(".local/share/lutris/games/notes.txt", "prefix: " + current.string() + "/nope\n");
  // A relative prefix names no place: it is not looked for wherever the program was started.
  home.simulator(home.outside("lutris/relative"), 1797200000);
  home.write(".local/share/lutris/games/relative-1700000001.yml",
             "game:\n  prefix: lutris/relative\n");
  // From this folder "lutris/relative" would lead straight to the prefix made above, which has the
  // newest stamp. Finding just two shows that the text is not resolved against the current folder.
  testing_support::ScopedCurrentPath startedIn(home.outside(""));
  const auto found = findSimulatorPrefixes(home.where());
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0].prefix, current);
  EXPECT_EQ(found[0].place, "Lutris game condor-3-1700000000.yml");
  EXPECT_EQ(found[1].prefix, old);
}

TEST(FindSimulatorPrefixes, XdgVariablesMoveTheSearchWhenAbsolute) {
  FakeHome home;
  const fs::path data = home.outside("data");
  const fs::path winetricks = home.simulator(data / "wineprefixes/condor", 1797000000);
  // One second newer than the prefix in the data folder, so it would come first if the default
  // place were still searched once the variable is set.
  home.simulator(".local/share/wineprefixes/default-place", 1797000001);
  // An absolute XDG_DATA_HOME replaces the default place and does not add to it, hence one result.
  auto found = findSimulatorPrefixes(SearchHome::from(home.home().string(), data.string(), ""));
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].prefix, winetricks);
  EXPECT_EQ(found[0].place, "winetricks");
  // A relative XDG_DATA_HOME is ignored: the default under HOME counts.
  found = findSimulatorPrefixes(SearchHome::from(home.home().string(), "data", ""));
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].prefix, home.home() / ".local/share/wineprefixes/default-place");
}

// Broken candidates of every kind next to one good one: the search goes past them, and writes
// nothing anywhere while reading them.
TEST(FindSimulatorPrefixes, SkipsWhatCannotBeReadAndWritesNothing) {
  FakeHome home;
  const fs::path good = home.simulator(".wine-condor", 1797000000);
  const fs::path h = home.home();
  fs::create_directory_symlink(h / ".wine-loop", h / ".wine-loop");  // a link to itself
  // Here user.reg exists but is a folder, so a test for mere existence would let it through to the
  // reader.
  fs::create_directories(h / ".wine-userreg-folder/user.reg");
  fs::create_directories(h / ".wine-userreg-loop");
  fs::create_symlink(h / ".wine-userreg-loop/user.reg", h / ".wine-userreg-loop/user.reg");
  fs::create_directories(h / ".wine-socket");
  const testing_support::UnopenableFile socket(h / ".wine-socket/user.reg");
  // Holds the key's text, but is no Wine registry: a text search would take it.
  home.write(".wine-text/user.reg", "[Software\\\\Condor3] 1999999999\n\"LastPlayer\"=\"X\"\n");
  home.write(".wine-empty/user.reg", "");
  fs::create_directories(h / ".cxoffice");
  // Leads back to its own parent, so a search that went down into what it finds would not come to
  // an end by itself.
  fs::create_directory_symlink(h / ".cxoffice", h / ".cxoffice/loop");
  fs::create_directories(h / ".local/share/Steam/steamapps/compatdata");
  fs::create_directory_symlink("..", h / ".local/share/Steam/steamapps/compatdata/up");
  // The first library does not exist, and the text breaks off after the second "path", before its
  // value and the closing braces.
  home.write(".local/share/Steam/steamapps/libraryfolders.vdf",
             "\"libraryfolders\" { \"1\" { \"path\" \"/nonexistent/lib\" } \"2\" { \"path\" ");
  // The quote is never closed and the path is cut short, as in a file that was only half written.
  home.write(".config/lutris/games/broken.yml", "game:\n  prefix: \"" + h.string() + "/.wine-lo");

  // Taken once everything is set up and right before the search, so a difference afterwards can
  // only come from the search. The parent folder is used to cover what lies beside the home too.
  const auto before = hardening_test::snapshotTree(home.home().parent_path());
  const auto found = findSimulatorPrefixes(home.where());
  EXPECT_EQ(hardening_test::snapshotTree(home.home().parent_path()), before);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].prefix, good);
}

// A prefix in a folder the search may not read is passed over, and the search goes on: the
// locked prefix's key is the newer one, so it would come first if it were read.
TEST(FindSimulatorPrefixes, PassesOverAFolderItMayNotReadAndWritesNothing) {
  FakeHome home;
  const fs::path good = home.simulator(".wine-condor", 1797000000);
  const fs::path locked = home.simulator("Games/locked", 1797000001);
  fs::permissions(locked, fs::perms::none);

  // Taken outside the block below, as the second snapshot is, so that both read the tree with the
  // same rights and the locked folder looks alike in them.
  const auto before = hardening_test::snapshotTree(home.home().parent_path());
  std::vector<PrefixCandidate> found;
  {
    // Root reads past permission bits, which would make the locked folder readable. The hold lasts
    // to the end of this block, so the search has to run inside it, while its result is kept in a
    // variable outside.
    const testing_support::PermissionBitsHold bitsHold;
    if (!bitsHold.holds())
      GTEST_SKIP() << "running as root, whose right to read past permission bits cannot be "
                      "lowered here: the locked folder would be read";
    // Proves that the lock works before the search is judged by it.
    ASSERT_FALSE(std::ifstream(locked / "user.reg").is_open()) << "the folder is not locked";
    found = findSimulatorPrefixes(home.where());
  }
  EXPECT_EQ(hardening_test::snapshotTree(home.home().parent_path()), before);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].prefix, good);
}

// The key as the reader finds it: in another letter case, or only through a key below it, whose
// time then counts.
TEST(FindSimulatorPrefixes, KeyInAnyLetterCaseOrOnlyThroughAKeyBelow) {
  TempDir dir;
  const fs::path home = dir.path() / "home";
  auto lower = FakeWinePrefix::at(home / ".wine-lower");
  // Key names are compared without regard to case, and the file writes each backslash of a key's
  // path doubled.
  lower->appendUserRaw("[software\\\\CONDOR3] 1797000100\n\"LastPlayer\"=\"Lower\"\n");
  auto below = FakeWinePrefix::at(home / ".wine-below");
  // There is no header for Software\Condor3 itself. The key below implies it and lends its time,
  // 1797000200, while the pilot's name stays empty.
  below->appendUserRaw("[Software\\\\Condor3\\\\Options] 1797000200\n\"x\"=\"1\"\n");
  // Both names contain "Condor3" without being that key, and Condor30 has the newest stamp here.
  // Names must match as whole pieces of the path, or this prefix would come first.
  auto neighbour = FakeWinePrefix::at(home / ".wine-neighbour");
  neighbour->appendUserRaw("[Software\\\\Condor30] 1797000300\n[Software\\\\XCondor3] 1\n");
  const auto found = findSimulatorPrefixes(SearchHome::from(home.string(), "", ""));
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0].prefix, home / ".wine-below");
  EXPECT_EQ(found[0].keyTime, 1797000200);
  EXPECT_EQ(found[0].lastPlayer, "");
  EXPECT_EQ(found[1].prefix, home / ".wine-lower");
  EXPECT_EQ(found[1].lastPlayer, "Lower");
}

TEST(FindSimulatorPrefixes, ALastPlayerWrittenTwiceCountsWithItsLastLineAsInTheRegistryReader) {
  FakeHome home;
  const auto prefix = FakeWinePrefix::at(home.home() / ".wine");
  prefix->appendUserRaw(
      "[Software\\\\Condor3] 1797345785\n\"LastPlayer\"=\"First\"\n\"lastplayer\"=\"Second\"\n");
  const auto found = findSimulatorPrefixes(home.where());
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].lastPlayer, "Second");
  // The same file read through the registry reader: value names are case-blind there too and the
  // later line wins, so the search and the reader must not name different pilots.
  platform::RegistryKey key;
  ASSERT_TRUE(key.open(platform::RegistrySnapshot(prefix->host()),
                       platform::RegistryRoot::CurrentUser, "Software\\Condor3"));
  EXPECT_EQ(key.readText("LastPlayer"), "Second");
}

TEST(SteamLibraryPaths, ReadsBothLayouts) {
  // The older layout puts the path straight behind a numbered key. TimeNextStatsReport is not a
  // number, so its value "1" is not taken for a library.
  EXPECT_EQ(
      platform::steamLibraryPaths("\"LibraryFolders\"\n{\n\t\"TimeNextStatsReport\"\t\t\"1\"\n"
                                  "\t\"1\"\t\t\"/mnt/old lib\"\n}\n"),
      (std::vector<std::string>{"/mnt/old lib"}));
  // The newer layout has a block for each library. The comment line and the label are passed over,
  // "PATH" counts in any case, and the escapes are undone, so \"c\"\\d becomes "c"\d.
  EXPECT_EQ(platform::steamLibraryPaths("// written by Steam\n\"libraryfolders\" {\n"
                                        " \"0\" { \"PATH\" \"/a\" \"label\" \"\" }\n"
                                        " \"1\" { \"path\" \"/b \\\"c\\\"\\\\d\" }\n}"),
            (std::vector<std::string>{"/a", "/b \"c\"\\d"}));
  EXPECT_TRUE(platform::steamLibraryPaths("").empty());
  // A text that ends before the value gives no library at all, not an empty path.
  EXPECT_TRUE(platform::steamLibraryPaths("\"libraryfolders\" { \"0\" { \"path\"").empty());
}

TEST(LutrisPrefix, TakesTheFirstPrefixLine) {
  EXPECT_EQ(platform::lutrisPrefix("game:\n  prefix: /g/c\n  prefix: /other\n"), "/g/c");
  // Inside quotes the # belongs to the path, unlike in the unquoted line below, where it starts a
  // comment. The carriage return at the line's end is dropped.
  EXPECT_EQ(platform::lutrisPrefix("game:\r\n  prefix: \"/g/with # hash\"\r\n"), "/g/with # hash");
  EXPECT_EQ(platform::lutrisPrefix("game:\n  prefix: /g/c # comment\n"), "/g/c");
  // The key has to be "prefix" as a whole; "wineprefix" merely ends with it.
  EXPECT_EQ(platform::lutrisPrefix("game:\n  wineprefix: /x\n  exe: /y\n"), "");
}

// Wine always stamps a key's header; one without a stamp has no time, not 1970's first second.
TEST(FindSimulatorPrefixes, AKeyWithoutATimeHasAnUnknownOne) {
  FakeHome home;
  home.simulator(".wine", -1);
  const auto found = findSimulatorPrefixes(home.where());
  // A missing time lowers a prefix's rank but does not remove it from the results.
  ASSERT_EQ(found.size(), 1u);
  EXPECT_FALSE(platform::isKnownTime(found[0].keyTime));
  // The mark for an unknown time cannot be -1, which is a real second that isoUtc prints as
  // 1969-12-31T23:59:59Z; it has to lie outside the years 1601 to 9999.
  EXPECT_EQ(platform::isoUtc(found[0].keyTime), "unknown");
}

TEST(IsoUtc, FormatsUnixTimes) {
  EXPECT_EQ(platform::isoUtc(0), "1970-01-01T00:00:00Z");
  EXPECT_EQ(platform::isoUtc(1797345925), "2026-12-15T14:45:25Z");
  // The leap day of 2000, a century year that has one because it divides by 400.
  EXPECT_EQ(platform::isoUtc(951782400), "2000-02-29T00:00:00Z");
  EXPECT_EQ(platform::isoUtc(-1), "1969-12-31T23:59:59Z");
}

// Windows' times run from 1601 to 9999; an 18-digit stamp once printed as year -10284.
TEST(IsoUtc, OutsideTheYearsOfWindowsIsUnknown) {
  EXPECT_EQ(platform::isoUtc(-11644473600), "1601-01-01T00:00:00Z");
  EXPECT_EQ(platform::isoUtc(253402300799), "9999-12-31T23:59:59Z");
  // One second beyond either end is already unknown, and the extremes of the type must be turned
  // away before date arithmetic could overflow on them.
  for (const std::int64_t time :
       {std::int64_t{-11644473601}, std::int64_t{253402300800}, std::int64_t{123456789012345678},
        std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max()}) {
    EXPECT_EQ(platform::isoUtc(time), "unknown") << time;
  }
}

// The prefix the start-up chose is the one the registry and the drive mapping read, whatever
// WINEPREFIX says.
TEST(ChosenHost, IsReadWhateverTheEnvironmentSays) {
  // While it lives, WINEPREFIX names this prefix, which does not hold the simulator's key.
  FakeWinePrefix environmentPrefix;
  FakeHome home;
  const fs::path chosen = home.simulator(".wine-condor", 1797000000, "Chosen_Pilot");
  const platform::Host host(chosen);
  EXPECT_EQ(platform::toHostPath(host, "C:\\users"), chosen / "dosdevices/c:/users");
  platform::RegistryKey key;
  ASSERT_TRUE(key.open(platform::RegistrySnapshot(host), platform::RegistryRoot::CurrentUser,
                       "Software\\Condor3"));
  EXPECT_EQ(key.readText("LastPlayer"), "Chosen_Pilot");
  // The counter-check: the key is missing in the environment's prefix, so the name read above can
  // only have come from the chosen one.
  EXPECT_FALSE(key.open(platform::RegistrySnapshot(environmentPrefix.host()),
                        platform::RegistryRoot::CurrentUser, "Software\\Condor3"));
}

}  // namespace
