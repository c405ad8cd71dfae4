// gorvane's command scans, in the order the recognizer runs them.
#include "characters/gorvane/gorvane_input.h"
#include "core/command_code.h"

namespace gorvane {

using scan::Dir;
using scan::Gate;

namespace {

// neutral, down three times over, then C on a later entry, with a full meter.
constexpr scan::Scan Sequence92() {
  scan::Scan s;
  s.window = 80;
  s.stepCount = 7;
  for (int i = 0; i < 6; i += 2) {
    s.steps[i] = scan::D(Dir::Neutral);
    s.steps[i + 1] = scan::D(Dir::Down);
  }
  s.steps[6] = scan::Btn(scan::kC);
  s.gate = Gate::MeterExactly;
  s.gateValue = 3000;
  s.code = s.laterCode = CommandCode::Sequence92;
  return s;
}

}  // namespace

const scan::Scan kScans[] = {
    Sequence92(),
    scan::Motion(90,
                 {Dir::Forward, Dir::DownForward, Dir::DownBack, Dir::Forward, Dir::DownForward,
                  Dir::DownBack},
                 CommandCode::Motion160, Gate::MeterAtLeast, 1000),
    scan::Motion(70,
                 {Dir::Down, Dir::DownForward, Dir::Forward, Dir::Down, Dir::DownForward,
                  Dir::Forward},
                 CommandCode::DoubleQuarterCircleForward, Gate::MeterAtLeast, 1000),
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

void RecognizeCommand(CharacterBase& f) { scan::RunScans(f, kScans, kScanCount); }

}  // namespace gorvane
