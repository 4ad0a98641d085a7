// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include "win32/standard_streams.h"

#include <algorithm>
#include <limits>

#include "win32/wide.h"

namespace win32 {

namespace {

// Connects the program's output and error text to the handles it was started with, or to the
// parent's console where one is missing. openStandardStreams chooses the handles and wraps each in
// a HandleBuffer, whose writeBytes sends plain bytes to a file or pipe and UTF-16 to a console.
// Both ways go through writeAll, which gives an empty string on success and the system's reason on
// failure.
std::string systemReason(DWORD code) {
  wchar_t* message = nullptr;
  const DWORD length = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, code, 0, reinterpret_cast<wchar_t*>(&message), 0, nullptr);
  std::wstring text = length != 0 ? std::wstring(message, length) : std::wstring();
  LocalFree(message);
  while (!text.empty() && (text.back() == L'\n' || text.back() == L'\r' || text.back() == L' '))
    text.pop_back();
  if (text.empty())
    return "error " + std::to_string(code);
  return utf8(text);
}

bool usable(HANDLE handle) {
  return handle != nullptr && handle != INVALID_HANDLE_VALUE &&
         GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

bool isConsole(HANDLE handle) {
  // The mode itself is unused: the query succeeds for a console and fails for a file or pipe.
  DWORD mode = 0;
  return GetConsoleMode(handle, &mode) != 0;
}

// Writes all of a block, in pieces the call takes.
template <typename Char, typename Write>
std::string writeAll(const Char* data, std::size_t size, Write write) {
  while (size > 0) {
    // Counted in Char units: 2,500,000 go out as 1,048,576 twice and then 402,848.
    const auto piece = static_cast<DWORD>(std::min<std::size_t>(size, 1u << 20));
    DWORD written = 0;
    if (write(data, piece, &written) == 0)
      return systemReason(GetLastError());
    // A call that succeeds but takes nothing would otherwise repeat forever.
    if (written == 0)
      return systemReason(ERROR_WRITE_FAULT);
    data += written;
    size -= written;
  }
  return {};
}

}  // namespace

// Gives the length that can be converted now, leaving out a character cut off at the end. For 61
// E2 82 the lead E2 is two back but needs three bytes, so the result is 1; once AC follows, it is
// 4.
std::size_t wholeCharacters(std::string_view utf8) {
  // A sequence is at most four bytes: the lead byte of the last one is at most three back.
  const std::size_t size = utf8.size();
  for (std::size_t back = 1; back <= std::min<std::size_t>(3, size); ++back) {
    const auto byte = static_cast<unsigned char>(utf8[size - back]);
    if ((byte & 0xC0) == 0x80)
      continue;  // a continuation byte: the lead is further back
    const std::size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
    return length > back ? size - back : size;
  }
  return size;
}

HandleBuffer::HandleBuffer(HANDLE handle, bool console) : handle_(handle), console_(console) {}

std::string HandleBuffer::writeBytes(std::string_view bytes) {
  // With nowhere to write, the text is dropped and counts as written.
  if (handle_ == nullptr || handle_ == INVALID_HANDLE_VALUE)
    return {};
  if (!console_) {
    return writeAll(bytes.data(), bytes.size(), [this](const char* data, DWORD size, DWORD* done) {
      return WriteFile(handle_, data, size, done, nullptr);
    });
  }
  pending_.append(bytes);
  // A character split between two calls waits in pending_, at most three bytes of it, until the
  // rest arrives.
  const std::size_t whole = wholeCharacters(pending_);
  const std::wstring text = wide(std::string_view(pending_).substr(0, whole));
  pending_.erase(0, whole);
  return writeAll(text.data(), text.size(), [this](const wchar_t* data, DWORD size, DWORD* done) {
    return WriteConsoleW(handle_, data, size, done, nullptr);
  });
}

StandardStreams openStandardStreams() {
  HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
  HANDLE err = GetStdHandle(STD_ERROR_HANDLE);
  const bool outGiven = usable(out);
  const bool errGiven = usable(err);
  HANDLE console = INVALID_HANDLE_VALUE;
  if ((!outGiven || !errGiven) && AttachConsole(ATTACH_PARENT_PROCESS) != 0) {
    // Read access is needed too, since GetConsoleMode asks for it.
    console = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE,
                          FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
  }
  // Only the missing stream is replaced, so output sent to a file stays there while errors reach
  // the console. If no console was attached, the invalid handle makes the buffer discard its text.
  if (!outGiven)
    out = console;
  if (!errGiven)
    err = console;
  StandardStreams streams;
  streams.out = std::make_unique<HandleBuffer>(out, usable(out) && isConsole(out));
  streams.err = std::make_unique<HandleBuffer>(err, usable(err) && isConsole(err));
  // A console, or another character device (the terminal Wine hands over), is read by a person:
  // texts from files reach it escaped.
  streams.output = usable(out) && GetFileType(out) == FILE_TYPE_CHAR ? cli::Output::Terminal
                                                                     : cli::Output::Stored;
  return streams;
}

}  // namespace win32
