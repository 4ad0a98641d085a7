// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#pragma once

#include <string>

namespace cli {

// Where the program's output goes. A terminal acts on what it is written: an escape sequence in a
// race's description could paint a forged row over a real one, so texts from files reach it
// escaped. A file or a pipe gets the texts as the files hold them, for the program that reads it.
enum class Output { Terminal, Stored };

// Output::Terminal when the process's standard output is a terminal.
Output standardOutput();

// A text of a file (UTF-8) as written to `output`: unchanged, or for a terminal with its control
// characters escaped as the start line escapes a prefix (text::escapedForLine, backslashes kept
// so that Windows paths read as they are written).
std::string shownText(const std::string& utf8, Output output);

// A JSON document as written to `output`: unchanged, or for a terminal with DEL and the C1
// controls, which a JSON writer leaves as they are, written as \u escapes. The document then
// reads back as the same data.
std::string shownJson(const std::string& json, Output output);

}  // namespace cli
