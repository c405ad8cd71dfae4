/*
 * Builds pelm's command scans as one constant list and exposes it through a pointer and a count,
 * keeping the order written here.
 */
#include "characters/pelm/pelm_scans.h"

#include "core/command_code.h"

namespace pelm {

using scan::Dir;

constexpr auto kScanList = scan::List(
    scan::ButtonSequence(CommandCode::Sequence93, Dir::Back),
    scan::ForwardHalfCircleForward(),
    scan::DoubleQuarterCircleBack(),
    scan::DoubleQuarterCircleForward(),
    scan::CommonTail());
const scan::Scan* const kScans = kScanList.data();
const int kScanCount = static_cast<int>(kScanList.size());

}  // namespace pelm
