// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include "support/wine_prefix.h"

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <type_traits>

#include "text/ascii.h"

namespace testing_support {
namespace fs = std::filesystem;

namespace {

// Builds a made-up Wine prefix on disk for tests: the C: drive's folders, the dosdevices link to
// them, and user.reg and system.reg in Wine's text format. The registry is kept in memory, as key
// blocks sorted by folded path plus raw text for each hive, and every change to it writes both
// files anew, so the disk follows the memory. Values pass through one escaping routine on their
// way into the files. The constructor without a folder also points WINEPREFIX and HOME at its own
// temporary folder until the object goes.
constexpr const char* kTime = "1dd8ca29803849a";

std::optional<std::string> environment(const char* name) {
  const char* value = std::getenv(name);
  // An unset variable stays apart from an empty one, so that the destructor can remove it again
  // rather than leave it set to nothing.
  return value != nullptr ? std::optional<std::string>(value) : std::nullopt;
}

// Decodes UTF-8 into code points; a byte that starts no whole sequence stands for itself.
template <typename Emit>
void forEachCodePoint(std::string_view text, Emit emit) {
  for (std::size_t i = 0; i < text.size();) {
    const auto byte = static_cast<unsigned char>(text[i]);
    const std::size_t extra = byte >= 0xF0 && byte < 0xF8   ? 3
                              : byte >= 0xE0 && byte < 0xF0 ? 2
                              : byte >= 0xC0 && byte < 0xE0 ? 1
                                                            : 0;
    // The last continuation byte must lie inside the text too, or a sequence cut off at the end
    // would be read past it.
    bool whole = extra > 0 && i + extra < text.size();
    for (std::size_t k = 1; whole && k <= extra; ++k) {
      whole = (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80;
    }
    if (!whole) {
      // ASCII comes this way as well, having no extra bytes. After a broken sequence only one byte
      // is passed, so the bytes behind it are looked at afresh.
      emit(static_cast<std::uint32_t>(byte));
      ++i;
      continue;
    }
    // The shifted mask drops the length bits of the first byte: 0x1F, 0x0F or 0x07 for one, two or
    // three extra bytes. E2 82 AC gives 2, then 0x82, then 0x20AC.
    std::uint32_t code = byte & (0x3Fu >> extra);
    for (std::size_t k = 1; k <= extra; ++k) {
      code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3Fu);
    }
    emit(code);
    i += extra + 1;
  }
}

bool isHexDigit(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

bool isOctalDigit(char c) {
  return c >= '0' && c <= '7';
}

// Wine's writer: "\" always, '"' in texts, '[' ']' in key paths, control characters, and every
// character >= 0x80 as \x plus UTF-16 units.
std::string escape(std::string_view text, bool keyPath) {
  std::string out;
  char lastKind = 0;  // 'x' after a \x escape, 'o' after an octal one
  forEachCodePoint(text, [&](std::uint32_t code) {
    const char next = code < 0x80 ? static_cast<char>(code) : '\0';
    // A hex digit right after a short \x escape would be read as part of it. For U+00E9 followed
    // by "a", the "\xe9" already written becomes "\x00e9" before the "a" is added. A unit has at
    // most four digits, so the padding count cannot go below zero.
    if (lastKind == 'x' && code < 0x80 && isHexDigit(next)) {
      // widen the previous \x escape to four digits
      const auto at = out.rfind("\\x");
      std::string digits = out.substr(at + 2);
      out.resize(at + 2);
      out += std::string(4 - digits.size(), '0') + digits;
    }
    // The same for octal escapes, which end at three digits: character 1 followed by "7" is
    // written "\0017", not "\17".
    if (lastKind == 'o' && code < 0x80 && isOctalDigit(next)) {
      const auto at = out.rfind('\\');
      std::string digits = out.substr(at + 1);
      out.resize(at + 1);
      out += std::string(3 - digits.size(), '0') + digits;
    }
    // Only the character directly behind an escape can run into it, so the mark is dropped before
    // this one is handled.
    lastKind = 0;
    char hex[16];
    if (code >= 0x80) {
      auto unit = [&](std::uint32_t u) {
        std::snprintf(hex, sizeof hex, "\\x%x", static_cast<unsigned>(u));
        out += hex;
      };
      // Beyond 16 bits a character takes a surrogate pair: U+1F600 leaves 0xF600, whose upper bits
      // give d83d and lower ten bits de00, written "\xd83d\xde00".
      if (code >= 0x10000) {
        unit(0xD800 + ((code - 0x10000) >> 10));
        unit(0xDC00 + ((code - 0x10000) & 0x3FF));
      } else {
        unit(code);
      }
      lastKind = 'x';
      return;
    }
    switch (next) {
      case '\\':
        out += "\\\\";
        return;
      case '\a':
        out += "\\a";
        return;
      case '\b':
        out += "\\b";
        return;
      case '\t':
        out += "\\t";
        return;
      case '\n':
        out += "\\n";
        return;
      case '\v':
        out += "\\v";
        return;
      case '\f':
        out += "\\f";
        return;
      case '\r':
        out += "\\r";
        return;
      case 27:
        out += "\\e";
        return;
      default:
        break;
    }
    // The control characters without a letter of their own in the switch above, NUL included.
    if (code < 0x20) {
      std::snprintf(hex, sizeof hex, "\\%o", static_cast<unsigned>(code));
      out += hex;
      lastKind = 'o';
      return;
    }
    if ((next == '"' && !keyPath) || (keyPath && (next == '[' || next == ']'))) {
      out += '\\';
    }
    out += next;
  });
  return out;
}

}  // namespace

FakeWinePrefix::FakeWinePrefix(std::string userName)
    : dir_(std::in_place), ownsEnvironment_(true), userName_(std::move(userName)) {
  prefix_ = dir_->path() / "prefix";
  home_ = dir_->path() / "home";
  fs::create_directories(prefix_ / "drive_c" / "users" / userName_);
  fs::create_directories(prefix_ / "dosdevices");
  // The link's target is relative to dosdevices, so it holds wherever the prefix lies.
  fs::create_symlink("../drive_c", prefix_ / "dosdevices" / "c:");
  fs::create_directories(home_);
  // Both old values are read before either variable is overwritten; the destructor puts them back.
  oldPrefix_ = environment("WINEPREFIX");
  oldHome_ = environment("HOME");
  setVariable("WINEPREFIX", prefix_.string());
  setVariable("HOME", home_.string());
  writeAll();
}

// Works in the caller's folder and leaves the environment alone. Creating the link throws when it
// is there already, so a folder can be set up only once.
FakeWinePrefix::FakeWinePrefix(const fs::path& folder, std::string userName)
    : userName_(std::move(userName)), prefix_(folder) {
  fs::create_directories(prefix_ / "drive_c" / "users" / userName_);
  fs::create_directories(prefix_ / "dosdevices");
  fs::create_symlink("../drive_c", prefix_ / "dosdevices" / "c:");
  writeAll();
}

std::unique_ptr<FakeWinePrefix> FakeWinePrefix::at(const fs::path& folder, std::string userName) {
  return std::unique_ptr<FakeWinePrefix>(new FakeWinePrefix(folder, std::move(userName)));
}

// The body runs before the members are destroyed, so the variables no longer name the temporary
// folder when it is removed.
FakeWinePrefix::~FakeWinePrefix() {
  if (ownsEnvironment_) {
    setVariable("WINEPREFIX", oldPrefix_);
    setVariable("HOME", oldHome_);
  }
}

std::string FakeWinePrefix::documentsText() const {
  return "C:\\users\\" + userName_ + "\\Documents";
}

std::string FakeWinePrefix::escapeText(std::string_view text) {
  return escape(text, false);
}

namespace {
// Wine writes a key's default value, the one without a name, as a bare @.
std::string namePart(std::string_view name) {
  return name.empty() ? std::string("@") : "\"" + escape(name, false) + "\"";
}
}  // namespace

// Texts of every kind are values as they stand; a number or a null pointer never is one.
static_assert(std::is_convertible_v<const char*, RegValue>);
static_assert(std::is_convertible_v<std::string, RegValue>);
static_assert(std::is_convertible_v<std::string_view, RegValue>);
static_assert(!std::is_convertible_v<int, RegValue>);
static_assert(!std::is_convertible_v<std::uint32_t, RegValue>);
static_assert(!std::is_convertible_v<std::nullptr_t, RegValue>);

std::string RegValue::quoted(std::string_view text) {
  return "\"" + escape(text, false) + "\"";
}

// str(2) is Wine's mark for REG_EXPAND_SZ, a text whose %NAME% parts are expanded by its reader.
RegValue RegValue::expand(std::string_view text) {
  return RegValue(Data{}, "str(2):\"" + escape(text, false) + "\"");
}

RegValue RegValue::dword(std::uint32_t value) {
  char text[16];
  // Eight digits with leading zeros, so 1 becomes "dword:00000001"; with its terminator that takes
  // 15 of the 16 characters.
  std::snprintf(text, sizeof text, "dword:%08x", static_cast<unsigned>(value));
  return RegValue(Data{}, text);
}

void FakeWinePrefix::set(Hive hive, std::string_view key, std::string_view name,
                         const RegValue& value) {
  // Keys and names that fold alike share one entry. The key keeps the spelling it was first given,
  // while a value set again replaces its whole line, spelling included.
  auto& block = (hive == Hive::User ? user_ : machine_)[text::foldedAscii(key)];
  if (block.path.empty()) {
    block.path = std::string(key);
  }
  block.valueLines[text::foldedAscii(name)] = namePart(name) + "=" + value.data();
  writeAll();
}

// A key not seen before is made here without values, and is written as a header alone.
void FakeWinePrefix::setUserKeyStamp(std::string_view key, std::int64_t stamp) {
  auto& block = user_[text::foldedAscii(key)];
  if (block.path.empty()) {
    block.path = std::string(key);
  }
  block.stamp = stamp;
  writeAll();
}

// The text goes into the file unescaped, behind all the keys set by value, and adds to what
// earlier calls gave.
void FakeWinePrefix::appendUserRaw(std::string_view text) {
  userRaw_ += text;
  writeAll();
}
void FakeWinePrefix::appendMachineRaw(std::string_view text) {
  machineRaw_ += text;
  writeAll();
}

// The keys in memory stay, so the next change brings both files back in full.
void FakeWinePrefix::removeRegistryFiles() {
  fs::remove(prefix_ / "user.reg");
  fs::remove(prefix_ / "system.reg");
}

void FakeWinePrefix::writeHive(const Keys& keys, const std::string& raw, bool user) const {
  std::string text = "WINE REGISTRY Version 2\n";
  text += user ? ";; All keys relative to REGISTRY\\\\User\\\\S-1-5-21-0-0-0-1000\n"
               : ";; All keys relative to REGISTRY\\\\Machine\n";
  text += "\n#arch=win64\n";
  for (const auto& [folded, block] : keys) {
    text += "\n[" + escape(block.path, true) + "] " + std::to_string(block.stamp) +
            "\n#time=" + kTime + "\n";
    // "@" comes first and the rest by folded name, as Wine sorts them.
    for (const auto& [name, line] : block.valueLines) {
      text += line + "\n";
    }
  }
  if (!raw.empty()) {
    text += "\n" + raw;
  }
  std::ofstream out(prefix_ / (user ? "user.reg" : "system.reg"),
                    std::ios::binary | std::ios::trunc);
  out << text;
  // A file that could not be opened ends here too, since writing to its stream leaves the failure
  // set.
  if (!out) {
    throw std::runtime_error("cannot write the registry of the fake prefix");
  }
}

void FakeWinePrefix::writeAll() const {
  writeHive(user_, userRaw_, true);
  writeHive(machine_, machineRaw_, false);
}

void FakeWinePrefix::linkDocumentsToHome() {
  const auto documents = prefix_ / "drive_c" / "users" / userName_ / "Documents";
  // Whatever Documents held is lost. When it is already a link, only the link goes, not the home
  // folder's files.
  fs::remove_all(documents);
  fs::create_symlink(home_, documents);
  documentsLinked_ = true;
}

void FakeWinePrefix::makeUserProfile() {
  // Once Documents leads to the home folder, the link takes the place of a real folder.
  if (!documentsLinked_) {
    fs::create_directories(prefix_ / "drive_c" / "users" / userName_ / "Documents");
  }
  const std::string profile = "C:\\users\\" + userName_;
  set(Hive::User, "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders",
      "Personal", documentsText());
  set(Hive::User, "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\User Shell Folders",
      "Personal", RegValue::expand("%USERPROFILE%\\Documents"));
  set(Hive::User, "Volatile Environment", "HOMEDRIVE", "C:");
  set(Hive::User, "Volatile Environment", "HOMEPATH", "\\users\\" + userName_);
  set(Hive::User, "Volatile Environment", "USERPROFILE", profile);
  set(Hive::User, "Volatile Environment", "USERNAME", userName_);
}

fs::path FakeWinePrefix::hostPath(std::string_view windowsPath) const {
  if (windowsPath.size() < 2 || (windowsPath[0] != 'C' && windowsPath[0] != 'c') ||
      windowsPath[1] != ':') {
    throw std::invalid_argument("FakeWinePrefix::hostPath takes C: paths only");
  }
  fs::path host = prefix_ / "drive_c";
  std::string_view rest = windowsPath.substr(2);
  while (!rest.empty()) {
    const auto cut = rest.find_first_of("\\/");
    const std::string_view part = rest.substr(0, cut);
    // The separator after the colon, doubled ones and a trailing one leave empty parts, which are
    // passed over; "C:" alone gives drive_c itself.
    if (!part.empty()) {
      host /= std::string(part);
    }
    rest = cut == std::string_view::npos ? std::string_view() : rest.substr(cut + 1);
  }
  return host;
}

fs::path FakeWinePrefix::makeFolder(std::string_view windowsPath) const {
  const auto folder = hostPath(windowsPath);
  fs::create_directories(folder);
  return folder;
}

fs::path FakeWinePrefix::writeFile(std::string_view windowsPath, std::string_view bytes) const {
  const auto file = hostPath(windowsPath);
  fs::create_directories(file.parent_path());
  // An existing file is replaced, and binary mode keeps line ends as they were given.
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) {
    throw std::runtime_error("cannot write " + file.string());
  }
  return file;
}

}  // namespace testing_support
