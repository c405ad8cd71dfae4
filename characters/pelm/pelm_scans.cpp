#include "characters/pelm/pelm_scans.h"

#include "core/command_code.h"

namespace pelm {

using scan::Dir;
using scan::Gate;

const scan::Scan kScans[] = {
    scan::ButtonSequence(CommandCode::Sequence93, Dir::Back),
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
