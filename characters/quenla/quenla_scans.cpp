#include "characters/quenla/quenla_scans.h"

#include "core/command_code.h"

namespace quenla {

using scan::Dir;
using scan::Gate;

namespace {

// The top super: back, down-back, down-forward, up-forward, down-forward and
// C on that last entry or later, with the meter exactly full.
constexpr scan::Scan Sequence98() {
  scan::Scan s;
  s.window = 90;
  s.stepCount = 6;
  s.steps[0] = scan::D(Dir::Back);
  s.steps[1] = scan::D(Dir::DownBack);
  s.steps[2] = scan::D(Dir::DownForward);
  s.steps[3] = scan::D(Dir::UpForward);
  s.steps[4] = scan::D(Dir::DownForward, true);
  s.steps[5] = scan::Btn(scan::kC);
  s.gate = Gate::MeterExactly;
  s.gateValue = 3000;
  s.code = s.laterCode = CommandCode::Sequence98;
  return s;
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
