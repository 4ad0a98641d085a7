// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include "cli/output_buffer.h"

#include <cstddef>
#include <ostream>

namespace cli {

// Collects characters in a fixed block and passes it to the derived class's writeBytes when it is
// full or synced. The first error text is kept, and from then on output is dropped. The destructor
// writes nothing, so finish must be called last to push out the remainder and settle the exit
// status.
OutputBuffer::OutputBuffer() {
  setp(buffer_.data(), buffer_.data() + buffer_.size());
}

int OutputBuffer::finish(int status, std::ostream& err) {
  sync();
  if (!failed_) {
    error_ = flushBytes();
    failed_ = !error_.empty();
  }
  if (!failed_)
    return status;
  err << "thermalog: cannot write the output: " << error_ << '\n';
  return 1;
}

std::string OutputBuffer::flushBytes() {
  return {};
}

OutputBuffer::int_type OutputBuffer::overflow(int_type c) {
  if (sync() != 0)
    return traits_type::eof();
  if (!traits_type::eq_int_type(c, traits_type::eof())) {
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
  }
  return traits_type::not_eof(c);
}

int OutputBuffer::sync() {
  const auto size = static_cast<std::size_t>(pptr() - pbase());
  // Emptied before the write; the bytes stay in buffer_, so size still describes them.
  setp(buffer_.data(), buffer_.data() + buffer_.size());
  if (failed_)
    return -1;
  if (size == 0)
    return 0;
  error_ = writeBytes(std::string_view(buffer_.data(), size));
  failed_ = !error_.empty();
  return failed_ ? -1 : 0;
}

}  // namespace cli
