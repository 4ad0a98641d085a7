// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#pragma once

#include <windows.h>

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "cli/output_buffer.h"
#include "cli/terminal_text.h"

namespace win32 {

// One of the program's two outputs. A GUI-subsystem program has no console of its own: started
// with a pipe or a file as its handle (a script, PowerShell's pipeline, a redirection), it writes
// its UTF-8 bytes there as they are; started from a prompt that gave it no handle, it writes to
// that prompt's console, as UTF-16, so that the console shows every name whatever its code page.
class HandleBuffer : public cli::OutputBuffer {
 public:
  // console: the handle is a console's, written with WriteConsoleW. With no handle every byte is
  // taken and none written: there is nowhere to write to.
  HandleBuffer(HANDLE handle, bool console);

 protected:
  std::string writeBytes(std::string_view bytes) override;

 private:
  HANDLE handle_;
  bool console_;
  std::string pending_;  // the start of a UTF-8 sequence whose end is in the next block
};

// Where the two outputs go.
struct StandardStreams {
  std::unique_ptr<HandleBuffer> out;
  std::unique_ptr<HandleBuffer> err;
  cli::Output output = cli::Output::Stored;  // whether a person reads the output
};

// The handles the program was given, or, for those it was not, the console of the prompt that
// started it (none when it was not started from one).
StandardStreams openStandardStreams();

// Of a UTF-8 block, how many bytes end whole characters: a sequence cut at the end of the block is
// left for the next one, so that a console never shows half a name's letter as two wrong ones.
std::size_t wholeCharacters(std::string_view utf8);

}  // namespace win32
