#include "characters/dralbe/dralbe_scans.h"

#include "core/command_code.h"

namespace dralbe {

using scan::Dir;
using scan::Gate;

namespace {

constexpr auto kDoubleForward = {Dir::Down, Dir::DownForward, Dir::Forward,
                                 Dir::Down, Dir::DownForward, Dir::Forward};

// The two quarter circles forward, then B and C at full meter. The second
// forward may also carry the B; the C comes on a later entry.
constexpr scan::Scan Sequence95() {
  scan::Scan s = scan::Motion(70, kDoubleForward, CommandCode::Sequence95, Gate::MeterExactly,
                              3000);
  s.steps[6] = scan::Btn(scan::kB);
  s.steps[7] = scan::Btn(scan::kC);
  s.stepCount = 8;
  s.code = s.laterCode = CommandCode::Sequence95;
  s.addButton = false;
  return s;
}

// The same motion with B only: other buttons give no code here.
constexpr scan::Scan DoubleForwardB() {
  scan::Scan s = scan::Motion(70, kDoubleForward, CommandCode::DoubleQuarterCircleForwardB,
                              Gate::MeterExactly, 3000);
  s.steps[6] = scan::Btn(scan::kB);
  s.addButton = false;
  return s;
}

}  // namespace

const scan::Scan kScans[] = {
    Sequence95(),
    // A button with the forward gives 160 + index, a later one 170 + index.
    scan::Motion(70, {Dir::Down, Dir::DownBack, Dir::Back, Dir::DownForward, Dir::Forward},
                 CommandCode::Motion160, Gate::MeterAtLeast, 1000,
                 CommandCode::QuarterCircleBackForward),
    scan::Motion(60, {Dir::Forward, Dir::Back, Dir::DownBack, Dir::DownForward},
                 CommandCode::ForwardHalfCircleForward, Gate::MeterAtLeast, 1000),
    DoubleForwardB(),
    scan::Motion(70, {Dir::Down, Dir::DownBack, Dir::Back, Dir::Down, Dir::DownBack, Dir::Back},
                 CommandCode::DoubleQuarterCircleBack, Gate::MeterAtLeast, 1000),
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
const int kScanCount = sizeof kScans / sizeof kScans[0];

void RecognizeCommand(CharacterBase& fighter) { scan::RunScans(fighter, kScans, kScanCount); }

}  // namespace dralbe
