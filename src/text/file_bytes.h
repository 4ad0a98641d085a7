// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace text {

// The largest file each reader takes. Real flight plans, results files and pilot profiles hold a
// few kilobytes, a Wine prefix's registry files a few megabytes: these are far above any of them,
// and low enough that a file downloaded with the wrong content, or a link to one that never ends
// (/proc/self/pagemap claims size 0 and holds 256 GiB), cannot exhaust memory. The text cap also
// keeps a flight plan or results file at the cap, listed or clicked, within about half a second:
// the window reads a plan twice and copies its longest text a few times. The registry's is
// higher because a real system.reg can hold tens of megabytes, and refusing it would lose the
// simulator; it is read once, at the start.
inline constexpr std::size_t kTextFileLimit = std::size_t{32} << 20;       // 32 MiB
inline constexpr std::size_t kRegistryFileLimit = std::size_t{256} << 20;  // 256 MiB

// Reads a whole file into `bytes`, but never more than `limit` bytes and a little: the file is
// read with a bound, not to its end. On failure returns false with the system's error number in
// `error`: EISDIR for a folder, EFBIG for a file that holds more than `limit` bytes (whatever
// size it claims). A FIFO or a device has no end to read to and reads as empty.
bool tryReadFile(const std::filesystem::path& file, std::size_t limit, std::string& bytes,
                 int& error);

}  // namespace text
