#pragma once
// quenla's command scans, in the order they run.
#include "characters/common/command_scan.h"

namespace quenla {
extern const scan::Scan* const kScans;
extern const int kScanCount;
}  // namespace quenla
