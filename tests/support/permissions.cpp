/*
 * Takes away the effective capabilities that let root pass file permission checks and puts them
 * back at the end.
 */
#include "tests/support/permissions.h"

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

constexpr uint32_t kOverrideCaps =
    uint32_t{1} << CAP_DAC_OVERRIDE | uint32_t{1} << CAP_DAC_READ_SEARCH;

bool Capabilities(bool set, __user_cap_data_struct (&data)[2]) {
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  return syscall(set ? SYS_capset : SYS_capget, &header, data) == 0;
}

}  // namespace

PermissionsApply::PermissionsApply() {
  __user_cap_data_struct data[2] = {};
  if (!Capabilities(false, data)) {
    active_ = geteuid() != 0;
    return;
  }
  savedEffective_ = data[0].effective;
  // The permitted set keeps both bits, which is what lets the destructor raise them again.
  data[0].effective &= ~kOverrideCaps;
  dropped_ = Capabilities(true, data);
  // Permissions also apply when neither capability was in effect to begin with.
  active_ = dropped_ || (savedEffective_ & kOverrideCaps) == 0;
}

PermissionsApply::~PermissionsApply() {
  if (!dropped_) return;
  __user_cap_data_struct data[2] = {};
  if (!Capabilities(false, data)) return;
  data[0].effective = savedEffective_;
  Capabilities(true, data);
}
