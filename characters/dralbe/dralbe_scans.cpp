/*
 * Builds a fixed, ordered table of input motions at compile time and hands it to the shared scan
 * runner, which works on the fighter passed in; no state is kept here between calls.
 */
#include "characters/dralbe/dralbe_scans.h"

#include "core/command_code.h"

namespace dralbe {

using scan::Dir;
using scan::Gate;

namespace {

constexpr auto kDoubleForward = {Dir::Down, Dir::DownForward, Dir::Forward,
                                 Dir::Down, Dir::DownForward, Dir::Forward};

// Two quarter circles forward with B only, at full meter: other buttons
// give no code here.
constexpr scan::Scan DoubleForwardB() {
  scan::Scan s = scan::Motion(70, kDoubleForward, CommandCode::DoubleQuarterCircleForwardB,
                              Gate::MeterExactly, 3000);
  // The six directions fill steps 0-5, so index 6 is the button step; a longer or shorter motion
  // would move it.
  s.steps[6] = scan::Btn(scan::kB);
  s.addButton = false;
  return s;
}

}  // namespace

constexpr auto kScanList = scan::List(
    scan::DoubleForwardBC(70, Gate::MeterExactly, 3000),
    scan::QuarterCircleBackForward(),
    scan::ForwardHalfCircleForward(),
    DoubleForwardB(),
    scan::DoubleQuarterCircleBack(),
    scan::CommonTail<scan::kBackDownBackDown>());
const scan::Scan* const kScans = kScanList.data();
const int kScanCount = static_cast<int>(kScanList.size());

void RecognizeCommand(CharacterBase& fighter) { scan::RunScans(fighter, kScans, kScanCount); }

}  // namespace dralbe
