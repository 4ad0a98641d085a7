// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include "text/failure.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>

#include "support/temp_dir.h"
#include "support/unopenable_file.h"
#include "text/ini_lookup.h"
#include "text/text_file.h"

namespace {

namespace fs = std::filesystem;

// Checks the errors that the text readers throw: the operation that failed, the path, the error
// code and the wording. thrownBy runs a reader and hands the caught text::Error back as a value,
// so a test can compare the fields of its failure(). A table covers failing files; the other tests
// cover what counts as no failure, a failure about a registry value, and catching by the standard
// base class. utf8 gives a path's bytes as the message is expected to spell them.
std::string utf8(const fs::path& file) {
  const std::u8string name = file.u8string();
  return {reinterpret_cast<const char*>(name.data()), name.size()};
}

// What a reader threw, or none when it threw nothing of the program's own.
std::optional<text::Error> thrownBy(const std::function<void()>& read) {
  // Only text::Error is caught. Another exception passes through and fails the running test, so an
  // empty result means that the reader returned.
  try {
    read();
  } catch (const text::Error& e) {
    return e;
  }
  return std::nullopt;
}

TEST(Failure, AFileThatCannotBeReadCarriesWhatFailedItsPathAndTheSystemsReason) {
  testing_support::TempDir dir;
  const fs::path missing = dir.path() / "Gone.fpl";
  const fs::path folder = dir.makeDir("Folder.csv");
  const fs::path locked = dir.path() / "Locked.fpl";
  const testing_support::UnopenableFile unopenable(locked);
  ASSERT_TRUE(unopenable.made());
  const fs::path large = dir.write("Large.fpl", "");
  // The cap is 32 << 20 = 33554432 bytes, so this file has 33554433. Resizing gives it that length
  // without the test writing the bytes.
  fs::resize_file(large, (std::uintmax_t{32} << 20) + 1);  // one byte over the readers' cap
#ifdef _WIN32
  constexpr int kFolderError = EACCES;  // the Windows C library's answer for a folder
#else
  constexpr int kFolderError = EISDIR;
#endif
  const auto readBytes = [](const fs::path& file) { text::readFileBytes(file); };
  // Building the object is the whole check: no value is looked up, so the error has to come from
  // the constructor.
  const auto lookUp = [](const fs::path& file) { text::IniLookup{file}; };

  // The same locked file appears twice because the operation depends on the reader: ReadFile
  // through readFileBytes, OpenFile through IniLookup. The missing file and the folder are read
  // whole only, since IniLookup accepts both, as the next test shows.
  const struct {
    const char* name;
    std::function<void(const fs::path&)> read;
    fs::path file;
    text::Operation operation;
    int error;
    std::string reason;  // the system's words, or the reader's for the cap
  } cases[] = {
      {"a missing file read whole", readBytes, missing, text::Operation::ReadFile, ENOENT,
       std::generic_category().message(ENOENT)},
      {"a folder read whole", readBytes, folder, text::Operation::ReadFile, kFolderError,
       std::generic_category().message(kFolderError)},
      {"an unreadable file read whole", readBytes, locked, text::Operation::ReadFile,
       testing_support::UnopenableFile::openError(),
       std::generic_category().message(testing_support::UnopenableFile::openError())},
      {"an unreadable file to look values up in", lookUp, locked, text::Operation::OpenFile,
       testing_support::UnopenableFile::openError(),
       std::generic_category().message(testing_support::UnopenableFile::openError())},
      {"a file over the cap", lookUp, large, text::Operation::OpenFile, EFBIG,
       "file too large (more than 32 MiB)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<text::Error> thrown = thrownBy([&] { c.read(c.file); });
    // Ends the test when nothing was thrown, because the next line reads through the optional.
    ASSERT_TRUE(thrown);
    const text::Failure& failure = thrown->failure();
    EXPECT_EQ(failure.operation, c.operation);
    EXPECT_EQ(failure.hostPath, c.file);
    EXPECT_EQ(failure.name, "");
    // Equality covers the category as well as the number, so ENOENT under std::system_category()
    // would not match.
    EXPECT_EQ(failure.code, std::error_code(c.error, std::generic_category()));
    EXPECT_EQ(failure.reason, c.reason);
    const std::string verb = c.operation == text::Operation::OpenFile ? "open" : "read";
    EXPECT_EQ(std::string(thrown->what()),
              "Cannot " + verb + " \"" + utf8(c.file) + "\": " + c.reason);
  }
}

TEST(Failure, AMissingFileOrAFolderIsNoFailureToLookValuesUpIn) {
  testing_support::TempDir dir;
  for (const fs::path& file : {dir.path() / "Gone.fpl", dir.makeDir("Folder.fpl")}) {
    SCOPED_TRACE(file.string());
    // An empty optional converts to false: IniLookup has to return normally for both paths, where
    // readFileBytes throws for a missing file and for a folder.
    EXPECT_FALSE(thrownBy([&] { text::IniLookup{file}; }));
  }
}

TEST(Failure, ARegistryValueOfAnotherKindIsNamedByItsValueName) {
  const text::Error thrown(text::registryValueNotText("InstallDir"));
  const text::Failure& failure = thrown.failure();
  EXPECT_EQ(failure.operation, text::Operation::ReadRegistryText);
  EXPECT_EQ(failure.name, "InstallDir");
  EXPECT_TRUE(failure.hostPath.empty());
  // An error_code is false when its value is 0: no system error lies behind this failure, so only
  // the name and the operation describe it.
  EXPECT_FALSE(failure.code);
  EXPECT_EQ(std::string(thrown.what()), "Registry value \"InstallDir\" is not text");
}

// The guards that catch std::runtime_error keep catching the program's own failures.
TEST(Failure, IsCaughtAsAStandardRuntimeError) {
  testing_support::TempDir dir;
  const fs::path missing = dir.path() / "Gone.csv";
  try {
    text::readTextLines(missing);
    ADD_FAILURE() << "no error for " << missing;
  } catch (const std::runtime_error& e) {
    // The handler takes a reference, so the object keeps its own type and the cast can find it;
    // catching by value would slice it to std::runtime_error.
    const auto* own = dynamic_cast<const text::Error*>(&e);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(std::string(e.what()), own->failure().text());
  }
}

}  // namespace
