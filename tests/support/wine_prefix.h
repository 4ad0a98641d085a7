// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/host.h"
#include "support/temp_dir.h"

namespace testing_support {

// The two registry files of a prefix: user.reg and system.reg.
enum class Hive { User, Machine };

// A string of any kind: a literal, a std::string, a string_view, a char pointer; not nullptr.
template <typename Text>
concept ReadsAsText =
    std::is_convertible_v<const Text&, std::string_view> && !std::is_null_pointer_v<Text>;

// A registry value as a .reg file spells it after the "=": a text (REG_SZ) from anything that
// reads as a string, or a text with %VARIABLES% (REG_EXPAND_SZ) or a number (REG_DWORD) when asked
// for by name. A bare number or a null pointer is no text, so a 0 meant as a number cannot
// become one.
class RegValue {
 public:
  // Not explicit: a text value reads at the call site as it reads in the .reg file.
  template <ReadsAsText Text>
  RegValue(const Text& text) : data_(quoted(std::string_view(text))) {}
  static RegValue expand(std::string_view text);
  static RegValue dword(std::uint32_t value);

  // The data as Wine writes it: "text", str(2):"text" or dword:0000002a.
  const std::string& data() const { return data_; }

 private:
  struct Data {};
  RegValue(Data, std::string data) : data_(std::move(data)) {}
  static std::string quoted(std::string_view text);
  std::string data_;
};

// A throw-away Wine prefix for tests that read the registry or map Windows paths.
//
// The constructor makes, inside a TempDir:
//   prefix/drive_c/, prefix/dosdevices/c: -> ../drive_c (as Wine makes it),
//   prefix/user.reg and prefix/system.reg holding no key yet,
//   home/ (an empty $HOME),
// and points WINEPREFIX and HOME of the process at them; the destructor gives both their old
// values back (or unsets them) and removes everything. One FakeWinePrefix at a time per process.
//
// Registry values are written to user.reg (Hive::User, HKCU) or system.reg (Hive::Machine, HKLM)
// at once, in the format Wine writes: header, "#arch=win64", one block per key with its stamp and
// "#time=", values sorted by name, Wine's escapes. Key paths are written without a root and without
// a leading "\". A value is a text unless it says otherwise:
//   prefix.set(Hive::User, "Software\\Condor3", "InstallDir", "C:\\Condor3");
//   prefix.set(Hive::User, "Software\\...\\User Shell Folders", "Personal",
//              RegValue::expand("%USERPROFILE%\\Documents"));
//   prefix.set(Hive::Machine, "Software\\Condor3", "Version", RegValue::dword(3));
// An empty value name is the key's default value ("@"). Setting a value again replaces it.
// appendUserRaw/appendMachineRaw add text as it is at the end of the file (after an empty line),
// for blocks set() cannot make (hex values, odd escapes, broken lines).
//
// makeUserProfile() gives the prefix what a fresh Wine prefix has for the user: the folder
// C:\users\<name>\Documents (a real folder unless linkDocumentsToHome() was asked first),
// Shell Folders "Personal" and the Volatile Environment values HOMEDRIVE, HOMEPATH, USERPROFILE,
// USERNAME.
//
// Files: hostPath("C:\\users\\pilot\\Documents\\Condor3") gives the host path below drive_c
// (letters as written, no case folding; drive C only). makeFolder/writeFile make what they name,
// with the folders on the way.
//
// FakeWinePrefix::at(folder) makes a further prefix at folder (a fake home's ~/.wine-condor, a
// Steam pfx...) with the same writer, leaving the environment alone; the caller's TempDir removes
// it. Its home() is empty. setUserKeyStamp gives a key's header the Unix time Wine writes there
// when the key changes (every key has 1797345785 until told otherwise).
class FakeWinePrefix {
 public:
  explicit FakeWinePrefix(std::string userName = "pilot");
  static std::unique_ptr<FakeWinePrefix> at(const std::filesystem::path& folder,
                                            std::string userName = "pilot");
  ~FakeWinePrefix();
  FakeWinePrefix(const FakeWinePrefix&) = delete;
  FakeWinePrefix& operator=(const FakeWinePrefix&) = delete;

  const std::filesystem::path& prefix() const { return prefix_; }
  // The prefix as the host whose registry and drives the program reads.
  platform::Host host() const { return platform::Host(prefix_); }
  const std::filesystem::path& home() const { return home_; }
  const std::string& userName() const { return userName_; }
  // "C:\users\<name>\Documents", the value makeUserProfile stores as "Personal".
  std::string documentsText() const;

  void set(Hive hive, std::string_view key, std::string_view name, const RegValue& value);
  void setUserKeyStamp(std::string_view key, std::int64_t stamp);
  void appendUserRaw(std::string_view text);
  void appendMachineRaw(std::string_view text);
  // Removes user.reg / system.reg (a prefix Wine has not filled yet).
  void removeRegistryFiles();

  // Makes drive_c/users/<name>/Documents a link to $HOME, as Wine does when $HOME has no
  // Documents folder. Call before makeUserProfile().
  void linkDocumentsToHome();
  void makeUserProfile();

  std::filesystem::path hostPath(std::string_view windowsPath) const;
  std::filesystem::path makeFolder(std::string_view windowsPath) const;
  std::filesystem::path writeFile(std::string_view windowsPath, std::string_view bytes) const;

  // Wine's escaping of a text inside "..." (value names and data).
  static std::string escapeText(std::string_view text);

 private:
  FakeWinePrefix(const std::filesystem::path& folder, std::string userName);

  struct Block {
    std::string path;  // as first spelt
    std::int64_t stamp = 1797345785;
    std::map<std::string, std::string> valueLines;  // folded name -> whole line
  };
  using Keys = std::map<std::string, Block>;  // folded path -> block

  void writeHive(const Keys& keys, const std::string& raw, bool user) const;
  void writeAll() const;

  std::optional<TempDir> dir_;  // only for the prefix that owns the environment
  bool ownsEnvironment_ = false;
  std::string userName_;
  std::filesystem::path prefix_;
  std::filesystem::path home_;
  bool documentsLinked_ = false;
  Keys user_;
  Keys machine_;
  std::string userRaw_;
  std::string machineRaw_;
  std::optional<std::string> oldPrefix_;
  std::optional<std::string> oldHome_;
};

}  // namespace testing_support
