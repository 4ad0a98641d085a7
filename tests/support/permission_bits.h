// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#pragma once

// POSIX only: the Windows tests lock files with handles instead (see unopenable_file.h).

#include <unistd.h>

#ifdef __linux__
#include <linux/capability.h>
#include <sys/syscall.h>
#endif

namespace testing_support {

// While it lives, the permission bits of files and folders hold for the calling thread even when
// the tests run as root (as they do in CI): root reads past them through two capabilities, which
// are lowered from the thread's effective set and raised again at the end. A folder made with
// perms::none then cannot be listed nor its files opened, as for any other user.
class PermissionBitsHold {
 public:
  PermissionBitsHold() {
    if (::geteuid() != 0) {
      holds_ = true;
      return;
    }
#ifdef __linux__
    header_.version = _LINUX_CAPABILITY_VERSION_3;
    header_.pid = 0;  // this thread
    if (::syscall(SYS_capget, &header_, saved_) != 0)
      return;
    __user_cap_data_struct lowered[2] = {saved_[0], saved_[1]};
    for (const int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH})
      lowered[CAP_TO_INDEX(capability)].effective &= ~CAP_TO_MASK(capability);
    lowered_ = ::syscall(SYS_capset, &header_, lowered) == 0;
    holds_ = lowered_;
#endif
  }
  ~PermissionBitsHold() {
#ifdef __linux__
    if (lowered_)
      ::syscall(SYS_capset, &header_, saved_);
#endif
  }
  PermissionBitsHold(const PermissionBitsHold&) = delete;
  PermissionBitsHold& operator=(const PermissionBitsHold&) = delete;

  // False for root where its capabilities could not be lowered: the bits are then passed over.
  bool holds() const {
    return holds_;
  }

 private:
  bool holds_ = false;
#ifdef __linux__
  bool lowered_ = false;
  __user_cap_header_struct header_{};
  __user_cap_data_struct saved_[2]{};
#endif
};

}  // namespace testing_support
