// tulk's command scans, in the order the recognizer runs them: gorvane's
// list without its sequence and the 160 motion, with the double quarter
// circle back first and the back, down-back, down motion before the
// quarter circle back.
#include "characters/common/command_scan.h"
#include "characters/tulk/tulk.h"
#include "core/command_code.h"

namespace {

using scan::Dir;
using scan::Gate;

const scan::Scan kScans[] = {
    scan::Motion(70,
                 {Dir::Down, Dir::DownBack, Dir::Back, Dir::Down, Dir::DownBack, Dir::Back},
                 CommandCode::DoubleQuarterCircleBack, Gate::MeterAtLeast, 1000),
    scan::Motion(70,
                 {Dir::Down, Dir::DownForward, Dir::Forward, Dir::Down, Dir::DownForward,
                  Dir::Forward},
                 CommandCode::DoubleQuarterCircleForward, Gate::MeterAtLeast, 1000),
    scan::Motion(55, {Dir::Forward, Dir::Down, Dir::DownForward},
                 CommandCode::ForwardDownDownForward),
    scan::Motion(55, {Dir::Down, Dir::DownForward, Dir::Forward},
                 CommandCode::QuarterCircleForward),
    scan::Motion(55, {Dir::Back, Dir::DownBack, Dir::Down}, CommandCode::BackDownBackDown),
    scan::Motion(55, {Dir::Down, Dir::DownBack, Dir::Back}, CommandCode::QuarterCircleBack),
    scan::UpTap(CommandCode::UpTap),
    scan::DownDown(CommandCode::DownDownD, scan::kD),
    scan::DownDown(CommandCode::DownDownC, scan::kC),
    scan::DownDown(CommandCode::DownDownB, scan::kB),
    scan::DownDown(CommandCode::DownDownA, scan::kA),
    scan::DoubleTap(CommandCode::DoubleTapRight, Dir::Right),
    scan::DoubleTap(CommandCode::DoubleTapLeft, Dir::Left),
};
constexpr int kScanCount = sizeof kScans / sizeof kScans[0];

}  // namespace

void TulkCharacter::RecognizeCommand() { scan::RunScans(*this, kScans, kScanCount); }
