// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#pragma once

#include <filesystem>

namespace platform {

// Copies a file byte for byte, replacing an existing destination; true on success. Both are host
// paths (platform::toHostPath); an empty one fails. Creates no folder. The source is opened up to
// three times, 10 ms apart. The data goes to a temporary file beside the destination that is
// renamed over it only when every block was written, so a failed copy leaves the old destination
// as it was. A read-only destination fails, and on Windows one that another program holds open. A
// source that is no regular file (Linux), or that holds or grows past text::kTextFileLimit bytes,
// fails: at most that much is read. The copy gets the time of the copy. A file copied onto itself
// is left as it is (true). A failure of the file system gives false, never an exception.
// On Linux the copy keeps the permission bits of the file it replaces and gets default permissions
// when it is new. A destination that is a link is written where the link points, provided that is
// a regular file or nothing yet (the file is then made there); a link to a device, a FIFO, a
// socket or a folder fails and changes nothing, as does such a node itself.
bool copyHostFile(const std::filesystem::path& source, const std::filesystem::path& destination);

}  // namespace platform
