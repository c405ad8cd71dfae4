#include "characters/pelm/pelm_scans.h"

#include "core/command_code.h"

namespace pelm {

using scan::Dir;
using scan::Gate;

namespace {

// A, empty, A, back, B, then C with full meter. B, C or D out of turn
// aborts; while waiting for B, an entry that also has B advances.
constexpr scan::Scan Sequence93() {
  scan::Scan s;
  s.window = 135;
  s.stepCount = 6;
  s.steps[0] = scan::Btn(scan::kA);
  s.steps[1] = scan::Empty(scan::kB | scan::kC | scan::kD);
  s.steps[2] = scan::Btn(scan::kA, scan::kB | scan::kC | scan::kD, true);
  s.steps[3] = scan::D(Dir::Back);
  s.steps[4] = scan::Btn(scan::kB, scan::kA | scan::kC | scan::kD);
  s.steps[5] = scan::Btn(scan::kC);
  s.gate = Gate::MeterExactly;
  s.gateValue = 3000;
  s.code = s.laterCode = CommandCode::Sequence93;
  return s;
}

}  // namespace

const scan::Scan kScans[] = {
    Sequence93(),
    scan::Motion(60, {Dir::Forward, Dir::Back, Dir::DownBack, Dir::DownForward},
                 CommandCode::ForwardHalfCircleForward, Gate::MeterAtLeast, 1000),
    scan::Motion(70, {Dir::Down, Dir::DownBack, Dir::Back, Dir::Down, Dir::DownBack, Dir::Back},
                 CommandCode::DoubleQuarterCircleBack, Gate::MeterAtLeast, 1000),
    scan::Motion(70,
                 {Dir::Down, Dir::DownForward, Dir::Forward, Dir::Down, Dir::DownForward,
                  Dir::Forward},
                 CommandCode::DoubleQuarterCircleForward, Gate::MeterAtLeast, 1000),
    scan::Motion(55, {Dir::Forward, Dir::Down, Dir::DownForward},
                 CommandCode::ForwardDownDownForward),
    scan::Motion(55, {Dir::Down, Dir::DownForward, Dir::Forward}, CommandCode::QuarterCircleForward),
    scan::Motion(55, {Dir::Down, Dir::DownBack, Dir::Back}, CommandCode::QuarterCircleBack),
    scan::UpTap(CommandCode::UpTap),
    scan::DownDown(CommandCode::DownDownD, scan::kD),
    scan::DownDown(CommandCode::DownDownC, scan::kC),
    scan::DownDown(CommandCode::DownDownB, scan::kB),
    scan::DownDown(CommandCode::DownDownA, scan::kA),
    scan::DoubleTap(CommandCode::DoubleTapRight, Dir::Right),
    scan::DoubleTap(CommandCode::DoubleTapLeft, Dir::Left),
};
const int kScanCount = sizeof kScans / sizeof kScans[0];

}  // namespace pelm
