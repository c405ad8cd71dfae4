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

const scan::Scan kScans[] = {
    Sequence98(),
    // The button with the final forward gives 160 + button (which starts
    // nothing), a later one 170 + button.
    scan::Motion(70, {Dir::Down, Dir::DownBack, Dir::Back, Dir::DownForward, Dir::Forward},
                 CommandCode::Motion160, Gate::MeterAtLeast, 1000,
                 CommandCode::QuarterCircleBackForward),
    scan::Motion(60, {Dir::Forward, Dir::Back, Dir::DownBack, Dir::DownForward},
                 CommandCode::ForwardHalfCircleForward, Gate::MeterAtLeast, 1000),
    scan::Motion(55, {Dir::Back, Dir::DownBack, Dir::DownForward}, CommandCode::HalfCircleForward),
    scan::Motion(55, {Dir::Forward, Dir::Down, Dir::DownForward},
                 CommandCode::ForwardDownDownForward),
    scan::Motion(55, {Dir::Down, Dir::DownForward, Dir::Forward},
                 CommandCode::QuarterCircleForward),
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

}  // namespace quenla
