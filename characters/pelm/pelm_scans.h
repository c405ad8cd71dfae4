#pragma once
// Pelm's command scans, in the order the recognizer runs them.
#include "characters/common/command_scan.h"

namespace pelm {
extern const scan::Scan* const kScans;
extern const int kScanCount;
}  // namespace pelm
