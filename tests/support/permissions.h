#pragma once
// File permissions that hold in a test even when it runs as root.
#include <cstdint>

// While it lives, file permissions apply to this thread even when it runs as
// root (whose capabilities would open any file): the way to make a file that
// cannot be opened or a folder that takes no new files.
class PermissionsApply {
 public:
  PermissionsApply();
  ~PermissionsApply();
  PermissionsApply(const PermissionsApply&) = delete;
  PermissionsApply& operator=(const PermissionsApply&) = delete;
  // False when they could not be made to apply.
  bool Active() const { return active_; }

 private:
  bool active_ = false;
  bool dropped_ = false;
  uint32_t savedEffective_ = 0;
};
