#include "characters/quenla/quenla_scans.h"

#include "core/command_code.h"

namespace quenla {

using scan::Dir;
using scan::Gate;

namespace {

// The top super: back, down-back, down-forward, up-forward, down-forward and
// C on that last entry or later, with the meter exactly full.
constexpr scan::Scan Sequence98() {
  using scan::D;
  return scan::Steps(90,
                     {D(Dir::Back), D(Dir::DownBack), D(Dir::DownForward), D(Dir::UpForward),
                      D(Dir::DownForward, true), scan::Btn(scan::kC)},
                     CommandCode::Sequence98, Gate::MeterExactly, 3000);
}

}  // namespace

constexpr auto kScanList = scan::List(
    Sequence98(),
    // 160 + button with the final forward starts nothing; 170 + button later.
    scan::QuarterCircleBackForward(),
    scan::ForwardHalfCircleForward(),
    scan::CommonTail<scan::kHalfCircleForward>());
const scan::Scan* const kScans = kScanList.data();
const int kScanCount = static_cast<int>(kScanList.size());

}  // namespace quenla
